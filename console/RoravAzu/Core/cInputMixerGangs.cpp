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

void cInputMixer::SyncInputs(UBYTE a, UBYTE b, const std::function<void(const sInputAttributes& from)>& copy)
{
    if (!CheckInput(a) || !CheckInput(b))
        return;
    // A copy: storing on b may change a's record too (a stereo partner).
    const sInputAttributes from = *GetRecord(a);
    copy(from);
}

void cInputMixer::SyncEachBus(UBYTE a, UBYTE b,
                              const std::function<void(const sInputAttributes& from, UBYTE bus)>& copy)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            copy(from, bus);
    });
}

void cInputMixer::SyncBusSwitches(UBYTE a, UBYTE b, bool (sInputAttributes::*field)[NUMBER_OF_MIXES],
                                  void (cInputMixer::*set)(UBYTE, UBYTE, bool),
                                  void (cMixer::*inform)(UBYTE, UBYTE, bool))
{
    SyncEachBus(a, b, [&](const sInputAttributes& from, UBYTE bus) {
        (this->*set)(b, bus, (from.*field)[bus]);
        (this->*inform)(b, bus, (from.*field)[bus]);
    });
}

void cInputMixer::SyncBusGains(UBYTE a, UBYTE b, sGainXFade (sInputAttributes::*field)[NUMBER_OF_MIXES],
                               void (cInputMixer::*set)(UBYTE, UBYTE, SWORD),
                               void (cMixer::*inform)(UBYTE, UBYTE, SWORD))
{
    SyncEachBus(a, b, [&](const sInputAttributes& from, UBYTE bus) {
        (this->*set)(b, bus, (from.*field)[bus].mCurrent);
        (this->*inform)(b, bus, (from.*field)[bus].mCurrent);
    });
}

void cInputMixer::SyncMainGain(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainGain(b, from.mMainGain.mCurrent);
        InformObjectsOfNewMainGainSetting(b, from.mMainGain.mCurrent);
    });
}

void cInputMixer::SyncMainMute(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainMute(b, from.mMute);
        InformObjectsOfNewMuteSetting(b, from.mMute);
    });
}

void cInputMixer::SyncImageControl1(UBYTE a, UBYTE b)
{
    // For the right half of a pair the setter changes nothing: b is only recomputed and told.
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetImageControl1(b, from.mImageControl1.mCurrent, 0);
        SetThisInputsGains(b);
        InformObjectsOfNewImageControl1Setting(b, from.mImageControl1, 0);
    });
}

void cInputMixer::SyncImageControl2(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetImageControl2(b, from.mImageControl2.mCurrent, 0);
        SetThisInputsGains(b);
        InformObjectsOfNewImageControl2Setting(b, from.mImageControl2, 0);
    });
}

void cInputMixer::SyncMainDivergence(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainDivergence(b, from.mDivergence);
        SetThisInputsGains(b);
        InformObjectsOfNewDivergenceSetting(b, from.mDivergence);
    });
}

void cInputMixer::SyncAuxPans(UBYTE a, UBYTE b)
{
    SyncEachBus(a, b, [&](const sInputAttributes& from, UBYTE bus) {
        if (bus % 2 == 0 && SetAuxPan(GetRecords(), b, bus, from.mAuxPan[bus].mCurrent, 0, false))
            InformObjectsOfNewAuxPanSetting(b, bus, GetRecord(b)->mAuxPan[bus], 0);
    });
}

void cInputMixer::SyncMatrixPans(UBYTE a, UBYTE b)
{
    SyncEachBus(a, b, [&](const sInputAttributes& from, UBYTE bus) {
        if (bus % 2 == 0 && SetMatrixPan(GetRecords(), b, bus, from.mMatrixPan[bus].mCurrent, 0, false))
            InformObjectsOfNewMatrixPanSetting(b, bus, GetRecord(b)->mMatrixPan[bus], 0);
    });
}

void cInputMixer::SyncMainOn(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainOnSwitch(b, from.mMainOn);
        InformObjectsOfNewMainOnSetting(b, from.mMainOn);
    });
}

void cInputMixer::SyncMainMonoOn(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainMonoOnSwitch(b, from.mMainMonoOn);
        InformObjectsOfNewMainMonoOnSetting(b, from.mMainMonoOn);
    });
}

void cInputMixer::SyncMainLFESend(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainLFESend(b, from.mMainLFESend);
        InformObjectsOfNewLFESendSetting(b, from.mMainLFESend);
    });
}

void cInputMixer::SyncMainNonLFELevel(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        SetMainNonLFELevel(b, from.mNonLFELevel);
        InformObjectsOfNewNonLFELevelSetting(b, from.mNonLFELevel);
    });
}

void cInputMixer::SyncGroupOnSwitches(UBYTE a, UBYTE b)
{
    SyncBusSwitches(a, b, &sInputAttributes::mGroupOn, &cInputMixer::SetGroupSwitch,
                    &cMixer::InformObjectsOfNewGroupOnSetting);
}

void cInputMixer::SyncAuxOnSwitches(UBYTE a, UBYTE b)
{
    SyncBusSwitches(a, b, &sInputAttributes::mAuxOn, &cInputMixer::SetAuxOnSwitch,
                    &cMixer::InformObjectsOfNewAuxOnSetting);
}

void cInputMixer::SyncAuxPreSwitches(UBYTE a, UBYTE b)
{
    SyncBusSwitches(a, b, &sInputAttributes::mAuxPre, &cInputMixer::SetAuxPreSwitch,
                    &cMixer::InformObjectsOfNewAuxPreSetting);
}

void cInputMixer::SyncAuxGains(UBYTE a, UBYTE b)
{
    SyncBusGains(a, b, &sInputAttributes::mAuxGain, &cInputMixer::SetAuxGain,
                 &cMixer::InformObjectsOfNewAuxGainSetting);
}

void cInputMixer::SyncDCAGroupSwitches(UBYTE a, UBYTE b)
{
    SyncInputs(a, b, [&](const sInputAttributes& from) {
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        {
            SetDCAGroupAssign(dca, b, from.mDCAAssign[dca]);
            InformObjectsOfNewInDCAGroupSetting(b, dca, from.mDCAAssign[dca]);
        }
    });
}

void cInputMixer::SyncMatrixOnSwitches(UBYTE a, UBYTE b)
{
    SyncBusSwitches(a, b, &sInputAttributes::mMatrixOn, &cInputMixer::SetMatrixOnSwitch,
                    &cMixer::InformObjectsOfNewMatrixOnSetting);
}

void cInputMixer::SyncMatrixPreSwitches(UBYTE a, UBYTE b)
{
    SyncBusSwitches(a, b, &sInputAttributes::mMatrixPre, &cInputMixer::SetMatrixPreSwitch,
                    &cMixer::InformObjectsOfNewMatrixPreSetting);
}

void cInputMixer::SyncMatrixGains(UBYTE a, UBYTE b)
{
    SyncBusGains(a, b, &sInputAttributes::mMatrixGain, &cInputMixer::SetMatrixGain,
                 &cMixer::InformObjectsOfNewMatrixGainSetting);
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
