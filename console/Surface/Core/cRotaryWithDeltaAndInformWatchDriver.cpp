#include "cRotaryWithDeltaAndInformWatchDriver.h"

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, cRotaryDeltaSource* source,
                                                                           UBYTE encoder, bool enabled)
    : cContinuousControllerWithDeltaAndInformWatchDriver(name, minimum, maximum, false), mSteps(source, encoder, enabled)
{
    CalculateRotaryScaleFactor();
}

cRotaryWithDeltaAndInformWatchDriver::~cRotaryWithDeltaAndInformWatchDriver()
{
    // The controller's tick reads through this driver.
    DestroyAudioObject();
}

UWORD cRotaryWithDeltaAndInformWatchDriver::ReadControllerValue()
{
    mSteps.ApplyLastDelta(GetMinimum(), GetMaximum());
    return EncodeLevelTypeValue(mSteps.mValue);
}

void cRotaryWithDeltaAndInformWatchDriver::WriteControllerValue(UWORD value)
{
    mSteps.mValue = ClampValue(value);
}

void cRotaryWithDeltaAndInformWatchDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerWithDeltaAndInformWatchDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}
