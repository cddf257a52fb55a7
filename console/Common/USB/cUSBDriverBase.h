#pragma once
// Base of every driver on a hardware manager. A driver registers itself with its manager
// (priority, kick interval) in its own constructor and unregisters in its destructor; the
// manager's transfer cycle calls USBSetup, which prepares at most one transfer and answers
// whether it did, and then USBReturn, which completes it.
//
// Thread rules: USBSetup and USBReturn run only inside a transfer cycle, under the
// manager's mutex. The kick-due flag is set by the tick thread and read by the cycle on the
// message thread, so it is atomic. Every base operation does nothing without a manager.
#include "VQTypes.h"

#include <atomic>

class cUSBDevice;
class cUSBManager;

class cUSBDriverBase
{
public:
    explicit cUSBDriverBase(cUSBManager* manager);
    virtual ~cUSBDriverBase() = default;
    cUSBDriverBase(const cUSBDriverBase&) = delete;
    cUSBDriverBase& operator=(const cUSBDriverBase&) = delete;

    virtual void SetOffline(bool offline) { mOffline = offline; }
    virtual bool USBSetup() = 0;
    virtual void USBReturn() {}

    void AddDriver(UBYTE priority, UBYTE kickInterval);
    void RemoveDriver();
    // Asks the manager for a transfer cycle, so queued work goes out now.
    void USBStart();

    bool IsOffline() const { return mOffline; }
    bool IsKickDue() const { return mKickDue.load(); }
    void SetKickDue() { mKickDue.store(true); }
    // Reads and clears the kick-due flag in one step.
    bool TakeKickDue() { return mKickDue.exchange(false); }
    cUSBManager* GetManager() const { return mManager; }
    cUSBDevice* GetDevice() const { return mDevice; }

protected:
    cUSBDevice* mDevice;
    cUSBManager* mManager;
    std::atomic<bool> mKickDue;
    bool mOffline;
};
