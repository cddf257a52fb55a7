#include "cContinuousControllerWithDelta.h"

#include "NetObjectSend.h"
#include "cContinuousControllerWithDeltaDriver.h"

cContinuousControllerWithDelta::cContinuousControllerWithDelta(const char* name,
                                                               cContinuousControllerWithDeltaDriver* driver,
                                                               UWORD numberOfParameters)
    : cContinuousController(name, driver, numberOfParameters)
    , mDeltaDriver(driver)
    , mSlowDelta(false)
    , mHeldDelta(0)
    , mDeltaHeld(false)
{
}

cContinuousControllerWithDelta::~cContinuousControllerWithDelta()
{
    Unregister();
}

void cContinuousControllerWithDelta::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != M_CONTINUOUS_CONTROLLER_DELTA)
    {
        cContinuousController::EntrypointMessage(message);
        return;
    }
    if (!HasPayload(message, 2))
        return;
    ContinuousControllerDelta(&message);
    InformOtherObjects(message);
}

void cContinuousControllerWithDelta::ContinuousControllerDelta(cVQNetMessage* message)
{
    if (mDeltaDriver)
        mDeltaDriver->WriteControllerDelta(message->GetDataBufferSWORD(0));
}

void cContinuousControllerWithDelta::ActionTick()
{
    SlowDeltaGeneration();
    cContinuousController::ActionTick();
}

void cContinuousControllerWithDelta::SlowDeltaGeneration()
{
    if (!mDeltaDriver)
        return;
    const SWORD delta = mDeltaDriver->ReadControllerDelta();
    if (!mSlowDelta)
    {
        if (delta != 0)
            SendDelta(delta);
        return;
    }
    if (!mDeltaHeld)
    {
        if (delta != 0)
        {
            mHeldDelta = delta;
            mDeltaHeld = true;
        }
        return;
    }
    mDeltaHeld = false;
    const SWORD sum = static_cast<SWORD>(mHeldDelta + delta);
    if (sum != 0)
        SendDelta(sum);
}

void cContinuousControllerWithDelta::SendDelta(SWORD delta)
{
    cVQNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_DELTA;
    message.SetDataBufferSWORD(delta, 0);
    InformAllSubscribers(*this, message);
}
