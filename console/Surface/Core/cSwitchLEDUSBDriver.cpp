#include "cSwitchLEDUSBDriver.h"

#include "SwitchLEDUSBDriverTables.h"
#include "Syscall.h"
#include "cLayerSwitchDriver.h"
#include "cNetObject.h"
#include "cProcessingObjectCatalog.h"
#include "cRadioSwitchManager.h"
#include "cRotaryFnRadioSwitchMgr.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSurfaceLEDDriver.h"
#include "cSurfaceRGBLEDDriver.h"
#include "cSwitchDriver.h"

#include <cstdio>
#include <cstring>

using namespace nSwitchLEDTables;

namespace
{
const size_t NAME_SIZE = 64;
const UBYTE NUMBER_OF_SWITCH_MANAGERS = 3;
const UBYTE KEYS_PER_RADIO_GROUP = 6;

void Format(char (&name)[NAME_SIZE], const char* format, int number)
{
    std::snprintf(name, sizeof(name), format, number);
}
} // namespace

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& hardwareDiscovery,
                                         cUSBManager* manager)
    : cUSBDriverBase(manager)
    , mHardwareDiscovery(hardwareDiscovery)
    , mNumberOfStrips(0)
    , mEncoderFunctionManager(nullptr)
    , mSurfaceLock(false)
{
    SetKickDue();
    mLEDDrivers.reserve(NUMBER_OF_STRIPS * 3 + NUMBER_OF_LEDS + NUMBER_OF_SOFT_KEYS + NUMBER_OF_SOFT_ROTARIES);
    mSwitchDrivers.reserve(NUMBER_OF_STRIPS * NUMBER_OF_CHANNEL_SWITCHES + NUMBER_OF_SWITCHES + NUMBER_OF_SOFT_KEYS);
    mSwitchManagers.reserve(NUMBER_OF_SWITCH_MANAGERS);
    {
        cSyscallPollLocker lock;
        InitDriversForChannels();
        InitDriversForSwitches();
        InitDriversForLEDs();
        InitDriversForSoftObjects();
    }
    AddDriver(DRIVER_INDEX, KICK_DIVISOR);
    USBStart();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    RemoveDriver();
    cSyscallPollLocker lock;
    for (cSwitchDriver* driver : mSwitchDrivers)
        delete driver;
    mSwitchDrivers.clear();
    for (cLEDBaseDriver* driver : mLEDDrivers)
        delete driver;
    mLEDDrivers.clear();
    for (cRadioSwitchManager* switchManager : mSwitchManagers)
        delete switchManager;
    mSwitchManagers.clear();
    for (const std::string& name : mObjectNames)
        cProcessingObjectCatalog::Remove(name);
}

void cSwitchLEDUSBDriver::AddSwitch(cSwitchDriver* driver)
{
    mSwitchDrivers.push_back(driver);
    Catalog(driver->GetAudioObject());
}

void cSwitchLEDUSBDriver::AddLED(cLEDBaseDriver* driver)
{
    mLEDDrivers.push_back(driver);
    Catalog(driver->GetAudioObject());
}

void cSwitchLEDUSBDriver::AddManager(cRadioSwitchManager* manager)
{
    mSwitchManagers.push_back(manager);
    Catalog(manager);
}

void cSwitchLEDUSBDriver::Catalog(const cNetObject* object)
{
    if (!object)
        return;
    mObjectNames.emplace_back(object->GetName());
    cProcessingObjectCatalog::Add(mObjectNames.back());
}

void cSwitchLEDUSBDriver::InitDriversForChannels()
{
    mNumberOfStrips = mHardwareDiscovery.GetNumberOfChannelStrips();
    char name[NAME_SIZE];
    for (const sChannelData& strip : CHANNEL_DATA)
    {
        for (const sChannelSwitchSetup& setup : CHANNEL_SWITCH_SETUP)
        {
            const UBYTE ledBit = setup.mLedBit[strip.mColumn];
            const bool ownLED = setup.mSeparateLEDNameFormat == nullptr;
            Format(name, setup.mNameFormat, strip.mStrip);
            AddSwitch(new cSwitchDriver(name, *this, strip.mKeyByte, setup.mKeyBit[strip.mColumn],
                                        ownLED ? strip.mLedByte : NO_LED, ownLED ? ledBit : 0, true, false, false, 0));
            if (!ownLED)
            {
                Format(name, setup.mSeparateLEDNameFormat, strip.mStrip);
                AddLED(new cSurfaceLEDDriver(name, *this, strip.mLedByte, ledBit));
            }
        }
        Format(name, "Control Surface Channel %02d DCA Mute LED", strip.mStrip);
        AddLED(new cSurfaceLEDDriver(name, *this, strip.mDCAMuteLedByte, strip.mDCAMuteLedBit));
        Format(name, "Control Surface Channel %02d Rotary LED", strip.mStrip);
        AddLED(new cSurfaceRGBLEDDriver(name, *this, strip.mRotaryLedByte, strip.mRotaryUpperHalf));
    }
}

void cSwitchLEDUSBDriver::InitDriversForSwitches()
{
    for (const sSwitchData& row : SWITCH_DATA)
    {
        if (row.mLayerKey)
            AddSwitch(new cLayerSwitchDriver(row.mName, *this, row.mKeyByte, row.mKeyBit, row.mLedByte, row.mLedBit));
        else
            AddSwitch(new cSwitchDriver(row.mName, *this, row.mKeyByte, row.mKeyBit, row.mLedByte, row.mLedBit,
                                        row.mToggling, false, false, 0));
    }
    mEncoderFunctionManager = new cRotaryFnRadioSwitchMgr("Control Surface Encoder Function Switch Manager",
                                                          "Control Surface Encoder Function %02d Switch",
                                                          KEYS_PER_RADIO_GROUP);
    AddManager(mEncoderFunctionManager);
    char name[NAME_SIZE];
    char keyFormat[NAME_SIZE];
    for (int bank = 1; bank <= 2; ++bank)
    {
        Format(name, "Control Surface Fader Bank %02d Radio Switch Manager", bank);
        // The bank number goes in now; the key number stays for the manager to fill in.
        std::snprintf(keyFormat, sizeof(keyFormat), "Control Surface Fader Bank %02d Layer %%02d Switch", bank);
        AddManager(new cRadioSwitchManager(name, keyFormat, KEYS_PER_RADIO_GROUP));
    }
}

void cSwitchLEDUSBDriver::InitDriversForLEDs()
{
    for (const sLEDData& row : LED_DATA)
        AddLED(new cSurfaceLEDDriver(row.mName, *this, row.mLedByte, row.mLedBit));
}

void cSwitchLEDUSBDriver::InitDriversForSoftObjects()
{
    char name[NAME_SIZE];
    for (const sSoftKeyData& key : SOFT_KEY_DATA)
    {
        // Disabled: a user key's state changes only through messages.
        Format(name, "Control Surface User %02d Switch", key.mKey);
        AddSwitch(new cSwitchDriver(name, *this, key.mKeyByte, key.mKeyBit, true, false));
    }
    for (const sSoftKeyData& key : SOFT_KEY_DATA)
    {
        Format(name, "Control Surface User %02d LED", key.mKey);
        AddLED(new cSurfaceRGBLEDDriver(name, *this, key.mRGBLedByte, key.mUpperHalf));
    }
    for (const sSoftRotaryLED& rotary : SOFT_ROTARY_LEDS)
    {
        Format(name, "Control Surface Soft Rotary %02d LED", rotary.mRotary);
        AddLED(new cSurfaceRGBLEDDriver(name, *this, rotary.mRGBLedByte, rotary.mUpperHalf));
    }
}

bool cSwitchLEDUSBDriver::USBSetup()
{
    return TakeKickDue();
}

void cSwitchLEDUSBDriver::SetPermissionSource(cSurfacePermissionSource* permissions)
{
    if (mEncoderFunctionManager)
        mEncoderFunctionManager->SetPermissionSource(permissions);
}

cSwitchDriver* cSwitchLEDUSBDriver::FindSwitchDriver(const char* name) const
{
    for (cSwitchDriver* driver : mSwitchDrivers)
        if (driver->GetAudioObject() && std::strcmp(driver->GetAudioObject()->GetName(), name) == 0)
            return driver;
    return nullptr;
}

cLEDBaseDriver* cSwitchLEDUSBDriver::FindLEDDriver(const char* name) const
{
    for (cLEDBaseDriver* driver : mLEDDrivers)
        if (driver->GetAudioObject() && std::strcmp(driver->GetAudioObject()->GetName(), name) == 0)
            return driver;
    return nullptr;
}
