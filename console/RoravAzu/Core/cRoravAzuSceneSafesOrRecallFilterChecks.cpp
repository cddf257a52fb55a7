// Whether a filter set protects anything, or everything of one channel, under the current
// layouts. Flags sit at bus indexes of the set's own (stored) layout; a mix counts only
// where it exists in both layouts.
#include "cRoravAzuSceneSafesOrRecallFilter.h"

namespace
{
using tMix = sMixSceneSafeRecallFilter;
using tBase = sInputSceneSafeRecallFilterBase;
using tConfiguration = sMixerConfigurationSettings;
constexpr int NUMBER_OF_BUSES = 56;
constexpr int SURFACE_INPUTS = 64;
constexpr int SURFACE_BUSES = 42;
constexpr int SURFACE_FX_RETURNS = 24;
constexpr int DELAY = 370, NAME_COLOUR = 371, SOURCE_POINT = 372;

bool IsGroup(eChannelStripType type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
bool IsSendTarget(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL
           || type == STEREO_FX_SEND_CHANNEL;
}
bool IsFXSend(eChannelStripType type) { return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL; }
bool IsMatrix(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }
bool IsStereo(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL
           || type == STEREO_MATRIX_CHANNEL;
}
bool IsSecondBus(const tConfiguration& configuration, int bus)
{
    return configuration.IsMixChannelStereo(static_cast<UBYTE>(bus))
           && !configuration.IsMixChannelStereoLHS(static_cast<UBYTE>(bus));
}
sChannelStripKey KeyOf(const tConfiguration& configuration, int bus)
{
    return configuration.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(bus));
}
bool Exists(const tConfiguration& configuration, const sChannelStripKey& key)
{
    return key.mChannelStripType != UNUSED_CHANNEL && configuration.DoesMixChannelExist(key);
}
bool IsPairedInput(const sInputConfigurationSettings& inputs, int input)
{
    const int pair = input / 2;
    return pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && inputs.mInputPairIsStereo[pair] != 0;
}
// Inputs 0 to 63, the right side of a stereo pair stepped over.
template <class tAction> bool AnyInput(const sInputConfigurationSettings& inputs, tAction action)
{
    for (int input = 0; input < SURFACE_INPUTS; ++input)
    {
        if (action(input))
            return true;
        if (input % 2 == 0 && IsPairedInput(inputs, input))
            ++input;
    }
    return false;
}
bool AnyDCA(const tBase& base)
{
    for (bool flag : base.mDCA)
        if (flag)
            return true;
    for (bool flag : base.mMuteGroup)
        if (flag)
            return true;
    return false;
}
bool AllDCA(const tBase& base)
{
    for (bool flag : base.mDCA)
        if (!flag)
            return false;
    for (bool flag : base.mMuteGroup)
        if (!flag)
            return false;
    return true;
}
bool MixRange(const tMix& mix, int first, int count, bool all)
{
    for (int i = first; i < first + count; ++i)
        if ((mix.mFlags[i] != 0) != all)
            return !all;
    return all;
}

bool BaseAny(const tBase& base, const tConfiguration& stored, const tConfiguration& current)
{
    if (base.mLevel || base.mMute || base.mImageControls || base.mMain || base.mEngineerOns || base.mNameColour)
        return true;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (IsSecondBus(stored, bus))
            continue;
        const sChannelStripKey key = KeyOf(stored, bus);
        if (!Exists(current, key))
            continue;
        const eChannelStripType type = key.mChannelStripType;
        const bool stereo = IsStereo(type);
        if (IsGroup(type) && base.mGroupOn[bus])
            return true;
        if (IsSendTarget(type) && (base.mSendLevel[bus] || base.mSendOn[bus] || (stereo && base.mSendPan[bus])))
            return true;
        if (IsMatrix(type) && (base.mMatrixLevel[bus] || base.mMatrixOn[bus] || (stereo && base.mMatrixPan[bus])))
            return true;
    }
    return AnyDCA(base);
}

bool MixAny(const tMix& mix, const sChannelStripKey& key, const tConfiguration& stored, const tConfiguration& current)
{
    if (IsFXSend(key.mChannelStripType))
        return false;
    if (MixRange(mix, 0, 8, false) || mix.mFlags[tMix::MAIN_ROUTING] || mix.mFlags[tMix::MONITOR] || mix.mFlags[DELAY]
        || mix.mFlags[NAME_COLOUR] || mix.mFlags[SOURCE_POINT])
        return true;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (IsSecondBus(stored, bus))
            continue;
        const sChannelStripKey target = KeyOf(stored, bus);
        if (!Exists(current, target))
            continue;
        const bool stereo = IsStereo(target.mChannelStripType);
        if (IsGroup(key.mChannelStripType) && IsSendTarget(target.mChannelStripType)
            && (mix.mFlags[tMix::AUX_LEVEL + bus] || mix.mFlags[tMix::AUX_ON + bus]
                || (stereo && mix.mFlags[tMix::AUX_PAN + bus])))
            return true;
        if (IsMatrix(target.mChannelStripType)
            && (mix.mFlags[tMix::MATRIX_LEVEL + bus] || mix.mFlags[tMix::MATRIX_ON + bus]
                || (stereo && mix.mFlags[tMix::MATRIX_PAN + bus])))
            return true;
    }
    return MixRange(mix, tMix::DCA, 24, false);
}

// The flags of one channel that address the mix `key`, at its stored bus `bus`.
bool BaseAddresses(const tBase& base, eChannelStripType type, int bus)
{
    const bool stereo = IsStereo(type);
    if (IsGroup(type))
        return base.mGroupOn[bus];
    if (IsSendTarget(type))
        return base.mSendLevel[bus] && base.mSendOn[bus] && (!stereo || base.mSendPan[bus]);
    if (IsMatrix(type))
        return base.mMatrixLevel[bus] && base.mMatrixOn[bus] && (!stereo || base.mMatrixPan[bus]);
    return true;
}

bool MixAddresses(const tMix& mix, bool sends, eChannelStripType type, int bus)
{
    const bool stereo = IsStereo(type);
    const int level = sends ? tMix::AUX_LEVEL : tMix::MATRIX_LEVEL;
    const int on = sends ? tMix::AUX_ON : tMix::MATRIX_ON;
    const int pan = sends ? tMix::AUX_PAN : tMix::MATRIX_PAN;
    return mix.mFlags[level + bus] && mix.mFlags[on + bus] && (!stereo || mix.mFlags[pan + bus]);
}

bool BaseAll(const tBase& base, const tConfiguration& stored, const tConfiguration& current)
{
    if (!(base.mLevel && base.mMute && base.mImageControls && base.mEngineerOns && base.mNameColour))
        return false;
    if (current.mMainMixMode != nMixerConfig::NONE && !base.mMain)
        return false;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (IsSecondBus(current, bus))
            continue;
        const sChannelStripKey key = KeyOf(current, bus);
        const eChannelStripType type = key.mChannelStripType;
        if (!(IsGroup(type) || IsSendTarget(type) || IsMatrix(type)) || !current.DoesMixChannelExist(key))
            continue;
        if (!stored.DoesMixChannelExist(key))
            return false;
        if (!BaseAddresses(base, type, stored.GetBusNumberForMix(key)))
            return false;
    }
    return AllDCA(base);
}

bool BaseAllMix(const tBase& base, int mix, const tConfiguration& stored, const tConfiguration& current)
{
    const sChannelStripKey key = KeyOf(current, mix);
    if (!Exists(stored, key))
        return true;
    return BaseAddresses(base, key.mChannelStripType, stored.GetBusNumberForMix(key));
}

bool MixAll(const tMix& mix, const sChannelStripKey& key, const tConfiguration& stored, const tConfiguration& current)
{
    const eChannelStripType type = key.mChannelStripType;
    if (!MixRange(mix, 0, 7, true))
        return false;
    if (IsGroup(type) && !(mix.mFlags[tMix::PAN] && (current.mMainMixMode == nMixerConfig::NONE || mix.mFlags[tMix::MAIN_ROUTING])))
        return false;
    if (!(mix.mFlags[tMix::MONITOR] && mix.mFlags[DELAY] && mix.mFlags[NAME_COLOUR]))
        return false;
    if (IsSendTarget(type) && !mix.mFlags[SOURCE_POINT])
        return false;
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (IsSecondBus(current, bus))
            continue;
        const sChannelStripKey target = KeyOf(current, bus);
        const eChannelStripType targetType = target.mChannelStripType;
        const bool sends = IsGroup(type) && IsSendTarget(targetType);
        const bool matrix = !IsMatrix(type) && IsMatrix(targetType);
        if (!(sends || matrix) || !current.DoesMixChannelExist(target))
            continue;
        if (!stored.DoesMixChannelExist(target))
            return false;
        if (!MixAddresses(mix, sends, targetType, stored.GetBusNumberForMix(target)))
            return false;
    }
    return MixRange(mix, tMix::DCA, 24, true);
}

bool MixAllMix(const tMix& mix, const sChannelStripKey& target, const sChannelStripKey& numbered,
               const tConfiguration& stored)
{
    if (!Exists(stored, target) || !Exists(stored, numbered))
        return true;
    const bool sends = IsSendTarget(target.mChannelStripType) && IsGroup(numbered.mChannelStripType);
    const bool matrix = IsMatrix(target.mChannelStripType) && !IsMatrix(numbered.mChannelStripType);
    if (!sends && !matrix)
        return true;
    return MixAddresses(mix, sends, target.mChannelStripType, stored.GetBusNumberForMix(target));
}
} // namespace

bool cRoravAzuSceneSafesOrRecallFilter::AreAnyFiltersSet(const sMixerConfigurationSettings& current,
                                                         const sInputConfigurationSettings& inputs) const
{
    const tConfiguration& stored = mMixerConfiguration;
    if (AnyInput(inputs, [&](int i) {
            const sInputSceneSafeRecallFilter& input = mInputs[i];
            return BaseAny(input.mBase, stored, current) || input.mTrim
                   || (IsPairedInput(inputs, i) && input.mStereoImage) || input.mPreampModel || input.mFilters
                   || input.mInserts || input.mParametricEQ || input.mGate || input.mCompressor || input.mDelay
                   || input.mDirectOutput;
        }))
        return true;
    for (int bus = 0; bus < SURFACE_BUSES; ++bus)
    {
        if (IsSecondBus(stored, bus))
            continue;
        const sChannelStripKey key = KeyOf(stored, bus);
        if (!Exists(current, key))
            continue;
        const UBYTE number = current.GetNumberOfMixChannel(key);
        if (number < NUMBER_OF_MIXES && MixAny(mMixes[number], key, stored, current))
            return true;
    }
    for (const sFXSceneSafeRecallFilter& fx : mFX)
        if (fx.AreAnyFiltersSet())
            return true;
    const int sends = current.mMonoFXSends + current.mStereoFXSends;
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(mFXSends);
    for (int i = 0; i < sends && i < NUMBER_OF_FX_SENDS; ++i)
        for (size_t b = 0; b < sizeof(sFXSendSceneSafeRecallFilter); ++b)
            if (bytes[i * sizeof(sFXSendSceneSafeRecallFilter) + b] != 0)
                return true;
    for (const tBase& fxReturn : mFXReturns)
        if (BaseAny(fxReturn, stored, current))
            return true;
    for (const sDCASceneSafeRecallFilter& dca : mDCAs)
        if (dca.AreAnyFiltersSet())
            return true;
    // Other settings, sockets and dynamics lie back to back at the end of the block.
    const UBYTE* tail = reinterpret_cast<const UBYTE*>(&mOther);
    const UBYTE* end = reinterpret_cast<const UBYTE*>(this) + sizeof(*this);
    for (const UBYTE* b = tail; b < end; ++b)
        if (*b != 0)
            return true;
    return false;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetInputSceneSafeAreAllFiltersSet(UBYTE i, const sMixerConfigurationSettings& current,
                                                                          const sInputConfigurationSettings& inputs) const
{
    if (i >= NUMBER_OF_INPUTS)
        return false;
    const sInputSceneSafeRecallFilter& input = mInputs[i];
    return BaseAll(input.mBase, mMixerConfiguration, current) && input.mTrim
           && (!IsPairedInput(inputs, i) || input.mStereoImage) && input.mPreampModel && input.mFilters
           && input.mInserts && input.mParametricEQ && input.mGate && input.mCompressor && input.mDelay
           && input.mDirectOutput;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetFXReturnSceneSafeAreAllFiltersSet(UBYTE fxReturn,
                                                                             const sMixerConfigurationSettings& current) const
{
    return fxReturn < NUMBER_OF_FX_RETURNS && BaseAll(mFXReturns[fxReturn], mMixerConfiguration, current);
}

bool cRoravAzuSceneSafesOrRecallFilter::GetMixSceneSafeAreAllFiltersSet(UBYTE n, const sMixerConfigurationSettings& current,
                                                                        const sInputConfigurationSettings& inputs) const
{
    const tConfiguration& stored = mMixerConfiguration;
    if (n >= NUMBER_OF_MIXES)
        return false;
    const sChannelStripKey key = KeyOf(current, n);
    if (!Exists(stored, key) || !MixAll(mMixes[n], key, stored, current))
        return false;
    if (AnyInput(inputs, [&](int i) { return !BaseAllMix(mInputs[i].mBase, n, stored, current); }))
        return false;
    for (int r = 0; r < SURFACE_FX_RETURNS; r += 2)
        if (!BaseAllMix(mFXReturns[r], n, stored, current))
            return false;
    for (int m = 0; m < SURFACE_BUSES; ++m)
        if (!MixAllMix(mMixes[m], key, KeyOf(current, m), stored))
            return false;
    return true;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetFXSendSceneSafeAreAllFiltersSet(UBYTE f, const sMixerConfigurationSettings& current,
                                                                           const sInputConfigurationSettings& inputs) const
{
    const tConfiguration& stored = mMixerConfiguration;
    if (f >= NUMBER_OF_FX_SENDS)
        return false;
    const sChannelStripKey key = current.GetChannelStripKeyFromFXNumber(f);
    if (!Exists(stored, key))
        return false;
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(&mFXSends[f]);
    for (size_t b = 0; b < sizeof(sFXSendSceneSafeRecallFilter); ++b)
        if (bytes[b] == 0)
            return false;
    const UBYTE bus = current.GetBusNumberForMix(key);
    if (AnyInput(inputs, [&](int i) { return !BaseAllMix(mInputs[i].mBase, bus, stored, current); }))
        return false;
    for (int r = 0; r < SURFACE_FX_RETURNS; r += 2)
        if (!BaseAllMix(mFXReturns[r], bus, stored, current))
            return false;
    for (int m = 0; m < SURFACE_BUSES; ++m)
        if (!MixAllMix(mMixes[m], key, KeyOf(current, m), stored))
            return false;
    return true;
}

bool cRoravAzuSceneSafesOrRecallFilter::GetDCASceneSafeAreAllFiltersSet(UBYTE d, const sMixerConfigurationSettings& current,
                                                                        const sInputConfigurationSettings& inputs) const
{
    const tConfiguration& stored = mMixerConfiguration;
    if (d >= NUMBER_OF_DCAS)
        return false;
    const sDCASceneSafeRecallFilter& dca = mDCAs[d];
    if (!(dca.mLevel && dca.mMute && dca.mOther))
        return false;
    const auto member = [d](const tBase& base) {
        return d < 16 ? base.mDCA[d] : base.mMuteGroup[d - 16];
    };
    if (AnyInput(inputs, [&](int i) { return !member(mInputs[i].mBase); }))
        return false;
    for (int r = 0; r < SURFACE_FX_RETURNS; r += 2)
        if (!member(mFXReturns[r]))
            return false;
    for (UBYTE f = 0; f < NUMBER_OF_FX_SENDS; ++f)
    {
        const sChannelStripKey key = current.GetChannelStripKeyFromFXNumber(f);
        if (!Exists(stored, key))
            continue;
        const sFXSendSceneSafeRecallFilter& send = mFXSends[stored.GetFXNumberFromChannelStripKey(key)];
        if (!(d < 16 ? send.mDCA[d] : send.mMuteGroup[d - 16]))
            return false;
    }
    for (int m = 0; m < SURFACE_BUSES; ++m)
    {
        const sChannelStripKey key = KeyOf(current, m);
        if (IsSecondBus(current, m) || IsFXSend(key.mChannelStripType) || !Exists(stored, key))
            continue;
        if (!mMixes[stored.GetBusNumberForMix(key)].mFlags[tMix::DCA + d])
            return false;
    }
    return true;
}
