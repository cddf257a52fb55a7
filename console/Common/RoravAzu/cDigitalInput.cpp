#include "cDigitalInput.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cInputDriverBase.h"
#include "cNonVolatileStorageManager.h"

cDigitalInput::cDigitalInput(cNonVolatileStorageManager& store, cInputDriverBase* driver, UWORD index,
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
        mBlock->mBypass = 0;
        mBlock->mStartSentinel = START_SENTINEL;
        mBlock->mEndSentinel = END_SENTINEL;
    }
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
        if (!CheckLength(message, 1))
            return;
        mChanged = true;
        mBlock->mBypass = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
        Apply();
        InformOtherObjects(message);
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

void cDigitalInput::SetStatus(const cVQNetMessage& message)
{
    if (!CheckLength(message, STATUS_LENGTH) || !CheckVersion(message, 0))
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

void cDigitalInput::UpdateCurrentStore(const cVQNetMessage& request)
{
    if (ShouldReportStatus())
        GetStatus(request);
    else
        SendReply(request, M_REPLY_FAIL);
}

void cDigitalInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_SRC_BYPASS)
        SendByteTo(connectionId, handle, destinationMethod, mBlock->mBypass);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
