#include "cLayerSwitchNetObject.h"

#include "NetObjectSend.h"
#include "cLayerSwitchDriver.h"

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver, true), mLayerDriver(driver)
{
}

void cLayerSwitchNetObject::ActionTick()
{
    if (!mLayerDriver)
        return;
    if (mFirstTick)
    {
        mFirstTick = false;
        mState = mLayerDriver->ReadSwitch();
        return;
    }
    const UBYTE state = mLayerDriver->ReadSwitch();
    if (state == mState && !mLayerDriver->GetPressedEvent())
        return;
    mState = state;
    cVQNetMessage message(1);
    message.mMethod = M_SWITCH_STATE;
    message.SetDataBufferUBYTE(mState, 0);
    InformAllSubscribers(*this, message);
    mLayerDriver->ClearPressedEvent();
}
