#pragma once
// The 56 mix channels of the rack engine and the 56 rows' send source selects, laid out for
// the mix configuration; each position's select is made next to its channel, and rows
// without a mix that takes input sends get placeholder selects after them. Their blocks
// begin at a mark of the memory image taken when the set is built; on a new configuration
// every channel is deleted, the image's next free address goes back to the mark and the
// channels are made again, so each position finds its own blocks. Positions from the first
// one whose kind, number or half changed start from their defaults.
//
// The set names its blocks in the processing-object catalog while they exist, and drops
// the links still waiting for them when they go.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "MixChannelLayout.h"

#include <array>
#include <memory>
#include <set>
#include <string>

class cChannelMapper;
class cFPGADelayUnit;
class cFPGAMixProc;
class cInputMixerDriver;
class cMixChannel;
class cSendSourceSelectDriver;
class cNameColourManagerSet;
class cNonVolatileStorageManager;
struct sMixSceneSafeRecallFilter;
struct sMixerConfigurationSettings;

class cMixChannelSet
{
public:
    static constexpr UBYTE NUMBER_OF_MIX_CHANNELS = nMixChannelLayout::NUMBER_OF_POSITIONS;

    // Any pointer may be null: no names and colours, no processor writes, no delay line, no
    // key routing.
    cMixChannelSet(cNonVolatileStorageManager& store, cNameColourManagerSet* names, cFPGAMixProc* frontEnd,
                   cFPGADelayUnit* delayUnit, cChannelMapper* mapper, cInputMixerDriver* inputMixer,
                   const sMixerConfigurationSettings& configuration);
    ~cMixChannelSet();
    cMixChannelSet(const cMixChannelSet&) = delete;
    cMixChannelSet& operator=(const cMixChannelSet&) = delete;

    void NewMixerConfiguration(const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now);
    // The first position whose layout differs between two configurations; 56 when none.
    static UBYTE FirstChangedPosition(const sMixerConfigurationSettings& old, const sMixerConfigurationSettings& now);

    // Null beyond the 56 positions.
    cMixChannel* GetMixChannel(UBYTE mix) const;
    cSendSourceSelectDriver* GetSendSourceSelect(UBYTE row) const;
    UBYTE* GetMark() const { return mMark; }
    void NewInputStereoConfiguration();
    void RecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter& filter);
    void AssignInsert(UBYTE mix, bool assigned, bool digital);

private:
    void Create(const sMixerConfigurationSettings& configuration, UBYTE firstResetIndex);
    void Destroy();

    cNonVolatileStorageManager& mStore;
    cNameColourManagerSet* mNames;
    cFPGAMixProc* mFrontEnd;
    cFPGADelayUnit* mDelayUnit;
    cChannelMapper* mMapper;
    cInputMixerDriver* mInputMixer;
    UBYTE* mMark;
    std::array<std::unique_ptr<cMixChannel>, NUMBER_OF_MIX_CHANNELS> mChannels;
    std::array<std::unique_ptr<cSendSourceSelectDriver>, NUMBER_OF_MIX_CHANNELS> mSelects;
    std::set<std::string> mCatalogPrefixes;
};
