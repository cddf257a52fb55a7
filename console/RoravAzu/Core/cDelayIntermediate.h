#pragma once
// The delay of one logical channel ("Delay, Input Channel %02d - Intermediate", "Delay,
// Mix Channel %02d - Intermediate"): amount and bypass. Both links ask for the current
// value, so the right leg starts with the left leg's delay.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cDelayIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 3;
    cDelayIntermediate(const char* name, const char* first, const char* second);
};
