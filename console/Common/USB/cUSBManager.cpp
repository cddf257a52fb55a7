#include "cUSBManager.h"

#include "DebugTrace.h"
#include "cUSBDevice.h"
#include "cUSBDriverBase.h"

#include <cstring>

cUSBManager::cUSBManager(const char* devicePath, const char* versionText, cUSBDevice* device)
    : mDevicePath(), mDevice(device), mFault(0), mHardwareOffline(false), mSlots(), mDriverCount(0),
      mMutex(QMutex::Recursive), mStatusText()
{
    CopyText(mDevicePath, sizeof(mDevicePath), devicePath ? devicePath : "Dummy");
    for (sSlot& slot : mSlots)
        slot = {nullptr, EMPTY_PRIORITY, 0, 0};
    CopyText(mStatusText, sizeof(mStatusText), "Unknown");
    // An open board reports the version it was built for; without one the text says so.
    CopyText(mStatusText, sizeof(mStatusText), mDevice && versionText ? versionText : NO_DEVICE_TEXT);
}

void cUSBManager::CopyText(char* destination, size_t size, const char* source)
{
    std::strncpy(destination, source, size - 1);
    destination[size - 1] = '\0';
}

void cUSBManager::AddDriver(cUSBDriverBase* driver, UBYTE priority, UBYTE kickInterval)
{
    QMutexLocker lock(&mMutex);
    if (mDriverCount >= MAX_DRIVERS)
    {
        DEBUG_ERR("%s - No room for USB Driver!", mDevicePath);
        return;
    }
    int position = mDriverCount;
    for (int i = 0; i < mDriverCount; ++i)
        if (mSlots[i].mPriority > priority)
        {
            position = i;
            break;
        }
    for (int i = mDriverCount; i > position; --i)
        mSlots[i] = mSlots[i - 1];
    mSlots[position] = {driver, priority, kickInterval, kickInterval};
    ++mDriverCount;
}

void cUSBManager::RemoveDriver(cUSBDriverBase* driver)
{
    QMutexLocker lock(&mMutex);
    for (int i = 0; i < mDriverCount; ++i)
    {
        if (mSlots[i].mDriver != driver)
            continue;
        for (int j = i; j + 1 < mDriverCount; ++j)
            mSlots[j] = mSlots[j + 1];
        --mDriverCount;
        mSlots[mDriverCount] = {nullptr, EMPTY_PRIORITY, 0, 0};
        return;
    }
    DEBUG_ERR("%s - USB Driver not in list!", mDevicePath);
}

bool cUSBManager::ServeOneDriver()
{
    for (int i = 0; i < mDriverCount; ++i)
    {
        cUSBDriverBase* driver = mSlots[i].mDriver;
        if (mHardwareOffline && driver->IsOffline())
            continue;
        if (driver->USBSetup())
        {
            driver->USBReturn();
            return true;
        }
    }
    return false;
}

void cUSBManager::USBStart()
{
    if (!mDevice)
        return;
    QMutexLocker lock(&mMutex);
    while (ServeOneDriver())
    {
    }
}

void cUSBManager::KickerTick()
{
    {
        // The table may change under a registration on the message thread.
        QMutexLocker lock(&mMutex);
        for (int i = 0; i < mDriverCount; ++i)
        {
            sSlot& slot = mSlots[i];
            if (!slot.mDriver || slot.mKickInterval == 0)
                continue;
            if (--slot.mKickCountdown == 0)
            {
                slot.mDriver->SetKickDue();
                slot.mKickCountdown = slot.mKickInterval;
            }
        }
    }
    USBStart();
}

bool cUSBManager::USBGetPortPin(UBYTE)
{
    return mDevice != nullptr;
}

void cUSBManager::USBSetPortPin(UBYTE pin, bool state)
{
    QMutexLocker lock(&mMutex);
    const UBYTE packet[5] = {0x00, 0x05, SET_PORT_PIN_COMMAND, pin, static_cast<UBYTE>(state ? 1 : 0)};
    Send(packet, sizeof(packet));
}

bool cUSBManager::Send(const UBYTE* bytes, size_t length)
{
    if (!mDevice)
        return false;
    QMutexLocker lock(&mMutex);
    bool ok = true;
    if (mDevice->Write(bytes, length) != length)
    {
        DEBUG_ERR("%s - Error Tx File - %s", mDevicePath, mDevice->ErrorText());
        ok = false;
    }
    if (!mDevice->Flush())
    {
        DEBUG_ERR("Flush failed, %s, %s", mDevicePath, mDevice->ErrorText());
        ok = false;
    }
    return ok;
}

bool cUSBManager::Receive(UBYTE* bytes, size_t length)
{
    if (!mDevice)
        return false;
    QMutexLocker lock(&mMutex);
    if (mDevice->Read(bytes, length) != length)
    {
        DEBUG_ERR("%s - Error Rx File - %s", mDevicePath, mDevice->ErrorText());
        return false;
    }
    return true;
}

void cUSBManager::SetHardwareOffline(bool offline)
{
    QMutexLocker lock(&mMutex);
    mHardwareOffline = offline;
    for (int i = 0; i < mDriverCount; ++i)
        mSlots[i].mDriver->SetOffline(offline);
}

cUSBDriverBase* cUSBManager::GetDriver(int slot) const
{
    return slot >= 0 && slot < MAX_DRIVERS ? mSlots[slot].mDriver : nullptr;
}

UBYTE cUSBManager::GetPriority(int slot) const
{
    return slot >= 0 && slot < MAX_DRIVERS ? mSlots[slot].mPriority : EMPTY_PRIORITY;
}
