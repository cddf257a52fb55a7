#pragma once
// The driver of the surface's lamp and backlight brightness on the processing board: six
// PWM duty values and the PWM enable, written to the board in its transfer cycle whenever
// they changed. It owns "LED Brightness", the object the brightness setup links to.
//
// Board commands: PWM enable 00 04 13 <1|0>; duty 00 06 0D <line> <duty, big-endian>.
// Without a device nothing is written and the values stay in memory.
//
// Thread rules: built and destroyed under the poll lock; everything else on the message
// thread (the object's messages start the cycle, which runs under the manager's mutex).
// The manager and the memory image must outlive it.
#include "cUSBDriverBase.h"

#include <memory>

class cLEDBrightnessNetObject;
class cNonVolatileStorageManager;

class cLEDBrightnessUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE NUMBER_OF_LINES = 6;
    static constexpr UBYTE DRIVER_PRIORITY = 32;
    static constexpr UBYTE PWM_ENABLE_COMMAND = 0x13;
    static constexpr UBYTE DUTY_CYCLE_COMMAND = 0x0D;

    cLEDBrightnessUSBDriver(cUSBManager* manager, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessUSBDriver() override;

    // Writes what changed; never asks for a second pass.
    bool USBSetup() override;
    void USBReturn() override {}

    // A line's brightness converted to its duty; a line above 5 is refused with a log.
    void SetGenBrightness(UBYTE line, UWORD value);
    // Stores a line's duty for the next cycle.
    void SetDuty(UBYTE line, UWORD duty);
    void LEDPWMEnable(bool enabled);
    void SetRecallFilter(bool filtered);

    static UWORD LineMinimum(UBYTE line);
    UWORD GetDuty(UBYTE line) const { return line < NUMBER_OF_LINES ? mDuties[line] : 0; }
    bool IsPWMEnabled() const { return mPWMEnabled; }
    cLEDBrightnessNetObject* GetNetObject() const { return mNetObject.get(); }

private:
    bool USBWritePWMEnable();
    bool USBWriteDutyCycle(UBYTE line);

    UWORD mDuties[NUMBER_OF_LINES];
    ULONG mDirtyLines;
    bool mPWMEnabled;
    bool mPWMEnableDirty;
    std::unique_ptr<cLEDBrightnessNetObject> mNetObject;
};
