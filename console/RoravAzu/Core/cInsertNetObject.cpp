#include "cInsertNetObject.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cInsertDriver.h"

cInsertNetObject::cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& store,
                                   bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mAssigned(false), mDigital(false),
      mPending(PENDING_MUTING), mCountdown(HAND_OVER_TICKS)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mBypass = AllocateImageField<UBYTE>(store);
    mLevelMode = AllocateImageField<ULONG>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (forceDefaults
        || !store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "Insert"))
    {
        Reset();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    // The stored state reaches the processor on the first ticks.
    mPending = PENDING_MUTING;
    mCountdown = HAND_OVER_TICKS;
    ClearFlags();
}

cInsertNetObject::~cInsertNetObject()
{
    Unregister();
}

void cInsertNetObject::StartPending()
{
    mPending = PENDING_MUTING;
    mCountdown = HAND_OVER_TICKS;
}

void cInsertNetObject::ActionTick()
{
    switch (mPending)
    {
    case PENDING_MUTING:
        if (mCountdown == HAND_OVER_TICKS && mDriver)
            mDriver->MuteReturn(HAND_OVER_LEVEL);
        if (mCountdown > 0)
            --mCountdown;
        if (mCountdown == 0)
            mPending = PENDING_APPLY;
        break;
    case PENDING_APPLY:
        mPending = PENDING_IDLE;
        if (mDriver)
            mDriver->SetBypassAndLevel(mAssigned, GetBypass(), mDigital ? ULONG(INSERT_LEVEL_DIGITAL) : *mLevelMode);
        break;
    case PENDING_IDLE:
    default: break;
    }
}

void cInsertNetObject::InformBypassAndMode()
{
    AnnounceByte(P_BYPASS, *mBypass);
    AnnounceByte(P_LEVEL_MODE, static_cast<UBYTE>(*mLevelMode));
}

void cInsertNetObject::SetAssigned(bool assigned, bool digital)
{
    const bool assignedChanged = assigned != mAssigned;
    const bool digitalChanged = digital != mDigital;
    mAssigned = assigned;
    mDigital = digital;
    if (assignedChanged)
    {
        AnnounceByte(P_ASSIGNED, BoolToUBYTE(mAssigned));
        StartPending();
    }
    else if (digitalChanged)
    {
        StartPending();
    }
}

void cInsertNetObject::Reset()
{
    if (*mBypass == 0 && *mLevelMode == INSERT_LEVEL_DIGITAL)
        return;
    SetChanged();
    *mBypass = 0;
    *mLevelMode = INSERT_LEVEL_DIGITAL;
    StartPending();
    InformBypassAndMode();
}

void cInsertNetObject::EntrypointMessage(cVQNetMessage& message)
{
    // No defaults of its own: method 12 is not the insert's.
    if (message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

void cInsertNetObject::InsertBypass(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (bypass != *mBypass)
    {
        *mBypass = bypass;
        SetChanged();
        StartPending();
    }
    InformOtherObjects(message);
}

void cInsertNetObject::InsertLevelMode(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const ULONG mode = message.GetDataBufferUBYTE(0);
    if (mode != *mLevelMode)
    {
        *mLevelMode = mode;
        SetChanged();
        StartPending();
    }
    InformOtherObjects(message);
}

bool cInsertNetObject::HandleParameter(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_ASSIGNED: DEBUG_ERR("Insert needs to be assigned via the channel mapper"); return true;
    case P_BYPASS: InsertBypass(message); return true;
    case P_LEVEL_MODE: InsertLevelMode(message); return true;
    default: return false;
    }
}

void cInsertNetObject::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUBYTE(*mBypass, 1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mLevelMode), 2);
}

void cInsertNetObject::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != CURRENT_VERSION)
    {
        DEBUG_ERR("insert version mismatch %d", version);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const UBYTE bypass = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1)));
    ULONG mode = message.GetDataBufferUBYTE(2);
    if (version == 1)
        mode = mode == 1 ? INSERT_LEVEL_DIGITAL : INSERT_LEVEL_MINUS_10_DBV;
    if (bypass != *mBypass || mode != *mLevelMode)
    {
        *mBypass = bypass;
        *mLevelMode = mode;
        StartPending();
        InformBypassAndMode();
    }
    SetChanged();
}

void cInsertNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    UBYTE value = 0;
    switch (sourceMethod)
    {
    case P_ASSIGNED: value = BoolToUBYTE(mAssigned); break;
    case P_BYPASS: value = *mBypass; break;
    case P_LEVEL_MODE: value = static_cast<UBYTE>(*mLevelMode); break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
