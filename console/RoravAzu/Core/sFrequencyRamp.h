#pragma once
// A filter frequency code moving towards a target by a fixed step each time its owner
// steps it (the FX drivers once per parameter pass). A plain record, like the gain and
// pan ramps.
//
// Thread rules: a value type; each record belongs to the thread of its owner.
#include "VQTypes.h"

#include <type_traits>

struct sFrequencyRamp
{
    // frames 0 is taken as 1. The step is kept to the 16-bit range.
    void CalculateFrameDelta(UWORD frames);
    void RampFc();

    UWORD mCurrent;
    UWORD mTarget;
    SWORD mStep;
};

static_assert(sizeof(sFrequencyRamp) == 6, "part of memory-image records");
static_assert(std::is_trivial<sFrequencyRamp>::value, "part of memory-image records");
