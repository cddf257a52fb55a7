#pragma once
// Fixture for the show and scene import clients: the object network without a message
// thread (messages are dispatched on this thread by Pump), optionally with the system
// builder, the surface's discovery removed afterwards, and recording stand-ins for the
// servers the clients talk to.
#include "NetTestSupport.h"
#include "cApplicationSurfaceInterface.h"
#include "cSurfaceDiscovery.h"
#include "cVQNetMessage.h"
#include "sShowKey.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

// A server that records every message and answers only the network's own methods (its
// requests have no handler here, so they are not refused either).
class cRecordingServer : public cRecordingObject
{
public:
    using cRecordingObject::cRecordingObject;
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < NON_PARAMETER_BASE)
            cRecordingObject::EntrypointMessage(message);
        else
            mReceived.push_back(message);
    }
};

class cNoSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout(cDiscoveryObjectBase*) override {}
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase*) override {}
    void SurfaceVersionMissmatch(cDiscoveryObjectBase*) override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
};

class ShowClientTest : public ::testing::Test
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, WithSystemBuilder()); }
    void TearDown() override
    {
        mServer.reset();
        cSurfaceDiscovery::DeleteInstance();
        UninitialiseSyscall();
    }
    virtual bool WithSystemBuilder() const { return false; }

    static void Pump() { gRegistryRouter->SyscallPoll(); }

    // The surface unit named `hostName` (its objects' prefix is the name and "/").
    void ConnectSurface(const char* hostName)
    {
        cSurfaceDiscovery::Instance()->Connect(hostName, &mApplication, ELO_NO_LOCAL_OBJECTS);
    }

    void MakeServer(const char* name, UWORD parameters)
    {
        mServer = std::make_unique<cRecordingServer>(name, parameters);
    }

    // A message from the server as its link would deliver it.
    static cVQNetMessage Inform(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        cVQNetMessage message(static_cast<UWORD>(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mMethod = method;
        for (size_t index = 0; index < payload.size(); ++index)
            message.SetDataBufferUBYTE(payload[index], static_cast<int>(index));
        return message;
    }

    static cVQNetMessage KeyInform(UWORD method, const sShowKey& key)
    {
        cVQNetMessage message;
        key.PutShowKeyInMessage(message, method, false);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        return message;
    }

    static QByteArray Payload(const cVQNetMessage& message)
    {
        return QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength());
    }

    std::vector<UWORD> ReceivedMethods() const
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& message : mServer->mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    cNoSurfaceApplication mApplication;
    std::unique_ptr<cRecordingServer> mServer;
    cTraceCapture mTrace;
};

// One client of type T, destroyed under the poll lock, and handed messages as the message
// thread would.
template <class T>
class ClientTest : public ShowClientTest
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        ShowClientTest::TearDown();
    }
    void Receive(cVQNetMessage message)
    {
        cSyscallPollLocker lock;
        mClient->EntrypointMessage(message);
    }

    std::unique_ptr<T> mClient;
};
