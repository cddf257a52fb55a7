#include "cAudioObject.h"

#include "DebugTrace.h"

cAudioObject::cAudioObject(const char* name, UWORD numberOfParameters, bool tick)
    : cNetObject(name, numberOfParameters, tick, false), mAllowInform(true), mRecallFilter(false), mTracking(false),
      mChanged(false)
{
}

void cAudioObject::ClearFlags()
{
    mRecallFilter = false;
    mTracking = false;
    mChanged = false;
}

void cAudioObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        ApplyStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyWithStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            ApplyStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        // The scene's own block, if the request carries one, is not needed: the current
        // settings are the update.
        if (mTracking && !mChanged)
            SendReply(message, M_REPLY_FAIL);
        else
            ReplyWithStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (!HasPayloadLength(message, 1))
            return;
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && HandleParameter(message))
        return;
    cNetObject::EntrypointMessage(message);
}

void cAudioObject::InformOtherObjects(const cVQNetMessage& message)
{
    if (mAllowInform)
        cNetObject::InformOtherObjects(message);
}

void cAudioObject::ReplyWithStatus(const cVQNetMessage& request)
{
    mReplyMessage.SetLength(GetStatusLength());
    FillStatus(mReplyMessage);
    Address(mReplyMessage, request.mConnectionId, request.mSource, GetHandle(), M_REPLY_OK);
    SendMessage(mReplyMessage);
}

cVQNetMessage& cAudioObject::PrepareAnnouncement(UWORD method, UWORD length)
{
    mReplyMessage.SetLength(length);
    Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), method);
    return mReplyMessage;
}

void cAudioObject::AnnounceByte(UWORD method, UBYTE value)
{
    PrepareAnnouncement(method, 1).SetDataBufferUBYTE(value, 0);
    Announce();
}

void cAudioObject::AnnounceWord(UWORD method, UWORD value)
{
    PrepareAnnouncement(method, 2).SetDataBufferUWORD(value, 0);
    Announce();
}

