#pragma once
// Turns a control-bus burst or pattern into the payload of one SPI transfer to one FPGA
// (chip 0 to 7) and hands it to the USB-SPI driver that carries it. The owning core is the
// one whose queued transactions this device runs.
//
// Thread rules: called by the owning core under its mutex.
#include "FPGAControlBus.h"
#include "cSPIDeviceDriverBase.h"

#include "VQTypes.h"

class cFPGACoreBase;
class cGenericUSBSPIDriver;

class cFPGASPISlaveDriver : public cSPIDeviceDriverBase
{
public:
    cFPGASPISlaveDriver(UBYTE chip, bool flag) : mChip(chip), mFlag(flag), mCore(nullptr), mUSB(nullptr) {}

    void SetCore(cFPGACoreBase* core) { mCore = core; }
    void SetUSBDriver(cGenericUSBSPIDriver* usb) { mUSB = usb; }
    cGenericUSBSPIDriver* GetUSBDriver() const { return mUSB; }

    bool TransactionsPending(bool restart) override;
    bool DoTransaction() override;

    bool BurstWrite(UWORD address, UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sDataWord* words);
    bool PatternWrite(UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sAddressDataPair* pairs);
    bool BurstRead(UWORD address, UWORD count, UBYTE bytesPerWord, FPGAControlBus::sDataWord* words);

private:
    UBYTE Command(UBYTE bytesPerWord, UBYTE kind) const
    {
        return static_cast<UBYTE>(mChip * 32 + (bytesPerWord - 1) * 4 + kind);
    }

    UBYTE mChip;
    bool mFlag;
    cFPGACoreBase* mCore;
    cGenericUSBSPIDriver* mUSB;
};
