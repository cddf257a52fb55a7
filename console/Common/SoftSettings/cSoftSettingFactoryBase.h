#pragma once
// Turns bytes back into soft-setting records: reads the function byte, makes the blank
// record of that function and lets it read the rest. The base knows the functions every
// device has; derived factories add their device's own and hand the rest to the base. A
// function nobody knows gives an unused record that keeps the function number.
//
// Thread rules: no state; any thread.
#include "cSoftSetting.h"

class cSoftSettingFactoryBase
{
public:
    virtual ~cSoftSettingFactoryBase();

    // Never null; owned by the caller.
    virtual cSoftSetting* CreateBlankSoftSetting(nSoftKey::eFunction function) const;

    // One record at payload offset 0.
    cSoftSetting* FromVQNetMessage(const cVQNetMessage& message) const;
    // One record at `position`, which is left behind it (beyond the payload's length when
    // the record was cut short: the caller checks).
    cSoftSetting* FromVQNetMessage(const cVQNetMessage& message, UWORD& position) const;
    // One 35-byte memory-image slot.
    cSoftSetting* FromBBSRAM(const UBYTE* slot) const;
};

class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    cSoftSetting* CreateBlankSoftSetting(nSoftKey::eFunction function) const override;
};
