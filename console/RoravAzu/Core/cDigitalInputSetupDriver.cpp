#include "cDigitalInputSetupDriver.h"

#include "DebugTrace.h"

cDigitalInputSetupDriver::cDigitalInputSetupDriver(cUSBManager* manager)
    : cUSBDriverBase(manager), mDone(false), mStep(0)
{
    AddDriver(PRIORITY, 0);
    USBStart();
}

cDigitalInputSetupDriver::~cDigitalInputSetupDriver()
{
    RemoveDriver();
}

bool cDigitalInputSetupDriver::USBSetup()
{
    if (mDone)
        return false;
    switch (mStep)
    {
    case 0:
        mStep = 1;
        return true;
    case 1:
        mDone = true;
        mStep = 2;
        return true;
    default:
        DEBUG_ERR("Unreachable state");
        ++mStep;
        return true;
    }
}
