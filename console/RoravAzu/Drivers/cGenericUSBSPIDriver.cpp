#include "cGenericUSBSPIDriver.h"

#include "DebugTrace.h"
#include "USBSPIFrame.h"
#include "cUSBManager.h"

#include <QMutexLocker>

#include <algorithm>

cGenericUSBSPIDriver::cGenericUSBSPIDriver(cUSBManager* manager, cSPIDeviceDriverBase* device, UWORD deviceWord,
                                           UBYTE setting, UBYTE priority, UBYTE kickInterval, UBYTE prefixLength,
                                           const UBYTE* prefix, bool flag)
    : cUSBDriverBase(manager), mSPIDevice(device), mDeviceWord(deviceWord), mSetting(setting),
      mPrefix(prefix ? std::vector<UBYTE>(prefix, prefix + prefixLength) : std::vector<UBYTE>()), mFlag(flag)
{
    AddDriver(priority, kickInterval);
}

cGenericUSBSPIDriver::~cGenericUSBSPIDriver()
{
    RemoveDriver();
}

bool cGenericUSBSPIDriver::Transaction(const UBYTE* bytes, size_t length, bool read, UBYTE* reply)
{
    const size_t n = mPrefix.size() + length;
    if (read && n > MAX_READ_LENGTH)
    {
        DEBUG_ERR("Read transactions must have a `Length` no greater than %d.", static_cast<int>(MAX_READ_LENGTH));
        return false;
    }
    if (n > MAX_TRANSACTION_LENGTH)
    {
        DEBUG_ERR("Transaction length exceeds maximum of %d", static_cast<int>(MAX_TRANSACTION_LENGTH));
        return false;
    }
    std::vector<UBYTE> spi(mPrefix);
    spi.insert(spi.end(), bytes, bytes + length);

    using namespace nUSBSPIFrame;
    const size_t first = std::min(n, MAX_FRAME_LENGTH - HEADER_LENGTH);
    std::vector<UBYTE> frame;
    AppendWord(frame, static_cast<UWORD>(first + HEADER_LENGTH));
    frame.push_back(SPI_TRANSACTION);
    frame.push_back(0x00);
    frame.push_back(0x00);
    AppendWord(frame, static_cast<UWORD>(n));
    frame.push_back(mSetting);
    frame.push_back(static_cast<UBYTE>((mDeviceWord >> 8) | (read ? 0 : 1)));
    frame.push_back(static_cast<UBYTE>(mDeviceWord));
    frame.insert(frame.end(), spi.begin(), spi.begin() + first);
    if (!mManager || !mDevice)
        return true;
    QMutexLocker lock(&mManager->GetMutex());
    bool ok = mManager->Send(frame.data(), frame.size());
    for (size_t offset = first; offset < n;)
    {
        const size_t chunk = std::min(n - offset, MAX_CONTINUATION_CHUNK);
        frame.clear();
        AppendWord(frame, static_cast<UWORD>(chunk + CONTINUATION_HEADER_LENGTH));
        frame.push_back(SPI_CONTINUATION);
        frame.push_back(0x00);
        frame.insert(frame.end(), spi.begin() + offset, spi.begin() + offset + chunk);
        ok = mManager->Send(frame.data(), frame.size()) && ok;
        offset += chunk;
    }
    if (!ok)
        DEBUG_ERR(" Flush failed");
    if (read && reply)
        mManager->Receive(reply, length);
    return true;
}
