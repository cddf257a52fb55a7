#include "cDigitalInput.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cInputDriverBase.h"
#include "cNonVolatileStorageManager.h"

cDigitalInput::cDigitalInput(cNonVolatileStorageManager& store, cInputDriverBase* driver, UWORD index,
                             const char* name)
    : cRackSocketObject(name, 1, false), mDriver(driver), mIndex(index), mBlock(nullptr), mSpareBlock()
{
    bool fresh = false;
    mBlock = AllocateBlock(store, mSpareBlock, START_SENTINEL, END_SENTINEL, fresh);
    if (fresh)
        mBlock->mBypass = 0;
    Apply();
}

cDigitalInput::~cDigitalInput() = default;

void cDigitalInput::Apply()
{
    if (mDriver)
        mDriver->SetSRCBypass(mIndex, GetSRCBypass());
}

void cDigitalInput::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_SRC_BYPASS:
        if (!HasPayloadLength(message, 1))
            return;
        mChanged = true;
        mBlock->mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
        Apply();
        InformOtherObjects(message);
        return;
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cDigitalInput::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_LENGTH) || !CheckVersion(message, 0))
        return;
    const UBYTE bypass = UBYTEToBool(message.GetDataBufferUBYTE(1)) ? 1 : 0;
    if (bypass == mBlock->mBypass)
        return;
    mBlock->mBypass = bypass;
    Apply();
    InformByte(P_SRC_BYPASS, bypass);
    mChanged = true;
}

void cDigitalInput::GetStatus(const cVQNetMessage& request)
{
    const UBYTE bytes[STATUS_LENGTH] = {STATUS_VERSION, mBlock->mBypass};
    ReplyWithBytes(request, bytes, STATUS_LENGTH);
}

void cDigitalInput::ResetStatus()
{
    mBlock->mBypass = 0;
    mChanged = true;
    Apply();
    InformByte(P_SRC_BYPASS, 0);
}

void cDigitalInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_SRC_BYPASS)
        SendByteTo(connectionId, handle, destinationMethod, mBlock->mBypass);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
