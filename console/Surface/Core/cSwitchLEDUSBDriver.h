#pragma once
// The driver of the surface's key-and-LED board: keeps the board's LED and key images and
// makes the objects through which the system sees the board: one key driver per key, one
// LED driver per LED or RGB LED, and the radio managers of the encoder-function and layer
// keys. It registers with the surface's hardware manager like every board driver, but
// exchanges no data with a device: key states come from messages to the key objects and
// LED states live only in the image.
//
// Thread rules: built and destroyed under the poll lock; its objects run on the message
// thread. The hardware manager calls USBSetup and USBReturn under its own mutex. The
// hardware description and the manager must outlive the driver.
#include "cSwitchLEDImage.h"
#include "cUSBDriverBase.h"

#include <string>
#include <vector>

class cLEDBaseDriver;
class cNetObject;
class cRadioSwitchManager;
class cRotaryFnRadioSwitchMgr;
class cSurfaceHardwareDiscoveryBase;
class cSurfacePermissionSource;
class cSwitchDriver;

class cSwitchLEDUSBDriver : public cUSBDriverBase, public cSwitchLEDImage
{
public:
    static const UBYTE DRIVER_INDEX = 32;
    static const UBYTE KICK_DIVISOR = 1;

    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& hardwareDiscovery, cUSBManager* manager);
    ~cSwitchLEDUSBDriver() override;

    // True once for each transfer request.
    bool USBSetup() override;
    void USBReturn() override {}

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    // Passed to the encoder-function manager; not owned.
    void SetPermissionSource(cSurfacePermissionSource* permissions);

    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }
    const std::vector<cSwitchDriver*>& GetSwitchDrivers() const { return mSwitchDrivers; }
    const std::vector<cLEDBaseDriver*>& GetLEDDrivers() const { return mLEDDrivers; }
    const std::vector<cRadioSwitchManager*>& GetSwitchManagers() const { return mSwitchManagers; }
    // The driver of the key or LED object of that name, or null.
    cSwitchDriver* FindSwitchDriver(const char* name) const;
    cLEDBaseDriver* FindLEDDriver(const char* name) const;
    // The names of every key, LED and radio object made here.
    const std::vector<std::string>& GetObjectNames() const { return mObjectNames; }

private:
    void InitDriversForChannels();
    void InitDriversForSwitches();
    void InitDriversForLEDs();
    void InitDriversForSoftObjects();
    void AddSwitch(cSwitchDriver* driver);
    void AddLED(cLEDBaseDriver* driver);
    void AddManager(cRadioSwitchManager* manager);
    void Catalog(const cNetObject* object);

    const cSurfaceHardwareDiscoveryBase& mHardwareDiscovery;
    UBYTE mNumberOfStrips;
    std::vector<cLEDBaseDriver*> mLEDDrivers;
    std::vector<cSwitchDriver*> mSwitchDrivers;
    std::vector<cRadioSwitchManager*> mSwitchManagers;
    cRotaryFnRadioSwitchMgr* mEncoderFunctionManager;
    // Every object name made here, entered in the catalog of built objects while it lives.
    std::vector<std::string> mObjectNames;
    bool mSurfaceLock;
};
