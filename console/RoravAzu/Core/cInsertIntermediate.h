#pragma once
// An insert of one logical channel ("Insert 1, Input Channel %02d - Intermediate",
// "Insert, Mix Channel %02d - Intermediate"): assigned, bypass and level mode. The second
// object takes bypass and level mode only, and takes them over when the links are made:
// its assignment is the channel mapper's business.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cInsertIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 3;
    cInsertIntermediate(const char* name, const char* first, const char* second);
};
