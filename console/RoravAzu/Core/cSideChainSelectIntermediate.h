#pragma once
// The side-chain source of a gate or compressor of one logical channel ("SC Select Gate,
// Input Channel %02d - Intermediate" and the compressor forms): strip type and number.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cSideChainSelectIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 1;
    cSideChainSelectIntermediate(const char* name, const char* first, const char* second);
};
