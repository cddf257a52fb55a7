#pragma once
// The layout of the console's mix buses, and the one place where mix numbers are defined.
// Mix numbers 0..55 are handed out in a fixed block order (mono groups, stereo groups,
// mono FX sends, mono auxes, stereo FX sends, stereo auxes, mains, stereo PAFL, mono
// matrices, stereo matrices); a stereo mix takes two numbers, left leg first. Bus number
// and mix number are the same.
//
// A plain 67-byte value record (11 data bytes and a 56-byte strip-number cache), stored as
// it is in memory images. Whoever changes a data byte calls UpdateCache before using a
// mix-number function; the readers rebuild the cache themselves. Equality ignores the
// cache.
//
// Thread rules: a value type with no shared state; each copy belongs to one thread.
#include "ChannelStripTypes.h"
#include "MainMixMode.h"
#include "cVQNetMessage.h"

#include <type_traits>

class QIODevice;

struct sMixerConfigurationSettings
{
    static const UBYTE NUMBER_OF_MIX_NUMBERS = 56;
    // What the engine's arrays hold: IsValid refuses anything beyond.
    static const UWORD MAX_NUMBER_OF_MIXES = 42;
    static const UBYTE MAX_NUMBER_OF_FX_SENDS = 12;
    static const UBYTE MAX_NUMBER_OF_STEREO_PAFLS = 2;
    static const UWORD MESSAGE_LENGTH = 11;
    static const UBYTE STREAM_VERSION = 1;
    static const UBYTE STREAM_SENTINEL = 23;
    static const UBYTE NO_MIX = 255;
    static const UBYTE NO_COUNT = 255;

    sMixerConfigurationSettings();

    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(nMixerConfig::eMainMixMode mode);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;

    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    eChannelStripType GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumberInternal(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;

    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfMixChannel(const sChannelStripKey& key) const;
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    UBYTE GetBusNumberForMix(const sChannelStripKey& key) const;
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(const sChannelStripKey& key) const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;
    UWORD GetNumberOfMixes() const;

    UBYTE GetFXNumberFromChannelStripKey(const sChannelStripKey& key) const;
    sChannelStripKey GetChannelStripKeyFromFXNumber(UBYTE fx) const;

    // Null for a PAFL or unassigned mix.
    const char* GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    const char* GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;

    // True when the engine can hold this layout: at most 12 FX sends, at most 42 mixes, at
    // most two stereo PAFL buses, a known main mix mode, and every stereo block starting
    // on an even mix number (so each left leg is even).
    bool IsValid() const;

    bool operator==(const sMixerConfigurationSettings& other) const;
    bool operator!=(const sMixerConfigurationSettings& other) const { return !(*this == other); }

    void UpdateCache();

    static UWORD GetVQNetMessageLength() { return MESSAGE_LENGTH; }
    UWORD PackVQNetMessage(cVQNetMessage& message, UWORD offset) const;
    // A message too short to hold the form at offset is logged and leaves the record as it
    // was.
    UWORD UnpackVQNetMessage(const cVQNetMessage& message, UWORD offset);

    UBYTE mMonoGroups;
    UBYTE mStereoGroups;
    UBYTE mMonoFXSends;
    UBYTE mStereoFXSends;
    UBYTE mMonoAuxes;
    UBYTE mStereoAuxes;
    UBYTE mMonoMatrices;
    UBYTE mStereoMatrices;
    UBYTE mStereoPAFLs;
    UBYTE mMainMixMode; // nMixerConfig::eMainMixMode
    bool mMainStereo;
    UBYTE mStripNumberCache[NUMBER_OF_MIX_NUMBERS];

private:
    struct sBlock
    {
        eChannelStripType mType; // STEREO_PAFL_CHANNEL for the PAFL block
        UWORD mStart;
        UWORD mSize;
        bool mStereo;
    };
    static const int NUMBER_OF_BLOCKS = 10;
    void GetBlocks(sBlock blocks[NUMBER_OF_BLOCKS]) const;
    // The block holding the mix and the mix's offset in it; false beyond the last block.
    bool FindBlock(UBYTE mix, sBlock& block, UWORD& offset) const;
    // The first mix number of the type's block, or false for a type without a block.
    bool GetBlockStart(eChannelStripType type, UWORD& start, bool& stereo) const;
    bool IsMainPositionStereo(UWORD position) const;
};

static_assert(sizeof(sMixerConfigurationSettings) == 67, "the record is stored byte for byte in memory images");
static_assert(std::is_trivially_copyable<sMixerConfigurationSettings>::value, "kept in memory images");

// The layout of a fresh console: 10 mono groups, 10 mono auxes, one stereo PAFL bus and a
// stereo LR main.
sMixerConfigurationSettings DefaultMixerConfiguration();

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings);
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings);
