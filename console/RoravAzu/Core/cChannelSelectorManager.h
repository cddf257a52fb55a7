#pragma once
// "Channel Selector Manager": owns up to eight channel selectors, hands one to each remote
// client that asks (a synchronised subscription to its parameter 4096, answered with the
// slot index, or 8 when none is free), frees the slot when the client's connection ends,
// and passes configuration, patch and expander changes on to every selector. Selectors 01
// and 02 exist from the start (the console's own screens use them by name); the others are
// built on the first request for their slot and live as long as the manager.
//
// It registers with its channel mapper (the rack's, or the editor's surface copy), which
// calls LinkInputMicPre / LinkExternalInput around every patch change.
//
// Thread rules: built and deleted on the main thread under the registry's poll lock (or on
// the message thread); slot requests, connection ends and every fan-out on the message
// thread. No lock of its own.
#include "cChannelSelector.h"
#include "cChannelSelectorLinkRequests.h"

#include <array>
#include <memory>

class cChannelSelectorManager : public cNetObject, public cChannelSelectorLinkRequests
{
public:
    static constexpr const char* OBJECT_NAME = "Channel Selector Manager";
    static constexpr UBYTE NUMBER_OF_SLOTS = 8;
    static constexpr UBYTE NO_SLOT = NUMBER_OF_SLOTS;
    static constexpr UBYTE NUMBER_OF_FIXED_SELECTORS = 2;

    cChannelSelectorManager(const char* prefix, const sChannelSelectorReferences& references,
                            const sMixerConfigurationSettings& mixes, const sIPStereoConfigurationData& inputs);
    ~cChannelSelectorManager() override;
    cChannelSelectorManager(const cChannelSelectorManager&) = delete;
    cChannelSelectorManager& operator=(const cChannelSelectorManager&) = delete;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;

    // cChannelSelectorLinkRequests: the socket links of every selector, removed or made.
    void LinkInputMicPre(UBYTE channel, bool remove) override;
    void LinkExternalInput(UBYTE mix, bool remove) override;

    void NewMixerConfigurationPart1(const sMixerConfigurationSettings& configuration);
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& configuration);
    void VorlixDeviceStatusChanging(eVorlixLocation location);
    void VorlixDeviceStatusChanged(eVorlixLocation location);

    // Null for an empty or unknown slot.
    cChannelSelector* GetSelector(UBYTE slot) const;
    UWORD GetSlotConnection(UBYTE slot) const;
    static std::string SelectorName(UBYTE slot);

private:
    struct sSlot
    {
        std::unique_ptr<cChannelSelector> mSelector;
        UWORD mConnectionId = INVALID_CONNECTION_ID;
    };
    void CreateSelector(UBYTE slot, const sMixerConfigurationSettings& mixes, const sIPStereoConfigurationData& inputs);
    UBYTE RequestSlot(UWORD connectionId);

    std::string mPrefix;
    sChannelSelectorReferences mReferences;
    std::array<sSlot, NUMBER_OF_SLOTS> mSlots;
};
