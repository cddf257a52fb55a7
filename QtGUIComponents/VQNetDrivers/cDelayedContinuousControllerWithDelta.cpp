#include "cDelayedContinuousControllerWithDelta.h"

#include "NetObjectSend.h"
#include "cContinuousControllerWithDeltaDriver.h"

cDelayedContinuousControllerWithDelta::cDelayedContinuousControllerWithDelta(
    const char* name, cContinuousControllerWithDeltaDriver* driver, UWORD numberOfParameters)
    : cContinuousControllerWithDelta(name, driver, numberOfParameters)
    , mDriver(driver)
    , mHoldCountdown(0)
    , mRecordedValue(0)
    , mRecordedTouched(false)
    , mFirstTick(true)
{
}

cDelayedContinuousControllerWithDelta::~cDelayedContinuousControllerWithDelta()
{
    Unregister();
}

void cDelayedContinuousControllerWithDelta::SendValue(UWORD method, UWORD value, UWORD length)
{
    cVQNetMessage message(length);
    message.mMethod = method;
    if (length == 2)
        message.SetDataBufferUWORD(value, 0);
    else
        message.SetDataBufferUBYTE(static_cast<UBYTE>(value), 0);
    InformAllSubscribers(*this, message);
}

void cDelayedContinuousControllerWithDelta::ActionTick()
{
    SlowDeltaGeneration();
    if (!mDriver)
        return;
    if (mFirstTick)
    {
        mFirstTick = false;
        mRecordedValue = mDriver->ReadControllerValue();
        mRecordedTouched = mDriver->ReadControllerTouched();
        mHoldCountdown = 0;
        return;
    }
    const UWORD value = mDriver->ReadControllerValue();
    if (value != mRecordedValue)
    {
        mRecordedValue = value;
        mHoldCountdown = HOLD_TICKS;
    }
    else if (mHoldCountdown > 0)
    {
        --mHoldCountdown;
        if (mHoldCountdown == 0)
            SendValue(M_CONTINUOUS_CONTROLLER_VALUE, mRecordedValue, 2);
    }
    const bool touched = mDriver->ReadControllerTouched();
    if (touched != mRecordedTouched)
    {
        mRecordedTouched = touched;
        SendValue(M_CONTINUOUS_CONTROLLER_TOUCHED, touched ? 1 : 0, 1);
    }
}
