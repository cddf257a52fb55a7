// The automatic mic mixer's parameter messages and sync-up answers.
#include "cAutoMicMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"

using namespace nAutoMicMixer;

namespace
{
bool InRange(UWORD method, UWORD first, int count)
{
    return method >= first && method < first + count;
}

bool BoolAt(const cVQNetMessage& message)
{
    return message.GetDataBufferUBYTE(0) != 0;
}
} // namespace

bool cAutoMicMixer::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Gains, words and tables have their own lengths; everything else is one byte.
    UWORD length = 1;
    if (method == P_CHANNEL_TABLE)
        length = 2 * SLOTS;
    else if (method == P_OFF_ATTENUATION || method == P_HOLD_TIME || InRange(method, P_PRIORITY, INPUTS)
             || method == P_SC_HPF || method == P_SC_LPF || method == P_CHAIR_DUCK_LEVEL
             || method == P_CHAIR_SENSITIVITY || InRange(method, P_FADER_GAIN, INPUTS))
        length = 2;
    else if (method == P_STATUS_BLOCK)
        length = STATUS_LENGTH;
    else if (method == P_AMM_GAINS || InRange(method, P_NONE, INPUTS) || InRange(method, P_MUTE_STATE, INPUTS))
        length = 0;
    if (method > P_PAFL_SOURCE_POINT)
        return false;
    if (!HasPayloadLength(message, length))
        return true;

    if (method == P_AMM_GAINS || InRange(method, P_NONE, INPUTS))
        InformOtherObjects(message);
    else if (InRange(method, P_INPUT_ACTIVE, INPUTS))
        SetActiveIPsOnSyscall(message, static_cast<UBYTE>(method - P_INPUT_ACTIVE));
    else if (method == P_NUMBER_OF_AMMS)
        SetNumberOfAMMsOnSyscall(message);
    else if (method == P_CHANNEL_TABLE)
        SetAMMChannelsOnSyscall(message);
    else if (method == P_OFF_ATTENUATION || method == P_HOLD_TIME || method == P_NOM_ATTENUATION
             || InRange(method, P_PRIORITY, INPUTS) || method == P_NOM_MODE || method == P_CHAIR_DUCK_LEVEL)
        HandleSimpleSetting(message);
    else if (method == P_SC_HPF || method == P_SC_LPF)
        HandleSideChainFilter(message);
    else if (InRange(method, P_SOLO, INPUTS))
        SetChannelSoloFromMessage(message, static_cast<UBYTE>(method - P_SOLO));
    else if (InRange(method, P_CHAIR, INPUTS))
        SetChairChannelFromMessage(message, static_cast<UBYTE>(method - P_CHAIR));
    else if (InRange(method, P_BEST_MIC_ON, AMMS))
        HandleBestMicOn(message, static_cast<UBYTE>(method - P_BEST_MIC_ON));
    else if (method == P_CHAIR_SENSITIVITY)
        HandleChairSensitivity(message);
    else if (InRange(method, P_GLOBAL_BYPASS, AMMS))
        HandleGlobalBypass(message, static_cast<UBYTE>(method - P_GLOBAL_BYPASS));
    else if (method == P_FOLLOW_FADER)
        HandleFollowFader(message);
    else if (InRange(method, P_FADER_GAIN, INPUTS))
        HandleFaderGain(message, static_cast<UBYTE>(method - P_FADER_GAIN));
    else if (InRange(method, P_MUTE_SOURCE_B, INPUTS))
        HandleMute(message, static_cast<UBYTE>(method - P_MUTE_SOURCE_B), false);
    else if (InRange(method, P_MUTE_SOURCE_A, INPUTS))
        HandleMute(message, static_cast<UBYTE>(method - P_MUTE_SOURCE_A), true);
    else if (method == P_STATUS_BLOCK)
        SetStatus(message, true);
    else if (method == P_PAFL_SOURCE_POINT)
        SetAMMInputPAFLSource(message);
    // The mute states (4596 + i) are the mixer's own: an incoming one changes nothing.
    return true;
}

void cAutoMicMixer::HandleSimpleSetting(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    const sCrossThreadMembers& live = mExchange.Live();
    const bool isPriority = method >= P_PRIORITY && method < P_PRIORITY + INPUTS;
    const UBYTE input = isPriority ? static_cast<UBYTE>(method - P_PRIORITY) : 0;
    SWORD value = 0;
    SWORD stored = 0;
    switch (method)
    {
    case P_OFF_ATTENUATION:
        value = UWORDToGain(message.GetDataBufferUWORD(0));
        stored = *live.mGateDepth;
        break;
    case P_HOLD_TIME:
        value = static_cast<SWORD>(message.GetDataBufferUWORD(0) >> 1);
        stored = *live.mHoldTime;
        break;
    case P_NOM_ATTENUATION:
        value = message.GetDataBufferUBYTE(0);
        stored = *live.mAttenPerOpenMic;
        break;
    case P_NOM_MODE:
        value = BoolAt(message) ? 1 : 0;
        stored = live.IsNOMMode() ? 1 : 0;
        break;
    case P_CHAIR_DUCK_LEVEL:
        value = UWORDToGain(message.GetDataBufferUWORD(0));
        stored = *live.mChairOverrideGain;
        break;
    default:
        value = UWORDToGain(message.GetDataBufferUWORD(0));
        // A priority within 0.2 dB of 0 dB is 0 dB.
        if (value >= -51 && value <= 51)
            value = 0;
        stored = live.mPriorityLevel[input];
        break;
    }
    if (value != stored)
    {
        SetChanged();
        mExchange.ChangeLive([&](sCrossThreadMembers& record) {
            switch (method)
            {
            case P_OFF_ATTENUATION: *record.mGateDepth = value; break;
            case P_HOLD_TIME: *record.mHoldTime = value; break;
            case P_NOM_ATTENUATION: *record.mAttenPerOpenMic = static_cast<UBYTE>(value); break;
            case P_NOM_MODE: *record.mNOMMode = static_cast<UBYTE>(value); break;
            case P_CHAIR_DUCK_LEVEL: *record.mChairOverrideGain = value; break;
            default:
                record.mPriorityLevel[input] = value;
                record.mPriorityLevelDirty = true;
                break;
            }
        });
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleChairSensitivity(cVQNetMessage& message)
{
    const SLONG index = (static_cast<SLONG>(message.GetDataBufferUWORD(0)) - 0x8000) / 16;
    const sCrossThreadMembers& live = mExchange.Live();
    if (!IsValidChairThreshold(index))
    {
        // There is no level for it: the sender is told what stays.
        DEBUG_ERR("Invalid chair sensitivity: %d", static_cast<int>(index));
        AnnounceWord(P_CHAIR_SENSITIVITY, static_cast<UWORD>(0x8000 + 16 * *live.mChairThreshold));
        return;
    }
    if (index != *live.mChairThreshold)
    {
        SetChanged();
        mExchange.ChangeLive([&](sCrossThreadMembers& record) {
            *record.mChairThreshold = static_cast<SWORD>(index);
            record.mChairThresholdLevel = ChairThresholdLookUp[index - 1];
        });
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleSideChainFilter(cVQNetMessage& message)
{
    UWORD* word = message.mMethod == P_SC_HPF ? mHPFWord : mLPFWord;
    const UWORD value = message.GetDataBufferUWORD(0);
    if (value != *word)
    {
        SetChanged();
        // The message thread's alone: no lock.
        *word = value;
        UpdateAndCalculateSCCoeffsOnSyscall();
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleFollowFader(cVQNetMessage& message)
{
    const bool on = BoolAt(message);
    if (on != mExchange.Live().IsFollowFaderMode())
    {
        SetChanged();
        mExchange.ChangeLive([&](sCrossThreadMembers& record) { *record.mFollowFaderMode = on ? 1 : 0; });
        CalculateAllAMMInputGains(mExchange.Live());
    }
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleFaderGain(cVQNetMessage& message, UBYTE input)
{
    SWORD gain = UWORDToGain(message.GetDataBufferUWORD(0));
    if (gain == GAIN_OFF)
        gain = GAIN_MINUS_96_DB;
    if (gain == mExchange.Live().mFaderGain[input])
        return;
    mExchange.ChangeLive([&](sCrossThreadMembers& record) {
        record.mFaderGain[input] = gain;
        record.mFaderGainDirty = true;
    });
    CalculateAMMInputGainFromLocal(input, mExchange.Live());
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleMute(cVQNetMessage& message, UBYTE input, bool sourceA)
{
    (sourceA ? mMuteSourceA : mMuteSourceB)[input] = BoolAt(message) ? 1 : 0;
    const bool muted = mMuteSourceA[input] != 0 || mMuteSourceB[input] != 0;
    if (muted == mExchange.Live().IsMuted(input))
        return;
    mExchange.ChangeLive([&](sCrossThreadMembers& record) {
        record.mInputMute[input] = muted ? 1 : 0;
        record.mInputMuteDirty = true;
        // Every AMM gain is written again.
        record.mSendGainGroupDirty = true;
    });
    CalculateAMMInputGainFromLocal(input, mExchange.Live());
    InformBool(P_MUTE_STATE + input, muted);
}

void cAutoMicMixer::HandleBestMicOn(cVQNetMessage& message, UBYTE amm)
{
    const bool on = BoolAt(message);
    const sCrossThreadMembers& live = mExchange.Live();
    if (on == live.IsBestMicOn(amm))
    {
        InformOtherObjects(message);
        return;
    }
    if (amm >= *live.mNumberOfAMMs)
    {
        // No such AMM: every subscriber is told what stays.
        InformBool(P_BEST_MIC_ON + amm, live.IsBestMicOn(amm));
        return;
    }
    SetChanged();
    mExchange.ChangeLive([&](sCrossThreadMembers& record) {
        record.mBestMicOn[amm] = on ? 1 : 0;
        record.mBestMicOnDirty = true;
    });
    InformOtherObjects(message);
}

void cAutoMicMixer::HandleGlobalBypass(cVQNetMessage& message, UBYTE amm)
{
    const bool on = BoolAt(message);
    const sCrossThreadMembers& live = mExchange.Live();
    if (on == live.IsBypassed(amm))
        return;
    if (amm >= *live.mNumberOfAMMs)
    {
        InformBool(P_GLOBAL_BYPASS + amm, live.IsBypassed(amm));
        return;
    }
    SetChanged();
    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    working->mGlobalBypass[amm] = on ? 1 : 0;
    working->mGlobalBypassDirty = true;
    working->mSendGainGroupDirty = true;
    if (on)
        for (int i = 0; i < INPUTS; ++i)
            if (working->IsActive(static_cast<UBYTE>(i)) && working->mInputAMMNumber[i] == amm)
                working->SetSendGain(static_cast<UBYTE>(i), 0);
    mExchange.Commit(*working);
    InformOtherObjects(message);
}

void cAutoMicMixer::SetAMMInputPAFLSource(cVQNetMessage& message)
{
    const SBYTE point = static_cast<SBYTE>(message.GetDataBufferUBYTE(0));
    if (static_cast<UBYTE>(point) == *mPAFLSourcePoint)
        return;
    if (point != 0 && point != 3 && point != 4 && point != 7)
    {
        DEBUG_ERR("Unhandled PAFL Source Point %d", point);
        return;
    }
    *mPAFLSourcePoint = static_cast<UBYTE>(point);
    InformOtherObjects(message);
}

void cAutoMicMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    const sCrossThreadMembers& live = mExchange.Live();
    const auto byte = [&](bool value) {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
    };
    const auto word = [&](UWORD value) {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(value, 0);
    };
    const UWORD m = sourceMethod;
    if (m == P_AMM_GAINS)
    {
        // The newest buffer now, and not again on the next tick.
        mExchange.TakeOutput(mOutputScratch, true);
        FillOutputGains(mReplyMessage, mOutputScratch);
    }
    else if (m == P_CHANNEL_TABLE)
    {
        SendAMMChannelsMessageOnSyscall();
        return;
    }
    else if (InRange(m, P_INPUT_ACTIVE, INPUTS))
        byte(live.IsActive(static_cast<UBYTE>(m - P_INPUT_ACTIVE)));
    else if (InRange(m, P_SOLO, INPUTS))
        byte(ChannelIsSoloedOnSyscall(static_cast<UBYTE>(m - P_SOLO), live));
    else if (InRange(m, P_CHAIR, INPUTS))
        byte(live.IsChair(static_cast<UBYTE>(m - P_CHAIR)));
    else if (InRange(m, P_BEST_MIC_ON, AMMS))
        byte(live.IsBestMicOn(m - P_BEST_MIC_ON));
    else if (InRange(m, P_GLOBAL_BYPASS, AMMS))
        byte(live.IsBypassed(m - P_GLOBAL_BYPASS));
    else if (InRange(m, P_MUTE_STATE, INPUTS))
        byte(live.IsMuted(static_cast<UBYTE>(m - P_MUTE_STATE)));
    else if (m == P_NUMBER_OF_AMMS || m == P_NOM_ATTENUATION || m == P_PAFL_SOURCE_POINT)
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(m == P_NUMBER_OF_AMMS     ? *live.mNumberOfAMMs
                                         : m == P_NOM_ATTENUATION ? *live.mAttenPerOpenMic
                                                                  : *mPAFLSourcePoint,
                                         0);
    }
    else if (m == P_NOM_MODE)
        byte(live.IsNOMMode());
    else if (m == P_FOLLOW_FADER)
        byte(live.IsFollowFaderMode());
    else if (m == P_OFF_ATTENUATION)
        word(GainToUWORD(*live.mGateDepth));
    else if (m == P_CHAIR_DUCK_LEVEL)
        word(GainToUWORD(*live.mChairOverrideGain));
    else if (InRange(m, P_PRIORITY, INPUTS))
        word(GainToUWORD(live.mPriorityLevel[m - P_PRIORITY]));
    else if (InRange(m, P_NONE, INPUTS))
        word(GainToUWORD(0));
    else if (m == P_HOLD_TIME)
        word(static_cast<UWORD>(*live.mHoldTime * 2));
    else if (m == P_SC_HPF || m == P_SC_LPF)
        word(m == P_SC_HPF ? *mHPFWord : *mLPFWord);
    else if (m == P_CHAIR_SENSITIVITY)
        word(static_cast<UWORD>(0x8000 + 16 * *live.mChairThreshold));
    else if (m == P_STATUS_BLOCK)
    {
        mReplyMessage.SetLength(STATUS_LENGTH);
        FillStatus(mReplyMessage);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
