#pragma once
// Fixture for the generic controller objects: NetTest plus a recording unit link, so
// sends to remote subscribers can be checked, and helpers for messages that come from a
// unit.
#include "NetTestSupport.h"
#include "VQNetwork.h"

class cRecordingNetworkLayer : public cNetworkLayer
{
public:
    void SendNetworkMessage(const cVQNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cVQNetMessage& message) override { mSent.push_back(message); }
    UWORD NetworkFindConnection(const char*) override { return INVALID_CONNECTION_ID; }
    QString NetworkGetHostNameFromConnId(UWORD) override { return QString(); }
    int NetworkGetNumberOfConnections() override { return 1; }

    std::vector<cVQNetMessage> Sent(UWORD method) const
    {
        std::vector<cVQNetMessage> result;
        for (const cVQNetMessage& message : mSent)
            if (message.mMethod == method)
                result.push_back(message);
        return result;
    }

    std::vector<cVQNetMessage> mSent;
};

class ControllerTest : public NetTest
{
protected:
    static constexpr UWORD REMOTE_CONNECTION = 5;
    static constexpr UWORD REMOTE_HANDLE = 77;

    void SetUp() override
    {
        NetTest::SetUp();
        SetNetworkLayer(&mNetwork);
    }
    void TearDown() override
    {
        SetNetworkLayer(nullptr);
        NetTest::TearDown();
    }

    // A subscription made by an object of another unit.
    static void SubscribeRemote(UWORD target, UWORD destinationMethod, UWORD sourceMethod, bool sync = false)
    {
        cVQNetMessage message = Subscription(target, REMOTE_HANDLE, destinationMethod, sourceMethod, sync);
        message.SetDataBufferUWORD(REMOTE_CONNECTION, 0);
        Post(message);
    }
    // A message as the link layer hands it in from a unit.
    static void PostFromRemote(cVQNetMessage message)
    {
        message.mConnectionId = REMOTE_CONNECTION;
        message.mSource = REMOTE_HANDLE;
        gRegistryRouter->PostLocalMessage(message);
    }
    static cVQNetMessage Bytes(UWORD destination, UWORD source, UWORD method, std::initializer_list<UBYTE> bytes)
    {
        cVQNetMessage message = Message(destination, source, method, static_cast<UWORD>(bytes.size()));
        int offset = 0;
        for (UBYTE byte : bytes)
            message.SetDataBufferUBYTE(byte, offset++);
        return message;
    }
    static cVQNetMessage Word(UWORD destination, UWORD source, UWORD method, UWORD value)
    {
        cVQNetMessage message = Message(destination, source, method, 2);
        message.SetDataBufferUWORD(value, 0);
        return message;
    }
    static void Tick() { Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK)); Pump(); }

    cRecordingNetworkLayer mNetwork;
};
