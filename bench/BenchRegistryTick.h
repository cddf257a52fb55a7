#pragma once
// One tick of the registry, dispatched on the calling thread, as the message thread would
// run it.
#include "Syscall.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

inline void PostRegistryTick()
{
    cVQNetMessage tick(0);
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    gRegistryRouter->SyscallPoll();
}

// Ticks until the system builder has made its links; bounded: a builder that never gets
// idle ends the wait after 2000 ticks. How many ticks it took.
inline int TicksUntilBuilderIdle()
{
    int ticks = 0;
    while (gSystemBuilder->IsBusy() && ticks < 2000)
    {
        PostRegistryTick();
        ++ticks;
    }
    return ticks;
}
