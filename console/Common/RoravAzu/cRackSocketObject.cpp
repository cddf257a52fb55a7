#include "cRackSocketObject.h"

#include "NetObjectSend.h"

cRackSocketObject::cRackSocketObject(const char* name, UWORD numberOfParameters, bool ticks)
    : cNetObject(name, numberOfParameters, ticks, false), mChanged(false), mRecallFilter(false),
      mTrackingChanges(false)
{
}

cRackSocketObject::~cRackSocketObject()
{
    Unregister();
}

bool cRackSocketObject::HandleStoreMethod(const cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        ApplyStatus(message);
        return true;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            ApplyStatus(message);
        return true;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return true;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        return true;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (ShouldReportStatus())
            GetStatus(message);
        else
            SendReply(message, M_REPLY_FAIL);
        return true;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return true;
    default:
        return false;
    }
}

bool cRackSocketObject::CheckVersion(const cVQNetMessage& message, UWORD offset) const
{
    if (message.GetDataBufferUBYTE(offset) == STATUS_VERSION)
        return true;
    DEBUG_ERR("Mismatched version numbers");
    return false;
}

void cRackSocketObject::SetTrackingChanges(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChanged = false;
}

void cRackSocketObject::ReplyWithBytes(const cVQNetMessage& request, const UBYTE* bytes, UWORD length)
{
    mMessage.SetLength(length);
    for (UWORD i = 0; i < length; ++i)
        mMessage.SetDataBufferUBYTE(bytes[i], i);
    mMessage.mConnectionId = request.mConnectionId;
    mMessage.mDestination = request.mSource;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REPLY_OK;
    SendMessage(mMessage);
}

void cRackSocketObject::InformByte(UWORD method, UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    mMessage.mMethod = method;
    InformAllSubscribers(*this, mMessage);
}

void cRackSocketObject::InformWord(UWORD method, UWORD value)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(value, 0);
    mMessage.mMethod = method;
    InformAllSubscribers(*this, mMessage);
}

void cRackSocketObject::SendByteTo(UWORD connectionId, UWORD handle, UWORD method, UBYTE value)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(value, 0);
    SendToSubscriber(*this, mMessage, connectionId, handle, method);
}

void cRackSocketObject::SendWordTo(UWORD connectionId, UWORD handle, UWORD method, UWORD value)
{
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(value, 0);
    SendToSubscriber(*this, mMessage, connectionId, handle, method);
}
