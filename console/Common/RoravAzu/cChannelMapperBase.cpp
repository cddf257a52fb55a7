#include "cChannelMapperBase.h"

#include "DebugTrace.h"


namespace
{
const sAudioSource MUTED_SOURCE(SOURCE_MUTED_CHANNEL, 0);
} // namespace

// The configuration copies start empty (no buses, all inputs mono) until the derived class
// gives the current ones.
cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool ticks)
    : cNetObject(name, numberOfParameters, ticks, false)
{
}

UBYTE cChannelMapperBase::MixKindEntries(eMixKind kind)
{
    switch (kind)
    {
    case MK_STEREO_GROUP:
    case MK_STEREO_AUX:
    case MK_STEREO_MATRIX:
        return NUMBER_OF_STEREO_MIXES;
    case MK_MAIN:
        return NUMBER_OF_MAINS;
    default:
        return NUMBER_OF_MONO_MIXES;
    }
}

void cChannelMapperBase::SetMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    mMixerConfiguration.UpdateCache();
}

sAudioSource cChannelMapperBase::Entry(const sAudioSource* table, unsigned index) const
{
    if (!table)
    {
        DEBUG_ERR("%s - patch table not set up", GetName());
        return MUTED_SOURCE;
    }
    return table[index];
}

sAudioSource cChannelMapperBase::GetInputChannelSource(UBYTE channel) const
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        DEBUG_ERR("ChannelNumber out-of-range");
        return MUTED_SOURCE;
    }
    return Entry(mTables.mInputSources, channel);
}

sAudioSource cChannelMapperBase::MixInsertReturn(eMixKind kind, UBYTE number, UBYTE bound, const char* what) const
{
    if (number >= bound)
    {
        DEBUG_ERR("%s ChannelNumber out-of-range: %d", what, number);
        return MUTED_SOURCE;
    }
    return Entry(mTables.mMixInsertReturns[kind], number);
}

sAudioSource cChannelMapperBase::GetChannelInsertASource(const sChannelStripKey& key) const
{
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL:
        if (number >= NUMBER_OF_INPUT_CHANNELS)
        {
            DEBUG_ERR("Input ChannelNumber out-of-range: %d", number);
            return MUTED_SOURCE;
        }
        return Entry(mTables.mInsertAReturns, number);
    case MONO_GROUP_CHANNEL:
        return MixInsertReturn(MK_MONO_GROUP, number, NUMBER_OF_MONO_MIXES, "Mono Group");
    case STEREO_GROUP_CHANNEL:
        return MixInsertReturn(MK_STEREO_GROUP, number, NUMBER_OF_STEREO_MIXES, "Stereo Group");
    case MONO_AUX_CHANNEL:
        return MixInsertReturn(MK_MONO_AUX, number, NUMBER_OF_MONO_MIXES, "Mono Aux");
    case STEREO_AUX_CHANNEL:
        return MixInsertReturn(MK_STEREO_AUX, number, NUMBER_OF_STEREO_MIXES, "Stereo Aux");
    case MAIN_CHANNEL:
        return MixInsertReturn(MK_MAIN, number, NUMBER_OF_MAINS, "Main");
    case MONO_MATRIX_CHANNEL:
        return MixInsertReturn(MK_MONO_MATRIX, number, NUMBER_OF_MONO_MIXES, "Mono Matrix");
    case STEREO_MATRIX_CHANNEL:
        return MixInsertReturn(MK_STEREO_MATRIX, number, NUMBER_OF_STEREO_MIXES, "Stereo Matrix");
    default:
        DEBUG_ERR("Channel type %d: %d cannot have an audio source", static_cast<int>(key.mChannelStripType), number);
        return MUTED_SOURCE;
    }
}

sAudioSource cChannelMapperBase::GetChannelInsertBSource(const sChannelStripKey& key) const
{
    const UBYTE number = key.mChannelStripTypeNumber;
    if (key.mChannelStripType != INPUT_CHANNEL)
    {
        DEBUG_ERR("Channel type %d: %d cannot have an audio source", static_cast<int>(key.mChannelStripType), number);
        return MUTED_SOURCE;
    }
    if (number >= NUMBER_OF_INPUT_CHANNELS)
    {
        DEBUG_ERR("Input ChannelNumber out-of-range: %d", number);
        return MUTED_SOURCE;
    }
    return Entry(mTables.mInsertBReturns, number);
}

bool cChannelMapperBase::ValidateMixTypeAndNumber(const sAudioSource& source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const unsigned n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return n < c.mMonoGroups;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return n / 2 < c.mStereoGroups;
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return n < c.mMonoAuxes;
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return n / 2 < c.mStereoAuxes;
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        return n < c.GetNumberOfMainMixChannels();
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return n < c.mMonoMatrices;
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return n / 2 < c.mStereoMatrices;
    case SOURCE_PAFL:
    case SOURCE_PAFL_MIX:
        return n / 2 < c.mStereoPAFLs;
    case SOURCE_FX_SEND:
        return n < static_cast<unsigned>(c.mMonoFXSends) + c.mStereoFXSends;
    case SOURCE_MONO_WEDGE:
    case SOURCE_STEREO_WEDGE:
    case SOURCE_MONO_IEM:
    case SOURCE_STEREO_IEM:
        return false;
    default:
        DEBUG_ERR("Not Valid Function for this type of channel: %d - %d", static_cast<int>(source.mSourceType),
                  source.mSourceNumber);
        return false;
    }
}

UBYTE cChannelMapperBase::GetNumberOfMixChannel(const sAudioSource& source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    // Each block's first bus, in bus order.
    const unsigned stereoGroups = c.mMonoGroups;
    const unsigned monoFX = stereoGroups + 2u * c.mStereoGroups;
    const unsigned monoAuxes = monoFX + c.mMonoFXSends;
    const unsigned stereoFX = monoAuxes + c.mMonoAuxes;
    const unsigned stereoAuxes = stereoFX + 2u * c.mStereoFXSends;
    const unsigned mains = stereoAuxes + 2u * c.mStereoAuxes;
    const unsigned pafls = mains + c.GetNumberOfMainMixChannels();
    const unsigned monoMatrices = pafls + 2u * c.mStereoPAFLs;
    const unsigned stereoMatrices = monoMatrices + c.mMonoMatrices;
    const unsigned n = source.mSourceNumber;
    unsigned mix = 0;
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        mix = n;
        break;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        mix = stereoGroups + n;
        break;
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        mix = monoAuxes + n;
        break;
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        mix = stereoAuxes + n;
        break;
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        mix = mains + n;
        break;
    case SOURCE_PAFL:
    case SOURCE_PAFL_MIX:
        mix = pafls + n;
        break;
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        mix = monoMatrices + n;
        break;
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        mix = stereoMatrices + n;
        break;
    case SOURCE_FX_SEND:
        // Mono FX sends sit after the stereo groups, stereo FX sends (two legs each) after
        // the mono auxes.
        mix = n < c.mMonoFXSends ? monoFX + n : stereoFX + 2u * (n - c.mMonoFXSends);
        break;
    default:
        DEBUG_ERR("Not Valid Function for this type of channel");
        return 0;
    }
    return static_cast<UBYTE>(mix);
}

sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const unsigned buses = static_cast<unsigned>(c.mMonoGroups) + c.mMonoFXSends + c.mMonoAuxes + c.mMonoMatrices +
                           c.GetNumberOfMainMixChannels() +
                           2u * (c.mStereoGroups + c.mStereoFXSends + c.mStereoAuxes + c.mStereoPAFLs + c.mStereoMatrices);
    if (mix >= buses)
        return MUTED_SOURCE;
    const eChannelStripType type = c.GetChannelStripTypeFromMixNumber(mix);
    const UBYTE number = mix < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS ? c.mStripNumberCache[mix] : 0;
    eMixKind kind = MK_MONO_GROUP;
    switch (type)
    {
    case MONO_GROUP_CHANNEL: kind = MK_MONO_GROUP; break;
    case STEREO_GROUP_CHANNEL: kind = MK_STEREO_GROUP; break;
    case MONO_AUX_CHANNEL: kind = MK_MONO_AUX; break;
    case STEREO_AUX_CHANNEL: kind = MK_STEREO_AUX; break;
    case MONO_MATRIX_CHANNEL: kind = MK_MONO_MATRIX; break;
    case STEREO_MATRIX_CHANNEL: kind = MK_STEREO_MATRIX; break;
    case MAIN_CHANNEL:
        if (number >= NUMBER_OF_MAINS)
        {
            DEBUG_ERR("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                      static_cast<int>(type), number, mix);
            return MUTED_SOURCE;
        }
        kind = MK_MAIN;
        break;
    default:
        return MUTED_SOURCE;
    }
    // A layout the engine cannot hold could name a strip beyond its table.
    if (number >= MixKindEntries(kind))
    {
        DEBUG_ERR("%s - external input %d of strip type %d is beyond its table", GetName(), number,
                  static_cast<int>(type));
        return MUTED_SOURCE;
    }
    return Entry(mTables.mExternalInputs[kind], number);
}

bool cChannelMapperBase::VirtualInputActive(UBYTE channel) const
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        DEBUG_ERR("VirtualInputActive - channel %d out of range", channel);
        return false;
    }
    if (!mTables.mVirtualInputActive || !mTables.mVirtualSoundCheckMode || !mTables.mVirtualSources ||
        !mTables.mVirtualRangeStart || !mTables.mVirtualRangeEnd)
        return false;
    if (!mTables.mVirtualInputActive[channel] || *mTables.mVirtualSoundCheckMode != VirtualSoundCheckOn)
        return false;
    const sAudioSource& virtualSource = mTables.mVirtualSources[channel];
    const UBYTE low = static_cast<UBYTE>(virtualSource.mSourceNumber & 0xFF);
    return low >= *mTables.mVirtualRangeStart && low < *mTables.mVirtualRangeEnd &&
           virtualSource.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK_INPUT;
}

bool cChannelMapperBase::VirtualOutputActive(UBYTE output) const
{
    if (output >= NUMBER_OF_VIRTUAL_OUTPUTS)
    {
        DEBUG_ERR("VirtualOutputActive - output %d out of range", output);
        return false;
    }
    if (!mTables.mVirtualOutputFeeds || !mTables.mVirtualOutputActive || !mTables.mVirtualSoundCheckMode ||
        !mTables.mVirtualRangeStart || !mTables.mVirtualRangeEnd)
        return false;
    return mTables.mVirtualOutputFeeds[output].mSourceType != SOURCE_MUTED_CHANNEL &&
           mTables.mVirtualOutputActive[output] && output >= *mTables.mVirtualRangeStart &&
           output < *mTables.mVirtualRangeEnd && *mTables.mVirtualSoundCheckMode == VirtualSoundCheckRecord;
}

const sAudioSource& cChannelMapperBase::VirtualOutputSource(UBYTE output) const
{
    if (output >= NUMBER_OF_VIRTUAL_OUTPUTS || !mTables.mVirtualOutputFeeds || !mTables.mInputSources)
    {
        DEBUG_ERR("VirtualOutputSource - output %d out of range", output);
        return MUTED_SOURCE;
    }
    // The feed's number is an input channel; a stored number beyond the channels must not
    // index past the table.
    const UBYTE channel = static_cast<UBYTE>(mTables.mVirtualOutputFeeds[output].mSourceNumber & 0xFF);
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        DEBUG_ERR("VirtualOutputSource - output %d names input channel %d, out of range", output, channel);
        return MUTED_SOURCE;
    }
    return mTables.mInputSources[channel];
}

UBYTE cChannelMapperBase::GetVirtualSoundCheckPort() const
{
    return mTables.mVirtualSoundCheckPort ? *mTables.mVirtualSoundCheckPort : 0;
}

eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL: return SOURCE_MONO_GROUP_OUTPUT;
    case STEREO_GROUP_CHANNEL: return SOURCE_STEREO_GROUP_OUTPUT;
    case MONO_AUX_CHANNEL: return SOURCE_MONO_AUX_OUTPUT;
    case STEREO_AUX_CHANNEL: return SOURCE_STEREO_AUX_OUTPUT;
    case MAIN_CHANNEL: return SOURCE_MAIN_OUTPUT;
    case MONO_MATRIX_CHANNEL: return SOURCE_MONO_MATRIX_OUTPUT;
    case STEREO_MATRIX_CHANNEL: return SOURCE_STEREO_MATRIX_OUTPUT;
    case MONO_WEDGE_CHANNEL: return SOURCE_MONO_WEDGE;
    case STEREO_IEM_CHANNEL: return SOURCE_STEREO_IEM;
    default: return SOURCE_MUTED_CHANNEL;
    }
}
