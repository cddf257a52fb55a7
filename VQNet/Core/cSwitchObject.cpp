#include "cSwitchObject.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cSwitchBaseDriver.h"

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool tick)
    : cNetObject(name, cSwitchBaseDriver::NUMBER_OF_SWITCH_PARAMETERS, tick, false)
    , mDriver(driver)
    , mState(0)
    , mFirstTick(true)
{
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_SWITCH_STATE:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("Switch state message too short (%d bytes) for \"%s\"", message.GetLength(), GetName());
            return;
        }
        if (!mDriver)
            return;
        mDriver->WriteSwitch(message.GetDataBufferUBYTE(0));
        mState = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        break;
    case M_SWITCH_DELTA:
        if (message.GetLength() < 2)
        {
            DEBUG_ERR("Switch delta message too short (%d bytes) for \"%s\"", message.GetLength(), GetName());
            return;
        }
        if (!mDriver)
            return;
        mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::ActionTick()
{
    if (!mDriver)
        return;
    if (mFirstTick)
    {
        mFirstTick = false;
        mState = mDriver->ReadSwitch();
        return;
    }
    const UBYTE state = mDriver->ReadSwitch();
    if (state == mState && !IsReportPending())
        return;
    mState = state;
    cVQNetMessage message(1);
    message.mMethod = M_SWITCH_STATE;
    message.SetDataBufferUBYTE(mState, 0);
    InformAllSubscribers(*this, message);
    ReportSent();
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_STATE)
    {
        DEBUG_ERR("Method undefined at this level");
        return;
    }
    // A subscriber that comes before the first tick gets the control's real state.
    if (mFirstTick)
        ActionTick();
    cVQNetMessage message(1);
    message.SetDataBufferUBYTE(mState, 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}

void cSwitchObject::SetValue(UBYTE value)
{
    if (mDriver)
        mDriver->WriteSwitch(value);
    mState = value;
}
