// The repeater's block handlers: one frame of meter points, indicators, the selected
// channels' meters and the packed RTA.
#include "cMeteringRepeater.h"

#include "Syscall.h"
#include "NetObjectSend.h"
#include "cMeteringUtility.h"

namespace
{
const UWORD BLOCK_LENGTHS[] = {
    nMeteringBlocks::INPUT_1_LENGTH,     nMeteringBlocks::INPUT_2_LENGTH,  nMeteringBlocks::MIX_LENGTH,
    0,                                     nMeteringBlocks::DYNAMICS_1_LENGTH, nMeteringBlocks::DYNAMICS_2_LENGTH,
    nMeteringBlocks::MONITOR_RTA_LENGTH, nMeteringBlocks::FX_CHANNELS_LENGTH, nMeteringBlocks::FX_UNITS_LENGTH};

// Input block 1 carries, per channel, the kinds in this order.
const eMeterType INPUT_1_TYPES[] = {MT_INPUT_POST_PREAMP, MT_INPUT_POST_DIGITAL_ATTEN, MT_INPUT_POST_PEQ,
                                    MT_INPUT_POST_COMP, MT_INPUT_POST_DELAY};
// The monitor block's eight words per slot; tap tempo is stored, not smoothed.
const eMeterType MONITOR_TYPES[] = {MT_SIGNAL_GENERATOR,    MT_TALKBACK,    MT_TAP_TEMPO,  MT_MONITOR_MONO,
                                    MT_MONITOR_STEREO_LEFT, MT_MONITOR_STEREO_RIGHT, MT_PAFL_LEFT, MT_PAFL_RIGHT};

SWORD Max(SWORD a, SWORD b)
{
    return a > b ? a : b;
}
} // namespace

void cMeteringRepeater::HandleBlock(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    // This block never reaches the repeater from a real source; it is neither repeated nor
    // passed on.
    if (method == P_UNUSED_BLOCK)
        return;
    if (!CheckLength(message, BLOCK_LENGTHS[method - P_INPUT_1]))
        return;
    switch (method)
    {
    case P_INPUT_1:
        mBusy = SyscallGetNumberOfMessagesInBuffer() > BUSY_QUEUE_LENGTH;
        RepeatMeteringInputMetering1(message);
        InformOtherObjects(message);
        break;
    case P_INPUT_2:
        RepeatMeteringInputMetering2(message);
        InformOtherObjects(message);
        UpdateInputPeakIndicators();
        break;
    case P_MIX:
        RepeatMeteringMixMetering(message);
        InformOtherObjects(message);
        UpdateMixPeakIndicators();
        break;
    case P_DYNAMICS_1:
        RepeatDynamics1(message);
        InformOtherObjects(message);
        break;
    case P_DYNAMICS_2:
        RepeatDynamics2(message);
        InformOtherObjects(message);
        for (const sSelectedChannelStrip& selection : mSelections)
            SendSelectedChannelMeters(selection);
        break;
    case P_MONITOR_RTA:
        RepeatMonitorAndRTA(message);
        InformOtherObjects(message);
        break;
    case P_FX_CHANNELS:
        RepeatFXChannels(message);
        InformOtherObjects(message);
        UpdateFXPeakIndicators();
        break;
    case P_FX_UNITS:
        RepeatFXUnitOutputs(message);
        InformOtherObjects(message);
        UpdateFXPeakIndicators();
        break;
    default:
        break;
    }
}

void cMeteringRepeater::RepeatMeteringInputMetering1(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int c = 0; c < INPUTS; ++c)
        for (int k = 0; k < 5; ++k)
        {
            const eMeterType type = INPUT_1_TYPES[k];
            sMeterRecord& record = mInput[type - 1][c];
            record.Step(block.GetDataBufferSWORD(10 * c + 2 * k), mBallistics);
            SendPair(cMeteringUtility::GetInputParamPoint(type, static_cast<UBYTE>(c)), record);
        }
}

void cMeteringRepeater::RepeatMeteringInputMetering2(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int c = 0; c < INPUTS; ++c)
    {
        const int at = 8 * c;
        for (int k = 0; k < 2; ++k)
        {
            const eMeterType type = k == 0 ? MT_INPUT_POST_GATE_SC : MT_INPUT_POST_COMP_SC;
            sMeterRecord& record = mInput[type - 1][c];
            record.Step(block.GetDataBufferSWORD(at + 2 * k), mBallistics);
            SendPair(cMeteringUtility::GetInputParamPoint(type, static_cast<UBYTE>(c)), record);
        }
        const SWORD gateGR = block.GetDataBufferSWORD(at + 4);
        const SWORD compGR = block.GetDataBufferSWORD(at + 6);
        SendRaw(static_cast<UWORD>(cMeteringUtility::INPUT_GATE_GR_BASE + c), gateGR, 0);
        SendRaw(static_cast<UWORD>(cMeteringUtility::INPUT_COMP_GR_BASE + c), compGR, 0);
        for (const sSelectedChannelStrip& selection : mSelections)
            if (selection.mIsInput && selection.mChannelNumber == c)
            {
                SendRaw(static_cast<UWORD>(P_SELECTED_GATE_GR + selection.mSelectorIndex), gateGR, 0);
                SendRaw(static_cast<UWORD>(P_SELECTED_COMP_GR + selection.mSelectorIndex), compGR, 0);
            }
    }
}

void cMeteringRepeater::RepeatMeteringMixMetering(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int m = 0; m < MIXES; ++m)
    {
        const int at = 18 * m;
        for (int k = 0; k < 8; ++k)
        {
            sMeterRecord& record = mMix[k][m];
            record.Step(block.GetDataBufferSWORD(at + 2 * k), mBallistics);
            SendPair(static_cast<UWORD>(cMeteringUtility::MIX_BASE + MIXES * k + m), record);
        }
        const SWORD compGR = block.GetDataBufferSWORD(at + 16);
        SendRaw(static_cast<UWORD>(cMeteringUtility::MIX_BASE + MIXES * 8 + m), compGR, 0);
        for (const sSelectedChannelStrip& selection : mSelections)
            if (selection.mIsMix && selection.mChannelNumber == m)
                SendRaw(static_cast<UWORD>(P_SELECTED_COMP_GR + selection.mSelectorIndex), compGR, 0);
    }
    SendSilentMeter();
}

void cMeteringRepeater::SendSilentMeter()
{
    SendPair(P_SILENT_METER, nMeterLevel::NO_SIGNAL, nMeterLevel::NO_SIGNAL);
    SendByte(P_SILENT_INDICATOR, 0);
}

void cMeteringRepeater::RepeatDynamics1(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int u = 0; u < DYNAMICS_UNITS; ++u)
        for (int k = 0; k < 10; ++k)
        {
            const int type = MT_DYNAMICS_1 + k;
            const UWORD parameter = static_cast<UWORD>(cMeteringUtility::DYNAMICS_BASE + DYNAMICS_UNITS * k + u);
            const SWORD value = block.GetDataBufferSWORD(20 * u + 2 * k);
            if (k >= 4 && k <= 7)
                SendRaw(parameter, value, 0);
            else
            {
                sMeterRecord& record = mDynamics[type - MT_DYNAMICS_1][u];
                record.Step(value, mBallistics);
                SendPair(parameter, record);
            }
        }
}

void cMeteringRepeater::RepeatDynamics2(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int u = 0; u < DYNAMICS_UNITS; ++u)
        for (int k = 0; k < 8; ++k)
        {
            const int index = 10 + k; // type - 50
            const UWORD parameter = static_cast<UWORD>(cMeteringUtility::DYNAMICS_BASE + DYNAMICS_UNITS * index + u);
            const SWORD value = block.GetDataBufferSWORD(16 * u + 2 * k);
            if (k >= 2 && k <= 5)
                SendRaw(parameter, value, 0);
            else
            {
                sMeterRecord& record = mDynamics[index][u];
                record.Step(value, mBallistics);
                SendPair(parameter, record);
            }
        }
}

void cMeteringRepeater::RepeatMonitorAndRTA(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int i = 0; i < MONITOR_SLOTS; ++i)
        for (int k = 0; k < 8; ++k)
        {
            const eMeterType type = MONITOR_TYPES[k];
            sMeterRecord& record = mMonitor[k][i];
            const SWORD value = block.GetDataBufferSWORD(16 * i + 2 * k);
            if (type == MT_TAP_TEMPO)
                record.mLevel = value;
            else
                record.Step(value, mBallistics);
            SendPair(cMeteringUtility::GetMonitorProcParamPoint(type, static_cast<UBYTE>(i)), record);
        }
    const int rtaStart = 16 * MONITOR_SLOTS;
    const int channelBytes = 2 * (RTA_BANDS + 1);
    RepeatRTA(block, rtaStart, 0, cMeteringUtility::RTA_LEFT_BASE, P_RTA_1_COMBINED, P_RTA_1_LOUDEST);
    RepeatRTA(block, rtaStart + 2 * channelBytes, 2, static_cast<UWORD>(cMeteringUtility::RTA_LEFT_BASE + 2 * RTA_BANDS),
              P_RTA_2_COMBINED, P_RTA_2_LOUDEST);
}

void cMeteringRepeater::RepeatRTA(const cVQNetMessage& block, int offset, int firstChannel, UWORD firstParameter,
                                  UWORD combined, UWORD loudest)
{
    const int channelBytes = 2 * (RTA_BANDS + 1);
    for (int side = 0; side < 2; ++side)
        for (int band = 0; band < RTA_BANDS; ++band)
        {
            sMeterRecord& record = mRTA[firstChannel + side][band];
            record.Step(block.GetDataBufferSWORD(offset + side * channelBytes + 2 * band), mBallistics);
            SendPair(static_cast<UWORD>(firstParameter + side * RTA_BANDS + band), record);
        }
    cVQNetMessage& packed = mRTAMessages[combined == P_RTA_1_COMBINED ? 0 : 1];
    UBYTE loudestBand = 0;
    SWORD loudestLevel = nMeterLevel::NO_SIGNAL;
    for (int band = 0; band < RTA_BANDS; ++band)
    {
        const SWORD level = Max(mRTA[firstChannel][band].mLevel, mRTA[firstChannel + 1][band].mLevel);
        packed.SetDataBufferSWORD(level, 2 * band);
        if (level > loudestLevel)
        {
            loudestLevel = level;
            loudestBand = static_cast<UBYTE>(band);
        }
    }
    packed.SetDataBufferUBYTE(loudestBand, 2 * RTA_BANDS);
    SendByte(loudest, loudestBand);
    packed.mMethod = combined;
    InformAllSubscribers(*this, packed);
}

void cMeteringRepeater::RepeatFXChannels(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int k = 0; k < FX_CHANNELS; ++k)
        for (int w = 0; w < 7; ++w)
        {
            sMeterRecord& record = mFX[w][k];
            record.Step(block.GetDataBufferSWORD(14 * k + 2 * w), mBallistics);
            SendPair(static_cast<UWORD>(cMeteringUtility::FX_CHANNEL_BASE + FX_CHANNELS * w + k), record);
        }
}

void cMeteringRepeater::RepeatFXUnitOutputs(const cVQNetMessage& block)
{
    if (SkipRepeat())
        return;
    for (int w = 0; w < FX_UNIT_WORDS; ++w)
    {
        mFXUnitWords[w] = block.GetDataBufferSWORD(2 * w);
        SendRaw(static_cast<UWORD>(cMeteringUtility::FX_UNIT_OUTPUT_BASE + w), mFXUnitWords[w], 0);
    }
}

void cMeteringRepeater::SetIndicator(bool& indicator, bool lit, UWORD parameter)
{
    if (indicator == lit)
        return;
    indicator = lit;
    SendByte(parameter, lit ? 1 : 0);
}

void cMeteringRepeater::UpdateInputPeakIndicators()
{
    for (int c = 0; c < INPUTS; ++c)
    {
        bool lit = false;
        for (int type = MT_INPUT_POST_DIGITAL_ATTEN; type <= MT_INPUT_POST_DELAY; ++type)
            lit = lit || mInput[type - 1][c].IsPeakLit();
        SetIndicator(mInputPeak[c], lit, static_cast<UWORD>(P_INPUT_PEAK + c));
    }
}

void cMeteringRepeater::UpdateMixPeakIndicators()
{
    for (int m = 0; m < MIXES; ++m)
    {
        const bool lit = mMix[MT_MIX_POST_DIGITAL_ATTEN - MT_MIX_POST_DIGITAL_ATTEN][m].IsPeakLit() ||
                         mMix[MT_MIX_POST_PEQ - MT_MIX_POST_DIGITAL_ATTEN][m].IsPeakLit() ||
                         mMix[MT_MIX_POST_GEQ - MT_MIX_POST_DIGITAL_ATTEN][m].IsPeakLit() ||
                         mMix[MT_MIX_POST_FADER_MUTE - MT_MIX_POST_DIGITAL_ATTEN][m].IsPeakLit();
        SetIndicator(mMixPeak[m], lit, static_cast<UWORD>(P_MIX_PEAK + m));
    }
}

void cMeteringRepeater::UpdateFXPeakIndicators()
{
    for (int k = 0; k < FX_CHANNELS; ++k)
    {
        const bool send = mFX[MT_FX_SEND_LEFT - MT_FX_SEND_LEFT][k].IsPeakLit() ||
                          mFX[MT_FX_SEND_RIGHT - MT_FX_SEND_LEFT][k].IsPeakLit();
        bool ret = false;
        for (int type = MT_FX_RETURN_PRE_EQ_LEFT; type <= MT_FX_RETURN_POST_EQ_RIGHT; ++type)
            ret = ret || mFX[type - MT_FX_SEND_LEFT][k].IsPeakLit();
        SetIndicator(mFXSendPeak[k], send, static_cast<UWORD>(P_FX_SEND_PEAK + k));
        SetIndicator(mFXReturnPeak[k], ret, static_cast<UWORD>(P_FX_RETURN_PEAK + k));
    }
}

bool cMeteringRepeater::SendSelectedPair(const sSelectedChannelStrip& selection, const sMeterRecord* records,
                                         UWORD left, UWORD right)
{
    const int c = selection.mChannelNumber;
    const sMeterRecord& first = records[c];
    SendPair(static_cast<UWORD>(left + selection.mSelectorIndex), first);
    bool lit = first.IsPeakLit();
    if (selection.mIsStereo)
    {
        const sMeterRecord& second = records[c + 1];
        SendPair(static_cast<UWORD>(right + selection.mSelectorIndex), second);
        lit = lit || second.IsPeakLit();
    }
    return lit;
}

void cMeteringRepeater::SendSelectedCombined(const sSelectedChannelStrip& selection, const sMeterRecord* records,
                                             UWORD parameter)
{
    const int c = selection.mChannelNumber;
    SWORD level = records[c].mLevel;
    SWORD peak = records[c].mPeak;
    if (selection.mIsStereo)
    {
        level = Max(level, records[c + 1].mLevel);
        peak = Max(peak, records[c + 1].mPeak);
    }
    SendPair(static_cast<UWORD>(parameter + selection.mSelectorIndex), level, peak);
}

void cMeteringRepeater::SendSelectedChannelMeters(const sSelectedChannelStrip& selection)
{
    // The selection was range-checked when it was made (a stereo one also for its right
    // leg), so every record read below exists.
    bool digitalAtten = false;
    bool peq = false;
    bool comp = false;
    if (selection.mIsInput)
    {
        digitalAtten = SendSelectedPair(selection, mInput[MT_INPUT_POST_DIGITAL_ATTEN - 1].data(),
                                        P_SELECTED_POST_DIGITAL_ATTEN, P_SELECTED_POST_DIGITAL_ATTEN + 2);
        peq = SendSelectedPair(selection, mInput[MT_INPUT_POST_PEQ - 1].data(), P_SELECTED_POST_PEQ,
                               P_SELECTED_POST_PEQ + 2);
        comp = SendSelectedPair(selection, mInput[MT_INPUT_POST_COMP - 1].data(), P_SELECTED_POST_COMP,
                                P_SELECTED_POST_COMP + 2);
        SendSelectedPair(selection, mInput[MT_INPUT_POST_DELAY - 1].data(), P_SELECTED_POST_DELAY,
                         P_SELECTED_POST_DELAY + 2);
        SendSelectedCombined(selection, mInput[MT_INPUT_POST_GATE_SC - 1].data(), P_SELECTED_GATE_SC);
        SendSelectedCombined(selection, mInput[MT_INPUT_POST_COMP_SC - 1].data(), P_SELECTED_COMP_SC);
    }
    else if (selection.mIsMix)
    {
        auto records = [this](eMeterType type) { return mMix[type - MT_MIX_POST_DIGITAL_ATTEN].data(); };
        digitalAtten = SendSelectedPair(selection, records(MT_MIX_POST_DIGITAL_ATTEN), P_SELECTED_POST_DIGITAL_ATTEN,
                                        P_SELECTED_POST_DIGITAL_ATTEN + 2);
        peq = SendSelectedPair(selection, records(MT_MIX_POST_PEQ), P_SELECTED_POST_PEQ, P_SELECTED_POST_PEQ + 2);
        comp = SendSelectedPair(selection, records(MT_MIX_POST_COMP), P_SELECTED_POST_COMP, P_SELECTED_POST_COMP + 2);
        SendSelectedPair(selection, records(MT_MIX_POST_GEQ), P_SELECTED_POST_GEQ, P_SELECTED_POST_GEQ + 2);
        SendSelectedCombined(selection, records(MT_MIX_POST_COMP_SC), P_SELECTED_COMP_SC);
    }
    else if (selection.mIsFXReturn)
    {
        const int c = selection.mChannelNumber;
        peq = mFX[MT_FX_RETURN_POST_EQ_LEFT - MT_FX_SEND_LEFT][c].IsPeakLit() ||
              mFX[MT_FX_RETURN_POST_EQ_RIGHT - MT_FX_SEND_LEFT][c].IsPeakLit();
    }
    const sMeterRecord* postFader = mMix[MT_MIX_POST_FADER_MUTE - MT_MIX_POST_DIGITAL_ATTEN].data();
    SendByte(P_SELECTED_PEAK_DIGITAL_ATTEN, digitalAtten ? 1 : 0);
    SendByte(P_SELECTED_PEAK_PEQ, peq ? 1 : 0);
    SendByte(P_SELECTED_PEAK_COMP, comp ? 1 : 0);
    SendByte(P_MIX_0_POST_FADER_PEAK, postFader[mPostFaderMixes[0]].IsPeakLit() ? 1 : 0);
    SendByte(P_MIX_1_POST_FADER_PEAK, postFader[mPostFaderMixes[1]].IsPeakLit() ? 1 : 0);
    SendByte(P_MIX_0_POST_FADER_PEAK_2, postFader[mPostFaderMixes[0]].IsPeakLit() ? 1 : 0);
}
