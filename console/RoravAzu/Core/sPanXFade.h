#pragma once
// A pan or balance value (position 0 to 74 in the high byte) moving towards a target by a
// fixed step each time its owner steps it. A plain record: it lives inside memory-image
// blocks.
//
// Thread rules: a value type; each record belongs to the thread of its owner.
#include "VQTypes.h"

#include <type_traits>

struct sPanXFade
{
    static constexpr UWORD CENTRE = 0x2500;
    static constexpr UWORD FAR_RIGHT = 0x4A00;

    // frames 0 is taken as 1.
    void CalculateFrameDelta(UWORD frames);
    // Over gCrossFadeTimeInFrames frames.
    void CalculateFrameDelta();
    void RampPan();
    // A new target: ramped towards over gCrossFadeTimeInFrames when `fade` is set, else
    // taken at once. False (nothing touched) when the target is already `value`.
    bool SetTarget(UWORD value, bool fade);
    UBYTE GetPosition() const { return static_cast<UBYTE>(mCurrent >> 8); }

    UWORD mCurrent;
    UWORD mTarget;
    SWORD mStep;
};

static_assert(sizeof(sPanXFade) == 6, "part of memory-image records");
static_assert(std::is_trivial<sPanXFade>::value, "part of memory-image records");
