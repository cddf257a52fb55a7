#pragma once
// One tick of the registry, dispatched on the calling thread, as the message thread would
// run it.
#include "Syscall.h"
#include "cRegistryRouter.h"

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
