#pragma once
// One fader bank of the surface ("Channel Left Bank Switcher", "Channel Right Bank
// Switcher"): a row of physical strips showing one of six layers of channel strips. It
// keeps, in the memory image, which strip sits in each slot (layer x strips + strip) and
// on which layer a strip is frozen; it knows the current layer, a spill layout shown in
// place of the stored one, the GEQ page on the faders and the FX sends and returns in use,
// and tells each physical control of each strip which controller it drives. It owns the
// bank's fader, rotaries and switches objects and the strips' display listeners. The
// strip layout travels as a status block (version 1, the strip count, then the type and
// number of every slot).
//
// Parameters: 4097 stored layout (in and out), 4099 layer, 4100 GEQ page (out), 4101
// passed on, 4105 + i FX return i in use, 4121 + i FX send i in use (in), 4137 + s strip s
// frozen, 4149 + s toggles the pre state of strip s, 4161 the visible layout, 4162
// spilling, 4163 the spill layout, 4164 + l layer l peaking (out, every tick), 4170 the
// selected channel.
//
// Thread rules: a net object; message thread only (its tick too). Built under the poll
// lock, which is when its memory-image block is taken.
#include "ChannelStripTypes.h"
#include "SurfaceTypes.h"
#include "cBankSwitcherSpillInterface.h"
#include "cDummyStripControllers.h"
#include "cNetObject.h"

#include <memory>
#include <vector>

class cBankFader;
class cBankRotaries;
class cBankSwitcherManager;
class cBankSwitches;
class cChannelStripControl;
class cNonVolatileStorageManager;
class cPEQBandControl;
class cStripDisplay;
class cStripListenerChannel;
class cSurfaceChannels;
class cSurfacePermissionSource;

class cBankSwitcher : public cNetObject, public cBankSwitcherSpillInterface
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 75;
    static constexpr UWORD P_STRIP_SETTINGS = PARAMETER_BASE + 1;
    static constexpr UWORD P_LAYER = PARAMETER_BASE + 3;
    static constexpr UWORD P_GEQ_PAGE = PARAMETER_BASE + 4;
    static constexpr UWORD P_PASS_ON = PARAMETER_BASE + 5;
    static constexpr UWORD P_FX_RETURN_IN_USE_FIRST = PARAMETER_BASE + 9;
    static constexpr UWORD P_FX_SEND_IN_USE_FIRST = PARAMETER_BASE + 25;
    static constexpr UWORD P_FREEZE_FIRST = PARAMETER_BASE + 41;
    static constexpr UWORD P_TOGGLE_PRE_FIRST = PARAMETER_BASE + 53;
    static constexpr UWORD P_VISIBLE_SETTINGS = PARAMETER_BASE + 65;
    static constexpr UWORD P_SPILLING = PARAMETER_BASE + 66;
    static constexpr UWORD P_SPILL_SETTINGS = PARAMETER_BASE + 67;
    static constexpr UWORD P_LAYER_PEAK_FIRST = PARAMETER_BASE + 68;
    static constexpr UWORD P_SELECTED_CHANNEL = PARAMETER_BASE + 74;
    static constexpr UBYTE NUMBER_OF_FX = 16;
    static constexpr UBYTE NOT_FROZEN = 255;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD START_SENTINEL = 49380;
    static constexpr UWORD END_SENTINEL = 47711;
    static constexpr UBYTE MASTER_STRIPS = 4;
    // The strip that shows the GEQ channel while GEQ bands are on the faders.
    static constexpr UBYTE GEQ_CHANNEL_STRIP = 11;

    struct sSetup
    {
        const char* mName = "";
        cBankSwitcherManager* mManager = nullptr;
        eBank mBank = BANK_LEFT;
        cStripDisplay* const* mDisplays = nullptr;
        UBYTE mStrips = 12;
        UBYTE mFirstStrip = 0;
        UBYTE mLayers = 6;
        cSurfaceChannels* mChannels = nullptr;
        bool mMasterStripsMode = false;
        cSurfacePermissionSource* mPermissions = nullptr;
    };

    cBankSwitcher(const sSetup& setup, cNonVolatileStorageManager& storage);
    ~cBankSwitcher() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // cBankSwitcherSpillInterface
    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sChannelStripKey> GetStripConfigs() const override;
    void RemoveSpillConfig() override { UseSpillConfig({}); }
    void UseSpillConfig(const std::vector<sChannelStripKey>& keys) override;
    void SetCurrentLayer(UBYTE layer) override;

    void InitialEnquiryComplete();
    void CreateAssignments();
    // Twelve "PEQ Band Control %d" numbered from the bank's first strip, on its channel selector.
    void CreatePEQBandControls();
    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfLayers() const { return mLayers; }
    UBYTE GetCurrentLayer() const { return IsSpilling() ? mSpillLayer : mCurrentLayer; }
    void SetCurrentLayer(UBYTE layer, bool spill);
    bool IsSpilling() const { return !mSpillConfig.empty(); }
    void ReloadStrips();
    void ResetChannelStripSettings();
    void InitialiseChannelStripSettings();
    cChannelStripControl* GetChannelStripControl(UBYTE strip) const;
    cChannelStripControl* GetEmptyStrip() const;
    cChannelStripControl* GetSelectedStrip() const { return mSelectedStrip; }
    sChannelStripKey GetStoredKey(UBYTE layer, UBYTE strip) const;
    void UpdateControllers();
    void SelectChannel(cChannelStripControl* strip);
    void ActiveRotaryChange(UBYTE rotary);
    void HideSendsOnFadersChanged(bool hide);
    void SetFreezeStrip(UBYTE strip, bool freeze);
    void UnfreezeStrip(UBYTE strip);
    void ResetFreezeInLayers();
    UBYTE GetFreezeLayer(UBYTE strip) const;
    void SetMasterStripsMode(bool on);
    bool IsMasterModeStrip(UBYTE strip) const;
    void OnFXShortReturn(UBYTE fx, bool inUse);
    void OnFXShortSend(UBYTE fx, bool inUse);
    void FlipFaderGEQ(UBYTE page);
    void CancelFaderGEQ() { FlipFaderGEQ(0); }
    bool IsGEQActive() const { return mGEQPage != 0; }
    UBYTE GetGEQPage() const { return mGEQPage; }
    void SpillDCA(const sChannelStripKey& key, UBYTE bus, UBYTE strip);
    void TogglePrePost(UBYTE strip);
    void ResetButtonPressed(bool held);
    void LinkPAFLToSel(bool on);
    void LinkInputPAFLToMix(bool on);
    void LinkMixPAFLToMix(bool on);
    void StartConfigChange();
    void FinishConfigChange();
    void SetSceneSafe(bool safe) { mSceneSafe = safe; }
    bool GetMasterStripsMode() const { return mMasterStripsMode; }

    cBankFader* GetFader() const { return mFader.get(); }
    cBankRotaries* GetRotaries() const { return mRotaries.get(); }
    cBankSwitches* GetSwitches() const { return mSwitches.get(); }
    cDummyRotaryController* GetDummyRotaryController() { return &mDummyRotary; }
    cDummySwitchesController* GetDummySwitchesController() { return &mDummySwitches; }
    cDummyFaderController* GetDummyFaderController() { return &mDummyFader; }

private:
    struct sSlot
    {
        SLONG mType;
        UBYTE mNumber;
        UBYTE mFiller[3];
    };

    void AllocateImage(cNonVolatileStorageManager& storage);
    bool AreSentinelsCorrect() const;
    void SetSlot(size_t slot, const sChannelStripKey& key);
    sChannelStripKey SlotKey(size_t slot) const;
    cChannelStripControl* LayerStrip(UBYTE layer, UBYTE strip) const;
    cChannelStripControl* StripForKey(const sChannelStripKey& key) const;
    bool IsHiddenFX(const cChannelStripControl* strip) const;
    cStripListenerRotaryInterface* RotaryController(UBYTE strip) const;
    cStripListenerSwitchesInterface* SwitchesController(UBYTE strip) const;
    cStripListenerFaderInterface* FaderController(UBYTE strip) const;
    bool SendsHidden() const;
    void LayerChanged(UBYTE layer);
    void RefuseLayer(UBYTE layer);
    void SetStatus(const cVQNetMessage& message, bool force);
    void PackStatus(cVQNetMessage& message) const;
    void PackSettings(cVQNetMessage& message) const;
    void PackVisibleSettings(cVQNetMessage& message) const;
    void PackSpillSettings(cVQNetMessage& message) const;
    void StripSettingsChanged();
    void InformVisibleSettings();
    void InformBool(UWORD parameter, bool value);
    void InformByte(UWORD parameter, UBYTE value);
    void Inform(cVQNetMessage& message);
    void SelectChannelMessage(const cVQNetMessage& message);

    cBankSwitcherManager* mManager;
    eBank mBank;
    UBYTE mStrips;
    UBYTE mFirstStrip;
    UBYTE mLayers;
    cSurfaceChannels* mChannels;
    cDummyRotaryController mDummyRotary;
    cDummySwitchesController mDummySwitches;
    cDummyFaderController mDummyFader;
    // The rotaries' controllers while the encoder function is the PEQ controls.
    std::vector<std::unique_ptr<cPEQBandControl>> mPEQBandControls;
    UWORD* mStartSentinel;
    sSlot* mSlots;
    UBYTE* mFreezeLayers;
    UWORD* mEndSentinel;
    std::vector<UBYTE> mFallbackImage;
    std::vector<cChannelStripControl*> mLayerStrips;
    UBYTE mCurrentLayer;
    std::vector<sChannelStripKey> mSpillConfig;
    UBYTE mSpillLayer;
    UBYTE mGEQPage;
    bool mConfigChange;
    cChannelStripControl* mSelectedStrip;
    bool mFXReturnInUse[NUMBER_OF_FX];
    bool mFXSendInUse[NUMBER_OF_FX];
    bool mSelectFollowsPAFL;
    bool mMixFollowsInputPAFL;
    bool mMixFollowsMixPAFL;
    bool mMasterStripsMode;
    bool mSceneSafe;
    bool mTracking;
    bool mChanged;
    std::vector<std::unique_ptr<cStripListenerChannel>> mChannelListeners;
    std::unique_ptr<cBankRotaries> mRotaries;
    std::unique_ptr<cBankSwitches> mSwitches;
    std::unique_ptr<cBankFader> mFader;
    cVQNetMessage mInform;
};
