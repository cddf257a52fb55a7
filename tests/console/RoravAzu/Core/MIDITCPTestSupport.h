#pragma once
// The MIDI-over-TCP server on a free port with a system builder, raw loopback clients,
// and the registry's tick as the tick driver gives it.
#include "../../Common/MIDITestSupport.h"
#include "NetTestSupport.h"
#include "TestWait.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cSocketMIDISendReceiver.h"
#include "cSystemBuilder.h"
#include "cTCPMidiServerThread.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

class MIDITCPTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        cNetworkSettings::SetMIDIPort(0);
    }
    void TearDown() override
    {
        mClients.clear();
        StopServer();
        cNetworkSettings::Reset();
        NetTest::TearDown();
    }

    void StartServer()
    {
        mThread = std::make_unique<cTCPMidiServerThread>(nullptr);
        mThread->start(QThread::InheritPriority);
        ASSERT_TRUE(WaitUntil([this] { return mThread->IsStarted(); }));
        ASSERT_TRUE(mThread->IsListening());
    }
    void StopServer()
    {
        if (!mThread)
            return;
        mThread->quit();
        mThread->wait();
        mThread.reset();
    }

    // Connects a raw client; waits until its manager exists and is linked to "MIDI Manager".
    QTcpSocket* Connect(int expectedSlot)
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, mThread->GetPort());
        if (!client->waitForConnected(10000))
            return nullptr;
        QTcpSocket* raw = client.get();
        mClients.push_back(std::move(client));
        if (expectedSlot >= 0)
        {
            const std::string name = ManagerName(expectedSlot);
            EXPECT_TRUE(WaitUntil([&] {
                Service();
                return Linked(name);
            })) << name;
        }
        return raw;
    }
    static std::string ManagerName(int slot)
    {
        char name[32];
        std::snprintf(name, sizeof(name), cSocketMIDISendReceiver::MANAGER_NAME_FORMAT, slot);
        return name;
    }
    static bool Exists(const std::string& name)
    {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
    }
    // Both links of the client's manager are made.
    static bool Linked(const std::string& name)
    {
        cSyscallPollLocker lock;
        cNetObject* object = gRegistryRouter->FindObjectByName(name.c_str());
        return object && object->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 1 &&
               object->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA_BASE_ONLY) == 1;
    }
    static int PendingReceive(const std::string& name)
    {
        cSyscallPollLocker lock;
        auto* manager = dynamic_cast<cMIDIManager*>(gRegistryRouter->FindObjectByName(name.c_str()));
        auto* transport = manager ? dynamic_cast<cSocketMIDISendReceiver*>(manager->GetTransport()) : nullptr;
        return transport ? transport->GetPendingReceiveCount() : -1;
    }
    static int RegisteredObjects()
    {
        cSyscallPollLocker lock;
        int count = 0;
        for (UWORD handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
            if (gRegistryRouter->GetObject(handle))
                ++count;
        return count;
    }
    // One tick of every ticking object, then everything it queued.
    void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    void Service()
    {
        Tick();
        QCoreApplication::processEvents();
    }
    // Waits until `client` has read `count` bytes, ticking meanwhile.
    tBytes ReadAtLeast(QTcpSocket* client, size_t count)
    {
        tBytes bytes;
        WaitUntil([&] {
            Service();
            client->waitForReadyRead(5);
            const QByteArray data = client->readAll();
            bytes.insert(bytes.end(), data.begin(), data.end());
            return bytes.size() >= count;
        });
        return bytes;
    }
    static void Write(QTcpSocket* client, const tBytes& bytes)
    {
        client->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        client->waitForBytesWritten(5000);
    }

    std::unique_ptr<cTCPMidiServerThread> mThread;
    std::vector<std::unique_ptr<QTcpSocket>> mClients;
};
