#pragma once
// Fixture for the QObject drivers: a fresh registry with a system builder per test, a
// tick that runs every ticking object once, and subscribing a recording object.
#include "NetTestSupport.h"
#include "cSystemBuilder.h"

class DriverTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }

    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    static void Subscribe(const cNetObject& target, const cNetObject& subscriber, UWORD method, bool sync = false)
    {
        Post(Subscription(target.GetHandle(), subscriber.GetHandle(), method, method, sync));
        Pump();
    }
    static cVQNetMessage Word(const cNetObject& target, const cNetObject& source, UWORD method, UWORD value)
    {
        cVQNetMessage message = Message(target.GetHandle(), source.GetHandle(), method, 2);
        message.SetDataBufferUWORD(value, 0);
        return message;
    }
    static cVQNetMessage Byte(const cNetObject& target, const cNetObject& source, UWORD method, UBYTE value)
    {
        cVQNetMessage message = Message(target.GetHandle(), source.GetHandle(), method, 1);
        message.SetDataBufferUBYTE(value, 0);
        return message;
    }
    static std::vector<sParameterLinkingCommand> Links() { return gSystemBuilder->GetPendingLinks(); }
};
