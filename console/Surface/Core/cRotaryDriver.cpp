#include "cRotaryDriver.h"

cRotaryDriver::cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryDeltaSource* source, UBYTE encoder,
                             bool enabled, UBYTE spare)
    : cContinuousControllerDriver(name, minimum, maximum, false, true), mSteps(source, encoder, enabled), mSpare(spare)
{
    CalculateRotaryScaleFactor();
}

cRotaryDriver::~cRotaryDriver()
{
    // The controller's tick reads through this driver.
    DestroyAudioObject();
}

UWORD cRotaryDriver::ReadControllerValue()
{
    mSteps.Apply(mSteps.TakeSlot(), GetMinimum(), GetMaximum());
    return EncodeLevelTypeValue(mSteps.mValue);
}

void cRotaryDriver::WriteControllerValue(UWORD value)
{
    mSteps.mValue = ClampValue(value);
}

void cRotaryDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}
