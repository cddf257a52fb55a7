#pragma once
// The delay driver of a mix channel: line 96 + mix index of the delay unit, after the input
// channels' lines. It cannot mute the mix, so a change is written without a mute. Without a
// delay unit nothing is written.
//
// Thread rules: as cDelayDriver.
#include "cDelayDriver.h"

class cFPGADelayUnit;

class cMixDelayDriver : public cDelayDriver
{
public:
    static constexpr UWORD FIRST_LINE = 96;

    cMixDelayDriver(const char* name, UBYTE mix, cNonVolatileStorageManager& store, cFPGADelayUnit* unit,
                    bool forceDefaults);
    // The object calls back into the driver on ticks: it goes before the driver's part.
    ~cMixDelayDriver() override;

    void MuteDelay(SWORD) override {}
    void UnMuteDelay() override {}
    void SetDelay(UWORD samples) override;
    UWORD GetMaximumDelay() const override;

private:
    UWORD Line() const { return static_cast<UWORD>(FIRST_LINE + GetChannel()); }

    cFPGADelayUnit* mUnit;
};
