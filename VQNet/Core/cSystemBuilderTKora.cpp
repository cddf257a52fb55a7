#include "cSystemBuilderTKora.h"

#include "cSystemBusyStatusNode.h"

namespace
{
const char* const TKORA_SYSTEM_BUILDER_NAME = "tKora System Builder";
} // namespace

cSystemBuilderTKora::cSystemBuilderTKora(cConnectionTerminatedBehaviourDelegate* delegate)
    : cSystemBuilder(TKORA_SYSTEM_BUILDER_NAME, 0, NAME_CACHE_SIZE, CTB_REMOVE_UNIT_LINKS, delegate)
    , cSystemBusyTrigger(TKORA_SYSTEM_BUILDER_NAME)
{
}

cSystemBuilderTKora::~cSystemBuilderTKora()
{
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    if (gSystemBusyStatusNode)
        gSystemBusyStatusNode->UnregisterSystemBusyTrigger(this);
}

void cSystemBuilderTKora::EnterBusy()
{
    cSystemBuilder::EnterBusy();
    ReportBusy();
}

void cSystemBuilderTKora::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    ReportBusy();
}

void cSystemBuilderTKora::ReportBusy()
{
    // SetTriggerIsBusy tells the node only when the flag really changes.
    if (IsBusy() != IsThisBusy())
        SetTriggerIsBusy(IsBusy());
}
