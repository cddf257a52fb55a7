// Main routing and send switches with their stereo rules, wedge and IEM membership, solo
// in place safes, change tracking, gangs and the copies made when a mix joins a gang.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cChannelGangingBase.h"
#include "cDCALevelsAndMutesInterface.h"

bool cMixMixer::IsStereoSendDestinationLeft(UBYTE destination) const
{
    const eMixType type = GetMixType(destination);
    return (type == MT_STEREO_AUX_LEFT || type == MT_STEREO_FX_SEND_LEFT) && destination + 1 < NUMBER_OF_MIXES;
}

bool cMixMixer::IsStereoMatrixLeft(UBYTE matrix) const
{
    return GetMixType(matrix) == MT_STEREO_MATRIX_LEFT && matrix + 1 < NUMBER_OF_MIXES;
}

bool cMixMixer::HasMatrixPartner(UBYTE mix) const
{
    if (mix + 1 >= NUMBER_OF_MIXES)
        return false;
    switch (GetMixType(mix))
    {
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_AUX_LEFT:
        return true;
    case MT_MAIN_LEFT:
    case MT_MAIN_LEFT_SURROUND:
        return mMixerConfiguration.mMainStereo;
    default:
        return false;
    }
}

void cMixMixer::SetMainOnSwitch(UBYTE mix, bool on)
{
    if (IsValidMix(mix))
        ApplyMainOn(mix, on, false);
}

void cMixMixer::SetMainMonoOnSwitch(UBYTE mix, bool on)
{
    if (IsValidMix(mix))
        ApplyMainOn(mix, on, true);
}

namespace
{
// One send switch (aux or matrix, on or pre) of a mix towards a destination and, for the
// left half of a stereo destination, towards its right half too.
void SetSendSwitch(sMixAttributes& record, bool (sMixAttributes::*field)[sMixAttributes::NUMBER_OF_MIXES],
                   UBYTE destination, bool stereoDestination, bool on)
{
    (record.*field)[destination] = on;
    if (stereoDestination)
        (record.*field)[destination + 1] = on;
}
} // namespace

void cMixMixer::SetAuxOnSwitch(UBYTE mix, UBYTE destination, bool on)
{
    if (!IsValidMix(mix) || !IsValidMix(destination))
        return;
    const bool stereo = IsStereoSendDestinationLeft(destination);
    const int flag = sMixSceneSafeRecallFilter::AUX_ON + destination;
    SetSendSwitch(mRecords[mix], &sMixAttributes::mAuxOn, destination, stereo, on);
    Mark(mix, flag);
    if (IsStereoLeft(mix))
    {
        SetSendSwitch(mRecords[mix + 1], &sMixAttributes::mAuxOn, destination, stereo, on);
        Mark(static_cast<UBYTE>(mix + 1), flag);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::SetAuxPreSwitch(UBYTE mix, UBYTE destination, bool pre)
{
    if (!IsValidMix(mix) || !IsValidMix(destination))
        return;
    const bool stereo = IsStereoSendDestinationLeft(destination);
    const int flag = sMixSceneSafeRecallFilter::AUX_LEVEL + destination;
    SetSendSwitch(mRecords[mix], &sMixAttributes::mAuxPre, destination, stereo, pre);
    Mark(mix, flag);
    if (IsStereoLeft(mix))
    {
        SetSendSwitch(mRecords[mix + 1], &sMixAttributes::mAuxPre, destination, stereo, pre);
        Mark(static_cast<UBYTE>(mix + 1), flag);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::SetMatrixOnSwitch(UBYTE mix, UBYTE matrix, bool on)
{
    if (!IsValidMix(mix) || !IsValidMix(matrix))
        return;
    const bool stereo = IsStereoMatrixLeft(matrix);
    const int flag = sMixSceneSafeRecallFilter::MATRIX_ON + matrix;
    SetSendSwitch(mRecords[mix], &sMixAttributes::mMatrixOn, matrix, stereo, on);
    Mark(mix, flag);
    if (HasMatrixPartner(mix))
    {
        SetSendSwitch(mRecords[mix + 1], &sMixAttributes::mMatrixOn, matrix, stereo, on);
        Mark(static_cast<UBYTE>(mix + 1), flag);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::SetMatrixPreSwitch(UBYTE mix, UBYTE matrix, bool pre)
{
    if (!IsValidMix(mix) || !IsValidMix(matrix))
        return;
    const bool stereo = IsStereoMatrixLeft(matrix);
    const int flag = sMixSceneSafeRecallFilter::MATRIX_LEVEL + matrix;
    SetSendSwitch(mRecords[mix], &sMixAttributes::mMatrixPre, matrix, stereo, pre);
    Mark(mix, flag);
    if (HasMatrixPartner(mix))
    {
        SetSendSwitch(mRecords[mix + 1], &sMixAttributes::mMatrixPre, matrix, stereo, pre);
        Mark(static_cast<UBYTE>(mix + 1), flag);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::SetWedgeOnSwitch(UBYTE mix, bool on)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mWedgeOn = on;
    Mark(mix, sMixSceneSafeRecallFilter::MONITOR);
    if (IsStereoLeft(mix))
    {
        mRecords[mix + 1].mWedgeOn = on;
        Mark(static_cast<UBYTE>(mix + 1), sMixSceneSafeRecallFilter::MONITOR);
    }
}

void cMixMixer::SetIEMOnSwitch(UBYTE mix, bool on)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mIEMOn = on;
    Mark(mix, sMixSceneSafeRecallFilter::MONITOR);
    if (IsStereoLeft(mix))
    {
        mRecords[mix + 1].mIEMOn = on;
        Mark(static_cast<UBYTE>(mix + 1), sMixSceneSafeRecallFilter::MONITOR);
    }
}

void cMixMixer::SetSIPSafe(UBYTE mix, bool safe)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mSIPSafe = safe;
    if (IsStereoLeft(mix))
        mRecords[mix + 1].mSIPSafe = safe;
    if (!mDCA || mDCA->GetSoloInPlaceState() != SIP_STATE_ACTIVE || !safe)
        return;
    // A mix made safe while solo in place cuts is taken into the solo.
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber() % NUMBER_OF_PAFL_BUSES;
    mRecords[mix].mPAFLOn[bus] = true;
    AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * mix + bus), BoolToUBYTE(true));
    SetThisMixsGains(mix);
    MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
}

void cMixMixer::SoloInPlaceStateChanged()
{
    const bool active = mDCA && mDCA->GetSoloInPlaceState() == SIP_STATE_ACTIVE;
    const UBYTE bus = mDCA ? mDCA->GetSoloInPlacePAFLNumber() % NUMBER_OF_PAFL_BUSES : 0;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const bool selected = active && mix < mFirstMonoAux && mRecords[mix].mSIPSafe;
        mRecords[mix].mPAFLOn[bus] = selected;
        AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * mix + bus), BoolToUBYTE(selected));
        SetThisMixsGains(mix);
        MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
    }
}

void cMixMixer::SetTrackingChanges(bool on)
{
    mTrackingChanges = on;
    for (auto& record : mChangedSettings)
        record.Reset();
}

bool cMixMixer::GetDirty() const
{
    for (const auto& record : mChangedSettings)
        if (record.AreAnyFiltersSet())
            return true;
    return false;
}

void cMixMixer::ForEachGangMember(UBYTE mix, bool sChannelGang::sAttributes::*flag,
                                  const std::function<void(UBYTE member)>& apply)
{
    if (!mGanging || !IsValidMix(mix) || !mGanging->IsMixInGang(mix))
        return;
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetMixGangNumber(mix));
    if (!gang || !(gang->mAttributes.*flag))
        return;
    // A copy: a member's change must not see the gang change under it.
    const sChannelGang members = *gang;
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        if (members.IsEmptySlot(slot))
            continue;
        const UBYTE member = mMixerConfiguration.GetNumberOfMixChannel(members.mChannelStripType, members.mMembers[slot]);
        if (member == NOT_A_MIX || !IsValidMix(member) || member == mix)
            continue;
        apply(member);
    }
}

void cMixMixer::SyncMainOn(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const bool on = mRecords[from].mMainOn;
    mRecords[to].mMainOn = on;
    if (GetMixType(to) == MT_STEREO_GROUP_LEFT && IsStereoLeft(to))
        mRecords[to + 1].mMainOn = on;
    SetThisMixsGains(to);
    AnnounceByte(static_cast<UWORD>(P_MAIN_ON + to), BoolToUBYTE(on));
}

void cMixMixer::SyncMainMonoOn(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const bool on = mRecords[from].mMainMonoOn;
    mRecords[to].mMainMonoOn = on;
    if (GetMixType(to) == MT_STEREO_GROUP_LEFT && IsStereoLeft(to))
        mRecords[to + 1].mMainMonoOn = on;
    SetThisMixsGains(to);
    AnnounceByte(static_cast<UWORD>(P_MAIN_MONO_ON + to), BoolToUBYTE(on));
}

void cMixMixer::SyncMainLFESend(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const SWORD level = mRecords[from].mMainLFESend;
    mRecords[to].mMainLFESend = level;
    Mark(to, sMixSceneSafeRecallFilter::LEVEL);
    if (IsStereoLeft(to))
    {
        mRecords[to + 1].mMainLFESend = level;
        Mark(static_cast<UBYTE>(to + 1), sMixSceneSafeRecallFilter::LEVEL);
    }
    SetThisMixsGains(to);
    AnnounceWord(static_cast<UWORD>(P_LFE_SEND + to), GainToUWORD(level));
}

void cMixMixer::SyncAuxOnSwitches(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        const bool on = mRecords[from].mAuxOn[d];
        SetAuxOnSwitch(to, d, on);
        AnnounceByte(SendParameter(P_AUX_ON, to, d), BoolToUBYTE(on));
    }
}

void cMixMixer::SyncAuxPreSwitches(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        const bool pre = mRecords[from].mAuxPre[d];
        SetAuxPreSwitch(to, d, pre);
        AnnounceByte(SendParameter(P_AUX_PRE, to, d), BoolToUBYTE(pre));
    }
}

void cMixMixer::SyncAuxGains(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = 0; d < NUMBER_OF_MIXES; ++d)
    {
        const SWORD gain = mRecords[from].mAuxGain[d].mCurrent;
        SetAuxGain(to, d, gain);
        AnnounceWord(SendParameter(P_AUX_GAIN, to, d), GainToUWORD(gain));
    }
}

void cMixMixer::SyncDCAGroupSwitches(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool on = mRecords[from].mDCAAssign[dca];
        SetDCAGroupAssign(dca, to, on);
        AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_MIXES * dca + to), BoolToUBYTE(on));
    }
}

void cMixMixer::SyncMainRouting(UBYTE from, UBYTE to)
{
    SyncMainOn(from, to);
    SyncMainMonoOn(from, to);
    if (mMixerConfiguration.mMainMixMode == nMixerConfig::SURR_5P1)
        SyncMainLFESend(from, to);
    SyncAuxOnSwitches(from, to);
    SyncAuxPreSwitches(from, to);
    SyncAuxGains(from, to);
    SyncDCAGroupSwitches(from, to);
}

void cMixMixer::SyncMatrix(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    for (UBYTE d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
    {
        const bool on = mRecords[from].mMatrixOn[d];
        SetMatrixOnSwitch(to, d, on);
        AnnounceByte(SendParameter(P_MATRIX_ON, to, d), BoolToUBYTE(on));
    }
    for (UBYTE d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
    {
        const bool pre = mRecords[from].mMatrixPre[d];
        SetMatrixPreSwitch(to, d, pre);
        AnnounceByte(SendParameter(P_MATRIX_PRE, to, d), BoolToUBYTE(pre));
    }
    for (UBYTE d = mFirstMonoMatrix; d < NUMBER_OF_MIXES; ++d)
    {
        const SWORD gain = mRecords[from].mMatrixGain[d].mCurrent;
        SetMatrixGain(to, d, gain);
        AnnounceWord(SendParameter(P_MATRIX_GAIN, to, d), GainToUWORD(gain));
    }
}
