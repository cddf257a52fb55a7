#pragma once
// The root of the control surface's engine, created by the offline start right after the
// rack engine root. It owns every surface-side object that is not a channel strip (the
// memory image "Surface SRAM", the board managers and key/LED driver, the identification,
// talkback settings, scene safes, the MIDI strips' names and colours, the surface MIDI
// manager, home key, roles, port-B socket types, user identification, switch manager and
// soft keys) and the channel set; it links them to their twins in the rack and passes the
// rack's configuration changes, the user and the role on to them.
//
// Objects are created in a fixed order; objects of this program that do not exist yet
// keep their places (and their areas of the memory image, SurfaceImageLayout.h), and no
// link is queued to an object that nothing builds.
//
// A board whose manager fails stops the construction there (hardware error 5, 2 or 4):
// everything after that step is missing, and every later call tests what it uses.
//
// Thread rules: constructed and deleted on the main thread under the registry's poll
// lock; InitialEnquiryComplete, the configuration, user, role and port-B calls come from
// net objects on the message thread. No lock of its own.
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"
#include "cSceneHubSurface.h"
#include "cSurfaceEngineInterface.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class cBankSwitcherManager;
class cDisplayADriver;
class cLEDBrightnessUSBDriver;
class cRotaryUSBDriver;
class cQV7300ChannelMapperDiscovery;
class cHomeKeyManager;
class cKWVSceneStorageManager;
class cKWVSurfaceSceneManager;
class cFaderCalibrationManager;
class cLibraryFileManager;
class cMotorFaderUSBDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cSceneManagerIntermediate;
class cSceneSelectNetObject;
class cRoravAzuDiscoveryObjectBase;
class cShowFileManager;
class cSurfaceChannelColours;
class cSurfaceChannels;
class cSurfaceHardwareDiscovery;
class cSurfaceIdentification;
class cSurfaceIdentificationOwner;
class cSurfaceMIDIManager;
class cSurfacePermissionSource;
class cSurfacePortBSocketType;
class cSurfaceRoleManager;
class cSurfaceSceneSafeManager;
class cSurfaceSoftControlManager;
class cStripDisplay;
class cSurfaceSwitchManager;
class cSurfaceUserIdentification;
class cSwitchLEDUSBDriver;
class cTalkbackSettings;
class cUSBHotPlugFileManager;
class cUSBManager;

class cSurface : public cSurfaceEngineInterface, public cSceneHubSurface
{
public:
    static constexpr const char* PROCESSOR_DEVICE = "/dev/vq_processing";
    static constexpr const char* PROCESSOR_VERSION = "Version 1.0";
    static constexpr const char* MOTOR_LEFT_DEVICE = "/dev/vq_motor_left";
    static constexpr const char* MOTOR_RIGHT_DEVICE = "/dev/vq_motor_right";
    static constexpr const char* MOTOR_VERSION = "Version 1.1";
    static constexpr const char* MIDI_STRIP_NAME_COLOUR_MANAGER = "MIDI Strip Name Colour Manager";
    static constexpr const char* RACK_SCENE_MANAGER = "RoravAzu Scene Manager";
    static constexpr const char* SURFACE_SCENE_MANAGER = "Surface Scene Manager";
    static constexpr const char* RACK_MIDI_MANAGER = "MIDI Manager";
    static constexpr UBYTE NUMBER_OF_SOFT_KEYS = 24;
    static constexpr UBYTE NUMBER_OF_MIDI_STRIPS = 32;

    // Makes one board's manager; null when the board's device failed.
    using tUSBManagerFactory = std::function<std::unique_ptr<cUSBManager>(const char* device, const char* version)>;

    struct sSetup
    {
        cSurfaceIdentificationOwner* mOwner = nullptr;
        QString mImagePath;
        cSurfacePermissionSource* mPermissions = nullptr;
        // Null: every board's manager opens as this program's managers do (no device).
        tUSBManagerFactory mUSBManagers;
        // The application's USB watcher, which the library file manager follows.
        cUSBHotPlugFileManager* mUSBHotPlug = nullptr;
    };

    explicit cSurface(const sSetup& setup);
    ~cSurface() override;
    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    // The rack's discovery object has its first complete answer: builds everything that
    // depends on the rack, the surface's copy of the rack's patch among it.
    void InitialEnquiryComplete(const cRoravAzuDiscoveryObjectBase* rack);
    // The surface application state first became connected: the show file manager, with
    // the archivers of every settings area. Takes the registry's poll lock itself.
    void CreateShowFileManager();
    void NewMixerConfiguration(bool showRecalling, bool configurationChanged);
    void NewInputConfiguration();
    void TickEvent();
    // Before a recall: the surface's own safes, the scene's filter and, for a role other
    // than 0, the role's safes, combined and handed to the objects they concern.
    void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE roleId);
    // A manual-scope scene update: the MIDI strips' names and colours take its flags.
    void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter);
    void SetScenePreviewMode(bool) {}
    const cSurfaceSceneSafesOrRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    // The meter and peak parameters of the third main's mix (main modes 2 to 6), else 0.
    UWORD GetMonoMeterParamPoint() const;
    UWORD GetMonoMeterPeakParamPoint() const;

    void SetSurfaceLock(bool locked) override;
    void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket) override;
    void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket) override;
    void RoleChanged(UBYTE roleId) override;
    void CurrentRoleProfileChanged() override;
    void UserChanged() override;

    // What the scene hub reads of this root: no preferences manager yet, so every scene
    // preference is off and the control-blocked notice is only logged.
    bool GetScenePreference(eScenePreference) const override { return false; }
    void SceneControlBlocked() override;
    const cSurfaceRoleManager* GetSceneRoleManager() const override { return mRoleManager.get(); }
    cSurfacePermissionSource* GetScenePermissions() const override { return mSetup.mPermissions; }

    SLONG GetHardwareError() const { return mHardwareError; }
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    cNonVolatileStorageManager* GetStorage() const { return mStorage.get(); }
    cSurfaceHardwareDiscovery* GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    cSurfaceIdentification* GetIdentification() const { return mIdentification.get(); }
    cBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager.get(); }
    cQV7300ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery.get(); }
    cSurfaceChannels* GetSurfaceChannels() const;
    cSurfaceChannelColours* GetChannelColours() const;
    cSurfaceRoleManager* GetRoleManager() const { return mRoleManager.get(); }
    cKWVSurfaceSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cSurfaceSoftControlManager* GetSoftControlManager() const { return mSoftControls.get(); }
    cLibraryFileManager* GetLibraryFileManager() const { return mLibraryFileManager.get(); }
    cSceneManagerIntermediate* GetSceneManagerIntermediate() const { return mSceneHub.get(); }
    cShowFileManager* GetShowFileManager() const { return mShowFileManager.get(); }
    cUSBManager* GetProcessorManager() const { return mProcessorManager.get(); }
    cUSBManager* GetMotorFaderManager(int side) const;
    // The fader boards' drivers that exist, left first.
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() const;
    cFaderCalibrationManager* GetFaderCalibrationManager() const { return mFaderCalibrationManager.get(); }
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver.get(); }
    cTalkbackSettings* GetTalkbackSettings() const { return mTalkbackSettings.get(); }
    cRotaryUSBDriver* GetRotaryDriver() const { return mRotaryDriver.get(); }
    cDisplayADriver* GetDisplayDriver(UBYTE index) const;
    UBYTE GetNumberOfDisplayDrivers() const { return static_cast<UBYTE>(mDisplayDrivers.size()); }
    cLEDBrightnessUSBDriver* GetLEDBrightnessDriver() const { return mLEDBrightnessDriver.get(); }
    cSurfaceSwitchManager* GetSwitchManager() const { return mSwitchManager.get(); }
    cSurfacePortBSocketType* GetPortBSocketType(UBYTE slot) const
    {
        return slot < 2 ? mPortBSocketTypes[slot].get() : nullptr;
    }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

private:
    std::unique_ptr<cUSBManager> OpenBoard(const char* device, const char* version) const;
    void DestroyChannelMapperDiscovery();
    void Construct();
    void CreateRoravAzuAssignments(const char* rackPrefix);
    void CreatePortBSocketTypeAssignments(const char* rackPrefix);
    void CreateDisplayDrivers();
    void CreateScreenRotaryLinks();
    void DestroyRotaryDisplayAndBrightnessDrivers();

    sSetup mSetup;
    bool mInitialEnquiryComplete;
    const cRoravAzuDiscoveryObjectBase* mRack;
    // Owned objects, in the order of their creation; destroyed in reverse, the memory
    // image last.
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    SLONG mHardwareError;
    std::unique_ptr<cUSBManager> mProcessorManager;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cUSBManager> mMotorLeftManager;
    std::unique_ptr<cUSBManager> mMotorRightManager;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorLeftDriver;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorRightDriver;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDDriver;
    std::unique_ptr<cTalkbackSettings> mTalkbackSettings;
    std::unique_ptr<cRotaryUSBDriver> mRotaryDriver;
    // One per strip display; null slots when the unit type has no strip displays.
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplayDrivers;
    std::vector<cStripDisplay*> mDisplays;
    std::unique_ptr<cLEDBrightnessUSBDriver> mLEDBrightnessDriver;
    std::unique_ptr<cKWVSceneStorageManager> mSceneStore;
    std::unique_ptr<cKWVSurfaceSceneManager> mSceneManager;
    std::unique_ptr<cSurfaceSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cNameColourManager> mMIDIStripNameColours;
    std::unique_ptr<cSurfaceMIDIManager> mMIDIManager;
    std::unique_ptr<cHomeKeyManager> mHomeKeyManager;
    std::unique_ptr<cSurfaceRoleManager> mRoleManager;
    std::unique_ptr<cSurfacePortBSocketType> mPortBSocketTypes[2];
    std::unique_ptr<cSurfaceUserIdentification> mUserIdentification;
    std::unique_ptr<cQV7300ChannelMapperDiscovery> mChannelMapperDiscovery;
    std::unique_ptr<cBankSwitcherManager> mBankSwitcherManager;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    std::unique_ptr<cSurfaceSoftControlManager> mSoftControls;
    std::unique_ptr<cFaderCalibrationManager> mFaderCalibrationManager;
    std::unique_ptr<cLibraryFileManager> mLibraryFileManager;
    std::unique_ptr<cSceneSelectNetObject> mSceneSelect;
    std::unique_ptr<cSceneManagerIntermediate> mSceneHub;
    std::unique_ptr<cShowFileManager> mShowFileManager;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
};
