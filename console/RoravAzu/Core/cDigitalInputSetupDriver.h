#pragma once
// Takes part in the rack's start-up sequence of hardware transactions for the digital
// inputs. Its steps issue no transaction here: it answers the manager's set-up loop twice
// and then stays silent for the life of the process.
//
// Thread rules: USBSetup runs inside the manager's transfer cycle, under its mutex.
#include "cUSBDriverBase.h"

class cDigitalInputSetupDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 21;

    explicit cDigitalInputSetupDriver(cUSBManager* manager);
    ~cDigitalInputSetupDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    bool IsDone() const { return mDone; }

private:
    bool mDone;
    UBYTE mStep;
};
