#include "AudioPointStripKeys.h"

namespace
{
sChannelStripKey Key(eChannelStripType type, unsigned number)
{
    return sChannelStripKey(type, static_cast<UBYTE>(number));
}

// The right legs of stereo mains show the strip of their left leg.
sChannelStripKey MainKey(unsigned main, const sMixerConfigurationSettings& configuration)
{
    if (configuration.mMainStereo && main < configuration.GetNumberOfMainMixChannels() && (main == 1 || main == 5))
        --main;
    return Key(MAIN_CHANNEL, main);
}
} // namespace

namespace nAudioPointStripKeys
{
sChannelStripKey GetSourceStripKey(const sAudioSource& source, const sMixerConfigurationSettings& configuration)
{
    const unsigned n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        return Key(INPUT_CHANNEL, n);
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return Key(MONO_GROUP_CHANNEL, n);
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return Key(STEREO_GROUP_CHANNEL, n / 2);
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return Key(MONO_AUX_CHANNEL, n);
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return Key(STEREO_AUX_CHANNEL, n / 2);
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return Key(MONO_MATRIX_CHANNEL, n);
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return Key(STEREO_MATRIX_CHANNEL, n / 2);
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        return MainKey(n, configuration);
    case SOURCE_FX_SEND:
        // Mono FX sends are numbered first, then the stereo ones.
        if (n < configuration.mMonoFXSends)
            return Key(MONO_FX_SEND_CHANNEL, n);
        if (n - configuration.mMonoFXSends < configuration.mStereoFXSends)
            return Key(STEREO_FX_SEND_CHANNEL, n - configuration.mMonoFXSends);
        return sChannelStripKey();
    case SOURCE_MONO_WEDGE:
        return Key(MONO_WEDGE_CHANNEL, 0);
    case SOURCE_STEREO_IEM:
        return Key(STEREO_IEM_CHANNEL, 0);
    default:
        return sChannelStripKey();
    }
}

sChannelStripKey GetTargetStripKey(const sAudioTarget& target, const sMixerConfigurationSettings& configuration)
{
    const unsigned n = target.mTargetNumber;
    switch (target.mTargetType)
    {
    case INPUT_CHANNEL_SOURCE_TARGET:
    case INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET:
    case INPUT_INSERT_RETURN_A_TARGET:
    case INPUT_INSERT_RETURN_B_TARGET:
        return Key(INPUT_CHANNEL, n);
    case FX_RETURN_TARGET:
        return Key(FX_RETURN_CHANNEL, n / 2);
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_GROUP_EXTERNAL_INPUT_TARGET:
        return Key(MONO_GROUP_CHANNEL, n);
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(STEREO_GROUP_CHANNEL, n);
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MONO_AUX_EXTERNAL_INPUT_TARGET:
        return Key(MONO_AUX_CHANNEL, n);
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(STEREO_AUX_CHANNEL, n);
    case MONO_MATRIX_INSERT_RETURN_TARGET:
    case MONO_MATRIX_EXTERNAL_INPUT_TARGET:
        return Key(MONO_MATRIX_CHANNEL, n);
    case STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
        return Key(STEREO_MATRIX_CHANNEL, n);
    case MAIN_INSERT_RETURN_TARGET:
    case MAIN_EXTERNAL_INPUT_TARGET:
        return MainKey(n, configuration);
    default:
        return sChannelStripKey();
    }
}
} // namespace nAudioPointStripKeys
