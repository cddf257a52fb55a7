// The send-gain rule and its application: total gain, send writes, DCA levels and mutes,
// full refresh.
#include "cMixer.h"

#include "DCALevelSum.h"
#include "DebugTrace.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMixerDriver.h"

SWORD cMixer::SaturateGain(SLONG sum)
{
    if (sum <= OFF)
        return OFF;
    if (sum > MAX_GAIN)
        return MAX_GAIN;
    return static_cast<SWORD>(sum);
}

SWORD cMixer::AddGains(SWORD first, SWORD second)
{
    if (first <= OFF || second <= OFF)
        return OFF;
    return SaturateGain(static_cast<SLONG>(first) + second);
}

bool cMixer::IsMutedByDCA(UBYTE input) const
{
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mRecords[input].mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return false;
}

bool cMixer::IsMutedBySIP(UBYTE input) const
{
    if (!mDCA || mDCA->GetSoloInPlaceState() != SIP_STATE_ACTIVE)
        return false;
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber();
    // A solo-in-place bus that cannot exist solos nobody out.
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    return !mRecords[input].mPAFLOn[bus];
}

bool cMixer::IsChannelMutedByDCAOrSIP(UBYTE input) const
{
    return IsValidInput(input) && (IsMutedByDCA(input) || IsMutedBySIP(input));
}

bool cMixer::IsChannelMuted(UBYTE input) const
{
    return IsValidInput(input) && (mRecords[input].mMute || IsChannelMutedByDCAOrSIP(input));
}

bool cMixer::GetInputMute(UBYTE input) const
{
    return IsValidInput(input) && mRecords[input].mMute;
}

bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    if (dca >= NUMBER_OF_DCAS)
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        if (mRecords[input].mDCAAssign[dca])
            return true;
    return false;
}

SWORD cMixer::CalculateTotalMainGain(UBYTE input)
{
    if (!IsValidInput(input))
        return OFF;
    sInputAttributes& record = mRecords[input];
    SWORD total = OFF;
    if (record.mMainGain.mCurrent > OFF && !IsMutedByDCA(input) && !IsMutedBySIP(input))
    {
        total = nDCALevelSum::Total(record.mMainGain.mCurrent, record.mDCAAssign, mDCAGain, nullptr, NUMBER_OF_DCAS);
    }
    if (total != record.mTotalMainGain)
    {
        record.mTotalMainGain = total;
        InformObjectsOfNewTotalGain(input);
    }
    return total;
}

SWORD cMixer::CalculateGain(UBYTE input, UBYTE bus, SWORD total) const
{
    if (!IsValidInput(input) || !IsValidBus(bus))
        return OFF;
    const sInputAttributes& r = mRecords[input];
    const bool stereoLeft = r.mStereo && r.mLeft;
    const bool stereoRight = r.mStereo && !r.mLeft;
    const bool muted = r.mMute;
    const bool totalOff = total <= OFF;
    // A stereo input feeding a mono bus is 6 dB down.
    const SWORD monoDrop = r.mStereo ? STEREO_TO_MONO_DROP : 0;
    auto sendMuted = [&]() { return muted || IsMutedByDCA(input) || IsMutedBySIP(input); };
    auto send = [&](bool on, bool pre, SWORD level, bool stereoBus, SWORD panGain) -> SWORD {
        if (!on || sendMuted())
            return OFF;
        const SWORD base = pre ? level : AddGains(level, total);
        return stereoBus ? AddGains(base, panGain) : AddGains(base, monoDrop);
    };
    switch (mMixType[bus])
    {
    case MT_MONO_GROUP:
        return (!r.mGroupOn[bus] || muted) ? OFF : AddGains(total, monoDrop);
    case MT_STEREO_GROUP_LEFT:
        return (stereoRight || !r.mGroupOn[bus] || muted || totalOff) ? OFF : AddGains(total, r.mGroupPanGainL);
    case MT_STEREO_GROUP_RIGHT:
        return (stereoLeft || !r.mGroupOn[bus] || muted || totalOff) ? OFF : AddGains(total, r.mGroupPanGainR);
    case MT_MONO_AUX:
        return send(r.mAuxOn[bus], r.mAuxPre[bus], r.mAuxGain[bus].mCurrent, false, 0);
    case MT_STEREO_AUX_LEFT:
        return stereoRight ? OFF
                           : send(r.mAuxOn[bus], r.mAuxPre[bus], r.mAuxGain[bus].mCurrent, true, r.mAuxPanGainL[bus]);
    case MT_STEREO_AUX_RIGHT:
        return stereoLeft ? OFF
                          : send(r.mAuxOn[bus], r.mAuxPre[bus], r.mAuxGain[bus].mCurrent, true, r.mAuxPanGainR[bus]);
    case MT_MONO_MATRIX:
        return send(r.mMatrixOn[bus], r.mMatrixPre[bus], r.mMatrixGain[bus].mCurrent, false, 0);
    case MT_STEREO_MATRIX_LEFT:
        return stereoRight ? OFF
                           : send(r.mMatrixOn[bus], r.mMatrixPre[bus], r.mMatrixGain[bus].mCurrent, true,
                                  r.mMatrixPanGainL[bus]);
    case MT_STEREO_MATRIX_RIGHT:
        return stereoLeft ? OFF
                          : send(r.mMatrixOn[bus], r.mMatrixPre[bus], r.mMatrixGain[bus].mCurrent, true,
                                 r.mMatrixPanGainR[bus]);
    case MT_MAIN_LEFT:
        return (stereoRight || muted || !r.mMainOn || totalOff) ? OFF
                                                                : AddGains(total, r.mMainPanGain[MAIN_GAIN_LEFT]);
    case MT_MAIN_RIGHT:
        return (stereoLeft || muted || !r.mMainOn || totalOff) ? OFF
                                                               : AddGains(total, r.mMainPanGain[MAIN_GAIN_RIGHT]);
    case MT_MAIN_CENTRE:
        return (muted || !r.mMainOn || totalOff) ? OFF : AddGains(total, r.mMainPanGain[MAIN_GAIN_CENTRE]);
    case MT_MAIN_MONO:
        return (muted || !r.mMainMonoOn) ? OFF : AddGains(total, monoDrop);
    case MT_MAIN_MONO_SUM:
        return (muted || !r.mMainOn) ? OFF : AddGains(total, monoDrop);
    case MT_MAIN_LFE:
        return (muted || !r.mMainOn || totalOff || r.mMainLFESend <= OFF)
                   ? OFF
                   : AddGains(AddGains(total, r.mMainLFESend), monoDrop);
    case MT_MAIN_LEFT_SURROUND:
        return (stereoRight || muted || !r.mMainOn || totalOff)
                   ? OFF
                   : AddGains(total, r.mMainPanGain[MAIN_GAIN_LEFT_SURROUND]);
    case MT_MAIN_RIGHT_SURROUND:
        return (stereoLeft || muted || !r.mMainOn || totalOff)
                   ? OFF
                   : AddGains(total, r.mMainPanGain[MAIN_GAIN_RIGHT_SURROUND]);
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT:
    {
        const bool left = mMixType[bus] == MT_PAFL_LEFT;
        const unsigned pafl = (bus - mFirstPAFL) / 2u;
        if (bus < mFirstPAFL || pafl >= NUMBER_OF_PAFL_BUSES)
            return OFF;
        if (mDCA && mDCA->GetSoloInPlaceState() != SIP_STATE_OFF && mDCA->GetSoloInPlacePAFLNumber() == pafl)
            return OFF;
        if (mPAFLBusMute[pafl] || (left && stereoRight) || (!left && stereoLeft))
            return OFF;
        if (!r.mPAFLOn[pafl])
        {
            bool throughDCA = false;
            for (UBYTE dca = 0; dca < NUMBER_OF_DCAS && !throughDCA; ++dca)
                throughDCA = mDCAPAFL[dca][pafl] && r.mDCAAssign[dca];
            if (!throughDCA)
                return OFF;
        }
        if (!mAFLMode[pafl])
            return 0;
        if (muted || totalOff)
            return OFF;
        const SWORD pan = left ? r.mPAFLPanGainL : r.mPAFLPanGainR;
        if (mAFLTrim[pafl] <= OFF)
            return OFF;
        return AddGains(AddGains(pan, total), mAFLTrim[pafl]);
    }
    default:
        return OFF;
    }
}

void cMixer::WriteSend(UBYTE input, UBYTE bus, SWORD total)
{
    const SWORD gain = CalculateGain(input, bus, total);
    SWORD& cached = RawGain(input, bus);
    if (gain == cached)
        return;
    cached = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain, 0);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::ForceSendOff(UBYTE input, UBYTE bus, bool always)
{
    SWORD& cached = RawGain(input, bus);
    if (!always && cached == OFF)
        return;
    cached = OFF;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, OFF, 0);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::SetRawGainAlwaysAndInform(UBYTE input, UBYTE bus, SWORD gain)
{
    if (!IsValidInput(input) || !IsValidBus(bus))
    {
        DEBUG_ERR("%s - input %d or bus %d out of range", GetName(), input, bus);
        return;
    }
    RawGain(input, bus) = gain;
    if (mDriver)
        mDriver->SetMatrixGain(input, bus, gain, 0);
    InformObjectsOfNewRawGain(input, bus);
}

void cMixer::SetThisInputsGains(UBYTE input)
{
    if (!IsValidInput(input))
        return;
    const SWORD total = CalculateTotalMainGain(input);
    const bool partner = HasPartner(mRecords, input);
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        WriteSend(input, bus, total);
        // The right side of a pair always uses its left partner's total.
        if (partner)
            WriteSend(input + 1, bus, total);
    }
}

void cMixer::CalculateAndSetGains(UBYTE input, UBYTE bus, bool stereoInput, bool stereoBus)
{
    if (!IsValidInput(input) || !IsValidBus(bus))
    {
        DEBUG_ERR("%s - input %d or bus %d out of range", GetName(), input, bus);
        return;
    }
    if (stereoInput && !IsValidInput(input + 1))
    {
        DEBUG_ERR("%s - input %d has no partner", GetName(), input);
        stereoInput = false;
    }
    if (stereoBus && !IsValidBus(bus + 1u))
    {
        DEBUG_ERR("%s - bus %d has no right leg", GetName(), bus);
        stereoBus = false;
    }
    const SWORD total = CalculateTotalMainGain(input);
    WriteSend(input, bus, total);
    if (stereoBus)
    {
        if (stereoInput)
        {
            WriteSend(input + 1, bus + 1, total);
            ForceSendOff(input + 1, bus, false);
            ForceSendOff(input, bus + 1, false);
        }
        else
            WriteSend(input, bus + 1, total);
    }
    else if (stereoInput)
        WriteSend(input + 1, bus, total);
}

void cMixer::SetDCAGroupGain(UBYTE dca, SWORD gain)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    mDCAGain[dca] = gain;
    RewriteDCAMembers(dca, false);
}

void cMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    mDCAMute[dca] = mute;
    RewriteDCAMembers(dca, true);
}

void cMixer::RewriteDCAMembers(UBYTE dca, bool muteChanged)
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
    {
        if (!mRecords[input].mDCAAssign[dca])
            continue;
        const SWORD total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            WriteSend(input, bus, total);
        if (muteChanged)
            MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
    }
}

void cMixer::RefreshMixer()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input)
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            RawGain(input, bus) = OFF;
            // Off sends stay unwritten: the caller has just cleared the coefficients.
            WriteSend(input, bus, CalculateTotalMainGain(input));
        }
}
