#include "cPEQAttributesNetObject.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "ImageRecordValues.h"
#include "VQConvert.h"
#include "cAudioObject.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name, cNonVolatileStorageManager& store,
                                                 bool defaultValue)
    : cNetObject(name, 1), mDefault(defaultValue)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mAllowFullRange = AllocateImageField<bool>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, name))
    {
        StoreAndAnnounce(mDefault);
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    else if (nImageRecordValues::NormaliseFlag(*mAllowFullRange))
    {
        DEBUG_ERR("%s - the kept full-range flag held an invalid value; it was made valid", name);
    }
}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}

void cPEQAttributesNetObject::StoreAndAnnounce(bool value)
{
    *mAllowFullRange = value;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          P_ALLOW_FULL_RANGE);
    InformOtherObjects(mReplyMessage);
}

void cPEQAttributesNetObject::ApplyStatus(const cVQNetMessage& message)
{
    if (message.GetLength() < STATUS_LENGTH || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("PEQ - Mismatch version numbers");
        return;
    }
    const bool value = message.GetDataBufferUBYTE(1) != 0;
    if (value != *mAllowFullRange)
        StoreAndAnnounce(value);
}

void cPEQAttributesNetObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        ApplyStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mReplyMessage.SetLength(STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(*mAllowFullRange), 1);
        cAudioObject::Address(mReplyMessage, message.mConnectionId, message.mSource, GetHandle(), M_REPLY_OK);
        SendMessage(mReplyMessage);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        StoreAndAnnounce(mDefault);
        return;
    case P_ALLOW_FULL_RANGE:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s - empty full range message", GetName());
            return;
        }
        *mAllowFullRange = message.GetDataBufferUBYTE(0) != 0;
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cPEQAttributesNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != P_ALLOW_FULL_RANGE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(*mAllowFullRange), 0);
    cAudioObject::Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}
