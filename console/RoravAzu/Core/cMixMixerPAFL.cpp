// PAFL and solo in place on the mix side: the PAFL selects of the mixes, the sends into
// the PAFL buses, the default target a bus carries while nothing is listened on it, the
// stash of output-side listens, and solo in place on groups.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cMixer.h"

namespace
{
SWORD Add(SWORD a, SWORD b)
{
    return cMixer::AddGains(a, b);
}

SWORD Clamp(SWORD gain)
{
    return gain <= cMixMixer::OFF ? cMixMixer::OFF : gain;
}
} // namespace

bool cMixMixer::IsPAFLBusInUse(UBYTE bus) const
{
    return bus < NUMBER_OF_PAFL_BUSES && bus < mMixerConfiguration.mStereoPAFLs;
}

bool cMixMixer::IsPAFLActive(UBYTE mix, UBYTE bus) const
{
    if (!IsValidMix(mix) || bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    const sMixAttributes& record = mRecords[mix];
    if (record.mPAFLOn[bus])
        return true;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        if (mDCAPAFL[dca][bus] && record.mDCAAssign[dca])
            return true;
    return false;
}

bool cMixMixer::GetGlobalPAFLActive(UBYTE bus) const
{
    for (UBYTE mix = mFirstMonoAux; mix < NUMBER_OF_MIXES; ++mix)
        if (IsPAFLActive(mix, bus))
            return true;
    return false;
}

bool cMixMixer::GetGroupPAFLActive(UBYTE bus) const
{
    for (UBYTE mix = 0; mix < mFirstMonoAux && mix < NUMBER_OF_MIXES; ++mix)
        if (IsPAFLActive(mix, bus))
            return true;
    return false;
}

bool cMixMixer::GetGlobalSIPActive() const
{
    if (!mDCA)
        return false;
    const UBYTE bus = mDCA->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mRecords[mix].mPAFLOn[bus] && !mRecords[mix].mSIPSafe)
            return true;
    return false;
}

bool cMixMixer::IsInPAFLTarget(UBYTE mix, UBYTE bus) const
{
    return mix >= mTargetFirstMix[bus] && mix < mTargetFirstMix[bus] + mTargetChannels[bus];
}

SWORD cMixMixer::MixToPAFL(UBYTE sourceMix, UBYTE destination, SWORD total) const
{
    if (destination < mFirstPAFL)
        return OFF;
    const unsigned bus = (destination - mFirstPAFL) / 2;
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return OFF;
    const bool left = GetMixType(destination) == MT_PAFL_LEFT;
    const sMixAttributes& source = mRecords[sourceMix];
    const SWORD balance = left ? source.mBalanceGainL : source.mBalanceGainR;
    if (mPAFLBusMute[bus])
        return OFF;
    if (mDefaultMainPAFL[bus])
    {
        if (!IsInPAFLTarget(sourceMix, static_cast<UBYTE>(bus)) || source.mMute || total <= OFF)
            return OFF;
        const unsigned channel = sourceMix - mTargetFirstMix[bus];
        const SWORD gain = left ? mMainPAFLLeftGain[channel][bus] : mMainPAFLRightGain[channel][bus];
        return Clamp(Add(Add(total, gain), balance));
    }
    // A stereo pair's halves feed their own side only; a mono source feeds both.
    if (source.mStereo && source.mLeft != left)
        return OFF;
    if (!IsPAFLActive(sourceMix, static_cast<UBYTE>(bus)))
        return OFF;
    const bool afl = sourceMix < mFirstMonoAux ? mInputAFLMode[bus] : mOutputAFLMode[bus];
    if (!afl)
        return 0;
    if (source.mMute)
        return OFF;
    SWORD gain = total;
    if (IsGroup(sourceMix))
        gain = Add(gain, left ? source.mPAFLPanGainL : source.mPAFLPanGainR);
    return Clamp(Add(gain, balance));
}

void cMixMixer::WritePAFLSends(UBYTE mix, UBYTE bus, SWORD total)
{
    const UBYTE destination = static_cast<UBYTE>(mFirstPAFL + 2 * bus);
    for (UBYTE half = 0; half < 2; ++half)
        SetRawGain(mix, static_cast<UBYTE>(destination + half),
                   CalculateGain(mix, static_cast<UBYTE>(destination + half), total));
}

void cMixMixer::RewritePAFLSends(UBYTE mix, UBYTE bus)
{
    if (!IsValidMix(mix) || !IsPAFLBusInUse(bus))
        return;
    const SWORD total = CalculateTotalMainGain(mix);
    WritePAFLSends(mix, bus, total);
    if (IsStereoLeft(mix))
        WritePAFLSends(static_cast<UBYTE>(mix + 1), bus, total);
}

void cMixMixer::RewriteAllPAFLSends(UBYTE bus, UBYTE first, UBYTE end)
{
    if (!IsPAFLBusInUse(bus))
        return;
    for (UBYTE mix = first; mix < end && mix < NUMBER_OF_MIXES; ++mix)
        WritePAFLSends(mix, bus, CalculateTotalMainGain(mix));
}

void cMixMixer::SetThisMixsPAFLGains(UBYTE mix, SWORD total)
{
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        if (!IsPAFLBusInUse(bus))
            continue;
        const auto follows = [&](UBYTE m) {
            const bool afl = m < mFirstMonoAux ? mInputAFLMode[bus] : mOutputAFLMode[bus];
            return (afl && IsPAFLActive(m, bus)) || (mDefaultMainPAFL[bus] && IsInPAFLTarget(m, bus));
        };
        if (follows(mix))
            WritePAFLSends(mix, bus, total);
        if (IsStereoLeft(mix) && follows(static_cast<UBYTE>(mix + 1)))
            WritePAFLSends(static_cast<UBYTE>(mix + 1), bus, total);
    }
}

void cMixMixer::SetPAFLOn(UBYTE mix, UBYTE bus, bool on, bool withPartner)
{
    mRecords[mix].mPAFLOn[bus] = on;
    if (withPartner && IsStereoLeft(mix))
        mRecords[mix + 1].mPAFLOn[bus] = on;
}

bool cMixMixer::SetPAFLState(UBYTE mix, UBYTE bus, bool on)
{
    if (!IsValidMix(mix) || bus >= NUMBER_OF_PAFL_BUSES)
        return false;
    if (!IsPAFLBusInUse(bus) || mRecords[mix].mPAFLOn[bus] == on)
        return false;
    if (mDCA && mDCA->GetSoloInPlaceState() != SIP_STATE_OFF && bus == mDCA->GetSoloInPlacePAFLNumber())
        ControlSIPState(mix, bus, on);
    else
        ControlPAFLState(mix, bus, on);
    return true;
}

void cMixMixer::ControlPAFLState(UBYTE mix, UBYTE bus, bool on)
{
    if (on && mDCA)
    {
        if (bus == 0)
            mDCA->ControlMonitorChannels(mRecords[mix].mWedgeOn, mRecords[mix].mIEMOn);
        if (mix < mFirstMonoAux)
            mDCA->CancelPAFLs(true, bus);
        else
        {
            mDCA->CancelPAFLOverride(bus);
            mDCA->CancelPAFLs(false, bus);
        }
    }
    SetPAFLOn(mix, bus, on, true);
    if (mDCA)
        mDCA->SetPAFLActiveLEDS(bus);
    RewritePAFLSends(mix, bus);
}

void cMixMixer::RecomputeCut(UBYTE mix)
{
    SetMixGain(mix);
    SetThisMixsGains(mix);
    MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
}

void cMixMixer::ControlSIPState(UBYTE mix, UBYTE bus, bool on)
{
    const UWORD parameter = static_cast<UWORD>(P_PAFL + 2 * mix + bus);
    if (mix >= mFirstMonoAux)
    {
        AnnounceByte(parameter, 0);
        return;
    }
    if (on && mDCA->GetSoloInPlaceState() == SIP_STATE_ENABLED)
    {
        mDCA->SetSoloInPlaceState(SIP_STATE_ACTIVE, this);
        for (UBYTE m = 0; m < mFirstMonoAux && m < NUMBER_OF_MIXES; ++m)
        {
            const bool safe = mRecords[m].mSIPSafe;
            if (mRecords[m].mPAFLOn[bus] != safe)
            {
                mRecords[m].mPAFLOn[bus] = safe;
                AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * m + bus), BoolToUBYTE(safe));
            }
            if (m != mix)
                RecomputeCut(m);
        }
    }
    SetPAFLOn(mix, bus, on, true);
    mDCA->SetPAFLActiveLEDS(bus);
    if (mDCA->GetSoloInPlaceState() != SIP_STATE_ACTIVE)
        return;
    if (!on)
    {
        const bool safe = mRecords[mix].mSIPSafe;
        if ((safe && !mDCA->GetGlobalPAFLActive(bus)) || (!safe && !mDCA->GetGlobalSIPActive()))
        {
            mDCA->SetSoloInPlaceState(SIP_STATE_ENABLED, this);
            // Every group was cut or soloed: all of them are heard again, not only those
            // whose select is cleared here.
            for (UBYTE m = 0; m < mFirstMonoAux && m < NUMBER_OF_MIXES; ++m)
            {
                if (mRecords[m].mPAFLOn[bus])
                {
                    mRecords[m].mPAFLOn[bus] = false;
                    AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * m + bus), 0);
                }
                RecomputeCut(m);
            }
        }
    }
    RecomputeCut(mix);
    if (IsStereoLeft(mix))
        RecomputeCut(static_cast<UBYTE>(mix + 1));
}

void cMixMixer::CancelPAFLs(UBYTE bus, bool force, bool recompute)
{
    if (!IsPAFLBusInUse(bus))
        return;
    // Only this bus's DCA listens end: the DCA object keeps those of the other bus lit, and
    // their mixes stay heard there.
    for (auto& dca : mDCAPAFL)
        dca[bus] = false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (mRecords[mix].mPAFLOn[bus] || force)
        {
            mRecords[mix].mPAFLOn[bus] = false;
            AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * mix + bus), 0);
        }
        if (recompute)
        {
            MutedByDCAChanged(mix, IsChannelMutedByDCAOrSIP(mix));
            SetMixGain(mix);
            SetThisMixsGains(mix);
            continue;
        }
        const UBYTE destination = static_cast<UBYTE>(mFirstPAFL + 2 * bus);
        for (UBYTE half = 0; half < 2; ++half)
        {
            if (force)
                SetRawGainAlways(mix, static_cast<UBYTE>(destination + half), OFF);
            else
                SetRawGain(mix, static_cast<UBYTE>(destination + half), OFF);
        }
    }
}

void cMixMixer::SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on)
{
    if (!IsValidDCA(dca) || !IsPAFLBusInUse(bus))
        return;
    mDCAPAFL[dca][bus] = on;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mRecords[mix].mDCAAssign[dca])
            WritePAFLSends(mix, bus, CalculateTotalMainGain(mix));
}

void cMixMixer::SetOutputAFLMode(bool afl, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mOutputAFLMode[bus] = afl;
    RewriteAllPAFLSends(bus, mFirstMonoAux, NUMBER_OF_MIXES);
}

void cMixMixer::SetInputAFLMode(bool afl, UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mInputAFLMode[bus] = afl;
    RewriteAllPAFLSends(bus, 0, mFirstMonoAux);
}

void cMixMixer::MutePAFLBuss(bool mute, UBYTE bus)
{
    if (!IsPAFLBusInUse(bus))
        return;
    mPAFLBusMute[bus] = mute;
    RewriteAllPAFLSends(bus, 0, NUMBER_OF_MIXES);
}

void cMixMixer::SetDefaultMainPAFL(UBYTE bus, bool on)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mDefaultMainPAFL[bus] = on;
    RewriteAllPAFLSends(bus, 0, NUMBER_OF_MIXES);
}

void cMixMixer::SetupMixPAFLChannelInfo(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    const sChannelStripKey& target = mTargetPAFLMix[bus];
    mTargetFirstMix[bus] = 0;
    mTargetChannels[bus] = 0;
    if (!mMixerConfiguration.DoesMixChannelExist(target))
        return;
    UBYTE channels = 0;
    switch (target.mChannelStripType)
    {
    case MONO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
        channels = 1;
        break;
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        channels = 2;
        break;
    case MAIN_CHANNEL:
        channels = mMixerConfiguration.GetNumberOfActiveMainMixChannels();
        break;
    default:
        DEBUG_ERR("Unahndled mTargetPAFLMix[%d]: %d:%d", bus, static_cast<int>(target.mChannelStripType),
                  target.mChannelStripTypeNumber);
        return;
    }
    mTargetFirstMix[bus] = mMixerConfiguration.GetBusNumberForMix(target);
    mTargetChannels[bus] = channels;
}

void cMixMixer::SetTargetPAFLMix(UBYTE bus, const sChannelStripKey& target)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    mTargetPAFLMix[bus] = target;
    SetupMixPAFLChannelInfo(bus);
    RewriteAllPAFLSends(bus, 0, NUMBER_OF_MIXES);
}

void cMixMixer::SetMainPAFLGain(UBYTE bus, UBYTE channel, bool right, UWORD value)
{
    if (bus >= NUMBER_OF_PAFL_BUSES || channel >= NUMBER_OF_MAIN_PAFL_CHANNELS)
        return;
    (right ? mMainPAFLRightGain : mMainPAFLLeftGain)[channel][bus] = UWORDToGain(value);
    if (channel >= mTargetChannels[bus] || !IsPAFLBusInUse(bus))
        return;
    const UBYTE source = static_cast<UBYTE>(mTargetFirstMix[bus] + channel);
    const UBYTE destination = static_cast<UBYTE>(mFirstPAFL + 2 * bus + (right ? 1 : 0));
    if (IsValidMix(source))
        SetRawGain(source, destination, CalculateGain(source, destination, CalculateTotalMainGain(source)));
}

void cMixMixer::StashAndClearMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE mix = mFirstMonoAux; mix < NUMBER_OF_MIXES; ++mix)
    {
        mStashedPAFL[mix][bus] = mRecords[mix].mPAFLOn[bus];
        if (!mRecords[mix].mPAFLOn[bus])
            continue;
        mRecords[mix].mPAFLOn[bus] = false;
        AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * mix + bus), 0);
        RewritePAFLSends(mix, bus);
    }
}

void cMixMixer::RestoreMixPAFLS(UBYTE bus)
{
    if (bus >= NUMBER_OF_PAFL_BUSES)
        return;
    for (UBYTE mix = mFirstMonoAux; mix < NUMBER_OF_MIXES; ++mix)
    {
        mRecords[mix].mPAFLOn[bus] = mStashedPAFL[mix][bus];
        if (!mStashedPAFL[mix][bus])
            continue;
        if (bus == 0 && mDCA)
            mDCA->ControlMonitorChannels(mRecords[mix].mWedgeOn, mRecords[mix].mIEMOn);
        AnnounceByte(static_cast<UWORD>(P_PAFL + 2 * mix + bus), 1);
        RewritePAFLSends(mix, bus);
    }
}

void cMixMixer::ResetPAFLSettings()
{
    for (auto& dca : mDCAPAFL)
        dca[0] = dca[1] = false;
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        mOutputAFLMode[bus] = true;
        mInputAFLMode[bus] = false;
        mPAFLBusMute[bus] = false;
        mDefaultMainPAFL[bus] = false;
        mTargetPAFLMix[bus] = sChannelStripKey(MAIN_CHANNEL, 0);
        mTargetFirstMix[bus] = 0;
        mTargetChannels[bus] = 0;
        for (UBYTE channel = 0; channel < NUMBER_OF_MAIN_PAFL_CHANNELS; ++channel)
            mMainPAFLLeftGain[channel][bus] = mMainPAFLRightGain[channel][bus] = OFF;
    }
    for (auto& mix : mStashedPAFL)
        mix[0] = mix[1] = false;
}

void cMixMixer::ReceivePAFLSelect(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const bool mirror = message.mMethod >= P_PAFL_MIRROR;
    const unsigned n = message.mMethod - (mirror ? P_PAFL_MIRROR : P_PAFL);
    const UBYTE mix = static_cast<UBYTE>(n / 2);
    const UBYTE bus = static_cast<UBYTE>(n % 2);
    SetPAFLState(mix, bus, UBYTEToBool(message.GetDataBufferUBYTE(0)));
    // Both ranges always show the state now stored, a refused change included.
    const UBYTE stored = BoolToUBYTE(mRecords[mix].mPAFLOn[bus]);
    message.SetDataBufferUBYTE(stored, 0);
    InformOtherObjects(message);
    AnnounceByte(static_cast<UWORD>(mirror ? message.mMethod - 112 : message.mMethod + 112), stored);
}

void cMixMixer::ReceivePAFLTarget(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MAIN_PAFL_LEFT_GAIN)
    {
        if (!HasPayloadLength(message, 2))
            return;
        SetTargetPAFLMix(static_cast<UBYTE>(method - P_TARGET_PAFL_MIX),
                         sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                                          message.GetDataBufferUBYTE(1)));
    }
    else
    {
        if (!HasPayloadLength(message, 2))
            return;
        const bool right = method >= P_MAIN_PAFL_RIGHT_GAIN;
        const unsigned n = method - (right ? P_MAIN_PAFL_RIGHT_GAIN : P_MAIN_PAFL_LEFT_GAIN);
        SetMainPAFLGain(static_cast<UBYTE>(n % 2), static_cast<UBYTE>(n / 2), right, message.GetDataBufferUWORD(0));
    }
    InformOtherObjects(message);
}
