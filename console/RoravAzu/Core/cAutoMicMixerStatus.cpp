// The automatic mic mixer's status block (545 bytes, big-endian):
//   0 version; 1 96 active bools; 97 4 solo channels (SWORD, -1 none); 105 number of AMMs;
//   106 64 table words; 234 NOM mode; 235 side-chain HPF word; 237 LPF word; 239 off
//   attenuation (gain word); 241 hold x 2; 243 NOM attenuation step; 244 96 priorities (gain
//   words); 436 96 chair bools; 532 chair duck level; 534 4 best-mic-on bools; 538 chair
//   sensitivity as 0x8000 + 16 x index; 540 4 bypass bools; 544 follow fader.
#include "cAutoMicMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"

using namespace nAutoMicMixer;

namespace
{
const int ACTIVE_AT = 1;
const int SOLO_AT = 97;
const int NUMBER_OF_AMMS_AT = 105;
const int TABLE_AT = 106;
const int NOM_MODE_AT = 234;
const int HPF_AT = 235;
const int LPF_AT = 237;
const int GATE_DEPTH_AT = 239;
const int HOLD_AT = 241;
const int ATTENUATION_AT = 243;
const int PRIORITY_AT = 244;
const int CHAIR_AT = 436;
const int CHAIR_DUCK_AT = 532;
const int BEST_MIC_AT = 534;
const int CHAIR_THRESHOLD_AT = 538;
const int BYPASS_AT = 540;
const int FOLLOW_FADER_AT = 544;

UBYTE Bool(const cVQNetMessage& message, int offset)
{
    return message.GetDataBufferUBYTE(offset) != 0 ? 1 : 0;
}

SLONG ChairIndex(UWORD word)
{
    return (static_cast<SLONG>(word) - 0x8000) / 16;
}
} // namespace

void cAutoMicMixer::FillStatus(cVQNetMessage& message) const
{
    const sCrossThreadMembers& live = mExchange.Live();
    message.SetDataBufferUBYTE(AMM_VERSION, 0);
    for (int i = 0; i < INPUTS; ++i)
    {
        message.SetDataBufferUBYTE(live.IsActive(static_cast<UBYTE>(i)) ? 1 : 0, ACTIVE_AT + i);
        message.SetDataBufferUWORD(GainToUWORD(live.mPriorityLevel[i]), PRIORITY_AT + 2 * i);
        message.SetDataBufferUBYTE(live.IsChair(static_cast<UBYTE>(i)) ? 1 : 0, CHAIR_AT + i);
    }
    for (int a = 0; a < AMMS; ++a)
    {
        message.SetDataBufferUWORD(static_cast<UWORD>(live.mSoloChannel[a]), SOLO_AT + 2 * a);
        message.SetDataBufferUBYTE(live.IsBestMicOn(a) ? 1 : 0, BEST_MIC_AT + a);
        message.SetDataBufferUBYTE(live.IsBypassed(a) ? 1 : 0, BYPASS_AT + a);
    }
    message.SetDataBufferUBYTE(*live.mNumberOfAMMs, NUMBER_OF_AMMS_AT);
    for (int s = 0; s < SLOTS; ++s)
        message.SetDataBufferUWORD(live.mAMMChannels[s], TABLE_AT + 2 * s);
    message.SetDataBufferUBYTE(live.IsNOMMode() ? 1 : 0, NOM_MODE_AT);
    message.SetDataBufferUWORD(*mHPFWord, HPF_AT);
    message.SetDataBufferUWORD(*mLPFWord, LPF_AT);
    message.SetDataBufferUWORD(GainToUWORD(*live.mGateDepth), GATE_DEPTH_AT);
    message.SetDataBufferUWORD(static_cast<UWORD>(*live.mHoldTime * 2), HOLD_AT);
    message.SetDataBufferUBYTE(*live.mAttenPerOpenMic, ATTENUATION_AT);
    message.SetDataBufferUWORD(GainToUWORD(*live.mChairOverrideGain), CHAIR_DUCK_AT);
    message.SetDataBufferUWORD(static_cast<UWORD>(0x8000 + 16 * *live.mChairThreshold), CHAIR_THRESHOLD_AT);
    message.SetDataBufferUBYTE(live.IsFollowFaderMode() ? 1 : 0, FOLLOW_FADER_AT);
}

void cAutoMicMixer::ApplyStatus(const cVQNetMessage& message)
{
    SetStatus(message, false);
}

// The block is taken as it comes, so everything that indexes or divides is checked first
// and a block that fails is refused whole.
bool cAutoMicMixer::IsStatusBlockAcceptable(const cVQNetMessage& message) const
{
    const UBYTE amms = message.GetDataBufferUBYTE(NUMBER_OF_AMMS_AT);
    if (!IsValidNumberOfAMMs(amms))
    {
        DEBUG_ERR("AMM - Refused status block: invalid number of AMMs: %d", amms);
        return false;
    }
    bool seen[INPUTS] = {};
    for (int s = 0; s < SLOTS; ++s)
    {
        const UWORD input = message.GetDataBufferUWORD(TABLE_AT + 2 * s);
        if (input == EMPTY_SLOT)
            continue;
        if (input >= INPUTS || seen[input])
        {
            DEBUG_ERR("AMM - Refused status block: invalid or repeated input number %d in slot %d", input, s);
            return false;
        }
        seen[input] = true;
    }
    for (int a = 0; a < AMMS; ++a)
    {
        const SWORD solo = static_cast<SWORD>(message.GetDataBufferUWORD(SOLO_AT + 2 * a));
        if (solo < -1 || solo >= INPUTS)
        {
            DEBUG_ERR("AMM - Refused status block: invalid solo channel %d of AMM %d", solo, a);
            return false;
        }
    }
    const SLONG index = ChairIndex(message.GetDataBufferUWORD(CHAIR_THRESHOLD_AT));
    if (!IsValidChairThreshold(index))
    {
        DEBUG_ERR("AMM - Refused status block: invalid chair sensitivity %d", static_cast<int>(index));
        return false;
    }
    return true;
}

void cAutoMicMixer::SetStatus(const cVQNetMessage& message, bool fromParameter)
{
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    if (message.GetDataBufferUBYTE(0) != AMM_VERSION)
    {
        DEBUG_ERR("AMM - Mismatch version numbers");
        return;
    }
    if (!IsStatusBlockAcceptable(message))
        return;

    std::unique_ptr<sCrossThreadMembers> working = mExchange.MakeWorkingRecord();
    sCrossThreadMembers& r = *working;
    for (int i = 0; i < INPUTS; ++i)
    {
        r.mInputActive[i] = Bool(message, ACTIVE_AT + i);
        r.mPriorityLevel[i] = UWORDToGain(message.GetDataBufferUWORD(PRIORITY_AT + 2 * i));
        r.mChairChannel[i] = Bool(message, CHAIR_AT + i);
    }
    for (int a = 0; a < AMMS; ++a)
    {
        r.mSoloChannel[a] = static_cast<SWORD>(message.GetDataBufferUWORD(SOLO_AT + 2 * a));
        r.mBestMicOn[a] = Bool(message, BEST_MIC_AT + a);
        r.mGlobalBypass[a] = Bool(message, BYPASS_AT + a);
    }
    r.mInputActiveDirty = true;
    r.mPriorityLevelDirty = true;
    r.mChairChannelDirty = true;
    r.mSoloChannelDirty = true;
    r.mBestMicOnDirty = true;
    r.mGlobalBypassDirty = true;
    r.mSendGainGroupDirty = true;
    *r.mNumberOfAMMs = message.GetDataBufferUBYTE(NUMBER_OF_AMMS_AT);
    for (int s = 0; s < SLOTS; ++s)
        r.mAMMChannels[s] = message.GetDataBufferUWORD(TABLE_AT + 2 * s);
    r.mChannelsPerAMM = static_cast<UBYTE>(SLOTS / *r.mNumberOfAMMs);
    r.ReInitialiseAMMChannelIndex();
    r.ReCalculateAMMChannelIndex();
    r.mAMMChannelsDirty = true;
    *r.mNOMMode = Bool(message, NOM_MODE_AT);
    // The frequency words are the message thread's own: straight into the image.
    *mHPFWord = message.GetDataBufferUWORD(HPF_AT);
    *mLPFWord = message.GetDataBufferUWORD(LPF_AT);
    *r.mGateDepth = UWORDToGain(message.GetDataBufferUWORD(GATE_DEPTH_AT));
    *r.mHoldTime = static_cast<SWORD>(message.GetDataBufferUWORD(HOLD_AT) >> 1);
    *r.mAttenPerOpenMic = message.GetDataBufferUBYTE(ATTENUATION_AT);
    *r.mChairOverrideGain = UWORDToGain(message.GetDataBufferUWORD(CHAIR_DUCK_AT));
    *r.mChairThreshold = static_cast<SWORD>(ChairIndex(message.GetDataBufferUWORD(CHAIR_THRESHOLD_AT)));
    *r.mFollowFaderMode = Bool(message, FOLLOW_FADER_AT);

    ValidateInputStereoStatusOnSyscall(r);
    r.CheckAreAnyAMMActive();
    ResetIntermediatesOnSyscall(r);
    ResetActiveInputStateOnSyscall(r);
    for (int a = 0; a < AMMS; ++a)
    {
        if (!r.IsBypassed(a))
            continue;
        for (int i = 0; i < INPUTS; ++i)
            if (r.IsActive(static_cast<UBYTE>(i)) && r.mInputAMMNumber[i] == a)
                r.SetSendGain(static_cast<UBYTE>(i), 0);
    }
    mExchange.Commit(r);
    working.reset();

    if (!fromParameter)
    {
        cVQNetMessage& block = PrepareAnnouncement(P_STATUS_BLOCK, STATUS_LENGTH);
        FillStatus(block);
        Announce();
    }
    InformAllParameters();
}

void cAutoMicMixer::InformAllParameters()
{
    const sCrossThreadMembers& live = mExchange.Live();
    for (int i = 0; i < INPUTS; ++i)
        InformBool(P_INPUT_ACTIVE + i, live.IsActive(static_cast<UBYTE>(i)));
    for (int i = 0; i < INPUTS; ++i)
        InformBool(P_SOLO + i, ChannelIsSoloedOnSyscall(static_cast<UBYTE>(i), live));
    AnnounceByte(P_NUMBER_OF_AMMS, *live.mNumberOfAMMs);
    SendAMMChannelsMessageOnSyscall();
    InformBool(P_NOM_MODE, live.IsNOMMode());
    AnnounceWord(P_SC_HPF, *mHPFWord);
    AnnounceWord(P_SC_LPF, *mLPFWord);
    InformGain(P_OFF_ATTENUATION, *live.mGateDepth);
    AnnounceWord(P_HOLD_TIME, static_cast<UWORD>(*live.mHoldTime * 2));
    AnnounceByte(P_NOM_ATTENUATION, *live.mAttenPerOpenMic);
    for (int i = 0; i < INPUTS; ++i)
        InformGain(P_PRIORITY + i, live.mPriorityLevel[i]);
    for (int i = 0; i < INPUTS; ++i)
        InformBool(P_CHAIR + i, live.IsChair(static_cast<UBYTE>(i)));
    InformGain(P_CHAIR_DUCK_LEVEL, *live.mChairOverrideGain);
    for (int a = 0; a < AMMS; ++a)
        InformBool(P_BEST_MIC_ON + a, live.IsBestMicOn(a));
    AnnounceWord(P_CHAIR_SENSITIVITY, static_cast<UWORD>(0x8000 + 16 * *live.mChairThreshold));
    for (int a = 0; a < AMMS; ++a)
        InformBool(P_GLOBAL_BYPASS + a, live.IsBypassed(a));
    InformBool(P_FOLLOW_FADER, live.IsFollowFaderMode());
}
