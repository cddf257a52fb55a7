#pragma once
// The surface's owner of the fader banks ("Bank Switcher Manager"): it creates the channel
// set, the two bank switchers, the surface's copy of the follow-pan settings and, once the
// rack has answered, the channel colours. It keeps the surface-wide bank settings in the
// memory image (PAFL-follows links, the six rotary functions and the active one, linked
// layers, no sends on faders, the PAFL number, spill settings, master strips, single
// select, parameter on display, fader touch), publishes each as a parameter and
// exchanges them all as one status block of 43 bytes (version 1). It is the authority
// for the selected mix, the strip whose graphic EQ is on the faders and the linking of
// the two banks' layers, and it answers the strips' questions (cStripBankInterface).
//
// Parameters (4096 + n): 4096 spare flag (read only), 4097-4099 select follows PAFL, mix
// follows input PAFL, mix follows mix PAFL, 4100 GEQ page and strip, 4101 selected mix
// (type, number, bus), 4102 unfreeze all, 4103 RTA peak band, 4105 active rotary,
// 4106-4111 rotary definitions, 4112 layers linked (left, right), 4113 no sends on
// faders, 4114 PAFL number (4116 its output), 4115 home key, 4117-4121 and 4123 spill
// settings, 4122 spill channel (out), 4124 master strips, 4125 single select, 4126
// parameter on display, 4127 fader touch, 4128 pan-inhibited notice (out).
//
// Thread rules: a net object; message thread only. Built under the poll lock, which is
// when its memory-image block is taken. CancelFlipFaderGEQ takes the poll lock itself.
#include "MixerConfigurationSettings.h"
#include "SurfaceTypes.h"
#include "cNetObject.h"
#include "cStripBankInterface.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class cBankSwitcher;
class cChannelMapperBase;
class cChannelStripControl;
class cSurfaceSceneSafesOrRecallFilter;
class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;
class cPortBSocketType;
class cRoravAzuDiscoveryObjectBase;
class cStripDisplay;
class cSurfaceChannelColours;
class cSurfaceChannels;
class cSurfaceFollowPanSettings;
class cSurfaceHardwareDiscoveryBase;
class cSurfacePermissionSource;

class cBankSwitcherManager : public cNetObject, public cStripBankInterface
{
public:
    static constexpr const char* OBJECT_NAME = "Bank Switcher Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 33;
    static constexpr UWORD P_SPARE = PARAMETER_BASE;
    static constexpr UWORD P_SELECT_FOLLOWS_PAFL = PARAMETER_BASE + 1;
    static constexpr UWORD P_MIX_FOLLOWS_INPUT_PAFL = PARAMETER_BASE + 2;
    static constexpr UWORD P_MIX_FOLLOWS_MIX_PAFL = PARAMETER_BASE + 3;
    static constexpr UWORD P_GEQ_FLIP = PARAMETER_BASE + 4;
    static constexpr UWORD P_SELECTED_MIX = PARAMETER_BASE + 5;
    static constexpr UWORD P_UNFREEZE = PARAMETER_BASE + 6;
    static constexpr UWORD P_RTA_PEAK_BAND = PARAMETER_BASE + 7;
    static constexpr UWORD P_ACTIVE_ROTARY = PARAMETER_BASE + 9;
    static constexpr UWORD P_ROTARY_DEFINITION_FIRST = PARAMETER_BASE + 10;
    static constexpr UWORD P_LAYERS_LINKED = PARAMETER_BASE + 16;
    static constexpr UWORD P_NO_SENDS_ON_FADERS = PARAMETER_BASE + 17;
    static constexpr UWORD P_PAFL_NUMBER = PARAMETER_BASE + 18;
    static constexpr UWORD P_HOME_KEY = PARAMETER_BASE + 19;
    static constexpr UWORD P_PAFL_NUMBER_OUT = PARAMETER_BASE + 20;
    static constexpr UWORD P_SPILL_ACTIVE = PARAMETER_BASE + 21;
    static constexpr UWORD P_SPILL_ORDER = PARAMETER_BASE + 22;
    static constexpr UWORD P_SPILL_LAYOUT = PARAMETER_BASE + 23;
    static constexpr UWORD P_SPILL_BANK_LEFT = PARAMETER_BASE + 24;
    static constexpr UWORD P_SPILL_BANK_RIGHT = PARAMETER_BASE + 25;
    static constexpr UWORD P_SPILL_CHANNEL = PARAMETER_BASE + 26;
    static constexpr UWORD P_SPILL_DIRECTION = PARAMETER_BASE + 27;
    static constexpr UWORD P_MASTER_STRIPS = PARAMETER_BASE + 28;
    static constexpr UWORD P_SINGLE_SELECT = PARAMETER_BASE + 29;
    static constexpr UWORD P_PARAMETER_ON_DISPLAY = PARAMETER_BASE + 30;
    static constexpr UWORD P_FADER_TOUCH = PARAMETER_BASE + 31;
    static constexpr UWORD P_PAN_INHIBITED = PARAMETER_BASE + 32;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 43;
    static constexpr UWORD START_SENTINEL = 50624;
    static constexpr UWORD END_SENTINEL = 49194;
    static constexpr UBYTE NUMBER_OF_ROTARY_DEFINITIONS = 6;
    static constexpr UBYTE NUMBER_OF_BANKS = 2;
    static constexpr UBYTE NUMBER_OF_LAYERS = 6;
    static constexpr UBYTE LAST_GEQ_PAGE = 2;

    struct sSetup
    {
        const cRoravAzuDiscoveryObjectBase* mRack = nullptr;
        // One display per physical strip of the surface, or null for none.
        cStripDisplay* const* mDisplays = nullptr;
        const cPortBSocketType* const* mPortBSocketTypes = nullptr;
        const cSurfaceHardwareDiscoveryBase* mHardware = nullptr;
        const char* mPrefix = "";
        cSurfacePermissionSource* mPermissions = nullptr;
        // The surface engine's fader boards, whose touch the fader-touch setting enables;
        // none online, where no surface engine runs.
        std::vector<cMotorFaderUSBDriver*> mMotorFaders;
    };

    // Rotary definition as the memory image keeps it (16 bytes).
    struct sRotaryDefinition
    {
        SLONG mMode;
        SLONG mSendType;
        UBYTE mSendNumber;
        UBYTE mFiller[3];
        SLONG mFourth;
    };

    // Pointers to the fields of the memory-image block, each its own allocation.
    struct sImage
    {
        UWORD* mStartSentinel = nullptr;
        UBYTE* mSelectFollowsPAFL = nullptr;
        UBYTE* mMixFollowsInputPAFL = nullptr;
        UBYTE* mMixFollowsMixPAFL = nullptr;
        UBYTE* mSpare = nullptr;
        UBYTE* mRTAPeakBand = nullptr;
        sRotaryDefinition* mRotaryDefinitions = nullptr;
        UBYTE* mActiveRotary = nullptr;
        UBYTE* mLayersLinked = nullptr;
        UBYTE* mNoSendsOnFaders = nullptr;
        UBYTE* mPAFLNumber = nullptr;
        UBYTE* mGEQStrip = nullptr;
        SLONG* mGEQBank = nullptr;
        UBYTE* mSpillActive = nullptr;
        SLONG* mSpillOrder = nullptr;
        SLONG* mSpillLayout = nullptr;
        UBYTE* mSpillBanks = nullptr;
        UBYTE* mSpillDirection = nullptr;
        UBYTE* mMasterStrips = nullptr;
        UBYTE* mSingleSelect = nullptr;
        UBYTE* mParameterOnDisplay = nullptr;
        UBYTE* mFaderTouch = nullptr;
        UWORD* mEndSentinel = nullptr;
    };

    cBankSwitcherManager(const sSetup& setup, cNonVolatileStorageManager& storage);
    ~cBankSwitcherManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // cStripBankInterface
    nRotaryMode::eRotaryMode GetRotaryMode(UBYTE rotary) const override;
    sChannelStripKey GetRotarySendChannel(UBYTE rotary) const override;
    eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const override;
    bool IsMixNumberFollowPanOn(UBYTE mix) const override;
    void SendPanInhibitedNotificationMessage() override;
    void SelectMixChannel(const sChannelStripKey& key, UBYTE bus) override;
    void SelectDefaultMixChannel() override;
    void InformDCAAssign(UBYTE) override {}

    void InitialEnquiryComplete(const cChannelMapperBase* mapper);
    void CreateAssignments();
    void NewMixerConfiguration(bool showRecalling);
    void NewInputConfiguration();
    void ShowRecalling();
    void AssignDefaultMixChannel();
    void SpillDCA(const sChannelStripKey& key, UBYTE bus, eBank bank, UBYTE layer, UBYTE strip);
    void SelectGEQChannel(cChannelStripControl* strip);
    void FlipFaderGEQ(UBYTE page, const sChannelStripKey& key);
    void CancelFlipFaderGEQ();
    void UpdateLinkedLayers();
    void BankLayerChanged(eBank bank);
    void BankSwitcherLayerChanged(eBank bank) { BankLayerChanged(bank); }
    bool LayerLinked(UBYTE bank, bool spill) const;
    void LinkPAFLToSel(bool on);
    void LinkInputPAFLToMix(bool on);
    void LinkMixPAFLToMix(bool on);
    void HideSendsOnFadersChanged(bool hide);
    bool SendsOnFadersHidden() const;
    void HomeKeyPressed();
    void ResetFreezeInLayers();
    void ReloadAllStrips();
    void SelectChannel(cChannelStripControl* strip);
    void UpdateChannelColours();
    void VisibleChannelStripSettingsUpdated(eBank) {}
    void SetMasterStripsMode(bool on);
    void SetFaderTouchEnable(bool enabled);
    // Before a recall: the banks' layouts are kept when their scene-safe flags are set.
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);

    const cRoravAzuDiscoveryObjectBase* GetRack() const { return mRack; }
    cSurfaceChannels* GetSurfaceChannels() const { return mChannels.get(); }
    cSurfaceChannelColours* GetChannelColours() const { return mChannelColours.get(); }
    cBankSwitcher* GetBankSwitcher(eBank bank) const;
    cChannelStripControl* GetGEQChannel() const { return mGEQChannel; }
    UBYTE GetActiveRotary() const { return *mImage.mActiveRotary; }
    const sRotaryDefinition& GetRotaryDefinition(UBYTE index) const { return mImage.mRotaryDefinitions[index]; }
    bool IsSingleSelectMode() const { return *mImage.mSingleSelect != 0; }
    bool GetMasterStripsMode() const { return *mImage.mMasterStrips != 0; }
    UBYTE GetPAFLNumber() const { return *mImage.mPAFLNumber; }
    const sChannelStripKey& GetSelectedMixChannel() const { return mSelectedMix; }
    UBYTE GetSelectedMixBus() const { return mSelectedBus; }
    const sChannelStripKey& GetDefaultMixChannel() const { return mDefaultMix; }
    // The names of the manager's own objects (not the strips), for links to drop.
    std::unordered_set<std::string> GetObjectNames() const;
    // The status block as get status (11) answers it.
    void PackStatus(cVQNetMessage& message) const;

private:

    void AllocateImage(cNonVolatileStorageManager& storage);
    void LoadDefaults();
    bool SetStatus(const cVQNetMessage& message);
    bool SetRotaryDefinition(UBYTE index, const UBYTE bytes[4], bool onlyMeaningful);
    void PushPAFLFollows();
    void ActiveRotaryChange(UBYTE rotary);
    void InformByte(UWORD parameter, UBYTE value);
    void InformBytes(UWORD parameter, const UBYTE* bytes, UWORD length);
    void InformSelectedMix();
    void PackParameter(UWORD parameter, cVQNetMessage& message) const;
    bool HandleSetting(cVQNetMessage& message);
    bool IsValidMixSelection(const sChannelStripKey& key, UBYTE bus) const;
    void PAFLNumberChanged(UBYTE number);

    const cRoravAzuDiscoveryObjectBase* mRack;
    cSurfacePermissionSource* mPermissions;
    std::vector<cMotorFaderUSBDriver*> mMotorFaders;
    sImage mImage;
    std::vector<UBYTE> mFallbackImage;
    std::unique_ptr<cSurfaceChannels> mChannels;
    std::unique_ptr<cBankSwitcher> mBanks[NUMBER_OF_BANKS];
    std::unique_ptr<cSurfaceFollowPanSettings> mFollowPan;
    std::unique_ptr<cSurfaceChannelColours> mChannelColours;
    sChannelStripKey mSelectedMix;
    UBYTE mSelectedBus;
    sChannelStripKey mDefaultMix;
    UBYTE mDefaultBus;
    cChannelStripControl* mGEQChannel;
    UBYTE mGEQStripByte;
    cVQNetMessage mInform;
};
