#include "cSystemBusyTrigger.h"

#include "DebugTrace.h"
#include "cSystemBusyStatusNode.h"

cSystemBusyTrigger::cSystemBusyTrigger(const char* name)
    : mName(name)
    , mBusy(false)
{
    if (gSystemBusyStatusNode)
        gSystemBusyStatusNode->RegisterSystemBusyTrigger(this);
    else
        DEBUG_ERR("No System Busy Node for trigger \"%s\"", GetTriggerName());
}

cSystemBusyTrigger::~cSystemBusyTrigger()
{
    if (gSystemBusyStatusNode)
        gSystemBusyStatusNode->UnregisterSystemBusyTrigger(this);
}

void cSystemBusyTrigger::SetTriggerIsBusy(bool busy)
{
    if (mBusy.exchange(busy) == busy)
        return;
    if (gSystemBusyStatusNode)
        gSystemBusyStatusNode->UpdateBusyCount();
}
