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

// Queues a local subscription of `subscriber` to `target`'s `sourceMethod`, delivered as
// `destinationMethod`, with no sync.
inline void SubscribeLocally(UWORD target, UWORD subscriber, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage subscribe(cNetObject::SUBSCRIPTION_LENGTH);
    subscribe.mConnectionId = LOCAL_CONNECTION_ID;
    subscribe.mDestination = target;
    subscribe.mSource = subscriber;
    subscribe.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    subscribe.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    subscribe.SetDataBufferUWORD(subscriber, 2);
    subscribe.SetDataBufferUWORD(destinationMethod, 4);
    subscribe.SetDataBufferUWORD(sourceMethod, 6);
    subscribe.SetDataBufferUBYTE(0, 8);
    subscribe.SetDataBufferUBYTE(0, 9);
    SyscallSendMessage(subscribe);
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
