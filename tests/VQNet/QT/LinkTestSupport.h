#pragma once
// Fixture for link tests: a fresh registry and connection table per test, a TCP server
// on a free loopback port, and helpers to drive raw sockets with bounded waits.
#include "Syscall.h"
#include "TestWait.h"
#include "TraceCapture.h"
#include "cConnectionThreadControllerBase.h"
#include "cNetObject.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cVQNetTCPServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Records every message and every ConnectionTerminated it is given.
class cLinkRecordingObject : public cNetObject
{
public:
    explicit cLinkRecordingObject(const char* name)
        : cNetObject(name, 4)
    {
    }
    ~cLinkRecordingObject() override { Unregister(); }

    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void ConnectionTerminated(UWORD connectionId, bool lost) override
    {
        mTerminated.push_back({connectionId, lost});
        cNetObject::ConnectionTerminated(connectionId, lost);
    }

    std::vector<cVQNetMessage> mReceived;
    std::vector<std::pair<UWORD, bool>> mTerminated;
};

class LinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cNetworkSettings::Reset();
        cNetworkSettings::SetListenAddress(QHostAddress(QHostAddress::LocalHost));
        cNetworkSettings::SetTCPPort(0);
        cNetworkSettings::SetUDPBasePort(FreeUdpPort() - 1);
        cNetworkSettings::SetByeWaitMs(5000);
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        ASSERT_NE(cNetworkConnection::GetCurrent(), nullptr);
        mServer = std::make_unique<cVQNetTCPServer>();
        ASSERT_TRUE(mServer->isListening());
        mPort = mServer->serverPort();
        // The client side of the same process connects to the port just opened.
        cNetworkSettings::SetTCPPort(mPort);
    }

    void TearDown() override
    {
        mServer.reset();
        cNetworkConnection::DeleteInstance();
        Pump();
        UninitialiseSyscall();
        cNetworkSettings::Reset();
    }

    static UWORD FreeUdpPort()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
        return probe.localPort();
    }

    static cNetworkConnection* Table() { return cNetworkConnection::GetCurrent(); }

    // Runs the main event loop and the registry's queue until the condition holds or the
    // limit passes; never asserts on time.
    static bool WaitFor(const std::function<bool()>& condition, int limitMs = 10000)
    {
        return WaitUntil(
            [&] {
                Pump();
                return condition();
            },
            limitMs);
    }

    static void Pump()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
    }

    // Keeps pumping for a while (for "nothing more happens" checks).
    static void Settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
        {
            Pump();
            QThread::msleep(2);
        }
    }

    std::unique_ptr<QTcpSocket> ConnectRaw(int expectedConnections)
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress(QHostAddress::LocalHost), mPort);
        EXPECT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        EXPECT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == expectedConnections; }));
        return socket;
    }

    static QByteArray ReadExactly(QTcpSocket& socket, int count, int limitMs = 10000)
    {
        WaitFor([&] { return socket.bytesAvailable() >= count; }, limitMs);
        return socket.read(count);
    }

    static QByteArray Hello(UBYTE kind, UWORD port, UBYTE version = 3)
    {
        const char bytes[] = {'\xE0', 0, 4, static_cast<char>(kind), static_cast<char>(version),
                              static_cast<char>(port >> 8), static_cast<char>(port & 0xFF), '\xE7'};
        return QByteArray(bytes, sizeof(bytes));
    }

    static QByteArray Frame(UWORD connectionId, UWORD destination, UWORD source, UWORD method,
                            const QByteArray& payload)
    {
        QByteArray frame;
        frame.append('\xF0');
        const UWORD words[5] = {connectionId, destination, source, method, static_cast<UWORD>(payload.size())};
        for (UWORD word : words)
        {
            frame.append(static_cast<char>(word >> 8));
            frame.append(static_cast<char>(word & 0xFF));
        }
        frame.append(payload);
        frame.append('\xF7');
        return frame;
    }

    static UWORD Word(const QByteArray& bytes, int offset)
    {
        return static_cast<UWORD>((static_cast<UBYTE>(bytes[offset]) << 8) | static_cast<UBYTE>(bytes[offset + 1]));
    }

    std::unique_ptr<cVQNetTCPServer> mServer;
    UWORD mPort = 0;
    cTraceCapture mTrace;
};
