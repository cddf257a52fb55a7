// The keep-alive watch over real UDP links, with a shortened time-to-live.
#include "LinkTestSupport.h"

#include "cLostCommsSenderWorker.h"

#include <QNetworkDatagram>
#include <QSignalSpy>

class LostCommsTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        cNetworkSettings::SetKeepAlivePeriodMs(100);
        cNetworkSettings::SetTimeToLive(8);
        cNetworkSettings::SetLowTimeToLive(5);
        Table()->InitialiseLostComms();
    }
    void TearDown() override
    {
        if (Table())
            Table()->UninitialiseLostComms();
        LinkTest::TearDown();
    }
};

TEST_F(LostCommsTest, SilentPeerIsWarnedThenDeclaredLost)
{
    cLinkRecordingObject watcher("Lost Watcher");
    QSignalSpy low(Table(), &cNetworkConnection::UnitLowTTLWarning);
    QSignalSpy lost(Table(), &cNetworkConnection::LostComms);
    QSignalSpy disconnected(Table(), &cNetworkConnection::ConnectionDisconnected);
    std::vector<int> order;
    QObject::connect(Table(), &cNetworkConnection::ConnectionDisconnected, [&] { order.push_back(1); });
    QObject::connect(Table(), &cNetworkConnection::LostComms, [&] { order.push_back(2); });

    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto socket = ConnectRaw(1);
    socket->write(Hello(0x01, peerUdp.localPort()));
    const QByteArray ack = ReadExactly(*socket, 8);
    ASSERT_EQ(ack.size(), 8);

    // The unit sends its keep-alives to the port it announced.
    EXPECT_TRUE(WaitFor([&] { return peerUdp.hasPendingDatagrams(); }));
    const QNetworkDatagram keepAlive = peerUdp.receiveDatagram();
    EXPECT_EQ(keepAlive.data(), QByteArray("\xE0\x00\x01\x03\xE7", 5));
    EXPECT_EQ(keepAlive.senderPort(), Word(ack, 5));

    ASSERT_TRUE(WaitFor([&] { return lost.count() == 1; }));
    ASSERT_GE(low.count(), 1);
    EXPECT_EQ(low.at(0).at(0).value<UWORD>(), 1);
    EXPECT_TRUE(low.at(0).at(1).toBool());
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_EQ(watcher.mTerminated.size(), 1u);
    EXPECT_TRUE(watcher.mTerminated[0].second);
    EXPECT_EQ(mTrace.Count("Communication lost to unit - 127.0.0.1 - Server Side"), 1);
    EXPECT_EQ(Table()->GetNumberOfConnections(), 0);
    // Lost: closed without "BYE".
    EXPECT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(socket->readAll().indexOf("BYE"), -1);
}

TEST_F(LostCommsTest, KeepAlivesKeepAConnectionAlive)
{
    QSignalSpy low(Table(), &cNetworkConnection::UnitLowTTLWarning);
    QSignalSpy lost(Table(), &cNetworkConnection::LostComms);
    ASSERT_EQ(Table()->OutgoingRemoteConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 2; }));
    Settle(2000); // well over the 0.8 s time-to-live
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(Table()->GetNumberOfConnections(), 2);
}

TEST_F(LostCommsTest, RefusedRealTimeSchedulingIsOnlyADiagnostic)
{
    Settle(50);
    for (const cTraceCapture::sEvent& event : mTrace.Events())
    {
        if (event.mText.find("Unable to set LostCommsSender priority") != std::string::npos)
        {
            EXPECT_EQ(event.mLevel, 3);
        }
    }
}
