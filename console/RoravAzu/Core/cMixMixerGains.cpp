// The gain law: a mix's total gain, the gain of every mix-to-mix send, the fan-out of one
// change into the raw gains and the output coefficient, and the operations on levels,
// mutes and DCA groups.
#include "cMixMixer.h"

#include "DCALevelSum.h"
#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMixMixerDriver.h"
#include "cMixer.h"

namespace
{
// The saturating sums are the mixer base's.
SWORD Add(SWORD a, SWORD b)
{
    return cMixer::AddGains(a, b);
}

SWORD DropForStereoHalf(const sMixAttributes& source, SWORD gain)
{
    return source.mStereo ? Add(gain, cMixMixer::STEREO_TO_MONO_DROP) : gain;
}
} // namespace

bool cMixMixer::IsGroup(UBYTE mix) const
{
    const eMixType type = GetMixType(mix);
    return type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT || type == MT_STEREO_GROUP_RIGHT;
}

void cMixMixer::Mark(UBYTE mix, int flag)
{
    if (!mUpdatingScene)
        MarkAlways(mix, flag);
}

void cMixMixer::MarkAlways(UBYTE mix, int flag)
{
    if (IsValidMix(mix))
        mChangedSettings[mix].Set(flag);
}

SWORD cMixMixer::CalculateTotalMainGain(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return OFF;
    const sMixAttributes& record = mRecords[mix];
    if (mDCA && mDCA->GetSoloInPlaceState() == SIP_STATE_ACTIVE && mix < mFirstMonoAux &&
        !record.mPAFLOn[mDCA->GetSoloInPlacePAFLNumber() % NUMBER_OF_PAFL_BUSES])
        return OFF;
    return nDCALevelSum::Total(record.mMixGain.mCurrent, record.mDCAAssign, mDCAGain, mDCAMute, NUMBER_OF_DCAS);
}

SWORD cMixMixer::GroupToMonoSend(const sMixAttributes& source, UBYTE destination, SWORD total) const
{
    if (!source.mAuxOn[destination] || source.mMute)
        return OFF;
    const SWORD level = source.mAuxGain[destination].mCurrent;
    return DropForStereoHalf(source, source.mAuxPre[destination] ? level : Add(level, total));
}

SWORD cMixMixer::GroupToStereoSend(const sMixAttributes& source, UBYTE destination, SWORD total, bool left) const
{
    if (source.mMixType == (left ? MT_STEREO_GROUP_RIGHT : MT_STEREO_GROUP_LEFT))
        return OFF;
    if (!source.mAuxOn[destination] || source.mMute)
        return OFF;
    const SWORD level = source.mAuxGain[destination].mCurrent;
    const SWORD pan = left ? source.mAuxPanGainL[destination] : source.mAuxPanGainR[destination];
    return source.mAuxPre[destination] ? Add(level, pan) : Add(Add(level, total), pan);
}

SWORD cMixMixer::GroupToMain(const sMixAttributes& source, int channel, SWORD total) const
{
    if (!source.mMainOn || source.mMute || total <= OFF)
        return OFF;
    return Add(total, source.mMainPanGain[channel]);
}

SWORD cMixMixer::MixToMatrix(UBYTE matrix, UBYTE sourceMix, SWORD total) const
{
    const eMixType matrixType = GetMixType(matrix);
    if (!IsValidMix(sourceMix))
        return OFF;
    const sMixAttributes& source = mRecords[sourceMix];
    const eMixType type = source.mMixType;
    const bool mainStereo = mMixerConfiguration.mMainStereo;
    SWORD pan = 0;
    if (matrixType == MT_STEREO_MATRIX_LEFT || matrixType == MT_STEREO_MATRIX_RIGHT)
    {
        const bool left = matrixType == MT_STEREO_MATRIX_LEFT;
        bool accepted = false;
        switch (type)
        {
        case MT_MONO_GROUP:
        case MT_MONO_AUX:
            accepted = true;
            break;
        case MT_STEREO_GROUP_LEFT:
        case MT_STEREO_AUX_LEFT:
            accepted = left;
            break;
        case MT_STEREO_GROUP_RIGHT:
        case MT_STEREO_AUX_RIGHT:
            accepted = !left;
            break;
        case MT_MAIN_LEFT:
        case MT_MAIN_LEFT_SURROUND:
            accepted = left || !mainStereo;
            break;
        case MT_MAIN_RIGHT:
        case MT_MAIN_RIGHT_SURROUND:
            accepted = !left || !mainStereo;
            break;
        case MT_MAIN_CENTRE:
        case MT_MAIN_MONO:
        case MT_MAIN_MONO_SUM:
        case MT_MAIN_LFE:
            accepted = true;
            break;
        default:
            break;
        }
        if (!accepted)
            return OFF;
        pan = left ? source.mMatrixPanGainL[matrix] : source.mMatrixPanGainR[matrix];
    }
    else if (matrixType != MT_MONO_MATRIX)
        return OFF;
    if (!source.mMatrixOn[matrix])
        return OFF;
    const SWORD level = source.mMatrixGain[matrix].mCurrent;
    SWORD gain;
    if (source.mMatrixPre[matrix])
        gain = level;
    else if (source.mMute)
        return OFF;
    else
        gain = Add(level, total);
    if (matrixType == MT_MONO_MATRIX)
        return DropForStereoHalf(source, gain);
    return Add(gain, pan);
}

SWORD cMixMixer::CalculateGain(UBYTE first, UBYTE second, SWORD total) const
{
    if (!IsValidMix(first) || !IsValidMix(second))
        return OFF;
    const sMixAttributes& source = mRecords[first];
    const eMixType sourceType = source.mMixType;
    const bool group = IsGroup(first);
    switch (GetMixType(second))
    {
    case MT_MONO_AUX:
    case MT_MONO_FX_SEND:
        if (group)
            return GroupToMonoSend(source, second, total);
        break;
    case MT_STEREO_AUX_LEFT:
    case MT_STEREO_FX_SEND_LEFT:
        if (group)
            return GroupToStereoSend(source, second, total, true);
        break;
    case MT_STEREO_AUX_RIGHT:
    case MT_STEREO_FX_SEND_RIGHT:
        if (group)
            return GroupToStereoSend(source, second, total, false);
        break;
    case MT_MAIN_LEFT:
    case MT_MAIN_LEFT_SURROUND:
        if (sourceType == MT_MONO_GROUP || sourceType == MT_STEREO_GROUP_LEFT)
            return GroupToMain(source,
                               GetMixType(second) == MT_MAIN_LEFT ? sMixAttributes::MAIN_GAIN_LEFT
                                                                  : sMixAttributes::MAIN_GAIN_LEFT_SURROUND,
                               total);
        break;
    case MT_MAIN_RIGHT:
    case MT_MAIN_RIGHT_SURROUND:
        if (sourceType == MT_MONO_GROUP || sourceType == MT_STEREO_GROUP_RIGHT)
            return GroupToMain(source,
                               GetMixType(second) == MT_MAIN_RIGHT ? sMixAttributes::MAIN_GAIN_RIGHT
                                                                   : sMixAttributes::MAIN_GAIN_RIGHT_SURROUND,
                               total);
        break;
    case MT_MAIN_CENTRE:
        if (group)
            return GroupToMain(source, sMixAttributes::MAIN_GAIN_CENTRE, total);
        break;
    case MT_MAIN_MONO:
    case MT_MAIN_MONO_SUM:
        if (group)
        {
            const bool on = GetMixType(second) == MT_MAIN_MONO ? source.mMainMonoOn : source.mMainOn;
            if (source.mMute || !on)
                return OFF;
            return DropForStereoHalf(source, total);
        }
        break;
    case MT_MAIN_LFE:
        if (group)
        {
            if (!source.mMainOn || source.mMute)
                return OFF;
            return DropForStereoHalf(source, Add(total, source.mMainLFESend));
        }
        break;
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT:
        return MixToPAFL(first, second, total);
    default:
        break;
    }
    return MixToMatrix(first, second, total);
}

void cMixMixer::SendToMatrices(UBYTE mix, bool withPartner, SWORD total)
{
    for (UBYTE matrix = mFirstMonoMatrix; matrix < NUMBER_OF_MIXES; ++matrix)
    {
        SetRawGain(mix, matrix, CalculateGain(matrix, mix, total));
        if (withPartner)
            SetRawGain(static_cast<UBYTE>(mix + 1), matrix, CalculateGain(matrix, static_cast<UBYTE>(mix + 1), total));
    }
}

void cMixMixer::SetThisMixsGains(UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    const SWORD total = CalculateTotalMainGain(mix);
    const eMixType type = mRecords[mix].mMixType;
    if (type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT)
    {
        const bool partner = type == MT_STEREO_GROUP_LEFT && IsStereoLeft(mix);
        const UBYTE activeMains = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
        const auto send = [&](UBYTE destination) {
            if (!IsValidMix(destination))
                return;
            SetRawGain(mix, destination, CalculateGain(mix, destination, total));
            if (partner)
                SetRawGain(static_cast<UBYTE>(mix + 1), destination,
                           CalculateGain(static_cast<UBYTE>(mix + 1), destination, total));
        };
        for (UBYTE c = 0; c < activeMains; ++c)
            send(static_cast<UBYTE>(mFirstMain + c));
        // Mono FX sends, mono auxes, stereo FX sends and stereo auxes lie in this order.
        for (UBYTE destination = mFirstMonoFXSend; destination < mFirstMain; ++destination)
            send(destination);
    }
    switch (type)
    {
    case MT_MONO_GROUP:
    case MT_MONO_AUX:
    case MT_MAIN_CENTRE:
    case MT_MAIN_MONO:
    case MT_MAIN_MONO_SUM:
    case MT_MAIN_LFE:
    case MT_MAIN_RIGHT:
    case MT_MAIN_RIGHT_SURROUND:
        SendToMatrices(mix, false, total);
        break;
    case MT_MAIN_LEFT:
    case MT_MAIN_LEFT_SURROUND:
        SendToMatrices(mix, mMixerConfiguration.mMainStereo && mix + 1 < NUMBER_OF_MIXES, total);
        break;
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_AUX_LEFT:
        SendToMatrices(mix, mix + 1 < NUMBER_OF_MIXES, total);
        break;
    default:
        break;
    }
    SetThisMixsPAFLGains(mix, total);
}

void cMixMixer::SetMixGain(UBYTE mix)
{
    if (!IsValidMix(mix))
        return;
    const sMixAttributes& record = mRecords[mix];
    SWORD gain = record.mMute ? OFF : CalculateTotalMainGain(mix);
    if (record.mStereo)
        gain = Add(gain, record.mLeft ? record.mBalanceGainL : record.mBalanceGainR);
    if (mDriver)
        mDriver->SetMixGain(mix, gain);
}

void cMixMixer::ApplyMasterLevel(UBYTE mix, SWORD gain)
{
    sMixAttributes& record = mRecords[mix];
    record.mMixGain.mCurrent = gain;
    record.mMixGain.mTarget = gain;
    Mark(mix, sMixSceneSafeRecallFilter::LEVEL);
    SetMixGain(mix);
}

void cMixMixer::SetMixGain(UBYTE mix, SWORD gain)
{
    if (!IsValidMix(mix))
    {
        DEBUG_ERR("%s - mix %d out of range", GetName(), mix);
        return;
    }
    if (mRecords[mix].mMixGain.mCurrent == gain)
        return;
    ApplyMasterLevel(mix, gain);
    if (IsStereoLeft(mix))
        ApplyMasterLevel(static_cast<UBYTE>(mix + 1), gain);
    SetThisMixsGains(mix);
}

void cMixMixer::MIDISetMixGain(UBYTE mix, UWORD value)
{
    SetMixGain(mix, UWORDToGain(value));
    if (IsValidMix(mix))
        AnnounceWord(static_cast<UWORD>(P_MIX_GAIN + mix), value);
}

void cMixMixer::SyncMainGain(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    const SWORD level = mRecords[from].mMixGain.mCurrent;
    SetMixGain(to, level);
    AnnounceWord(static_cast<UWORD>(P_MIX_GAIN + to), GainToUWORD(level));
}

void cMixMixer::ApplyMute(UBYTE mix, bool mute, bool mark)
{
    const auto apply = [&](UBYTE m) {
        mRecords[m].mMute = mute;
        if (mark)
            Mark(m, sMixSceneSafeRecallFilter::MUTE);
        SetMixGain(m);
    };
    apply(mix);
    if (IsStereoLeft(mix))
        apply(static_cast<UBYTE>(mix + 1));
    SetThisMixsGains(mix);
}

void cMixMixer::SetMixMute(UBYTE mix, bool mute)
{
    if (!IsValidMix(mix))
    {
        DEBUG_ERR("%s - mix %d out of range", GetName(), mix);
        return;
    }
    ApplyMute(mix, mute, true);
}

void cMixMixer::MIDISetMixMute(UBYTE mix, bool mute)
{
    if (!IsValidMix(mix))
        return;
    ApplyMute(mix, mute, false);
    MuteChanged(mix);
}

void cMixMixer::SyncMainMute(UBYTE from, UBYTE to)
{
    if (!IsValidMix(from) || !IsValidMix(to))
        return;
    ApplyMute(to, mRecords[from].mMute, true);
    AnnounceByte(static_cast<UWORD>(P_MUTE + to), BoolToUBYTE(mRecords[from].mMute));
}

void cMixMixer::MuteChanged(UBYTE mix)
{
    if (IsValidMix(mix))
        AnnounceByte(static_cast<UWORD>(P_MUTE + mix), BoolToUBYTE(mRecords[mix].mMute));
}

void cMixMixer::ApplyMainOn(UBYTE mix, bool on, bool mono)
{
    bool sMixAttributes::*field = mono ? &sMixAttributes::mMainMonoOn : &sMixAttributes::mMainOn;
    mRecords[mix].*field = on;
    Mark(mix, sMixSceneSafeRecallFilter::MAIN_ROUTING);
    if (GetMixType(mix) == MT_STEREO_GROUP_LEFT && IsStereoLeft(mix))
    {
        mRecords[mix + 1].*field = on;
        Mark(static_cast<UBYTE>(mix + 1), sMixSceneSafeRecallFilter::MAIN_ROUTING);
    }
    SetThisMixsGains(mix);
}

void cMixMixer::MIDISetMainOnSwitch(UBYTE mix, bool on)
{
    if (!IsValidMix(mix))
        return;
    mRecords[mix].mMainOn = on;
    SetMixGain(mix);
    if (IsStereoLeft(mix))
    {
        mRecords[mix + 1].mMainOn = on;
        SetMixGain(static_cast<UBYTE>(mix + 1));
    }
    SetThisMixsGains(mix);
    AnnounceByte(static_cast<UWORD>(P_MAIN_ON + mix), BoolToUBYTE(on));
}

void cMixMixer::SetDCAGroupGain(UBYTE dca, SWORD gain)
{
    if (!IsValidDCA(dca))
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    mDCAGain[dca] = gain;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (!mRecords[mix].mDCAAssign[dca])
            continue;
        SetMixGain(mix);
        SetThisMixsGains(mix);
    }
}

void cMixMixer::SetDCAGroupMute(UBYTE dca, bool mute)
{
    if (!IsValidDCA(dca))
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    mDCAMute[dca] = mute;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (!mRecords[mix].mDCAAssign[dca])
            continue;
        SetMixGain(mix);
        SetThisMixsGains(mix);
        MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
    }
}

void cMixMixer::ApplyDCAAssign(UBYTE dca, UBYTE mix, bool on)
{
    mRecords[mix].mDCAAssign[dca] = on;
    Mark(mix, sMixSceneSafeRecallFilter::DCA + dca);
    SetMixGain(mix);
    MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
}

void cMixMixer::SetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on)
{
    if (!IsValidDCA(dca) || !IsValidMix(mix))
    {
        DEBUG_ERR("%s - DCA %d or mix %d out of range", GetName(), dca, mix);
        return;
    }
    ApplyDCAAssign(dca, mix, on);
    if (IsStereoLeft(mix))
        ApplyDCAAssign(dca, static_cast<UBYTE>(mix + 1), on);
    SetThisMixsGains(mix);
    if (mDCA)
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            mDCA->SetPAFLActiveLEDS(bus);
}

void cMixMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE mix, bool on)
{
    SetDCAGroupAssign(dca, mix, on);
    if (IsValidDCA(dca) && IsValidMix(mix))
        AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_MIXES * dca + mix), BoolToUBYTE(on));
}

bool cMixMixer::AreAnyGroupsInDCAGroup(UBYTE dca) const
{
    if (!IsValidDCA(dca))
        return false;
    for (UBYTE mix = 0; mix < mFirstMonoAux && mix < NUMBER_OF_MIXES; ++mix)
        if (mRecords[mix].mDCAAssign[dca])
            return true;
    return false;
}

bool cMixMixer::AreAnyMixesInDCAGroup(UBYTE dca) const
{
    if (!IsValidDCA(dca))
        return false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mRecords[mix].mDCAAssign[dca])
            return true;
    return false;
}

bool cMixMixer::IsChannelMutedByDCAOrSIP(UBYTE mix) const
{
    if (!IsValidMix(mix))
        return false;
    const sMixAttributes& record = mRecords[mix];
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (record.mDCAAssign[dca] && mDCAMute[dca])
            return true;
    return mDCA && mDCA->GetSoloInPlaceState() == SIP_STATE_ACTIVE && mix < mFirstMonoAux &&
           !record.mPAFLOn[mDCA->GetSoloInPlacePAFLNumber() % NUMBER_OF_PAFL_BUSES];
}

void cMixMixer::MutedByDCAChanged(UBYTE mix, bool muted)
{
    if (IsValidMix(mix))
        AnnounceByte(static_cast<UWORD>(P_MUTED_BY_DCA_OR_SIP + mix), BoolToUBYTE(muted));
}

void cMixMixer::SetAuxGain(UBYTE source, UBYTE destination, SWORD gain)
{
    if (!IsValidMix(source) || !IsValidMix(destination))
    {
        DEBUG_ERR("%s - send from mix %d to mix %d out of range", GetName(), source, destination);
        return;
    }
    const bool stereoDestination = IsStereoSendDestinationLeft(destination);
    const auto apply = [&](UBYTE m) {
        for (int half = 0; half < (stereoDestination ? 2 : 1); ++half)
        {
            const UBYTE d = static_cast<UBYTE>(destination + half);
            mRecords[m].mAuxGain[d].mCurrent = gain;
            mRecords[m].mAuxGain[d].mTarget = gain;
            Mark(m, sMixSceneSafeRecallFilter::AUX_LEVEL + d);
        }
    };
    apply(source);
    if (IsStereoLeft(source))
        apply(static_cast<UBYTE>(source + 1));
    SetThisMixsGains(source);
}

void cMixMixer::MIDISetAuxGain(UBYTE source, UBYTE destination, UWORD value)
{
    SetAuxGain(source, destination, UWORDToGain(value));
    if (IsValidMix(source) && IsValidMix(destination))
        AnnounceWord(SendParameter(P_AUX_GAIN, source, destination), value);
}

void cMixMixer::SetMatrixGain(UBYTE source, UBYTE matrix, SWORD gain)
{
    if (!IsValidMix(source) || !IsValidMix(matrix))
    {
        DEBUG_ERR("%s - send from mix %d to matrix %d out of range", GetName(), source, matrix);
        return;
    }
    const bool stereoMatrix = IsStereoMatrixLeft(matrix);
    const auto apply = [&](UBYTE m) {
        for (int half = 0; half < (stereoMatrix ? 2 : 1); ++half)
        {
            const UBYTE d = static_cast<UBYTE>(matrix + half);
            mRecords[m].mMatrixGain[d].mCurrent = gain;
            mRecords[m].mMatrixGain[d].mTarget = gain;
            Mark(m, sMixSceneSafeRecallFilter::MATRIX_LEVEL + d);
        }
    };
    apply(source);
    if (HasMatrixPartner(source))
        apply(static_cast<UBYTE>(source + 1));
    SetThisMixsGains(source);
}

void cMixMixer::MIDISetMatrixGain(UBYTE source, UBYTE matrix, UWORD value)
{
    SetMatrixGain(source, matrix, UWORDToGain(value));
    if (IsValidMix(source) && IsValidMix(matrix))
        AnnounceWord(SendParameter(P_MATRIX_GAIN, source, matrix), value);
}
