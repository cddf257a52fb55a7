#include "sPanXFade.h"

#include "sGainXFade.h"

#include <algorithm>

void sPanXFade::CalculateFrameDelta(UWORD frames)
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    mStep = CalculateRampStep(static_cast<SLONG>(mTarget) - mCurrent, frames);
}

void sPanXFade::CalculateFrameDelta()
{
    CalculateFrameDelta(gCrossFadeTimeInFrames);
}

void sPanXFade::RampPan()
{
    // At the target a step would overshoot it.
    if (mCurrent == mTarget)
        return;
    const SLONG next = static_cast<SLONG>(mCurrent) + mStep;
    const SLONG target = mTarget;
    const SLONG value = mTarget > mCurrent ? std::min(next, target) : std::max(next, target);
    mCurrent = static_cast<UWORD>(value);
}

bool sPanXFade::SetTarget(UWORD value, bool fade)
{
    return SetCrossFadeTarget(*this, value, fade);
}
