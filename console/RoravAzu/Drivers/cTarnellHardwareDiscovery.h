#pragma once
// The rack's hardware-discovery driver: registers, asks for one transfer cycle and
// unregisters. It reports no work, so the discovered flag stays clear.
//
// Thread rules: built by the engine root while it builds the rack.
#include "cUSBDriverBase.h"

class cTarnellHardwareDiscovery : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 32;

    explicit cTarnellHardwareDiscovery(cUSBManager* manager);

    bool USBSetup() override { return false; }
    void USBReturn() override { mDiscovered = true; }
    bool IsDiscovered() const { return mDiscovered; }

private:
    bool mDiscovered;
};
