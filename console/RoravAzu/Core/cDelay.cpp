#include "cDelay.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cDelayDriver.h"

cDelay::cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& store, bool reset)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mDelayChanged(true), mBypassChanged(false),
      mMuteOnChange(false), mApply(APPLY_PENDING), mCountdown(SETTLE_TICKS)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mDelay = AllocateImageField<UWORD>(store);
    mBypass = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (reset || !store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "Delay"))
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cDelay::~cDelay()
{
    Unregister();
}

void cDelay::Schedule()
{
    mApply = APPLY_PENDING;
    mCountdown = SETTLE_TICKS;
}

bool cDelay::Limit(UWORD& samples) const
{
    if (!mDriver || samples <= mDriver->GetMaximumDelay())
        return false;
    DEBUG_ERR("%s - delay %d above the line's maximum %d: limited", GetName(), samples, mDriver->GetMaximumDelay());
    samples = mDriver->GetMaximumDelay();
    return true;
}

void cDelay::SetDelay(UWORD samples)
{
    if (samples == *mDelay)
        return;
    *mDelay = samples;
    mDelayChanged = true;
    Schedule();
}

void cDelay::SetBypass(bool bypass)
{
    if (bypass == GetBypass())
        return;
    *mBypass = BoolToUBYTE(bypass);
    mBypassChanged = true;
    Schedule();
}

void cDelay::SetDelayAndInformOthers(UWORD samples)
{
    SetDelay(samples);
    AnnounceWord(P_DELAY, *mDelay);
}

void cDelay::SetBypassAndInformOthers(bool bypass)
{
    SetBypass(bypass);
    AnnounceByte(P_BYPASS, *mBypass);
}

void cDelay::LoadDefaults()
{
    SetChanged();
    SetBypassAndInformOthers(false);
    SetDelayAndInformOthers(0);
}

void cDelay::ActionTick()
{
    if (!mDelayChanged && !mBypassChanged)
        return;
    switch (mApply)
    {
    case APPLY_NOW:
        mDelayChanged = false;
        mBypassChanged = false;
        mApply = APPLY_IDLE;
        if (mDriver)
        {
            mDriver->SetDelay(GetBypass() ? 0 : *mDelay);
            mDriver->UnMuteDelay();
        }
        break;
    case APPLY_PENDING:
        if (!mMuteOnChange)
        {
            mApply = APPLY_NOW;
            break;
        }
        if (mCountdown == SETTLE_TICKS && mDriver)
            mDriver->MuteDelay(CHANGE_MUTE_LEVEL);
        if (mCountdown > 0)
            --mCountdown;
        if (mCountdown == 0)
            mApply = APPLY_NOW;
        break;
    case APPLY_IDLE:
    default: break;
    }
}

bool cDelay::HandleParameter(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_DELAY:
    {
        if (!HasPayloadLength(message, 2))
            return true;
        SetChanged();
        UWORD samples = message.GetDataBufferUWORD(0);
        const bool limited = Limit(samples);
        SetDelay(samples);
        if (limited)
            AnnounceWord(P_DELAY, *mDelay);
        else
            InformOtherObjects(message);
        return true;
    }
    case P_BYPASS:
        if (!HasPayloadLength(message, 1))
            return true;
        SetChanged();
        SetBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return true;
    case P_MUTE_ON_CHANGE:
        if (!HasPayloadLength(message, 1))
            return true;
        mMuteOnChange = UBYTEToBool(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return true;
    default: return false;
    }
}

void cDelay::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUWORD(*mDelay, 1);
    message.SetDataBufferUBYTE(*mBypass, 3);
}

void cDelay::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > CURRENT_VERSION)
    {
        DEBUG_ERR("Invalid version number");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    SetChanged();
    UWORD samples = message.GetDataBufferUWORD(1);
    Limit(samples);
    SetDelayAndInformOthers(samples);
    SetBypassAndInformOthers(UBYTEToBool(message.GetDataBufferUBYTE(3)));
}

void cDelay::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_DELAY:
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(*mDelay, 0);
        break;
    case P_BYPASS:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(*mBypass, 0);
        break;
    case P_MUTE_ON_CHANGE:
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mMuteOnChange), 0);
        break;
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
