#pragma once
// "Surface Soft Controls": the functions of the surface's 24 user keys. Each key has a
// switch setting (what a press does) and an LED setting (what its LED shows); for each of
// the 48 settings the manager keeps one live soft control made by the surface factory. It
// routes key presses to the switch controls, turns the LED controls' requests into colour
// messages for the key LEDs, keeps the settings in the memory image (48 slots of 35 bytes
// between two sentinels) and exchanges them as a versioned status block for scenes and
// shows. Index 0-23: switch settings of keys 1-24; 24-47: their LED settings.
//
// Parameters: 4096+k key k's switch (in), 4120+k key k's LED colour (out), 4144+k key k's
// switch setting, 4168+k key k's LED setting (both ways, message form).
// Methods: 10 set status (forced), 11 get status, 14 set status (scene-safed keys kept),
// 15 update a stored status from the live settings, 18 track changes.
// Status block: version (2; 1 and 2 read alike), switch count word, LED count word, then
// the settings back to back. A block is read whole into copies before anything changes:
// an unknown function, a count the payload cannot hold or a record cut short refuses it.
//
// Received settings and statuses are queued and applied at most one of each kind per tick,
// never while the system builder is busy.
//
// Thread rules: message thread; built under the poll lock by its creator.
#include "cNetObject.h"
#include "cSoftLEDCallback.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class cNonVolatileStorageManager;
class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftSetting;
class cSurfaceManualUpdateScope;
class cSurfaceSoftControlFactory;
class cSurfaceSoftSettingFactory;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

class cSurfaceSoftControlManager : public cNetObject, public cSoftLEDCallback
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Soft Controls";
    static constexpr const char* HELPERS_NAME = "Surface Soft Control Assignement Helper";
    static constexpr const char* CONTROL_NAME_PREFIX = "Surface";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 96;
    static constexpr UBYTE SOFT_CONTROL_MANAGER_VERSION_1 = 1;
    static constexpr UBYTE SOFT_CONTROL_MANAGER_VERSION_2 = 2;
    static constexpr UBYTE CURRENT_VERSION = 2;
    static constexpr UWORD TOTAL_SOFT_CONTROL_COUNT = 48;
    static constexpr UWORD NUMBER_OF_KEYS = 24;
    static constexpr UWORD SENTINEL_BEGINNING = 0x4692;
    static constexpr UWORD SENTINEL_END = 0x7388;
    static constexpr UWORD STATUS_HEADER_LENGTH = 5;
    static constexpr UWORD P_SWITCH = PARAMETER_BASE;
    static constexpr UWORD P_LED = PARAMETER_BASE + 24;
    static constexpr UWORD P_SWITCH_SETTING = PARAMETER_BASE + 48;
    static constexpr UWORD P_LED_SETTING = PARAMETER_BASE + 72;
    static constexpr UWORD M_SET_STATUS = 10;
    static constexpr UWORD M_GET_STATUS = 11;
    static constexpr UWORD M_SET_STATUS_SAFED = 14;
    static constexpr UWORD M_UPDATE_STORE = 15;
    static constexpr UWORD M_TRACK_CHANGES = 18;

    // `prefix`: the surface name prefix (empty in the surface engine); `sceneManager` may be
    // null (the editor's own instance).
    cSurfaceSoftControlManager(const char* prefix, cNonVolatileStorageManager& storage,
                               cSurfaceManualUpdateScope* sceneManager, UBYTE numberOfSoftKeys);
    ~cSurfaceSoftControlManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetLEDState(UWORD led, eRGBLEDColours colour) override;

    void CreateOutboundAssignments();
    void CreateInboundAssignments();
    void MixerConfigurationChanged(bool deferred);
    void InputConfigurationChanged();
    // A new user role: every control is made again (the PAFL combinations recall through
    // the role's scene parameter).
    void RoleChanged(UBYTE roleId);
    void RefreshSoftControl(UWORD index);
    void UpdateControlToSetting(UWORD index) { RefreshSoftControl(index); }
    // Written by the surface engine from the recall filters' soft-key flags.
    void SetSceneSafe(UWORD key, bool safe);

    bool GetDirty() const;
    void ResetDirtyFlags();
    bool IsTrackingChanges() const { return mTrackingChanges; }
    bool IsKeyDirty(UWORD key) const { return key < NUMBER_OF_KEYS && mDirty[key]; }

    const cSoftSetting* GetSetting(UWORD index) const;
    cSoftControl* GetControl(UWORD index) const;
    cSoftControlAssignmentHelpers* GetHelpers() const { return mHelpers.get(); }
    // This object's name, its helpers' and its controls' (to drop their pending links when
    // they go).
    std::unordered_set<std::string> GetObjectNames() const;
    size_t GetPendingCount() const { return mPendingStatuses.size() + mPendingSwitch.size() + mPendingLED.size(); }

    static UWORD GetTypeIndex(UWORD index) { return index < NUMBER_OF_KEYS ? index : UWORD(index - NUMBER_OF_KEYS); }
    static bool IsLEDType(UWORD index) { return index >= NUMBER_OF_KEYS; }

    // The status block of the given settings.
    static void PackStatus(const std::vector<cSoftSetting*>& settings, cVQNetMessage& message);

private:
    using tSettings = std::vector<cSoftSetting*>;

    void LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage);
    void WriteSlot(UWORD index);
    void MakeControl(UWORD index);
    void DestroyControl(UWORD index);
    void GetStatus(const tSettings& settings, const cVQNetMessage& request);
    void SetStatus(tSettings& settings, const cVQNetMessage& message, bool force);
    bool UpdateSoftSettingIfDifferent(tSettings& settings, const cSoftSetting& setting, UWORD index);
    void InformOtherObjectsOfNewSoftSetting(UWORD index);
    void UpdateCurrentStore(const cVQNetMessage& request);
    bool GetSceneSafeRecallFilter(UWORD key) const;
    // A setting message of a key: read and checked at receipt; null (logged) when cut short.
    cSoftSetting* ReadSettingMessage(const cVQNetMessage& message) const;
    void ApplyPendingSetting(std::deque<std::pair<UWORD, cVQNetMessage>>& queue, UWORD indexBase);
    void ReplaceConfigurationDependentControls(bool mixer);

    tSettings mSettings;
    std::vector<cSoftControl*> mControls;
    UWORD* mStartSentinel;
    UBYTE* mImage;
    UWORD* mEndSentinel;
    UBYTE mNumberOfSoftKeys;
    std::deque<std::pair<cVQNetMessage, bool>> mPendingStatuses;
    std::deque<std::pair<UWORD, cVQNetMessage>> mPendingSwitch;
    std::deque<std::pair<UWORD, cVQNetMessage>> mPendingLED;
    bool mSceneSafe[NUMBER_OF_KEYS];
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<cSurfaceSoftControlFactory> mControlFactory;
    std::unique_ptr<cSurfaceSoftSettingFactory> mSettingFactory;
    bool mMixerConfigurationDeferred;
    bool mInputConfigurationChanged;
    bool mMixerConfigurationChanged;
    cSurfaceManualUpdateScope* mSceneManager;
    bool mDirty[NUMBER_OF_KEYS];
    bool mTrackingChanges;
    bool mUpdatingStore;
    // Serves the memory-image blocks when the image has no room at all.
    std::vector<UBYTE> mFallback;
};
