#include "sGainXFade.h"

#include <algorithm>

SWORD CalculateRampStep(SLONG difference, UWORD frames)
{
    const SLONG divisor = frames == 0 ? 1 : frames;
    // Clamped: a large difference over few frames would otherwise wrap into a step of the
    // wrong size or sign.
    const SLONG step = std::clamp<SLONG>((difference / divisor) * 4, -32768, 32767);
    if (step == 0)
        return difference < 0 ? -1 : 1;
    return static_cast<SWORD>(step);
}

void sGainXFade::CalculateFrameDelta(UWORD frames)
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    if (mCurrent == OFF)
        mCurrent = FADE_FLOOR;
    const SWORD target = mTarget == OFF ? FADE_FLOOR : mTarget;
    // The difference is taken in 32 bits: from -70 dB to +70 dB must not wrap into a fall.
    mStep = CalculateRampStep(static_cast<SLONG>(target) - mCurrent, frames);
}

void sGainXFade::CalculateFrameDelta()
{
    CalculateFrameDelta(gCrossFadeTimeInFrames);
}

void sGainXFade::RampGain()
{
    // At the target a step would overshoot it.
    if (mCurrent == mTarget)
        return;
    // In 32 bits so a step past the 16-bit range cannot wrap round the target.
    SLONG next = static_cast<SLONG>(mCurrent) + mStep;
    if (mTarget > mCurrent)
    {
        mCurrent = static_cast<SWORD>(std::min<SLONG>(next, mTarget));
        return;
    }
    if (mTarget == OFF && next < FADE_FLOOR)
        next = OFF;
    mCurrent = static_cast<SWORD>(std::max<SLONG>(next, mTarget));
}

bool sGainXFade::SetTarget(SWORD value, bool fade)
{
    return SetCrossFadeTarget(*this, value, fade);
}
