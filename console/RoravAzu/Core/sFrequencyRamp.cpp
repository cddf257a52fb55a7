#include "sFrequencyRamp.h"

#include "sGainXFade.h"

#include <algorithm>

void sFrequencyRamp::CalculateFrameDelta(UWORD frames)
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    mStep = CalculateRampStep(static_cast<SLONG>(mTarget) - static_cast<SLONG>(mCurrent), frames);
}

void sFrequencyRamp::RampFc()
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    // In 32 bits and clamped to the target: a step never carries the code past it or
    // round the 16-bit range.
    const SLONG next = static_cast<SLONG>(mCurrent) + mStep;
    const SLONG target = mTarget;
    mCurrent = static_cast<UWORD>(mTarget > mCurrent ? std::min(next, target) : std::max(next, target));
}
