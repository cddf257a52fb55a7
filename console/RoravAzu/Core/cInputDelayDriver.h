#pragma once
// The delay driver of an input channel: the channel's own line of the delay unit (lines 0
// to 95). It cannot mute the channel, so a change is written without a mute. Without a
// delay unit nothing is written.
//
// Thread rules: as cDelayDriver.
#include "cDelayDriver.h"

class cFPGADelayUnit;

class cInputDelayDriver : public cDelayDriver
{
public:
    cInputDelayDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store, cFPGADelayUnit* unit);
    // The object calls back into the driver on ticks: it goes before the driver's part.
    ~cInputDelayDriver() override;

    void MuteDelay(SWORD) override {}
    void UnMuteDelay() override {}
    void SetDelay(UWORD samples) override;
    UWORD GetMaximumDelay() const override;

private:
    cFPGADelayUnit* mUnit;
};
