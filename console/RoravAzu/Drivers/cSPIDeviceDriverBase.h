#pragma once
// A driver of one device on the rack's SPI bus, carried by a USB-SPI driver.
//
// Thread rules: those of the implementation.
class cSPIDeviceDriverBase
{
public:
    virtual ~cSPIDeviceDriverBase() = default;
    virtual bool TransactionsPending(bool restart) = 0;
    virtual bool DoTransaction() = 0;
};
