#pragma once
// Wraps an SPI payload in the device's SPI transaction frame: a first frame of at most 522
// bytes (10 header bytes, the prefix bytes, then the payload) and continuation frames of at
// most 512 payload bytes. It takes no part in the transfer cycle: the SPI device calls it.
// A read longer than 512 bytes and a transfer of 65536 bytes or more are refused.
//
// Thread rules: every transfer runs under the hardware manager's mutex.
#include "cUSBDriverBase.h"

#include <cstddef>
#include <vector>

class cSPIDeviceDriverBase;

class cGenericUSBSPIDriver : public cUSBDriverBase
{
public:
    static constexpr size_t MAX_READ_LENGTH = 512;
    static constexpr size_t MAX_TRANSACTION_LENGTH = 65535;

    cGenericUSBSPIDriver(cUSBManager* manager, cSPIDeviceDriverBase* device, UWORD deviceWord, UBYTE setting,
                         UBYTE priority, UBYTE kickInterval, UBYTE prefixLength, const UBYTE* prefix, bool flag);
    ~cGenericUSBSPIDriver() override;

    bool Write(const UBYTE* bytes, size_t length) { return Transaction(bytes, length, false, nullptr); }
    // `reply`, for a read: receives `length` bytes.
    bool Transaction(const UBYTE* bytes, size_t length, bool read, UBYTE* reply);

    bool USBSetup() override { return false; }
    void USBReturn() override {}

private:
    cSPIDeviceDriverBase* mSPIDevice;
    UWORD mDeviceWord;
    UBYTE mSetting;
    std::vector<UBYTE> mPrefix;
    bool mFlag;
};
