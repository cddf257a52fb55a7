#pragma once
// The editor's own surface controls, built online after the show recall so that the editor
// takes part in the system like one more surface: the boards' managers (no devices on the
// desktop), "Surface Identification" with the managers' version texts, the key-and-LED
// board with its key, LED and radio objects, "Surface Switch Manager" over the board's
// mode keys, the two fader boards' drivers with their motor faders (their blocks on the
// editor's own memory image), the rotary board's driver with its rotary objects, one
// channel display per strip, and the two port-B socket-type copies.
//
// The hardware layout is copied from the surface discovery object at construction, so the
// board never reads a layout that went with its discovery object.
//
// Thread rules: constructed and deleted on the main thread; each takes the registry's poll
// lock itself. The objects then run on the message thread.
#include "cDisplayADriver.h"
#include "cSurfaceHardwareDiscoveryBase.h"

#include <memory>
#include <string>
#include <unordered_set>

class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;
class cRotaryUSBDriver;
class cSurfaceIdentification;
class cSurfaceIdentificationOwner;
class cSurfacePermissionSource;
class cSurfacePortBSocketType;
class cSurfaceSwitchManager;
class cSwitchLEDUSBDriver;
class cUSBManager;

class cEditorSurfaceControls
{
public:
    static constexpr const char* SWITCH_MANAGER_NAME = "Surface Switch Manager";
    static constexpr int NUMBER_OF_PORT_B_SLOTS = 2;

    // `owner` takes the identification's shutdown and cancel requests; `permissions` is
    // asked before an encoder-function key is taken (none: every press is taken). Neither
    // is owned; both must outlive this object, as must `storage`, the editor's memory
    // image, on which the fader boards take their blocks.
    cEditorSurfaceControls(const cSurfaceHardwareDiscoveryBase& layout, cSurfaceIdentificationOwner* owner,
                           cSurfacePermissionSource* permissions, cNonVolatileStorageManager& storage);
    ~cEditorSurfaceControls();
    cEditorSurfaceControls(const cEditorSurfaceControls&) = delete;
    cEditorSurfaceControls& operator=(const cEditorSurfaceControls&) = delete;

    const cSurfaceHardwareDiscoveryBase& GetLayout() const { return mLayout; }
    cUSBManager* GetProcessingManager() const { return mProcessingManager.get(); }
    cUSBManager* GetMotorFaderManager(int side) const;
    cMotorFaderUSBDriver* GetMotorFaderUSBDriver(int side) const;
    cSurfaceIdentification* GetIdentification() const { return mIdentification.get(); }
    cSwitchLEDUSBDriver* GetSwitchLEDDriver() const { return mSwitchLEDDriver.get(); }
    cSurfaceSwitchManager* GetSwitchManager() const { return mSwitchManager.get(); }
    cRotaryUSBDriver* GetRotaryDriver() const { return mRotaryDriver.get(); }
    const cDisplayADriver::tSet& GetDisplayDrivers() const { return mDisplayDrivers; }
    cSurfacePortBSocketType* GetPortBSocketType(int slot) const;
    // Every net-object name made here, for dropping links still queued when it goes.
    std::unordered_set<std::string> GetObjectNames() const;

private:
    const cSurfaceHardwareDiscoveryBase mLayout;
    std::unique_ptr<cUSBManager> mProcessingManager;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cUSBManager> mMotorLeftManager;
    std::unique_ptr<cUSBManager> mMotorRightManager;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorLeftDriver;
    std::unique_ptr<cMotorFaderUSBDriver> mMotorRightDriver;
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDDriver;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    std::unique_ptr<cRotaryUSBDriver> mRotaryDriver;
    cDisplayADriver::tSet mDisplayDrivers;
    std::unique_ptr<cSurfacePortBSocketType> mPortBSocketTypes[NUMBER_OF_PORT_B_SLOTS];
};
