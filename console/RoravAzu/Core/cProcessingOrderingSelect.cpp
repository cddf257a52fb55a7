#include "cProcessingOrderingSelect.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cAudioObject.h"
#include "cProcessingOrderingSelectDriver.h"

cProcessingOrderingSelect::cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                                                     cNonVolatileStorageManager& store)
    : cNetObject(name, 1), mDriver(driver), mRecallFilter(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mPEQFirst = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                  "Processing Ordering Select"))
    {
        Write();
    }
    else
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    mRecallFilter = false;
}

cProcessingOrderingSelect::~cProcessingOrderingSelect()
{
    Unregister();
}

void cProcessingOrderingSelect::Write()
{
    if (mDriver)
        mDriver->SetPEQComp(GetPEQBeforeCompressor());
}

void cProcessingOrderingSelect::Announce()
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQBeforeCompressor()), 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          P_PEQ_BEFORE_COMPRESSOR);
    InformOtherObjects(mReplyMessage);
}

void cProcessingOrderingSelect::LoadDefaults()
{
    *mPEQFirst = 1;
    Write();
    Announce();
}

void cProcessingOrderingSelect::SetPEQComp(bool peqFirst)
{
    if (peqFirst == GetPEQBeforeCompressor())
        return;
    *mPEQFirst = BoolToUBYTE(peqFirst);
    Write();
}

void cProcessingOrderingSelect::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != PROCESSING_ORDERING_SELECT_VERSION)
    {
        DEBUG_ERR("Processing Order Select Version Mismatch");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const bool peqFirst = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (peqFirst == GetPEQBeforeCompressor())
        return;
    *mPEQFirst = BoolToUBYTE(peqFirst);
    Write();
    Announce();
}

void cProcessingOrderingSelect::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE: ApplyStatus(message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
            ApplyStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mReplyMessage.SetLength(STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(PROCESSING_ORDERING_SELECT_VERSION, 0);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQBeforeCompressor()), 1);
        AnswerNewSubscriber(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaults(); return;
    case P_PEQ_BEFORE_COMPRESSOR:
        if (!HasPayloadLength(message, 1))
            return;
        SetPEQComp(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    default: cNetObject::EntrypointMessage(message); return;
    }
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod != P_PEQ_BEFORE_COMPRESSOR)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPEQBeforeCompressor()), 0);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
