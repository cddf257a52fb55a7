#include "cDigitalOutputSetupDriver.h"

cDigitalOutputSetupDriver::cDigitalOutputSetupDriver(cUSBManager* manager) : cUSBDriverBase(manager), mDone(false)
{
    AddDriver(PRIORITY, 0);
    USBStart();
}

cDigitalOutputSetupDriver::~cDigitalOutputSetupDriver()
{
    RemoveDriver();
}

bool cDigitalOutputSetupDriver::USBSetup()
{
    if (mDone)
        return false;
    mDone = true;
    return true;
}
