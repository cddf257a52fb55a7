#pragma once
// The rack's "Channel Ganging": the gangs kept in the memory image between two sentinels;
// a block whose sentinels are wrong starts with 16 empty gangs that tie level and mute.
//
// Thread rules: built and deleted under the registry's poll lock (by the audio core);
// everything else on the message thread.
#include "cChannelGangingBase.h"

#include <vector>

class cNonVolatileStorageManager;

class cChannelGangingMaster : public cChannelGangingBase
{
public:
    static const UWORD START_SENTINEL = 43818;
    static const UWORD END_SENTINEL = 12750;

    cChannelGangingMaster(cNonVolatileStorageManager& store, const sMixerConfigurationSettings& mixerConfiguration,
                          const sIPStereoConfigurationData& inputConfiguration);
    ~cChannelGangingMaster() override;

private:
    // Working memory when the image had no room.
    std::vector<sChannelGang> mFallbackGangs;
};
