#pragma once
// The gate of one logical input ("Gate, Input Channel %02d - Intermediate"): type,
// threshold, attack, hold, depth, release and in. It mirrors the first gate and drives
// the second.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cGateIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 7;
    cGateIntermediate(const char* name, const char* first, const char* second);
};
