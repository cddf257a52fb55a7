#pragma once
// The rack's follow-pan list ("Follow Pan Settings"): one entry per stereo aux, stereo FX
// send and stereo matrix of the mixer configuration, saying whether the inputs' sends to
// that mix follow their main pans, mirrored or not. It keeps the list in the memory image,
// refits it to every new mixer configuration, tells the registered mixers when it changes
// and publishes it as parameter 4096 (cFollowPanSettingsBase's message form).
//
// Entries naming a mix the current configuration does not have are dropped wherever the
// list is set, so no mixer is ever handed a mix number outside its arrays.
//
// Thread rules: a net object; built and deleted under the registry's poll lock by the
// audio core; every other call on the message thread.
#include "MixerConfigurationSettings.h"
#include "cFollowPanSettingsBase.h"
#include "cFollowPanSettingsSource.h"
#include "cNetObject.h"

#include <vector>

class cNonVolatileStorageManager;

class cFollowPanSettings : public cNetObject, public cFollowPanSettingsBase, public cFollowPanSettingsSource
{
public:
    static constexpr const char* OBJECT_NAME = "Follow Pan Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD SENTINEL_BEGINNING = 44026;
    static constexpr UWORD SENTINEL_END = 14286;
    static constexpr size_t NUMBER_OF_SLOTS = 28;

    // One slot of the image block, native byte order.
    struct sSlot
    {
        SLONG mType; // 0: empty
        UBYTE mNumber;
        UBYTE mPadding[3];
        UBYTE mFollow;
        UBYTE mInvert;
        UBYTE mReserved[2];
    };
    static_assert(sizeof(sSlot) == 12, "image layout");

    cFollowPanSettings(cNonVolatileStorageManager& store, const sMixerConfigurationSettings& configuration);
    ~cFollowPanSettings() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    const containerType& GetFollowPanSettings() const override { return mSettings; }
    void RegisterListener(cFollowPanSettingsListener* listener) override;
    void InformListeners();

    // After the identification holds the new configuration.
    void NewMixerConfiguration();
    void RepopulateUsingMixerConfig(const sMixerConfigurationSettings& configuration);
    void SyncToNV();
    void SyncFromNV();
    // Sends the list on 4096 to every subscriber but the message's sender.
    void InformOtherObjectsOfSettingsChange(bool unused, const cVQNetMessage& message);

private:
    void SetFromVQNetMessage(const cVQNetMessage& message);
    // Drops the entries that name no stereo mix of the configuration in force.
    void DropEntriesOutsideConfiguration();
    static void ClearSlot(sSlot& slot);

    containerType mSettings;
    std::vector<cFollowPanSettingsListener*> mListeners;
    sMixerConfigurationSettings mConfiguration;
    UWORD* mStartSentinel;
    sSlot* mSlots;
    UWORD* mEndSentinel;
};
