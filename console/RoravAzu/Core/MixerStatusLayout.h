#pragma once
// The layout of a mixer's status block by bus kind, shared by the block's writer and reader.
#include "MixerConfigurationSettings.h"
#include "cMixer.h"

#include <algorithm>

namespace nMixerStatus
{
enum eStatusKind
{
    KIND_MONO_GROUP,
    KIND_STEREO_GROUP,
    KIND_MONO_FX_SEND,
    KIND_MONO_AUX,
    KIND_STEREO_FX_SEND,
    KIND_STEREO_AUX,
    KIND_MONO_MATRIX,
    KIND_STEREO_MATRIX,
    NUMBER_OF_KINDS,
};

// Bytes per bus of each kind in an input entry: group on; on, pre, gain; plus pan position.
constexpr int KIND_BYTES[NUMBER_OF_KINDS] = {1, 1, 4, 4, 5, 5, 4, 5};
constexpr bool KIND_STEREO[NUMBER_OF_KINDS] = {false, true, false, false, true, true, false, true};

inline int KindCount(const sMixerConfigurationSettings& c, int kind)
{
    const UBYTE counts[NUMBER_OF_KINDS] = {c.mMonoGroups,    c.mStereoGroups, c.mMonoFXSends,   c.mMonoAuxes,
                                           c.mStereoFXSends, c.mStereoAuxes,  c.mMonoMatrices, c.mStereoMatrices};
    return counts[kind];
}

inline int MainBusCount(UBYTE mode)
{
    switch (mode)
    {
    case nMixerConfig::LR:
        return 2;
    case nMixerConfig::LRM_SUM:
    case nMixerConfig::LRM:
    case nMixerConfig::LCR:
    case nMixerConfig::LCR_PLUS:
        return 4;
    case nMixerConfig::SURR_5P1:
        return 6;
    default:
        return 0;
    }
}

// First bus of a kind in the layout of configuration c (may lie beyond the 56 buses).
inline int KindStart(const sMixerConfigurationSettings& c, int kind)
{
    int bus = 0;
    const int order[] = {KIND_MONO_GROUP, KIND_STEREO_GROUP, KIND_MONO_FX_SEND, KIND_MONO_AUX, KIND_STEREO_FX_SEND,
                         KIND_STEREO_AUX};
    for (int k : order)
    {
        if (k == kind)
            return bus;
        bus += KindCount(c, k) * (KIND_STEREO[k] ? 2 : 1);
    }
    bus += MainBusCount(c.mMainMixMode) + 2 * std::min<int>(c.mStereoPAFLs, cMixer::NUMBER_OF_PAFL_BUSES);
    if (kind == KIND_MONO_MATRIX)
        return bus;
    return bus + KindCount(c, KIND_MONO_MATRIX);
}

// The bus of the k-th mix of a kind, or -1 when the configuration has none there.
inline int KindBus(const sMixerConfigurationSettings& c, int kind, int k)
{
    if (k >= KindCount(c, kind))
        return -1;
    const int width = KIND_STEREO[kind] ? 2 : 1;
    const int bus = KindStart(c, kind) + width * k;
    return bus + width <= cMixer::NUMBER_OF_MIXES ? bus : -1;
}

inline int EntryLength(const sMixerConfigurationSettings& c)
{
    int length = cMixer::STATUS_MAIN_PART_LENGTH;
    for (int kind = 0; kind < NUMBER_OF_KINDS; ++kind)
        length += KindCount(c, kind) * KIND_BYTES[kind];
    return length;
}

} // namespace nMixerStatus
