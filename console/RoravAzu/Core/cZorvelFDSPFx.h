#pragma once
// The rack's FX DSP: the FX DSP access of cFDSPFx with its three bus transactions carried
// over the FX FPGA's SPI link by the rack's hardware manager. Without a device nothing is
// transferred and the command queue keeps nothing.
//
// Thread rules: as cFDSPFx; the SPI drivers are polled in the manager's transfer cycle.
#include "cFDSPFx.h"

#include <memory>

class cFPGASPISlaveDriver;
class cGenericUSBSPIDriver;
class cUSBManager;

class cZorvelFDSPFx : public cFDSPFx
{
public:
    static constexpr UWORD SPI_DEVICE_WORD = 0x800;
    static constexpr UBYTE SPI_SETTING = 0x11;
    static constexpr UBYTE SPI_PRIORITY = 0x10;
    static constexpr UBYTE SPI_KICK_INTERVAL = 1;

    // `manager` may be null (no device) and must outlive the object; with `useChipSelect`
    // every transfer is prefixed by `chipIndex`.
    cZorvelFDSPFx(UBYTE cores, UBYTE channelsPerFx, FDSP::eTransactionMode mode, UWORD queueSize,
                  ULONG queueCapacity, cUSBManager* manager, bool useChipSelect, UBYTE chipIndex);
    ~cZorvelFDSPFx() override;
    cZorvelFDSPFx(const cZorvelFDSPFx&) = delete;
    cZorvelFDSPFx& operator=(const cZorvelFDSPFx&) = delete;

    bool BurstWrite(UWORD address, UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sDataWord* words) override;
    bool PatternWrite(UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sAddressDataPair* pairs) override;
    bool BurstRead(UWORD address, UWORD count, UBYTE bytesPerWord, FPGAControlBus::sDataWord* words) override;
    bool LinkHasDevice() const override;

private:
    cUSBManager* mManager;
    std::unique_ptr<cFPGASPISlaveDriver> mSlave;
    std::unique_ptr<cGenericUSBSPIDriver> mUSB;
};
