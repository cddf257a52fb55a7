// Channel gangs: a change made by message repeats on the other members of the input's gang,
// and linking a gang copies the leader's settings to each member.
#include "cInputMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cChannelGangingBase.h"
#include "cInputToMatrixProxy.h"

void cInputMixer::ForEachGangMember(UBYTE input, bool sChannelGang::sAttributes::*flag,
                                    const std::function<void(UBYTE member)>& apply)
{
    if (!mGanging || !IsValidInput(input) || !mGanging->IsInputInGang(input))
        return;
    const sChannelGang* gang = mGanging->GetGang(mGanging->GetInputGangNumber(input));
    if (!gang || !(gang->mAttributes.*flag))
        return;
    // A copy: a member's change must not see the gang change under it.
    const sChannelGang members = *gang;
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        if (members.IsEmptySlot(slot))
            continue;
        const UBYTE member = members.mMembers[slot] % NUMBER_OF_INPUTS;
        if (member != input)
            apply(member);
    }
}

void cInputMixer::PropagatePan(UBYTE input, UWORD base, UWORD position)
{
    const UWORD value = static_cast<UWORD>(position << 8);
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        if (base == P_IMAGE_CONTROL_1)
            SetImageControl1(member, value, 0);
        else if (base == P_IMAGE_CONTROL_2)
            SetImageControl2(member, value, 0);
        else
            SetMainDivergence(member, value);
        SetThisInputsGains(member);
        AnnounceWord(static_cast<UWORD>(base + member), position);
        if (base == P_IMAGE_CONTROL_1)
            UpdateFollowPan(member, GetRecord(member)->mImageControl1, 0);
    });
}

void cInputMixer::UpdateMatrixOnGangs(UBYTE input, UBYTE bus, bool on)
{
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        SetMatrixOnSwitch(member, bus, on);
        mProxy->InformObjectsOfNewMatrixOnSetting(member, bus, on);
    });
}

void cInputMixer::UpdateMatrixPreGangs(UBYTE input, UBYTE bus, bool pre)
{
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        SetMatrixPreSwitch(member, bus, pre);
        mProxy->InformObjectsOfNewMatrixPreSetting(member, bus, pre);
    });
}

void cInputMixer::UpdateMatrixGainGangs(UBYTE input, UBYTE bus, UWORD gain)
{
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        SetMatrixGain(member, bus, UWORDToGain(gain));
        mProxy->AnnounceWord(cInputToMatrixProxy::Parameter(cInputToMatrixProxy::P_MATRIX_GAIN, member, bus), gain);
    });
}

void cInputMixer::UpdateMatrixPanGangs(UBYTE input, UBYTE bus, UWORD position)
{
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        SetMatrixPan(GetRecords(), member, bus, static_cast<UWORD>(position << 8), 0, false);
        mProxy->AnnounceWord(cInputToMatrixProxy::Parameter(cInputToMatrixProxy::P_MATRIX_PAN, member, bus), position);
    });
}

void cInputMixer::SyncMainGain(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const SWORD gain = GetRecord(a)->mMainGain.mCurrent;
    SetMainGain(b, gain);
    InformObjectsOfNewMainGainSetting(b, gain);
}

void cInputMixer::SyncMainMute(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const bool mute = GetRecord(a)->mMute;
    SetMainMute(b, mute);
    InformObjectsOfNewMuteSetting(b, mute);
}

void cInputMixer::SyncImageControl1(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    // For the right half of a pair the setter changes nothing: b is only recomputed and told.
    SetImageControl1(b, GetRecord(a)->mImageControl1.mCurrent, 0);
    SetThisInputsGains(b);
    InformObjectsOfNewImageControl1Setting(b, GetRecord(a)->mImageControl1, 0);
}

void cInputMixer::SyncImageControl2(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    SetImageControl2(b, GetRecord(a)->mImageControl2.mCurrent, 0);
    SetThisInputsGains(b);
    InformObjectsOfNewImageControl2Setting(b, GetRecord(a)->mImageControl2, 0);
}

void cInputMixer::SyncMainDivergence(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const UWORD divergence = GetRecord(a)->mDivergence;
    SetMainDivergence(b, divergence);
    SetThisInputsGains(b);
    AnnounceWord(static_cast<UWORD>(P_DIVERGENCE + b), static_cast<UWORD>(divergence >> 8));
}

void cInputMixer::SyncAuxPans(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus + 1 < NUMBER_OF_MIXES; bus += 2)
    {
        const UWORD value = GetRecord(a)->mAuxPan[bus].mCurrent;
        if (SetAuxPan(GetRecords(), b, bus, value, 0, false))
            InformObjectsOfNewAuxPanSetting(b, bus, GetRecord(b)->mAuxPan[bus], 0);
    }
}

void cInputMixer::SyncMatrixPans(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus + 1 < NUMBER_OF_MIXES; bus += 2)
    {
        const UWORD value = GetRecord(a)->mMatrixPan[bus].mCurrent;
        if (SetMatrixPan(GetRecords(), b, bus, value, 0, false))
            InformObjectsOfNewMatrixPanSetting(b, bus, GetRecord(b)->mMatrixPan[bus], 0);
    }
}

void cInputMixer::SyncMainOn(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const bool on = GetRecord(a)->mMainOn;
    SetMainOnSwitch(b, on);
    InformObjectsOfNewMainOnSetting(b, on);
}

void cInputMixer::SyncMainMonoOn(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const bool on = GetRecord(a)->mMainMonoOn;
    SetMainMonoOnSwitch(b, on);
    InformObjectsOfNewMainMonoOnSetting(b, on);
}

void cInputMixer::SyncMainLFESend(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const SWORD gain = GetRecord(a)->mMainLFESend;
    SetMainLFESend(b, gain);
    InformObjectsOfNewLFESendSetting(b, gain);
}

void cInputMixer::SyncMainNonLFELevel(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    const SWORD gain = GetRecord(a)->mNonLFELevel;
    SetMainNonLFELevel(b, gain);
    InformObjectsOfNewNonLFELevelSetting(b, gain);
}

void cInputMixer::SyncGroupOnSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const bool on = GetRecord(a)->mGroupOn[bus];
        SetGroupSwitch(b, bus, on);
        InformObjectsOfNewGroupOnSetting(b, bus, on);
    }
}

void cInputMixer::SyncAuxOnSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const bool on = GetRecord(a)->mAuxOn[bus];
        SetAuxOnSwitch(b, bus, on);
        InformObjectsOfNewAuxOnSetting(b, bus, on);
    }
}

void cInputMixer::SyncAuxPreSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const bool pre = GetRecord(a)->mAuxPre[bus];
        SetAuxPreSwitch(b, bus, pre);
        InformObjectsOfNewAuxPreSetting(b, bus, pre);
    }
}

void cInputMixer::SyncAuxGains(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const SWORD gain = GetRecord(a)->mAuxGain[bus].mCurrent;
        SetAuxGain(b, bus, gain);
        InformObjectsOfNewAuxGainSetting(b, bus, gain);
    }
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        const bool in = GetRecord(a)->mDCAAssign[dca];
        SetDCAGroupAssign(dca, b, in);
        InformObjectsOfNewInDCAGroupSetting(b, dca, in);
    }
}

void cInputMixer::SyncMatrixOnSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const bool on = GetRecord(a)->mMatrixOn[bus];
        SetMatrixOnSwitch(b, bus, on);
        InformObjectsOfNewMatrixOnSetting(b, bus, on);
    }
}

void cInputMixer::SyncMatrixPreSwitches(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const bool pre = GetRecord(a)->mMatrixPre[bus];
        SetMatrixPreSwitch(b, bus, pre);
        InformObjectsOfNewMatrixPreSetting(b, bus, pre);
    }
}

void cInputMixer::SyncMatrixGains(UBYTE a, UBYTE b)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
    {
        const SWORD gain = GetRecord(a)->mMatrixGain[bus].mCurrent;
        SetMatrixGain(b, bus, gain);
        InformObjectsOfNewMatrixGainSetting(b, bus, gain);
    }
}

void cInputMixer::SyncMainRouting(UBYTE a, UBYTE b)
{
    SyncMainOn(a, b);
    SyncMainMonoOn(a, b);
    if (GetMixerConfiguration().mMainMixMode == nMixerConfig::SURR_5P1)
    {
        SyncMainLFESend(a, b);
        SyncMainNonLFELevel(a, b);
    }
    SyncGroupOnSwitches(a, b);
    SyncAuxOnSwitches(a, b);
    SyncAuxPreSwitches(a, b);
    SyncAuxGains(a, b);
    SyncDCAGroupSwitches(a, b);
    SyncMatrixOnSwitches(a, b);
    SyncMatrixPreSwitches(a, b);
    SyncMatrixGains(a, b);
}
