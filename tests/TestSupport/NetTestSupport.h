#pragma once
// Shared fixture for object-network tests: a fresh registry per test, and a net object
// that records every message it is given.
#include "Syscall.h"
#include "TraceCapture.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class cRecordingObject : public cNetObject
{
public:
    cRecordingObject(const char* name, UWORD parameters = 4, bool scan = false, bool tock = false)
        : cNetObject(name, parameters, scan, tock)
    {
    }
    ~cRecordingObject() override { Unregister(); }

    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            InformOtherObjects(message);
    }
    void ActionTick() override { ++mTicks; }
    void ActionTock() override { ++mTocks; }

    std::vector<cVQNetMessage> Received(UWORD method) const
    {
        std::vector<cVQNetMessage> result;
        for (const cVQNetMessage& message : mReceived)
            if (message.mMethod == method)
                result.push_back(message);
        return result;
    }

    std::vector<cVQNetMessage> mReceived;
    int mTicks = 0;
    int mTocks = 0;
};

// A local object's subscription (or, with method 7, its removal) to one parameter of
// `target`, for fixtures that do not derive from NetTest.
inline cVQNetMessage SubscriptionMessage(UWORD target, UWORD subscriberHandle, UWORD destinationMethod,
                                         UWORD sourceMethod, bool sync = false,
                                         UWORD method = M_OBJECT_ADD_TO_INFORM_LIST)
{
    cVQNetMessage message(cNetObject::SUBSCRIPTION_LENGTH);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target;
    message.mSource = subscriberHandle;
    message.mMethod = method;
    message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    message.SetDataBufferUWORD(subscriberHandle, 2);
    message.SetDataBufferUWORD(destinationMethod, 4);
    message.SetDataBufferUWORD(sourceMethod, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(sync ? 1 : 0, 9);
    return message;
}

class NetTest : public ::testing::Test
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false); }
    void TearDown() override { UninitialiseSyscall(); }

    // Dispatches everything queued, on this thread.
    static void Pump() { gRegistryRouter->SyscallPoll(); }

    static cVQNetMessage Message(UWORD destination, UWORD source, UWORD method, UWORD length = 0,
                                 UWORD connectionId = LOCAL_CONNECTION_ID)
    {
        cVQNetMessage message(length);
        message.mConnectionId = connectionId;
        message.mDestination = destination;
        message.mSource = source;
        message.mMethod = method;
        return message;
    }

    static cVQNetMessage Subscription(UWORD target, UWORD subscriberHandle, UWORD destinationMethod,
                                      UWORD sourceMethod, bool sync = false, UWORD method = M_OBJECT_ADD_TO_INFORM_LIST)
    {
        return SubscriptionMessage(target, subscriberHandle, destinationMethod, sourceMethod, sync, method);
    }

    static void Post(cVQNetMessage message) { SyscallSendMessage(message); }

    // Takes handles until the registry's next free handle is the first one released since
    // it was created (handles are handed out first in, first out). The ring keeps one
    // place empty, so that handle is only reachable after two releases.
    static void TakeHandlesUpToFirstReleased()
    {
        for (UWORD i = 0; i < NUMBER_OF_HANDLES; ++i)
        {
            const UWORD handle = gRegistryRouter->TakeHandle();
            if (handle == NUMBER_OF_HANDLES || handle == INVALID_HANDLE)
                return;
        }
    }

    cTraceCapture mTrace;
};

// Subscribes `subscriber` to one parameter of `object` as a link would, and dispatches it.
inline void SubscribeTo(const cNetObject& object, const cNetObject& subscriber, UWORD parameter)
{
    cVQNetMessage message = SubscriptionMessage(object.GetHandle(), subscriber.GetHandle(), parameter, parameter);
    SyscallSendMessage(message);
    gRegistryRouter->SyscallPoll();
}

// How many objects the registry holds now.
inline int CountRegisteredObjects()
{
    int count = 0;
    for (UWORD handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
        if (gRegistryRouter->GetObject(handle))
            ++count;
    return count;
}
