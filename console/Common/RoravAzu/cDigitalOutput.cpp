#include "cDigitalOutput.h"

#include "DebugTrace.h"
#include "cNonVolatileStorageManager.h"
#include "cOutputDriverBase.h"

cDigitalOutput::cDigitalOutput(cNonVolatileStorageManager& store, cOutputDriverBase* driver, UWORD index,
                               const char* name)
    : cRackSocketObject(name, 1, false), mDriver(driver), mIndex(index), mBlock(nullptr), mSpareBlock()
{
    mBlock = reinterpret_cast<sStoreBlock*>(store.AllocateBBSRAM(sizeof(sStoreBlock)));
    if (!mBlock)
    {
        DEBUG_ERR("%s - no memory image block; settings will not be kept", GetName());
        mBlock = &mSpareBlock;
    }
    if (!store.AreSentinelsCorrect(&mBlock->mStartSentinel, START_SENTINEL, &mBlock->mEndSentinel, END_SENTINEL,
                                   GetName()))
    {
        mBlock->mSampleRate = DEFAULT_SAMPLE_RATE;
        mBlock->mStartSentinel = START_SENTINEL;
        mBlock->mEndSentinel = END_SENTINEL;
    }
    else if (!IsKnownRate(mBlock->mSampleRate))
    {
        DEBUG_ERR("%s - stored sample rate %u unknown, using the default", GetName(),
                  static_cast<unsigned>(mBlock->mSampleRate));
        mBlock->mSampleRate = DEFAULT_SAMPLE_RATE;
    }
    Apply();
}

cDigitalOutput::~cDigitalOutput() = default;

void cDigitalOutput::Apply()
{
    if (mDriver)
        mDriver->SetSampleRate(mIndex, GetSampleRate());
}

void cDigitalOutput::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SAMPLE_RATE:
        SetSampleRateFromMessage(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!GetRecallFilter())
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cDigitalOutput::SetSampleRateFromMessage(cVQNetMessage& message)
{
    if (!CheckLength(message, 1))
        return;
    const UBYTE rate = message.GetDataBufferUBYTE(0);
    if (!IsKnownRate(rate))
    {
        // The sender shows a rate the output does not have: put it right, and every other
        // view with it.
        DEBUG_ERR("%s - sample rate %d refused", GetName(), rate);
        InformByte(P_SAMPLE_RATE, static_cast<UBYTE>(mBlock->mSampleRate));
        return;
    }
    mChanged = true;
    mBlock->mSampleRate = rate;
    Apply();
    InformOtherObjects(message);
}

void cDigitalOutput::SetStatus(const cVQNetMessage& message)
{
    if (!CheckLength(message, STATUS_LENGTH) || !CheckVersion(message, 0))
        return;
    const UBYTE rate = message.GetDataBufferUBYTE(1);
    if (!IsKnownRate(rate))
    {
        DEBUG_ERR("%s - status with sample rate %d refused", GetName(), rate);
        return;
    }
    if (rate != mBlock->mSampleRate)
    {
        mBlock->mSampleRate = rate;
        Apply();
        InformByte(P_SAMPLE_RATE, rate);
    }
    mChanged = true;
}

void cDigitalOutput::GetStatus(const cVQNetMessage& request)
{
    const UBYTE bytes[STATUS_LENGTH] = {STATUS_VERSION, static_cast<UBYTE>(mBlock->mSampleRate)};
    ReplyWithBytes(request, bytes, STATUS_LENGTH);
}

void cDigitalOutput::ResetStatus()
{
    mBlock->mSampleRate = DEFAULT_SAMPLE_RATE;
    mChanged = true;
    Apply();
    InformByte(P_SAMPLE_RATE, static_cast<UBYTE>(DEFAULT_SAMPLE_RATE));
}

void cDigitalOutput::UpdateCurrentStore(const cVQNetMessage& request)
{
    if (ShouldReportStatus())
        GetStatus(request);
    else
        SendReply(request, M_REPLY_FAIL);
}

void cDigitalOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_SAMPLE_RATE)
        SendByteTo(connectionId, handle, destinationMethod, static_cast<UBYTE>(mBlock->mSampleRate));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
