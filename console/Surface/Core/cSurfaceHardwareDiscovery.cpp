#include "cSurfaceHardwareDiscovery.h"

cSurfaceHardwareDiscovery::cSurfaceHardwareDiscovery(cUSBManager* manager)
    : cSurfaceHardwareDiscoveryBase(), cUSBDriverBase(manager), mReplied(false)
{
    // Registered only for the one pass: the pass ends as soon as the reply is in, because
    // USBSetup then answers false.
    AddDriver(DRIVER_PRIORITY, 0);
    USBStart();
    RemoveDriver();
    SetUnitType(UNIT_TYPE_ZORVEL);
}

bool cSurfaceHardwareDiscovery::USBSetup()
{
    return !mReplied;
}

void cSurfaceHardwareDiscovery::USBReturn()
{
    mReplied = true;
}
