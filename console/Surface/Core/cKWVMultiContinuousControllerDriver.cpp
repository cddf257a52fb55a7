#include "cKWVMultiContinuousControllerDriver.h"

#include "cMultiCCDriverChild.h"
#include "cRotaryDeltaSource.h"

#include <cstdio>

cKWVMultiContinuousControllerDriver::cKWVMultiContinuousControllerDriver(const char* name, UBYTE numberOfChildren,
                                                                         const char* selectorName,
                                                                         cRotaryDeltaSource* rotarySource,
                                                                         UBYTE rotaryIndex)
    : cMultiContinuousControllerDriverBase(name, numberOfChildren, selectorName)
    , mRotaryIndex(rotaryIndex)
    , mRotarySource(rotarySource)
{
    for (UBYTE child = 0; child < numberOfChildren; ++child)
    {
        char childName[64];
        std::snprintf(childName, sizeof(childName), "%s - Child %02d", name, child + 1);
        SetChild(child, new cMultiCCDriverChild(this, child, childName));
        SetEnabled(child, true);
    }
}

cKWVMultiContinuousControllerDriver::~cKWVMultiContinuousControllerDriver()
{
    // The children's ticks ask this driver for the rotary, so they go first.
    DestroyChildren();
}

SBYTE cKWVMultiContinuousControllerDriver::GetRotaryDelta()
{
    return mRotarySource ? mRotarySource->GetRotaryDelta(mRotaryIndex) : 0;
}

void cKWVMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE child, UBYTE number)
{
    if (cMultiCCDriverChild* driver = GetChild(child))
        driver->SetNumberOfLEDBarLEDs(number);
}
