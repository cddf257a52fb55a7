#pragma once
// One board's hardware access: the device file, the board's drivers in a priority-ordered
// table of 64 slots, the transfer cycle that lets each driver with work prepare and
// complete one transfer, the kick countdown of the periodic drivers, port pins and the
// hardware-offline broadcast. Without a device (always in the editor) the status text
// reads "No Device", cycles end at once, pin writes are dropped and pins read clear.
//
// Thread rules: the recursive mutex guards the driver table and serialises every device
// access, so a driver may start a cycle from inside a cycle. Transfer cycles and driver
// calls run on the message thread; KickerTick runs on the tick thread and takes the mutex
// for its countdown pass. The device is owned by the caller and must outlive the manager.
#include "VQTypes.h"

#include <QMutex>

#include <cstddef>

class cUSBDevice;
class cUSBDriverBase;

class cUSBManager
{
public:
    static constexpr int MAX_DRIVERS = 64;
    static constexpr UBYTE EMPTY_PRIORITY = 0xFF;
    static constexpr int DEVICE_PATH_LENGTH = 256;
    static constexpr int STATUS_TEXT_LENGTH = 16;
    static constexpr UBYTE SET_PORT_PIN_COMMAND = 0x0B;
    static constexpr const char* NO_DEVICE_TEXT = "No Device";

    // `devicePath` null: "Dummy". `device` null: no device is open.
    cUSBManager(const char* devicePath, const char* versionText, cUSBDevice* device = nullptr);
    virtual ~cUSBManager() = default;
    cUSBManager(const cUSBManager&) = delete;
    cUSBManager& operator=(const cUSBManager&) = delete;

    void AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE kickInterval);
    void RemoveDriver(cUSBDriverBase* driver);
    void USBStart();
    void KickerTick();
    bool USBGetPortPin(UBYTE pin);
    void USBSetPortPin(UBYTE pin, bool state);
    void SetHardwareOffline(bool offline);
    void UpdateFirmware(void*) {}

    // Writes one packet and flushes, under the mutex; false (traced) when nothing is open or
    // a byte is missing.
    bool Send(const UBYTE* bytes, size_t length);
    // Reads exactly `length` bytes; false (traced) otherwise.
    bool Receive(UBYTE* bytes, size_t length);

    cUSBDevice* GetDevice() const { return mDevice; }
    bool HasDevice() const { return mDevice != nullptr; }
    const char* GetDevicePath() const { return mDevicePath; }
    const char* GetStatusText() const { return mStatusText; }
    UBYTE GetFault() const { return mFault; }
    bool IsHardwareOffline() const { return mHardwareOffline; }
    QMutex& GetMutex() { return mMutex; }

    int GetDriverCount() const { return mDriverCount; }
    cUSBDriverBase* GetDriver(int slot) const;
    UBYTE GetPriority(int slot) const;

private:
    struct sSlot
    {
        cUSBDriverBase* mDriver;
        UBYTE mPriority;
        UBYTE mKickInterval;
        UBYTE mKickCountdown;
    };
    static void CopyText(char* destination, size_t size, const char* source);
    // One pass over the slots; true when a driver had work (the walk then starts again).
    bool ServeOneDriver();

    char mDevicePath[DEVICE_PATH_LENGTH];
    cUSBDevice* mDevice;
    UBYTE mFault;
    bool mHardwareOffline;
    sSlot mSlots[MAX_DRIVERS];
    UBYTE mDriverCount;
    QMutex mMutex;
    char mStatusText[STATUS_TEXT_LENGTH];
};
