#include "MixerConfigurationSettings.h"

#include "DebugTrace.h"
#include "VQConvert.h"

#include <QIODevice>

#include <cstring>

namespace
{
struct sMainMixModeCounts
{
    UBYTE mChannels; // buses the main block reserves
    UBYTE mActive;   // of them, the main strips
};
const sMainMixModeCounts MAIN_MIX_MODE_COUNTS[nMixerConfig::NUMBER_OF_MAIN_MIX_MODES] = {
    {0, 0}, {2, 2}, {4, 3}, {4, 3}, {4, 3}, {6, 6}, {4, 3},
};

bool IsKnownMode(UBYTE mode) { return mode < nMixerConfig::NUMBER_OF_MAIN_MIX_MODES; }

// Silent: the public count functions log an unknown mode; the block walk runs on every
// lookup and must not flood the log.
UBYTE MainChannelsOf(UBYTE mode) { return IsKnownMode(mode) ? MAIN_MIX_MODE_COUNTS[mode].mChannels : 0; }

const char* TypeName(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL: return "Mono Group";
    case STEREO_GROUP_CHANNEL: return "Stereo Group";
    case MONO_AUX_CHANNEL: return "Mono Aux";
    case STEREO_AUX_CHANNEL: return "Stereo Aux";
    case MONO_FX_SEND_CHANNEL: return "Mono FX";
    case STEREO_FX_SEND_CHANNEL: return "Stereo FX";
    case MAIN_CHANNEL: return "Main";
    case MONO_MATRIX_CHANNEL: return "Mono Matrix";
    case STEREO_MATRIX_CHANNEL: return "Stereo Matrix";
    default: return nullptr;
    }
}
} // namespace

sMixerConfigurationSettings::sMixerConfigurationSettings()
    : mMonoGroups(0), mStereoGroups(0), mMonoFXSends(0), mStereoFXSends(0), mMonoAuxes(0), mStereoAuxes(0),
      mMonoMatrices(0), mStereoMatrices(0), mStereoPAFLs(0), mMainMixMode(nMixerConfig::NONE), mMainStereo(false),
      mStripNumberCache{}
{
    UpdateCache();
}

sMixerConfigurationSettings DefaultMixerConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mMonoGroups = 10;
    settings.mMonoAuxes = 10;
    settings.mStereoPAFLs = 1;
    settings.mMainMixMode = nMixerConfig::LR;
    settings.mMainStereo = true;
    settings.UpdateCache();
    return settings;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(nMixerConfig::eMainMixMode mode)
{
    if (!IsKnownMode(static_cast<UBYTE>(mode)))
    {
        DEBUG_ERR("Unknown Main Mix Mode %d", static_cast<int>(mode));
        return 0;
    }
    return MAIN_MIX_MODE_COUNTS[mode].mChannels;
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const
{
    // Checked before it becomes the enum: a byte beyond the enum's values may not be one.
    if (!IsKnownMode(mMainMixMode))
    {
        DEBUG_ERR("Unknown Main Mix Mode %d", static_cast<int>(mMainMixMode));
        return 0;
    }
    return MAIN_MIX_MODE_COUNTS[mMainMixMode].mChannels;
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    if (!IsKnownMode(mMainMixMode))
    {
        DEBUG_ERR("Unknown Main Mix Mode");
        return 0;
    }
    return MAIN_MIX_MODE_COUNTS[mMainMixMode].mActive;
}

bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= GetNumberOfActiveMainMixChannels())
        return false;
    return !(mMainStereo && (number == 1 || number == 5));
}

void sMixerConfigurationSettings::GetBlocks(sBlock blocks[NUMBER_OF_BLOCKS]) const
{
    const sBlock layout[NUMBER_OF_BLOCKS] = {
        {MONO_GROUP_CHANNEL, 0, mMonoGroups, false},
        {STEREO_GROUP_CHANNEL, 0, static_cast<UWORD>(2 * mStereoGroups), true},
        {MONO_FX_SEND_CHANNEL, 0, mMonoFXSends, false},
        {MONO_AUX_CHANNEL, 0, mMonoAuxes, false},
        {STEREO_FX_SEND_CHANNEL, 0, static_cast<UWORD>(2 * mStereoFXSends), true},
        {STEREO_AUX_CHANNEL, 0, static_cast<UWORD>(2 * mStereoAuxes), true},
        {MAIN_CHANNEL, 0, MainChannelsOf(mMainMixMode), false},
        {STEREO_PAFL_CHANNEL, 0, static_cast<UWORD>(2 * mStereoPAFLs), true},
        {MONO_MATRIX_CHANNEL, 0, mMonoMatrices, false},
        {STEREO_MATRIX_CHANNEL, 0, static_cast<UWORD>(2 * mStereoMatrices), true},
    };
    UWORD start = 0;
    for (int i = 0; i < NUMBER_OF_BLOCKS; ++i)
    {
        blocks[i] = layout[i];
        blocks[i].mStart = start;
        start = static_cast<UWORD>(start + layout[i].mSize);
    }
}

bool sMixerConfigurationSettings::FindBlock(UBYTE mix, sBlock& block, UWORD& offset) const
{
    sBlock blocks[NUMBER_OF_BLOCKS];
    GetBlocks(blocks);
    for (const sBlock& candidate : blocks)
    {
        if (mix >= candidate.mStart && mix < candidate.mStart + candidate.mSize)
        {
            block = candidate;
            offset = static_cast<UWORD>(mix - candidate.mStart);
            return true;
        }
    }
    return false;
}

bool sMixerConfigurationSettings::GetBlockStart(eChannelStripType type, UWORD& start, bool& stereo) const
{
    sBlock blocks[NUMBER_OF_BLOCKS];
    GetBlocks(blocks);
    for (const sBlock& block : blocks)
    {
        if (block.mType == type)
        {
            start = block.mStart;
            stereo = block.mStereo;
            return true;
        }
    }
    return false;
}

bool sMixerConfigurationSettings::IsMainPositionStereo(UWORD position) const
{
    return mMainStereo && (position <= 1 || position == 4 || position == 5);
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const
{
    sBlock block;
    UWORD offset = 0;
    return FindBlock(mix, block, offset) ? block.mType : UNUSED_CHANNEL;
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    const eChannelStripType type = GetChannelStripTypeIncPAFLFromMixNumber(mix);
    return type == STEREO_PAFL_CHANNEL ? UNUSED_CHANNEL : type;
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const
{
    sBlock block;
    UWORD offset = 0;
    if (!FindBlock(mix, block, offset))
        return 0;
    if (block.mType == MAIN_CHANNEL)
    {
        // The right legs of the stereo mains fold into the left legs' strips.
        if (mMainStereo && (offset == 1 || offset == 5))
            return static_cast<UBYTE>(offset - 1);
        return static_cast<UBYTE>(offset);
    }
    return static_cast<UBYTE>(block.mStereo ? offset / 2 : offset);
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumberInternal(UBYTE mix) const
{
    if (GetChannelStripTypeIncPAFLFromMixNumber(mix) == STEREO_PAFL_CHANNEL)
        return 0;
    return GetChannelStripTypeNumberIncPAFLFromMixNumber(mix);
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    const UBYTE number = mix < NUMBER_OF_MIX_NUMBERS ? mStripNumberCache[mix] : 0;
    return sChannelStripKey(GetChannelStripTypeFromMixNumber(mix), number);
}

void sMixerConfigurationSettings::UpdateCache()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIX_NUMBERS; ++mix)
        mStripNumberCache[mix] = GetChannelStripTypeNumberFromMixNumberInternal(mix);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    UBYTE limit = 0;
    switch (type)
    {
    case MONO_GROUP_CHANNEL: limit = mMonoGroups; break;
    case STEREO_GROUP_CHANNEL: limit = mStereoGroups; break;
    case MONO_FX_SEND_CHANNEL: limit = mMonoFXSends; break;
    case STEREO_FX_SEND_CHANNEL: limit = mStereoFXSends; break;
    case MONO_AUX_CHANNEL: limit = mMonoAuxes; break;
    case STEREO_AUX_CHANNEL: limit = mStereoAuxes; break;
    case MONO_MATRIX_CHANNEL: limit = mMonoMatrices; break;
    case STEREO_MATRIX_CHANNEL: limit = mStereoMatrices; break;
    case MAIN_CHANNEL: limit = MainChannelsOf(mMainMixMode); break;
    case STEREO_PAFL_CHANNEL: limit = mStereoPAFLs; break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return NO_MIX;
    case MONO_PAFL_CHANNEL: DEBUG_ERR("MONO_PAFL_CHANNEL - doesn't currently exist"); return NO_MIX;
    default: DEBUG_ERR("Not Valid Function for this type of channel"); return NO_MIX;
    }
    if (number >= limit)
        return NO_MIX;
    UWORD start = 0;
    bool stereo = false;
    GetBlockStart(type, start, stereo);
    return static_cast<UBYTE>(start + (stereo ? 2 * number : number));
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(const sChannelStripKey& key) const
{
    return GetNumberOfMixChannel(key.mChannelStripType, key.mChannelStripTypeNumber);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    const bool exists = type == MAIN_CHANNEL ? number < MainChannelsOf(mMainMixMode) : DoesMixChannelExist(type, number);
    if (!exists)
    {
        DEBUG_ERR("Asking for the Bus for a channel that doesn't exist. ChannelStripType: %d ChannelStripTypeNumber: %d",
                  static_cast<int>(type), number);
        return 0;
    }
    return GetNumberOfMixChannel(type, number);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(const sChannelStripKey& key) const
{
    return GetBusNumberForMix(key.mChannelStripType, key.mChannelStripTypeNumber);
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL: return number < mMonoGroups;
    case STEREO_GROUP_CHANNEL: return number < mStereoGroups;
    case MONO_FX_SEND_CHANNEL: return number < mMonoFXSends;
    case STEREO_FX_SEND_CHANNEL: return number < mStereoFXSends;
    case MONO_AUX_CHANNEL: return number < mMonoAuxes;
    case STEREO_AUX_CHANNEL: return number < mStereoAuxes;
    case MONO_MATRIX_CHANNEL: return number < mMonoMatrices;
    case STEREO_MATRIX_CHANNEL: return number < mStereoMatrices;
    case MAIN_CHANNEL: return number < GetNumberOfActiveMainMixChannels();
    case UNUSED_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return false;
    default: DEBUG_ERR("Checking Mix exists for unhandled type %d", static_cast<int>(type)); return false;
    }
}

bool sMixerConfigurationSettings::DoesMixChannelExist(const sChannelStripKey& key) const
{
    return DoesMixChannelExist(key.mChannelStripType, key.mChannelStripTypeNumber);
}

UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL: return mMonoGroups;
    case STEREO_GROUP_CHANNEL: return mStereoGroups;
    case MONO_FX_SEND_CHANNEL: return mMonoFXSends;
    case STEREO_FX_SEND_CHANNEL: return mStereoFXSends;
    case MONO_AUX_CHANNEL: return mMonoAuxes;
    case STEREO_AUX_CHANNEL: return mStereoAuxes;
    case MONO_MATRIX_CHANNEL: return mMonoMatrices;
    case STEREO_MATRIX_CHANNEL: return mStereoMatrices;
    case MAIN_CHANNEL: return GetNumberOfActiveMainMixChannels();
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL: return NO_COUNT;
    default: DEBUG_ERR("Not Valid Function for this type of channel: %d", static_cast<int>(type)); return NO_COUNT;
    }
}

UWORD sMixerConfigurationSettings::GetNumberOfMixes() const
{
    // Summed in 16 bits: wrapping at 256 would let a huge configuration pass IsValid.
    return static_cast<UWORD>(mMonoGroups + mMonoFXSends + mMonoAuxes + mMonoMatrices + MainChannelsOf(mMainMixMode)
                              + 2 * (mStereoGroups + mStereoFXSends + mStereoAuxes + mStereoMatrices + mStereoPAFLs));
}

UBYTE sMixerConfigurationSettings::GetFXNumberFromChannelStripKey(const sChannelStripKey& key) const
{
    if (key.mChannelStripType == MONO_FX_SEND_CHANNEL)
        return key.mChannelStripTypeNumber;
    if (key.mChannelStripType == STEREO_FX_SEND_CHANNEL)
        return static_cast<UBYTE>(key.mChannelStripTypeNumber + mMonoFXSends);
    DEBUG_ERR("Asking for FX Number for a channel that isn't FX Send");
    return 0;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromFXNumber(UBYTE fx) const
{
    if (fx < mMonoFXSends)
        return sChannelStripKey(MONO_FX_SEND_CHANNEL, fx);
    if (fx < mMonoFXSends + mStereoFXSends)
        return sChannelStripKey(STEREO_FX_SEND_CHANNEL, static_cast<UBYTE>(fx - mMonoFXSends));
    return sChannelStripKey();
}

const char* sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    const char* name = TypeName(GetChannelStripTypeFromMixNumber(mix));
    if (!name)
        DEBUG_ERR("MixChannel = %d Not found!", mix);
    return name;
}

const char* sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    sBlock block;
    UWORD offset = 0;
    if (!FindBlock(mix, block, offset) || block.mType == STEREO_PAFL_CHANNEL)
        return nullptr;
    if (block.mType == MAIN_CHANNEL)
    {
        if (!IsMainPositionStereo(offset))
            return "";
        return (offset == 0 || offset == 4) ? "Left" : "Right";
    }
    if (!block.mStereo)
        return "";
    // By the leg's place in its block, so the two legs differ even in a layout IsValid
    // refuses; in a valid layout this is the parity of the mix number.
    return offset % 2 == 0 ? "Left" : "Right";
}

bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    sBlock block;
    UWORD offset = 0;
    if (!FindBlock(mix, block, offset) || block.mType == STEREO_PAFL_CHANNEL)
        return false;
    return block.mType == MAIN_CHANNEL ? IsMainPositionStereo(offset) : block.mStereo;
}

bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    sBlock block;
    UWORD offset = 0;
    if (!FindBlock(mix, block, offset) || block.mType == STEREO_PAFL_CHANNEL)
        return false;
    if (block.mType == MAIN_CHANNEL)
        return mMainStereo && (offset == 0 || offset == 4);
    return block.mStereo && offset % 2 == 0;
}

bool sMixerConfigurationSettings::IsValid() const
{
    if (mMonoFXSends + mStereoFXSends > MAX_NUMBER_OF_FX_SENDS || GetNumberOfMixes() > MAX_NUMBER_OF_MIXES)
        return false;
    // The mix mixer owns two stereo PAFL buses; more would index past its arrays.
    if (mStereoPAFLs > MAX_NUMBER_OF_STEREO_PAFLS || !IsKnownMode(mMainMixMode))
        return false;
    // Stereo pairs rely on the left leg being even (the mixing matrix pairs buses 2k and
    // 2k+1); odd mono counts in front of a stereo block would break that.
    sBlock blocks[NUMBER_OF_BLOCKS];
    GetBlocks(blocks);
    for (const sBlock& block : blocks)
    {
        const bool stereo = block.mType == MAIN_CHANNEL ? mMainStereo : block.mStereo;
        if (stereo && block.mSize > 0 && block.mStart % 2 != 0)
            return false;
    }
    return true;
}

bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings& other) const
{
    return mMonoGroups == other.mMonoGroups && mStereoGroups == other.mStereoGroups
           && mMonoFXSends == other.mMonoFXSends && mStereoFXSends == other.mStereoFXSends
           && mMonoAuxes == other.mMonoAuxes && mStereoAuxes == other.mStereoAuxes
           && mMonoMatrices == other.mMonoMatrices && mStereoMatrices == other.mStereoMatrices
           && mStereoPAFLs == other.mStereoPAFLs && mMainMixMode == other.mMainMixMode
           && mMainStereo == other.mMainStereo;
}

UWORD sMixerConfigurationSettings::PackVQNetMessage(cVQNetMessage& message, UWORD offset) const
{
    const UBYTE bytes[MESSAGE_LENGTH] = {mMonoGroups,  mStereoGroups,  mMonoFXSends, mStereoFXSends,
                                         mMonoAuxes,   mStereoAuxes,   mMonoMatrices, mStereoMatrices,
                                         mMainMixMode, BoolToUBYTE(mMainStereo), mStereoPAFLs};
    for (UWORD i = 0; i < MESSAGE_LENGTH; ++i)
        message.SetDataBufferUBYTE(bytes[i], offset + i);
    return static_cast<UWORD>(offset + MESSAGE_LENGTH);
}

UWORD sMixerConfigurationSettings::UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset)
{
    if (message.GetLength() < offset + MESSAGE_LENGTH)
    {
        DEBUG_ERR("Mixer configuration message too short: Length %d, Offset %d", message.GetLength(), offset);
        return static_cast<UWORD>(offset + MESSAGE_LENGTH);
    }
    mMonoGroups = message.GetDataBufferUBYTE(offset + 0);
    mStereoGroups = message.GetDataBufferUBYTE(offset + 1);
    mMonoFXSends = message.GetDataBufferUBYTE(offset + 2);
    mStereoFXSends = message.GetDataBufferUBYTE(offset + 3);
    mMonoAuxes = message.GetDataBufferUBYTE(offset + 4);
    mStereoAuxes = message.GetDataBufferUBYTE(offset + 5);
    mMonoMatrices = message.GetDataBufferUBYTE(offset + 6);
    mStereoMatrices = message.GetDataBufferUBYTE(offset + 7);
    mMainMixMode = message.GetDataBufferUBYTE(offset + 8);
    mMainStereo = UBYTEToBool(message.GetDataBufferUBYTE(offset + 9));
    mStereoPAFLs = message.GetDataBufferUBYTE(offset + 10);
    UpdateCache();
    return static_cast<UWORD>(offset + MESSAGE_LENGTH);
}

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    const char version = static_cast<char>(sMixerConfigurationSettings::STREAM_VERSION);
    device.write(&version, 1);
    const UBYTE body[12] = {settings.mMonoGroups,    settings.mStereoGroups, settings.mMonoFXSends,
                            settings.mStereoFXSends, settings.mMonoAuxes,    settings.mStereoAuxes,
                            BoolToUBYTE(settings.mMainStereo), settings.mMainMixMode, settings.mStereoMatrices,
                            settings.mMonoMatrices,  settings.mStereoPAFLs,  sMixerConfigurationSettings::STREAM_SENTINEL};
    device.write(reinterpret_cast<const char*>(body), sizeof(body));
    return device;
}

QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings)
{
    char version = 0;
    if (device.read(&version, 1) != 1)
    {
        DEBUG_ERR("Mixer Configuration Settings stream ended before its version");
    }
    else if (static_cast<UBYTE>(version) != sMixerConfigurationSettings::STREAM_VERSION)
    {
        DEBUG_ERR("Invalid Mixer Configuration Settings Version: %d", static_cast<UBYTE>(version));
    }
    else
    {
        UBYTE body[12] = {};
        const qint64 got = device.read(reinterpret_cast<char*>(body), sizeof(body));
        if (got != static_cast<qint64>(sizeof(body)))
        {
            // Half a record would mix two configurations; keep the old one whole.
            DEBUG_ERR("Mixer Configuration Settings stream too short: %d of 12 bytes", static_cast<int>(got));
        }
        else
        {
            settings.mMonoGroups = body[0];
            settings.mStereoGroups = body[1];
            settings.mMonoFXSends = body[2];
            settings.mStereoFXSends = body[3];
            settings.mMonoAuxes = body[4];
            settings.mStereoAuxes = body[5];
            settings.mMainStereo = UBYTEToBool(body[6]);
            settings.mMainMixMode = body[7];
            settings.mStereoMatrices = body[8];
            settings.mMonoMatrices = body[9];
            settings.mStereoPAFLs = body[10];
            if (body[11] != sMixerConfigurationSettings::STREAM_SENTINEL)
                DEBUG_ERR("Unexpected Mixer Configuration Data sentinel: %d", body[11]);
        }
    }
    settings.UpdateCache();
    return device;
}
