#include "cLEDObject.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cLEDBaseDriver.h"

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver)
    : cNetObject(name, 1, false, false)
    , mDriver(driver)
    , mState(0)
{
}

cLEDObject::~cLEDObject()
{
    Unregister();
}

void cLEDObject::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != M_LED_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("LED state message too short (%d bytes) for \"%s\"", message.GetLength(), GetName());
        return;
    }
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state != mState)
    {
        InformOtherObjects(message);
        mState = state;
    }
    // The indicator may have been changed behind the object's back, so it always gets it.
    if (mDriver)
        mDriver->WriteLed(state);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_LED_STATE)
    {
        DEBUG_ERR("Method undefined at this level");
        return;
    }
    cVQNetMessage message(1);
    message.SetDataBufferUBYTE(mState, 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
