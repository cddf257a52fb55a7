#include "cZorvelFDSPFx.h"

#include "cFPGASPISlaveDriver.h"
#include "cGenericUSBSPIDriver.h"
#include "cUSBManager.h"

cZorvelFDSPFx::cZorvelFDSPFx(UBYTE cores, UBYTE channelsPerFx, FDSP::eTransactionMode mode, UWORD queueSize,
                             ULONG queueCapacity, cUSBManager* manager, bool useChipSelect, UBYTE chipIndex)
    : cFDSPFx(cores, channelsPerFx, mode, queueSize, queueCapacity, true), mManager(manager),
      mSlave(std::make_unique<cFPGASPISlaveDriver>(0, false))
{
    mUSB = std::make_unique<cGenericUSBSPIDriver>(manager, mSlave.get(), SPI_DEVICE_WORD, SPI_SETTING, SPI_PRIORITY,
                                                  SPI_KICK_INTERVAL, useChipSelect ? 1 : 0,
                                                  useChipSelect ? &chipIndex : nullptr, false);
    mSlave->SetCore(this);
    mSlave->SetUSBDriver(mUSB.get());
}

cZorvelFDSPFx::~cZorvelFDSPFx()
{
    // The carrier goes first: once it has left the manager's cycle nothing polls the
    // slave driver, whose core is this object.
    mUSB.reset();
    mSlave.reset();
}

bool cZorvelFDSPFx::BurstWrite(UWORD address, UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sDataWord* words)
{
    return mSlave->BurstWrite(address, count, bytesPerWord, words);
}

bool cZorvelFDSPFx::PatternWrite(UWORD count, UBYTE bytesPerWord, const FPGAControlBus::sAddressDataPair* pairs)
{
    return mSlave->PatternWrite(count, bytesPerWord, pairs);
}

bool cZorvelFDSPFx::BurstRead(UWORD address, UWORD count, UBYTE bytesPerWord, FPGAControlBus::sDataWord* words)
{
    return mSlave->BurstRead(address, count, bytesPerWord, words);
}

bool cZorvelFDSPFx::LinkHasDevice() const
{
    return mManager && mManager->HasDevice();
}
