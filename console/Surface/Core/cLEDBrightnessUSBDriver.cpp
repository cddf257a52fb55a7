#include "cLEDBrightnessUSBDriver.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cLEDBrightnessNetObject.h"
#include "cUSBManager.h"

namespace
{
// The dimmest duty each line may take; below it the line is off.
const UWORD LINE_BRIGHTNESS_MINIMUMS[cLEDBrightnessUSBDriver::NUMBER_OF_LINES] = {0, 0, 0, 0, 0, 0};
// A line's bit in the dirty mask.
ULONG LineBit(UBYTE line)
{
    return 1UL << line;
}
} // namespace

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(manager), mDuties{}, mDirtyLines(0), mPWMEnabled(false), mPWMEnableDirty(false)
{
    {
        cSyscallPollLocker lock;
        mNetObject = std::make_unique<cLEDBrightnessNetObject>(*this, storage);
    }
    mPWMEnabled = true;
    mPWMEnableDirty = true;
    AddDriver(DRIVER_PRIORITY, 0);
    USBStart();
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    // The lamps go dark with the engine.
    mPWMEnabled = false;
    mPWMEnableDirty = true;
    USBStart();
    RemoveDriver();
    cSyscallPollLocker lock;
    mNetObject.reset();
}

UWORD cLEDBrightnessUSBDriver::LineMinimum(UBYTE line)
{
    return line < NUMBER_OF_LINES ? LINE_BRIGHTNESS_MINIMUMS[line] : 0;
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE line, UWORD value)
{
    if (line >= NUMBER_OF_LINES)
    {
        DEBUG_ERR("Error: PWMLine value %d out of range", line);
        return;
    }
    SetDuty(line, cLEDBrightnessNetObject::DutyForValue(line, value));
}

void cLEDBrightnessUSBDriver::SetDuty(UBYTE line, UWORD duty)
{
    if (line >= NUMBER_OF_LINES)
    {
        DEBUG_ERR("Error: PWMLine value %d out of range", line);
        return;
    }
    mDuties[line] = duty;
    mDirtyLines |= LineBit(line);
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enabled)
{
    if (enabled != mPWMEnabled)
    {
        mPWMEnabled = enabled;
        mPWMEnableDirty = true;
    }
    USBStart();
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool filtered)
{
    if (mNetObject)
        mNetObject->SetRecallFilter(filtered);
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    // The duties go before the enable, so lamps that come on start at their brightness.
    for (UBYTE line = 0; line < NUMBER_OF_LINES; ++line)
        if (mDirtyLines & LineBit(line))
            USBWriteDutyCycle(line);
    if (mPWMEnableDirty)
        USBWritePWMEnable();
    mDirtyLines = 0;
    mPWMEnableDirty = false;
    return false;
}

bool cLEDBrightnessUSBDriver::USBWritePWMEnable()
{
    const UBYTE packet[4] = {0x00, 0x04, PWM_ENABLE_COMMAND, static_cast<UBYTE>(mPWMEnabled ? 1 : 0)};
    if (mManager && mManager->Send(packet, sizeof(packet)))
        return true;
    DEBUG_ERR("Error Tx File");
    return false;
}

bool cLEDBrightnessUSBDriver::USBWriteDutyCycle(UBYTE line)
{
    const UWORD duty = mDuties[line];
    const UBYTE packet[6] = {0x00, 0x06, DUTY_CYCLE_COMMAND, line, static_cast<UBYTE>(duty >> 8),
                             static_cast<UBYTE>(duty & 0xFF)};
    if (mManager && mManager->Send(packet, sizeof(packet)))
        return true;
    DEBUG_ERR("Error Tx File");
    return false;
}
