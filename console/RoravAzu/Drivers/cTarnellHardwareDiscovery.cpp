#include "cTarnellHardwareDiscovery.h"

cTarnellHardwareDiscovery::cTarnellHardwareDiscovery(cUSBManager* manager) : cUSBDriverBase(manager), mDiscovered(false)
{
    AddDriver(PRIORITY, 0);
    USBStart();
    RemoveDriver();
}
