#include "cEditorSurfaceControls.h"

#include "Syscall.h"
#include "cMotorFaderUSBDriver.h"
#include "cRotaryUSBDriver.h"
#include "cSurface.h"
#include "cSurfaceIdentification.h"
#include "cSurfacePortBSocketType.h"
#include "cSurfaceSwitchManager.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

cEditorSurfaceControls::cEditorSurfaceControls(const cSurfaceHardwareDiscoveryBase& layout,
                                               cSurfaceIdentificationOwner* owner,
                                               cSurfacePermissionSource* permissions,
                                               cNonVolatileStorageManager& storage)
    : mLayout(layout)
{
    mProcessingManager = std::make_unique<cUSBManager>(cSurface::PROCESSOR_DEVICE, cSurface::PROCESSOR_VERSION);
    {
        cSyscallPollLocker lock;
        mIdentification = std::make_unique<cSurfaceIdentification>(owner, mLayout.GetUnitType());
        // The board versions are what the managers report: without a device, "No Device".
        mIdentification->SetProcessingBoardVersion(mProcessingManager->GetStatusText());
        mMotorLeftManager = std::make_unique<cUSBManager>(cSurface::MOTOR_LEFT_DEVICE, cSurface::MOTOR_VERSION);
        mIdentification->SetMotorFaderLeftVersion(mMotorLeftManager->GetStatusText());
        mMotorRightManager = std::make_unique<cUSBManager>(cSurface::MOTOR_RIGHT_DEVICE, cSurface::MOTOR_VERSION);
        mIdentification->SetMotorFaderRightVersion(mMotorRightManager->GetStatusText());
        mMotorLeftDriver = std::make_unique<cMotorFaderUSBDriver>(mLayout, mMotorLeftManager.get(), storage, 0);
        mMotorRightDriver = std::make_unique<cMotorFaderUSBDriver>(mLayout, mMotorRightManager.get(), storage, 1);
        mSwitchLEDDriver = std::make_unique<cSwitchLEDUSBDriver>(mLayout, mProcessingManager.get());
        mSwitchLEDDriver->SetPermissionSource(permissions);
        // The mode keys it links to are the board's, made just above.
        mSwitchManager = std::make_unique<cSurfaceSwitchManager>(SWITCH_MANAGER_NAME);
        mRotaryDriver =
            std::make_unique<cRotaryUSBDriver>(mLayout, mProcessingManager.get(), mSwitchLEDDriver.get());
        mDisplayDrivers = cDisplayADriver::CreateForStrips(mLayout);
    }
    // Place of the rack's expander status manager. Online no surface engine exists, so a
    // socket-type change only updates the copy and its subscribers.
    cSyscallPollLocker lock;
    for (int slot = 0; slot < NUMBER_OF_PORT_B_SLOTS; ++slot)
        mPortBSocketTypes[slot] = std::make_unique<cSurfacePortBSocketType>(
            cSurfacePortBSocketType::NameOfSlot(static_cast<UBYTE>(slot)).c_str(), nullptr, static_cast<UBYTE>(slot));
}

cEditorSurfaceControls::~cEditorSurfaceControls()
{
    {
        cSyscallPollLocker lock;
        for (int slot = 0; slot < NUMBER_OF_PORT_B_SLOTS; ++slot)
            mPortBSocketTypes[slot].reset();
    }
    {
        cSyscallPollLocker lock;
        cDisplayADriver::DestroySet(mDisplayDrivers);
        mRotaryDriver.reset();
        // The board's keys go after the switch manager that listens to them.
        mSwitchManager.reset();
        mSwitchLEDDriver.reset();
        mMotorRightDriver.reset();
        mMotorLeftDriver.reset();
        mMotorRightManager.reset();
        mMotorLeftManager.reset();
        mIdentification.reset();
    }
    mProcessingManager.reset();
}

cUSBManager* cEditorSurfaceControls::GetMotorFaderManager(int side) const
{
    return side == 0 ? mMotorLeftManager.get() : mMotorRightManager.get();
}

cMotorFaderUSBDriver* cEditorSurfaceControls::GetMotorFaderUSBDriver(int side) const
{
    return side == 0 ? mMotorLeftDriver.get() : mMotorRightDriver.get();
}

cSurfacePortBSocketType* cEditorSurfaceControls::GetPortBSocketType(int slot) const
{
    return slot >= 0 && slot < NUMBER_OF_PORT_B_SLOTS ? mPortBSocketTypes[slot].get() : nullptr;
}

std::unordered_set<std::string> cEditorSurfaceControls::GetObjectNames() const
{
    std::unordered_set<std::string> names{cSurfaceIdentification::OBJECT_NAME, SWITCH_MANAGER_NAME};
    if (mSwitchLEDDriver)
        names.insert(mSwitchLEDDriver->GetObjectNames().begin(), mSwitchLEDDriver->GetObjectNames().end());
    for (const cMotorFaderUSBDriver* driver : {mMotorLeftDriver.get(), mMotorRightDriver.get()})
        if (driver)
            names.insert(driver->GetObjectNames().begin(), driver->GetObjectNames().end());
    for (int slot = 0; slot < NUMBER_OF_PORT_B_SLOTS; ++slot)
        names.insert(cSurfacePortBSocketType::NameOfSlot(static_cast<UBYTE>(slot)));
    if (mRotaryDriver)
        for (const std::string& name : mRotaryDriver->GetLinkableNames())
            names.insert(name);
    for (const auto& display : mDisplayDrivers)
        if (display)
            names.insert(display->GetName());
    return names;
}
