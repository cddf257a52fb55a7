// Connection ids, outgoing connections, finds through a link, teardown.
#include "FinderTestSupport.h"
#include "LinkTestSupport.h"
#include "cClientConnectionThreadWorker.h"
#include "cMultiUnitFinder.h"

#include <QSignalSpy>

TEST_F(LinkTest, SeventyConnectionsInUseRefuseTheNextAtOnce)
{
    for (UWORD id = 1; id <= MAX_CONNECTION_ID; ++id)
        ASSERT_EQ(Table()->AcquireNextAvaiableConnectionID(), id);
    EXPECT_EQ(Table()->OutgoingRemoteConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    EXPECT_EQ(mTrace.Count("All availible connections are in use"), 1);
    EXPECT_EQ(mTrace.Count("Outgoing Remote Connection rejected: \"127.0.0.1\""), 1);
    EXPECT_EQ(Table()->GetNumberOfConnections(), MAX_CONNECTION_ID);

    Table()->ReleaseConnectionID(3);
    Table()->ReleaseConnectionID(9);
    EXPECT_EQ(Table()->AcquireNextAvaiableConnectionID(), 3);
    EXPECT_EQ(Table()->AcquireNextAvaiableConnectionID(), 9);
}

TEST_F(LinkTest, AcceptedSocketWithoutFreeIdIsClosedAtOnce)
{
    for (UWORD id = 1; id <= MAX_CONNECTION_ID; ++id)
        Table()->AcquireNextAvaiableConnectionID();
    QTcpSocket socket;
    bool closed = false;
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), mPort);
    EXPECT_TRUE(WaitFor([&] { return closed; }));
    EXPECT_EQ(Table()->GetNumberOfConnections(), MAX_CONNECTION_ID);
}

TEST_F(LinkTest, UnresolvableNameReleasesItsId)
{
    EXPECT_EQ(Table()->OutgoingRemoteConnection("no unit by this name"), INVALID_CONNECTION_ID);
    EXPECT_EQ(Table()->GetNumberOfConnections(), 0);
    EXPECT_EQ(mTrace.Count("Resolved: False"), 1);
}

TEST_F(LinkTest, RefusedConnectionFailsAndReleasesItsId)
{
    cNetworkSettings::SetTCPPort(FreeUdpPort()); // nothing listens there over TCP
    EXPECT_EQ(Table()->OutgoingRemoteConnection("127.0.0.1"), INVALID_CONNECTION_ID);
    EXPECT_EQ(Table()->GetNumberOfConnections(), 0);
    EXPECT_EQ(mTrace.Count("Unsuccessful Connection: 1"), 1);
}

TEST_F(LinkTest, OutgoingConnectionHandshakesAndCarriesFinds)
{
    cLinkRecordingObject target("Remote Target");
    cLinkRecordingObject requester("Find Requester");
    const UWORD clientId = Table()->OutgoingRemoteConnection("127.0.0.1");
    ASSERT_EQ(clientId, 1);
    EXPECT_EQ(Table()->NetworkFindConnection("127.0.0.1"), clientId); // reused, not reopened
    ASSERT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 2; }));
    // Both UDP links learn their peer through HELLO / HELLO-ACK.
    EXPECT_TRUE(WaitFor([&] {
        auto* client = Table()->GetConnectionThreadFromConnectionID(1);
        auto* server = Table()->GetConnectionThreadFromConnectionID(2);
        return client && server && client->GetLocalUDPPort() != 0 && server->GetLocalUDPPort() != 0;
    }));

    cVQNetMessage find(static_cast<UWORD>(strlen("127.0.0.1/Remote Target") + 1));
    find.mConnectionId = LOCAL_CONNECTION_ID;
    find.mDestination = REGISTRY_HANDLE;
    find.mSource = requester.GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString("127.0.0.1/Remote Target", 0);
    SyscallSendMessage(find);
    ASSERT_TRUE(WaitFor([&] { return !requester.mReceived.empty(); }));
    const cVQNetMessage& reply = requester.mReceived[0];
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(reply.mConnectionId, clientId);
    ASSERT_EQ(reply.GetLength(), 2);
    EXPECT_EQ(reply.GetDataBufferUWORD(0), target.GetHandle());
    EXPECT_EQ(Table()->NetworkGetHostNameFromConnId(clientId), QString("127.0.0.1"));
}

TEST_F(LinkTest, DisconnectSendsByeAndBothSidesEnd)
{
    cLinkRecordingObject watcher("Disconnect Watcher");
    QSignalSpy disconnected(Table(), &cNetworkConnection::ConnectionDisconnected);
    const UWORD clientId = Table()->OutgoingRemoteConnection("127.0.0.1");
    ASSERT_EQ(clientId, 1);
    ASSERT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 2; }));
    Table()->DisconnectFromHost("127.0.0.1");
    EXPECT_EQ(Table()->GetNumberOfConnections(), 2); // removed later, from the event loop
    EXPECT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(disconnected.count(), 2);
    EXPECT_EQ(watcher.mTerminated.size(), 2u);
    Table()->DisconnectFromHost("nobody");
    EXPECT_EQ(mTrace.Count("Cannot find connection for host: nobody"), 1);
}

TEST_F(LinkTest, DeleteInstanceClosesEverythingWithoutReports)
{
    cLinkRecordingObject watcher("Shutdown Watcher");
    ASSERT_EQ(Table()->OutgoingRemoteConnection("127.0.0.1"), 1);
    ASSERT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 2; }));
    cNetworkConnection::DeleteInstance();
    EXPECT_EQ(cNetworkConnection::GetCurrent(), nullptr);
    EXPECT_EQ(NetworkGetNumberOfConnections(), 0);
    Settle(50);
    EXPECT_TRUE(watcher.mTerminated.empty());
}

TEST_F(LinkTest, FailureToListenIsLogged)
{
    cNetworkSettings::SetTCPPort(mPort);
    cVQNetTCPServer second;
    EXPECT_FALSE(second.isListening());
    EXPECT_EQ(mTrace.Count("Unable to listen on TCP port"), 1);
}

namespace
{
QByteArray Announcement(const char* findString, const char* name)
{
    return QByteArray("VQ_UFV2") + '\0' + findString + '\0' + name + '\0' + '\0';
}

// The program's finder on a free loopback port, with the links resolving unit names
// through it, for the life of one test.
class cInstalledFinder
{
public:
    explicit cInstalledFinder(const QStringList& findStrings) : mFinder(MakeLoopbackFinder(findStrings))
    {
        gMultiUnitFinder = mFinder.get();
        cClientConnectionThreadWorker::SetUnitAddressResolver(&cMultiUnitFinder::ResolveUnitAddress);
    }
    ~cInstalledFinder()
    {
        cClientConnectionThreadWorker::SetUnitAddressResolver(nullptr);
        gMultiUnitFinder = nullptr;
    }
    cMultiUnitFinder* operator->() { return mFinder.get(); }

private:
    std::unique_ptr<cMultiUnitFinder> mFinder;
};
} // namespace

TEST_F(LinkTest, UnitFoundUnderAnyFindStringIsReachedByName)
{
    cInstalledFinder finder({"KWV Find"});
    finder->ProcessDiscoveryDatagram(Announcement("KWV Find", "Side Rack"), QHostAddress("::ffff:127.0.0.1"));
    ASSERT_EQ(finder->GetFoundUnits().size(), 1);

    const UWORD id = Table()->OutgoingRemoteConnection("Side Rack");
    EXPECT_NE(id, INVALID_CONNECTION_ID);
    EXPECT_EQ(mTrace.Count("Resolved: False"), 0);
    EXPECT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 2; }));
}

TEST_F(LinkTest, UnitNameLookupTakesTheFirstFoundUnitOfThatName)
{
    cInstalledFinder finder({"Zorvel Find", "Morbelin Find", "KP 6 Find"});
    struct sSighting
    {
        const char* mFindString;
        const char* mName;
        const char* mAddress;
    };
    const sSighting sightings[] = {
        {"Morbelin Find", "FOH", "10.0.0.7"},     {"Zorvel Find", "FOH", "10.0.0.8"},
        {"Zorvel Find", "a.b.c", "10.0.0.9"},     {"KP 6 Find", "one.two.three.four", "10.0.0.10"},
    };
    for (const sSighting& sighting : sightings)
        finder->ProcessDiscoveryDatagram(Announcement(sighting.mFindString, sighting.mName),
                                         QHostAddress(QString::fromLatin1(sighting.mAddress)));
    struct sCase
    {
        const char* mName;
        const char* mExpected; // null: unresolved
    };
    const sCase cases[] = {
        {"FOH", "10.0.0.7"},      {"a.b.c", "10.0.0.9"}, {"one.two.three.four", "10.0.0.10"},
        {"foh", nullptr},         {"Monitors", nullptr},
    };
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mName);
        const QHostAddress address = cMultiUnitFinder::ResolveUnitAddress(testCase.mName);
        if (testCase.mExpected)
            EXPECT_EQ(address, QHostAddress(QString::fromLatin1(testCase.mExpected)));
        else
            EXPECT_TRUE(address.isNull());
    }
}
