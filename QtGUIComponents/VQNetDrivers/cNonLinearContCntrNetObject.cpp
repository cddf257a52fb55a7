#include "cNonLinearContCntrNetObject.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cNonLinearContCntrDriver.h"

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver,
                                                         UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mLastdBValue(0)
    , mLastLinearValue(0)
    , mFirstTick(true)
    , mDriver(driver)
{
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::SendWord(UWORD method, UWORD value)
{
    cVQNetMessage message(2);
    message.mMethod = method;
    message.SetDataBufferUWORD(value, 0);
    InformAllSubscribers(*this, message);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    SendWord(M_NON_LINEAR_DB_VALUE, mLastdBValue);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    SendWord(M_NON_LINEAR_LINEAR_VALUE, mLastLinearValue);
}

void cNonLinearContCntrNetObject::ActionTick()
{
    if (!mDriver)
        return;
    mDriver->SyncControl();
    if (mFirstTick)
    {
        mFirstTick = false;
        mLastdBValue = mDriver->GetdBValue();
        return;
    }
    const UWORD dBValue = mDriver->GetdBValue();
    if (dBValue != mLastdBValue)
    {
        mLastdBValue = dBValue;
        InformObjectsOfNewControllerValue();
    }
    const UWORD position = mDriver->GetLinearValue();
    if (position != mLastLinearValue)
    {
        mLastLinearValue = position;
        InformObjectsOfNewLinearValue();
    }
}

void cNonLinearContCntrNetObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_NON_LINEAR_DB_VALUE:
        if (!HasPayloadLength(message, 2) || !mDriver)
            return;
        mLastdBValue = mDriver->SetAndFlushNonLinearValueToLinearValue(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    case M_NON_LINEAR_TOUCHED:
        DEBUG_ERR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        return;
    case M_NON_LINEAR_LINEAR_VALUE:
    {
        if (!HasPayloadLength(message, 2) || !mDriver)
            return;
        mDriver->MoveToPosition(message.GetDataBufferUWORD(0));
        mLastLinearValue = mDriver->GetLinearValue();
        InformOtherObjects(message);
        return;
    }
    case M_NON_LINEAR_DB_RANGE:
    case M_NON_LINEAR_FADER_NULL:
    case M_NON_LINEAR_LINEAR_RANGE:
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    cVQNetMessage message;
    switch (sourceMethod)
    {
    case M_NON_LINEAR_DB_VALUE:
        message.SetLength(2);
        message.SetDataBufferUWORD(mLastdBValue, 0);
        break;
    case M_NON_LINEAR_TOUCHED:
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, 0);
        break;
    case M_NON_LINEAR_LINEAR_VALUE:
        message.SetLength(2);
        message.SetDataBufferUWORD(mLastLinearValue, 0);
        break;
    case M_NON_LINEAR_DB_RANGE:
    case M_NON_LINEAR_LINEAR_RANGE:
        if (!mDriver)
            return;
        message.SetLength(RANGE_LENGTH);
        if (sourceMethod == M_NON_LINEAR_DB_RANGE)
        {
            message.SetDataBufferUWORD(mDriver->GetControllerRangeLower(), 0);
            message.SetDataBufferUWORD(mDriver->GetControllerRangeUpper(), 2);
        }
        else
        {
            message.SetDataBufferUWORD(mDriver->GetLinearMinimum(), 0);
            message.SetDataBufferUWORD(mDriver->GetLinearMaximum(), 2);
        }
        message.SetDataBufferUBYTE(0, 4);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
