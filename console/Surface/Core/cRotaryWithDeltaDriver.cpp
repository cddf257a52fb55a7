#include "cRotaryWithDeltaDriver.h"

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum,
                                               cRotaryDeltaSource* source, UBYTE encoder, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, true)
    , mSteps(source, encoder, enabled)
    , mTouchedPulse(0)
{
    CalculateRotaryScaleFactor();
}

cRotaryWithDeltaDriver::~cRotaryWithDeltaDriver()
{
    // The controller's tick reads through this driver.
    DestroyAudioObject();
}

bool cRotaryWithDeltaDriver::ReadControllerTouched()
{
    const UBYTE pulse = mTouchedPulse;
    mTouchedPulse = 0;
    return pulse != 0;
}

UWORD cRotaryWithDeltaDriver::ReadControllerValue()
{
    if (mSteps.ApplyLastDelta(GetMinimum(), GetMaximum()))
        mTouchedPulse = TOUCHED_PULSE;
    return EncodeLevelTypeValue(mSteps.mValue);
}

void cRotaryWithDeltaDriver::WriteControllerValue(UWORD value)
{
    mSteps.mValue = ClampValue(value);
}

void cRotaryWithDeltaDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}
