#pragma once
// Which strip a source or target belongs to: the strip whose name its texts show and whose
// name changes it follows. Kinds that belong to no strip give strip type none.
//
// Thread rules: pure functions of their arguments; any thread.
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "MixerConfigurationSettings.h"

namespace nAudioPointStripKeys
{
sChannelStripKey GetSourceStripKey(const sAudioSource& source, const sMixerConfigurationSettings& configuration);
sChannelStripKey GetTargetStripKey(const sAudioTarget& target, const sMixerConfigurationSettings& configuration);
} // namespace nAudioPointStripKeys
