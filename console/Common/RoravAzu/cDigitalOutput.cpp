#include "cDigitalOutput.h"

#include "DebugTrace.h"
#include "cNonVolatileStorageManager.h"
#include "cOutputDriverBase.h"

cDigitalOutput::cDigitalOutput(cNonVolatileStorageManager& store, cOutputDriverBase* driver, UWORD index,
                               const char* name)
    : cRackSocketObject(name, 1, false), mDriver(driver), mIndex(index), mBlock(nullptr), mSpareBlock()
{
    bool fresh = false;
    mBlock = AllocateBlock(store, mSpareBlock, START_SENTINEL, END_SENTINEL, fresh);
    if (fresh)
        mBlock->mSampleRate = DEFAULT_SAMPLE_RATE;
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
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cDigitalOutput::SetSampleRateFromMessage(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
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

void cDigitalOutput::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_LENGTH) || !CheckVersion(message, 0))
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

void cDigitalOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_SAMPLE_RATE)
        SendByteTo(connectionId, handle, destinationMethod, static_cast<UBYTE>(mBlock->mSampleRate));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
