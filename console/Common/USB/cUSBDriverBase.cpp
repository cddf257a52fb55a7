#include "cUSBDriverBase.h"

#include "cUSBManager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager)
    : mDevice(manager ? manager->GetDevice() : nullptr), mManager(manager), mKickDue(false), mOffline(false)
{
}

void cUSBDriverBase::AddDriver(UBYTE priority, UBYTE kickInterval)
{
    if (mManager)
        mManager->AddDriver(this, priority, kickInterval);
}

void cUSBDriverBase::RemoveDriver()
{
    if (mManager)
        mManager->RemoveDriver(this);
}

void cUSBDriverBase::USBStart()
{
    if (mManager)
        mManager->USBStart();
}
