#include "cAnalogueInput.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cInputDriverBase.h"
#include "cNonVolatileStorageManager.h"

#include <algorithm>

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& store, cInputDriverBase* driver, UWORD index,
                               const char* name)
    : cRackSocketObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mIndex(index), mBlock(nullptr),
      mSpareBlock(), mTrackedGain(0), mSwitchState(SS_IDLE), mSwitchCounter(0), mOfflineGain(0), mOfflinePad(false),
      mOfflinePhantomPower(false), mKeptAside(false)
{
    bool fresh = false;
    mBlock = AllocateBlock(store, mSpareBlock, START_SENTINEL, END_SENTINEL, fresh);
    if (fresh)
    {
        mBlock->mGain = DEFAULT_GAIN;
        mBlock->mPad = 0;
        mBlock->mPhantomPower = 0;
    }
    mTrackedGain = WholeDecibels(mBlock->mGain);
    if (mDriver)
    {
        mDriver->SetGain(mIndex, mBlock->mGain);
        mDriver->SetPad(mIndex, GetPad());
        mDriver->SetPhPwr(mIndex, GetPhantomPower());
    }
}

cAnalogueInput::~cAnalogueInput() = default;

void cAnalogueInput::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_GAIN:
        SetGainFromMessage(message, true);
        return;
    case P_GAIN_NO_TRACKING:
        SetGainFromMessage(message, false);
        return;
    case P_PHANTOM_POWER:
        SetSwitchFromMessage(message, false);
        return;
    case P_PAD:
        SetSwitchFromMessage(message, true);
        return;
    case M_SET_STATUS_WITH_TRACKING:
        if (SetStatus(message, 0))
            DoGainTrackingDelta();
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        if (!HandleStoreMethod(message))
            cNetObject::EntrypointMessage(message);
        return;
    }
}

void cAnalogueInput::SetGainFromMessage(cVQNetMessage& message, bool tracking)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    mChanged = true;
    mBlock->mGain = UWORDToGain(value);
    if (tracking)
        DoGainTrackingDelta();
    if (mDriver)
        mDriver->SetGain(mIndex, mBlock->mGain);
    if (!tracking)
        SetTrackedGainWithoutDelta();
    InformOtherObjects(message);
    InformWord(tracking ? P_GAIN_NO_TRACKING : P_GAIN, value);
}

void cAnalogueInput::SetSwitchFromMessage(cVQNetMessage& message, bool pad)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE value = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? 1 : 0;
    UBYTE& stored = pad ? mBlock->mPad : mBlock->mPhantomPower;
    if (stored != value)
    {
        mChanged = true;
        stored = value;
        StartSwitchSequence();
    }
    InformOtherObjects(message);
}

void cAnalogueInput::ActionTick()
{
    switch (mSwitchState)
    {
    case SS_MUTING:
        if (mSwitchCounter == MUTE_TICKS && mDriver)
            mDriver->MuteInput(mIndex);
        if (--mSwitchCounter == 0)
            mSwitchState = SS_SWITCHING;
        break;
    case SS_SWITCHING:
        if (mDriver)
        {
            mDriver->SetPhPwr(mIndex, GetPhantomPower());
            mDriver->SetPad(mIndex, GetPad());
        }
        mSwitchCounter = SETTLE_TICKS;
        mSwitchState = SS_SETTLING;
        break;
    case SS_SETTLING:
        if (--mSwitchCounter == 0)
        {
            if (mDriver)
                mDriver->UnMuteInput(mIndex);
            mSwitchState = SS_IDLE;
        }
        break;
    case SS_IDLE:
        break;
    }
}

void cAnalogueInput::StartSwitchSequence()
{
    mSwitchState = SS_MUTING;
    mSwitchCounter = MUTE_TICKS;
}

void cAnalogueInput::DoGainTrackingDelta()
{
    const UWORD whole = WholeDecibels(mBlock->mGain);
    if (whole == mTrackedGain)
        return;
    InformWord(P_GAIN_TRACKING_DELTA,
               static_cast<UWORD>(static_cast<SWORD>(static_cast<SWORD>(mTrackedGain) - static_cast<SWORD>(whole))));
    mTrackedGain = whole;
}

void cAnalogueInput::InformGain()
{
    const UWORD value = GainToUWORD(mBlock->mGain);
    InformWord(P_GAIN, value);
    InformWord(P_GAIN_NO_TRACKING, value);
}

void cAnalogueInput::SetGain(SWORD gain)
{
    mBlock->mGain = gain;
    if (mDriver)
        mDriver->SetGain(mIndex, gain);
    InformGain();
}

void cAnalogueInput::SetPad(bool on)
{
    mBlock->mPad = on ? 1 : 0;
    StartSwitchSequence();
    InformByte(P_PAD, mBlock->mPad);
}

void cAnalogueInput::SetPhPwr(bool on)
{
    mBlock->mPhantomPower = on ? 1 : 0;
    StartSwitchSequence();
    InformByte(P_PHANTOM_POWER, mBlock->mPhantomPower);
}

void cAnalogueInput::SetOffline(bool offline)
{
    if (offline)
    {
        mOfflineGain = mBlock->mGain;
        mOfflinePad = GetPad();
        mOfflinePhantomPower = GetPhantomPower();
        mKeptAside = true;
        return;
    }
    // Only what was kept aside goes back: coming online without having gone offline must
    // not overwrite the stored settings with nothing.
    if (!mKeptAside)
        return;
    mKeptAside = false;
    mBlock->mGain = mOfflineGain;
    mBlock->mPad = mOfflinePad ? 1 : 0;
    mBlock->mPhantomPower = mOfflinePhantomPower ? 1 : 0;
    InformGain();
    InformByte(P_PAD, mBlock->mPad);
    InformByte(P_PHANTOM_POWER, mBlock->mPhantomPower);
}

void cAnalogueInput::ResetStatus()
{
    mChanged = true;
    mBlock->mGain = DEFAULT_GAIN;
    mBlock->mPad = 0;
    mBlock->mPhantomPower = 0;
    if (mDriver)
    {
        mDriver->SetGain(mIndex, mBlock->mGain);
        mDriver->SetPad(mIndex, false);
        mDriver->SetPhPwr(mIndex, false);
    }
    InformGain();
    InformByte(P_PAD, 0);
    InformByte(P_PHANTOM_POWER, 0);
    DoGainTrackingDelta();
}

void cAnalogueInput::FillStatus(UBYTE bytes[STATUS_LENGTH], SWORD gain) const
{
    bytes[0] = STATUS_VERSION;
    bytes[1] = static_cast<UBYTE>(static_cast<UWORD>(gain) >> 8);
    bytes[2] = static_cast<UBYTE>(static_cast<UWORD>(gain) & 0xFF);
    bytes[3] = mBlock->mPad;
    bytes[4] = mBlock->mPhantomPower;
}

void cAnalogueInput::GetStatus(const cVQNetMessage& request)
{
    UBYTE bytes[STATUS_LENGTH];
    FillStatus(bytes, mBlock->mGain);
    ReplyWithBytes(request, bytes, STATUS_LENGTH);
}

int cAnalogueInput::SetStatus(const cVQNetMessage& message, int offset)
{
    if (!HasPayloadLength(message, static_cast<UWORD>(offset + STATUS_LENGTH)) || !CheckVersion(message, offset))
        return 0;
    const SWORD gain = message.GetDataBufferSWORD(offset + 1);
    const UBYTE pad = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3)) ? 1 : 0;
    const UBYTE phantom = UBYTEToBool(message.GetDataBufferUBYTE(offset + 4)) ? 1 : 0;
    if (gain != mBlock->mGain)
    {
        mBlock->mGain = gain;
        if (mDriver)
            mDriver->SetGain(mIndex, gain);
        InformGain();
    }
    if (pad != mBlock->mPad)
    {
        mBlock->mPad = pad;
        StartSwitchSequence();
        InformByte(P_PAD, pad);
    }
    if (phantom != mBlock->mPhantomPower)
    {
        mBlock->mPhantomPower = phantom;
        StartSwitchSequence();
        InformByte(P_PHANTOM_POWER, phantom);
    }
    mChanged = true;
    return offset + STATUS_LENGTH;
}

void cAnalogueInput::ApplyStatus(const cVQNetMessage& message)
{
    // A recalled gain is where tracking starts from: no delta.
    if (SetStatus(message, 0))
        SetTrackedGainWithoutDelta();
}

SWORD cAnalogueInput::AddRelativeGain(SWORD from, SWORD to, int current)
{
    const int gain = current + to - from;
    return static_cast<SWORD>(std::min<int>(RELATIVE_GAIN_MAXIMUM, std::max<int>(RELATIVE_GAIN_MINIMUM, gain)));
}

void cAnalogueInput::UpdateRelativeStatus(const cVQNetMessage& request)
{
    if (!ShouldReportStatus())
    {
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    // Two blocks: the scene's old values and its new ones. A block that cannot be read
    // gives no difference to apply, so the request fails rather than answer a made-up gain.
    if (!HasPayloadLength(request, 2 * STATUS_LENGTH))
    {
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    const bool firstOk = CheckVersion(request, 0);
    const bool secondOk = CheckVersion(request, STATUS_LENGTH);
    if (!firstOk || !secondOk)
    {
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    const SWORD from = request.GetDataBufferSWORD(1);
    const SWORD to = request.GetDataBufferSWORD(STATUS_LENGTH + 1);
    UBYTE bytes[STATUS_LENGTH];
    FillStatus(bytes, AddRelativeGain(from, to, mBlock->mGain));
    ReplyWithBytes(request, bytes, STATUS_LENGTH);
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case P_GAIN:
    case P_GAIN_NO_TRACKING:
        SendWordTo(connectionId, handle, destinationMethod, GainToUWORD(mBlock->mGain));
        return;
    case P_PHANTOM_POWER:
        SendByteTo(connectionId, handle, destinationMethod, mBlock->mPhantomPower);
        return;
    case P_PAD:
        SendByteTo(connectionId, handle, destinationMethod, mBlock->mPad);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
