#include "cGate.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cGateDriver.h"

#include <algorithm>

const cGate::sDefaults cGate::GATE_DEFAULTS = {-9216, 5120, 31374, 28852, 12072};
const cGate::sDefaults cGate::DUCKER_DEFAULTS = {-1792, 5120, 30428, 28714, 25625};

namespace
{
// Parameters in the order every inform of the whole gate goes out.
const UWORD INFORM_ORDER[] = {cGate::P_TYPE, cGate::P_IN, cGate::P_THRESHOLD, cGate::P_DEPTH,
                              cGate::P_ATTACK, cGate::P_RELEASE, cGate::P_HOLD};
} // namespace

cGate::cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& store)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mType = AllocateImageField<ULONG>(store);
    mThreshold = AllocateImageField<SWORD>(store);
    mDepth = AllocateImageField<SWORD>(store);
    mHoldTime = AllocateImageField<UWORD>(store);
    mHoldSamples = AllocateImageField<ULONG>(store);
    mReleaseTime = AllocateImageField<UWORD>(store);
    mReleaseCoefficient = AllocateImageField<ULONG>(store);
    mAttackTime = AllocateImageField<UWORD>(store);
    mAttackCoefficient = AllocateImageField<ULONG>(store);
    mIn = AllocateImageField<UWORD>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);

    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "Gate"))
    {
        UpdateGate();
    }
    else
    {
        Reset();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cGate::~cGate()
{
    Unregister();
}

void cGate::LoadDefaultValues(ULONG type)
{
    const sDefaults& values = type == DUCKER_TYPE ? DUCKER_DEFAULTS : GATE_DEFAULTS;
    *mType = type;
    *mThreshold = values.mThreshold;
    *mDepth = values.mDepth;
    *mHoldTime = values.mHold;
    *mHoldSamples = cGateDriver::HoldSamples(values.mHold);
    *mReleaseTime = values.mRelease;
    *mReleaseCoefficient = cGateDriver::TimeCoefficient(values.mRelease);
    *mAttackTime = values.mAttack;
    *mAttackCoefficient = cGateDriver::TimeCoefficient(values.mAttack);
    *mIn = 0;
}

void cGate::Reset()
{
    SetChanged();
    LoadDefaultValues(GATE_TYPE);
    InformAll();
    UpdateGate();
}

void cGate::LoadDefaults()
{
    SetChanged();
    ULONG type = *mType;
    if (type != GATE_TYPE && type != DUCKER_TYPE)
    {
        DEBUG_ERR("Unhandled Gate Type: %d", static_cast<int>(type));
        type = GATE_TYPE;
    }
    LoadDefaultValues(type);
    InformAll();
    UpdateGate();
}

void cGate::UpdateGate()
{
    if (!mDriver)
        return;
    mDriver->ChangeBypass(GetIn());
    mDriver->ChangeThreshold(*mThreshold);
    mDriver->ChangeDepth(*mType, *mDepth);
    mDriver->ChangeRelease(*mReleaseCoefficient);
    mDriver->ChangeAttack(*mAttackCoefficient);
    mDriver->ChangeHold(*mHoldSamples);
}

UWORD cGate::ParameterLength(UWORD parameter)
{
    return parameter == P_TYPE || parameter == P_IN ? 1 : 2;
}

void cGate::FillParameter(cVQNetMessage& message, UWORD parameter) const
{
    switch (parameter)
    {
    case P_TYPE: message.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 0); break;
    case P_THRESHOLD: message.SetDataBufferUWORD(GainToUWORD(*mThreshold), 0); break;
    case P_ATTACK: message.SetDataBufferUWORD(*mAttackTime, 0); break;
    case P_HOLD: message.SetDataBufferUWORD(*mHoldTime, 0); break;
    case P_DEPTH: message.SetDataBufferUWORD(GainToUWORD(*mDepth), 0); break;
    case P_RELEASE: message.SetDataBufferUWORD(*mReleaseTime, 0); break;
    case P_IN:
    default: message.SetDataBufferUBYTE(BoolToUBYTE(GetIn()), 0); break;
    }
}

void cGate::InformAll()
{
    for (UWORD parameter : INFORM_ORDER)
    {
        FillParameter(PrepareAnnouncement(parameter, ParameterLength(parameter)), parameter);
        Announce();
    }
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_TYPE || sourceMethod > P_IN)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(ParameterLength(sourceMethod));
    FillParameter(mReplyMessage, sourceMethod);
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

bool cGate::HandleParameter(cVQNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    if (parameter < P_TYPE || parameter > P_IN)
        return false;
    if (!HasPayloadLength(message, ParameterLength(parameter)))
        return true;
    SetChanged();
    const UWORD word = ParameterLength(parameter) == 2 ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    switch (parameter)
    {
    case P_TYPE:
        *mType = byte;
        if (mDriver)
            mDriver->ChangeDepth(*mType, *mDepth);
        break;
    case P_THRESHOLD:
        *mThreshold = UWORDToGain(word);
        if (mDriver)
            mDriver->ChangeThreshold(*mThreshold);
        break;
    case P_ATTACK:
        *mAttackTime = word;
        *mAttackCoefficient = cGateDriver::TimeCoefficient(word);
        if (mDriver)
            mDriver->ChangeAttack(*mAttackCoefficient);
        break;
    case P_HOLD:
        *mHoldTime = word;
        *mHoldSamples = cGateDriver::HoldSamples(word);
        if (mDriver)
            mDriver->ChangeHold(*mHoldSamples);
        break;
    case P_DEPTH:
        *mDepth = UWORDToGain(word);
        if (mDriver)
            mDriver->ChangeDepth(*mType, *mDepth);
        break;
    case P_RELEASE:
        *mReleaseTime = word;
        *mReleaseCoefficient = cGateDriver::TimeCoefficient(word);
        if (mDriver)
            mDriver->ChangeRelease(*mReleaseCoefficient);
        break;
    case P_IN:
    default:
        *mIn = BoolToUBYTE(UBYTEToBool(byte));
        if (mDriver)
            mDriver->ChangeBypass(GetIn());
        break;
    }
    InformOtherObjects(message);
    return true;
}

void cGate::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mType), 1);
    message.SetDataBufferSWORD(*mThreshold, 2);
    message.SetDataBufferSWORD(*mDepth, 4);
    message.SetDataBufferUWORD(*mHoldTime, 6);
    message.SetDataBufferULONG(*mHoldSamples, 8);
    message.SetDataBufferUWORD(*mReleaseTime, 12);
    message.SetDataBufferULONG(*mReleaseCoefficient, 14);
    message.SetDataBufferUWORD(*mAttackTime, 18);
    message.SetDataBufferULONG(*mAttackCoefficient, 20);
    message.SetDataBufferUBYTE(BoolToUBYTE(GetIn()), 24);
}

void cGate::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != CURRENT_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers: %d", version);
        return;
    }
    if (!HasPayloadLength(message, version == 1 ? VERSION_1_STATUS_LENGTH : STATUS_LENGTH))
        return;
    // Version 1 has no type byte: every later field sits one byte earlier.
    const int shift = version == 1 ? -1 : 0;
    const ULONG type = version == 1 ? GATE_TYPE : message.GetDataBufferUBYTE(1);
    const SWORD threshold = message.GetDataBufferSWORD(2 + shift);
    const SWORD depth = message.GetDataBufferSWORD(4 + shift);
    const UWORD holdTime = message.GetDataBufferUWORD(6 + shift);
    const ULONG holdSamples = message.GetDataBufferULONG(8 + shift);
    const UWORD releaseTime = message.GetDataBufferUWORD(12 + shift);
    const ULONG releaseCoefficient = message.GetDataBufferULONG(14 + shift);
    const UWORD attackTime = message.GetDataBufferUWORD(18 + shift);
    const ULONG attackCoefficient = message.GetDataBufferULONG(20 + shift);
    const bool in = UBYTEToBool(message.GetDataBufferUBYTE(24 + shift));

    auto inform = [this](UWORD parameter) {
        FillParameter(PrepareAnnouncement(parameter, ParameterLength(parameter)), parameter);
        Announce();
    };
    if (threshold != *mThreshold)
    {
        *mThreshold = threshold;
        if (mDriver)
            mDriver->ChangeThreshold(threshold);
        inform(P_THRESHOLD);
    }
    if (type != *mType || depth != *mDepth)
    {
        *mType = type;
        *mDepth = depth;
        if (mDriver)
            mDriver->ChangeDepth(type, depth);
        inform(P_TYPE);
        inform(P_DEPTH);
    }
    // The block's coefficients are taken as they are, not recomputed from the time words.
    *mHoldSamples = std::min(holdSamples, cGateDriver::MAXIMUM_HOLD_SAMPLES);
    if (holdTime != *mHoldTime)
    {
        *mHoldTime = holdTime;
        if (mDriver)
            mDriver->ChangeHold(*mHoldSamples);
        inform(P_HOLD);
    }
    *mReleaseCoefficient = releaseCoefficient;
    if (releaseTime != *mReleaseTime)
    {
        *mReleaseTime = releaseTime;
        if (mDriver)
            mDriver->ChangeRelease(releaseCoefficient);
        inform(P_RELEASE);
    }
    *mAttackCoefficient = attackCoefficient;
    if (attackTime != *mAttackTime)
    {
        *mAttackTime = attackTime;
        if (mDriver)
            mDriver->ChangeAttack(attackCoefficient);
        inform(P_ATTACK);
    }
    if (in != GetIn())
    {
        *mIn = BoolToUBYTE(in);
        if (mDriver)
            mDriver->ChangeBypass(in);
        inform(P_IN);
    }
    SetChanged();
}
