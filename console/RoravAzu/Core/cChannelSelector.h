#pragma once
// "Control Surface Channel Selector %02d": lets a surface, a touch-screen processing form
// or a controller work on one channel at a time through one fixed set of parameters. It
// keeps a copy of every processing value of every input (96), FX return (16) and mix (56),
// each a channel parameter (4247 to 21206) linked once to the processing object or socket
// that owns it, and serves those of the selected channel as the selected-channel
// parameters (4096 to 4246). A write to a selected-channel parameter goes to the selected
// channel's channel parameter and so to its processing object; a change of a selected
// channel's value is passed on to the selected-channel parameter. The numbering is
// ChannelSelectorParameterMap's.
//
// Links are queued with the system builder: with the empty prefix (the rack engine in this
// process) an end that is no intermediate is linked only when the processing-object catalog
// lists it; with a prefix every end is the console's. Pending links go with the selector.
//
// Thread rules: built and deleted by its manager (on the message thread, or under the
// registry's poll lock); every message and every configuration, patch and expander call
// on the message thread. No lock of its own.
#include "ChannelSelectorParameterMap.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cNetObject.h"

#include <string>
#include <unordered_set>
#include <vector>

class cChannelMapperBase;
class cPreAmpOptionManager;

// What a manager hands every selector it builds; none of it is owned.
struct sChannelSelectorReferences
{
    cChannelMapperBase* mMapper = nullptr;
    cPreAmpOptionManager* mPreAmpOptions = nullptr;
    const cExpanderInputCards* mExpansionPortCards = nullptr;
    const cExpanderInputCards* mPortBCards[2] = {nullptr, nullptr};
    const cPortBCardIDs* mPortBCardIDs = nullptr;
};

class cChannelSelector : public cNetObject
{
public:
    static constexpr const char* NAME_FORMAT = "Control Surface Channel Selector %02d";
    static constexpr const char* NAME_PREFIX = "Control Surface Channel Selector";
    static constexpr UBYTE REMOVE = 255;
    static constexpr UBYTE NUMBER_OF_PAFL_SYSTEMS = 2;

    // `prefix`: put in front of every object name linked to (at most 16 characters).
    cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixes,
                     const sIPStereoConfigurationData& inputs, const sChannelSelectorReferences& references);
    ~cChannelSelector() override;
    cChannelSelector(const cChannelSelector&) = delete;
    cChannelSelector& operator=(const cChannelSelector&) = delete;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Configuration, patch and expander changes: the socket and attenuator links follow.
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& configuration);
    void NewMixerConfigurationPart1(const sMixerConfigurationSettings& configuration);
    void NewMixerConfigurationPart2();
    void LinkInputMicPre(UBYTE channel, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);
    void VorlixDeviceStatusChanging(eVorlixLocation location);
    void VorlixDeviceStatusChanged(eVorlixLocation location);
    // `kind`: AUDIO_CHANNEL_INPUT or AUDIO_CHANNEL_MIX; `remove` 0 adds, non-zero removes.
    void CreateRoravAzuPreAmpAssignments(UBYTE kind, UBYTE channel, bool stereo, bool odd, UBYTE remove);

    UBYTE GetSelectedChannel() const { return mSelectedChannel; }
    UBYTE GetSelectedKind() const { return mSelectedKind; }
    bool IsSelectedStereo() const { return mSelectedStereo; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool IsPreampRefreshPending() const { return mPreampRefresh; }
    const sIPStereoConfigurationData& GetInputConfiguration() const { return mInputConfiguration; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // The stored value of a channel parameter (words and bytes as they are; a range as
    // low << 16 | high; a key as type << 8 | number); 0 for numbers outside the stores.
    ULONG GetStoredValue(UWORD channelParameter) const;
    SLONG GetGraphCoefficient(UBYTE mix, UBYTE band, UBYTE coefficient) const;
    // Link commands this selector queued, and those it left out because an end is not
    // built in this process.
    ULONG GetLinksQueued() const { return mLinksQueued; }
    ULONG GetLinksSkipped() const { return mLinksSkipped; }
    // Channel parameter values received from the linked objects (their sync answers first).
    ULONG GetUpdatesReceived() const { return mUpdatesReceived; }

private:
    enum eLinkMode
    {
        LINK_SYNC_BOTH,
        LINK_SYNC_FROM,
        LINK_BOTH_NO_SYNC,
    };

    // Stores.
    void InitialiseStores();
    ULONG& Value(UWORD channelParameter);
    ULONG Value(UWORD channelParameter) const;
    SLONG* Graph(UBYTE mix, UBYTE band);
    const SLONG* Graph(UBYTE mix, UBYTE band) const;
    bool IsSelected(UBYTE kind, UBYTE channel) const;

    // Links (cChannelSelectorLinks.cpp).
    void CreateRoravAzuAssignments();
    void CreateInputAssignments(UBYTE remove);
    void CreateInputProcessingAssignments(UBYTE channel);
    void CreateRoravAzuParametricEQAssignments(UBYTE channel, UBYTE kind);
    void CreateMixAssignments();
    void CreateMixProcessingAssignments(UBYTE mix);
    void CreateExternalInputAssignments(UBYTE remove);
    void CreateInputAttenuatorAssignments(UBYTE channel, UBYTE remove);
    void CreateVorlixAssignments(eVorlixLocation location, UBYTE remove);
    void CreateDCALevelsAndMutesAssignments(UBYTE remove);
    void LinkAnalogueMicPre(const std::string& socket, UBYTE kind, UBYTE channel, bool stereo, bool odd, UBYTE remove);
    void LinkDigitalAttenuator(const std::string& socket, UBYTE kind, UBYTE channel, UBYTE remove);
    void LinkDigitalInput(const std::string& object, UWORD objectParameter, UWORD channelParameter, UBYTE remove);
    void LinkIOPortDigitalInput(UBYTE slot, UWORD number, UBYTE remove, UWORD block, UBYTE channel);
    // One processing link of channel `channel` of `kind`: object parameter -> the control's
    // channel parameter.
    void LinkProcessing(const std::string& object, UWORD objectParameter, UWORD control, UBYTE kind, UBYTE channel,
                        eLinkMode mode, bool intermediate);
    void QueueLink(const std::string& source, UWORD sourceParameter, const std::string& destination,
                   UWORD destinationParameter, UBYTE sync, bool bidirect, UBYTE remove,
                   const std::vector<std::string>& engineEnds);
    std::string Prefixed(const std::string& name) const { return mPrefix + name; }
    std::string MixAttenuatorName(UBYTE mix) const;
    bool IsInputPairStereo(UBYTE channel) const;

    // Messages (cChannelSelectorMessages.cpp).
    bool HasFormLength(const cVQNetMessage& message, UWORD length);
    void ControlWritten(cVQNetMessage& message);
    void ChannelParameterUpdated(cVQNetMessage& message);
    void QV7300ChannelSelectSwitchPressed(cVQNetMessage& message);
    void UpdateQV7300ControlSurfaceControls(UBYTE channel, UBYTE kind);
    void InformGroup(const UWORD* controls, size_t count, UBYTE kind, UBYTE channel);
    void InformQV7300ControlSurfacePreAmpControls(UBYTE kind, UBYTE channel);
    void InformQV7300ControlSurfacePEQControls(UBYTE kind, UBYTE channel);
    void InformQV7300ControlSurfaceGEQGraph(UBYTE mix);
    void InformQV7300ControlSurfaceGEQGraphBand(UBYTE mix, UBYTE band);
    void InformQV7300ControlSurfaceGEQRedraw();
    // Fills `message` with the control's value for the channel in the control's form.
    void BuildControlValue(cVQNetMessage& message, const nChannelSelectorMap::sControl& control, UBYTE kind,
                           UBYTE channel) const;
    void BuildQV7300ControlSurfaceGEQGraphDataMessage(cVQNetMessage& message, UBYTE mix, UBYTE band) const;
    void InformControl(UWORD control, UBYTE kind, UBYTE channel);
    void InformChannelParameter(UWORD channelParameter, ULONG value, nChannelSelectorMap::eForm form);
    ULONG ReadValue(const cVQNetMessage& message, nChannelSelectorMap::eForm form) const;
    void WriteValue(cVQNetMessage& message, ULONG value, nChannelSelectorMap::eForm form) const;
    void SurfaceControlChanged(cVQNetMessage& message, const nChannelSelectorMap::sControl& control);
    void QV7300PEQControlChanged(cVQNetMessage& message, const nChannelSelectorMap::sControl& control);
    void QV7300PreampControlChanged(cVQNetMessage& message, const nChannelSelectorMap::sControl& control);
    void UpdatePreampMembersByAudioSource(const nChannelSelectorMap::sControl& control, ULONG value);
    void PAFLNumberChanged(cVQNetMessage& message);
    void SurfacePAFLClear();
    void RoravAzuGEQGraphDataReceived(cVQNetMessage& message, UBYTE mix);

    std::string mPrefix;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputConfiguration;
    sChannelSelectorReferences mReferences;

    UBYTE mSelectedChannel;
    UBYTE mSelectedKind;
    bool mSelectedStereo;
    UBYTE mLastSelect[nChannelSelectorMap::SELECT_LENGTH];
    UBYTE mPAFLNumber;
    bool mPreampRefresh;

    std::vector<ULONG> mValues;
    std::vector<SLONG> mGraphs;
    cVQNetMessage mOut;
    ULONG mLinksQueued;
    ULONG mLinksSkipped;
    ULONG mUpdatesReceived;
    // The compensation links are the only ones that do not name the selector.
    std::unordered_set<std::string> mCompensationAttenuators;
};
