#pragma once
// A gain moving towards a target by a fixed step each time its owner steps it (the mixers
// step every fourth tick). A fade to off runs down to -72 dB and then drops to off; a fade
// from off starts at -72 dB. A plain record: it lives inside memory-image blocks.
//
// Thread rules: a value type; each record belongs to the thread of its owner.
#include "VQTypes.h"

#include <type_traits>

struct sGainXFade
{
    static constexpr SWORD OFF = -32767;
    static constexpr SWORD FADE_FLOOR = -18432;

    // frames 0 is taken as 1. The step is kept to the 16-bit range.
    void CalculateFrameDelta(UWORD frames);
    // Over gCrossFadeTimeInFrames frames.
    void CalculateFrameDelta();
    void RampGain();
    // A new target: ramped towards over gCrossFadeTimeInFrames when `fade` is set, else
    // taken at once. False (nothing touched) when the target is already `value`.
    bool SetTarget(SWORD value, bool fade);

    SWORD mCurrent;
    SWORD mTarget;
    SWORD mStep;
};

static_assert(sizeof(sGainXFade) == 6, "part of memory-image records");
static_assert(std::is_trivial<sGainXFade>::value, "part of memory-image records");

// gCrossFadeTimeInFrames: the scene crossfade time in frames of 20 ms; the scene recall
// sets it, some status messages clear it.
#include "SceneCrossFade.h"

// trunc(difference / frames) x 4 kept to the 16-bit range; never 0 for a non-zero
// difference. Shared by the gain and pan ramps.
SWORD CalculateRampStep(SLONG difference, UWORD frames);

// The new target of a gain or pan crossfade, shared by both kinds.
template <typename tFade, typename tValue>
bool SetCrossFadeTarget(tFade& fade, tValue value, bool ramp)
{
    if (fade.mTarget == value)
        return false;
    fade.mTarget = value;
    if (ramp)
        fade.CalculateFrameDelta();
    else
        fade.mCurrent = value;
    return true;
}
