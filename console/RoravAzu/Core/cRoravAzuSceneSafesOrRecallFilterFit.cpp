// Refitting a filter set to a new mixer configuration: flags that address a mix move with
// that mix to its bus index in the new layout; flags of mixes that are gone are dropped.
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include "DebugTrace.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr UBYTE NO_BUS = 255;
constexpr int NUMBER_OF_BUSES = cRoravAzuSceneSafesOrRecallFilter::NUMBER_OF_MIXES;

bool IsGroup(eChannelStripType type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
bool IsSendTarget(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL
           || type == STEREO_FX_SEND_CHANNEL;
}
bool IsMatrix(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }

// The second bus of a stereo mix carries no flags of its own.
bool IsSecondBus(const sMixerConfigurationSettings& configuration, UBYTE bus)
{
    return configuration.IsMixChannelStereo(bus) && !configuration.IsMixChannelStereoLHS(bus);
}

// For every bus of `old`, its bus in `now`, or NO_BUS.
void MapBuses(const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now, UBYTE map[])
{
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        map[bus] = NO_BUS;
        if (IsSecondBus(old, static_cast<UBYTE>(bus)))
            continue;
        const sChannelStripKey key = old.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(bus));
        if (key.mChannelStripType == UNUSED_CHANNEL || !now.DoesMixChannelExist(key))
            continue;
        const UBYTE target = now.GetBusNumberForMix(key);
        if (target < NUMBER_OF_BUSES)
            map[bus] = target;
    }
}

void FitBase(sInputSceneSafeRecallFilterBase& record, const sMixerConfigurationSettings& old, const UBYTE map[])
{
    const sInputSceneSafeRecallFilterBase before = record;
    std::fill(std::begin(record.mGroupOn), std::end(record.mGroupOn), false);
    std::fill(std::begin(record.mSendLevel), std::end(record.mSendLevel), false);
    std::fill(std::begin(record.mSendOn), std::end(record.mSendOn), false);
    std::fill(std::begin(record.mSendPan), std::end(record.mSendPan), false);
    std::fill(std::begin(record.mMatrixLevel), std::end(record.mMatrixLevel), false);
    std::fill(std::begin(record.mMatrixOn), std::end(record.mMatrixOn), false);
    std::fill(std::begin(record.mMatrixPan), std::end(record.mMatrixPan), false);
    for (int j = 0; j < NUMBER_OF_BUSES; ++j)
    {
        const int f = map[j];
        if (f == NO_BUS)
            continue;
        const eChannelStripType type = old.GetChannelStripTypeFromMixNumber(static_cast<UBYTE>(j));
        if (IsGroup(type))
            record.mGroupOn[f] = before.mGroupOn[j];
        else if (IsSendTarget(type))
        {
            record.mSendLevel[f] = before.mSendLevel[j];
            record.mSendOn[f] = before.mSendOn[j];
            record.mSendPan[f] = before.mSendPan[j];
        }
        else if (IsMatrix(type))
        {
            record.mMatrixLevel[f] = before.mMatrixLevel[j];
            record.mMatrixOn[f] = before.mMatrixOn[j];
            record.mMatrixPan[f] = before.mMatrixPan[j];
        }
    }
}

void ClearMixDependent(sMixSceneSafeRecallFilter& mix)
{
    std::fill(mix.mFlags + sMixSceneSafeRecallFilter::AUX_LEVEL, mix.mFlags + sMixSceneSafeRecallFilter::MAIN_ROUTING,
              UBYTE(0));
}

void MoveMixSend(const sMixSceneSafeRecallFilter& from, sMixSceneSafeRecallFilter& to, int base, int j, int l)
{
    to.mFlags[base + l] = from.mFlags[base + j];
}
} // namespace

void cRoravAzuSceneSafesOrRecallFilter::FitFilterToMixerConfig(const sMixerConfigurationSettings& newConfiguration)
{
    sMixerConfigurationSettings now = newConfiguration;
    now.UpdateCache();
    if (!now.IsValid())
    {
        DEBUG_ERR("Cannot fit Scene Safes to an invalid Mixer Configuration");
        return;
    }
    if (now == mMixerConfiguration)
        return;
    sMixerConfigurationSettings old = mMixerConfiguration;
    old.UpdateCache();
    UBYTE map[NUMBER_OF_BUSES];
    MapBuses(old, now, map);

    for (sInputSceneSafeRecallFilter& input : mInputs)
        FitBase(input.mBase, old, map);
    for (sInputSceneSafeRecallFilterBase& fxReturn : mFXReturns)
        FitBase(fxReturn, old, map);

    sMixSceneSafeRecallFilter mixes[NUMBER_OF_MIXES] = {};
    for (int g = 0; g < NUMBER_OF_BUSES; ++g)
    {
        const int target = map[g];
        if (target == NO_BUS)
            continue;
        const sMixSceneSafeRecallFilter& from = mMixes[g];
        sMixSceneSafeRecallFilter& to = mixes[target];
        to = from;
        ClearMixDependent(to);
        const bool movedIsGroup = IsGroup(old.GetChannelStripTypeFromMixNumber(static_cast<UBYTE>(g)));
        for (int j = 0; j < NUMBER_OF_BUSES; ++j)
        {
            const int l = map[j];
            if (l == NO_BUS)
                continue;
            if (movedIsGroup && IsSendTarget(old.GetChannelStripTypeFromMixNumber(static_cast<UBYTE>(j))))
            {
                MoveMixSend(from, to, sMixSceneSafeRecallFilter::AUX_LEVEL, j, l);
                MoveMixSend(from, to, sMixSceneSafeRecallFilter::AUX_ON, j, l);
                MoveMixSend(from, to, sMixSceneSafeRecallFilter::AUX_PAN, j, l);
            }
            MoveMixSend(from, to, sMixSceneSafeRecallFilter::MATRIX_LEVEL, j, l);
            MoveMixSend(from, to, sMixSceneSafeRecallFilter::MATRIX_ON, j, l);
            MoveMixSend(from, to, sMixSceneSafeRecallFilter::MATRIX_PAN, j, l);
        }
    }
    std::copy(std::begin(mixes), std::end(mixes), std::begin(mMixes));

    sFXSendSceneSafeRecallFilter sends[NUMBER_OF_FX_SENDS] = {};
    const int monoKept = std::min<int>(old.mMonoFXSends, now.mMonoFXSends);
    for (int k = 0; k < monoKept && k < NUMBER_OF_FX_SENDS; ++k)
        sends[k] = mFXSends[k];
    const int stereoKept = std::min<int>(old.mStereoFXSends, now.mStereoFXSends);
    for (int k = 0; k < stereoKept; ++k)
    {
        const int from = old.mMonoFXSends + k;
        const int to = now.mMonoFXSends + k;
        if (from < NUMBER_OF_FX_SENDS && to < NUMBER_OF_FX_SENDS)
            sends[to] = mFXSends[from];
    }
    std::copy(std::begin(sends), std::end(sends), std::begin(mFXSends));

    mMixerConfiguration = now;
}
