// Shell-command refusal, the TCP ping on loopback and the signal-to-quit path.
#include "ShellCommand.h"
#include "TestWait.h"
#include "cNetworkSettings.h"
#include "cTestDottedIPAddress.h"
#include "cUnixSignalManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace
{
} // namespace

TEST(ShellCommand, EveryCommandIsRefused)
{
    QString error;
    EXPECT_FALSE(RunShellCommand("ls", nullptr, nullptr, &error));
    EXPECT_EQ(error, QString("RunShellCommand only supported on Linux"));
    int exitCode = 0;
    QString output("stale");
    EXPECT_FALSE(GetShellCommandOutput(&exitCode, &output, nullptr));
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(StartRunShellCommandChildProcess());
    EXPECT_FALSE(CheckShellCommand(0, false));
}

TEST(TcpPing, ListeningUnitIsReachableAndToldBye)
{
    QTcpServer unit;
    ASSERT_TRUE(unit.listen(QHostAddress(QHostAddress::LocalHost), 0));
    cNetworkSettings::SetTCPPort(unit.serverPort());
    QByteArray received;
    QTcpSocket* accepted = nullptr;
    QObject::connect(&unit, &QTcpServer::newConnection, [&] {
        accepted = unit.nextPendingConnection();
        QObject::connect(accepted, &QTcpSocket::readyRead, [&] {
            received += accepted->readAll();
            if (received.size() >= 7)
                accepted->disconnectFromHost();
        });
    });
    cTestDottedIPAddress ping("127.0.0.1");
    EXPECT_TRUE(WaitUntil([&] { return ping.IsFinished(); }));
    EXPECT_TRUE(ping.IsReachable());
    EXPECT_TRUE(WaitUntil([&] { return received.size() >= 7; }));
    EXPECT_EQ(received.left(7), QByteArray("\xE0\x00\x03\x42\x59\x45\xE7", 7));
    cNetworkSettings::Reset();
}

TEST(TcpPing, NothingListeningEndsUnreachable)
{
    QUdpSocket probe; // a port number nothing listens on over TCP
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    cNetworkSettings::SetTCPPort(probe.localPort());
    cTestDottedIPAddress ping("127.0.0.1");
    EXPECT_TRUE(WaitUntil([&] { return ping.IsFinished(); }));
    EXPECT_FALSE(ping.IsReachable());
    cNetworkSettings::Reset();
}

TEST(TcpPing, OverlongAddressIsRefusedAtOnce)
{
    cTestDottedIPAddress ping("127.000.000.0001");
    EXPECT_TRUE(ping.IsFinished());
    EXPECT_FALSE(ping.IsReachable());
}

TEST(UnixSignals, TermQuitsTheEventLoopAndUsr1DoesNot)
{
    cUnixSignalManager manager;
    ASSERT_EQ(cUnixSignalManager::SetUpUnixHandler(), 0);
    bool timedOut = false;
    QTimer::singleShot(0, [] { raise(SIGUSR1); });
    QTimer::singleShot(300, [] { raise(SIGTERM); });
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    fallback.start(10000);
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_GE(timer.elapsed(), 250); // SIGUSR1 alone did not quit
    for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1})
        signal(signalNumber, SIG_DFL);
}
