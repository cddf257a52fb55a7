// The TCP link as a peer sees it: handshake, finds, "BYE", the subscriber word and
// malformed input.
#include "LinkTestSupport.h"

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace
{
const QByteArray BYE("\xE0\x00\x03\x42\x59\x45\xE7", 7);
}

TEST_F(LinkTest, HelloIsAnsweredWithHelloAckCarryingTheUdpPort)
{
    QUdpSocket peerUdp;
    ASSERT_TRUE(peerUdp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto socket = ConnectRaw(1);
    socket->write(Hello(0x01, peerUdp.localPort()));
    const QByteArray ack = ReadExactly(*socket, 8);
    ASSERT_EQ(ack.size(), 8);
    EXPECT_EQ(ack.left(5), QByteArray("\xE0\x00\x04\x02\x03", 5));
    const UWORD announced = Word(ack, 5);
    EXPECT_NE(announced, 0);
    EXPECT_EQ(announced, Table()->GetConnectionThreadFromConnectionID(1)->GetLocalUDPPort());
    EXPECT_EQ(static_cast<UBYTE>(ack[7]), 0xE7);
}

TEST_F(LinkTest, HelloWithAnotherVersionMakesNoUdpLink)
{
    auto socket = ConnectRaw(1);
    socket->write(Hello(0x01, 4000, 2));
    EXPECT_TRUE(WaitFor([&] { return mTrace.Count("protocol version 2") == 1; }));
    Settle(100);
    EXPECT_EQ(socket->bytesAvailable(), 0);
    EXPECT_EQ(Table()->GetConnectionThreadFromConnectionID(1)->GetLocalUDPPort(), 0);
}

TEST_F(LinkTest, ShortHandshakeIsDroppedWithOneError)
{
    auto socket = ConnectRaw(1);
    socket->write(QByteArray("\xE0\x00\x02\x01\x03\xE7", 6));
    EXPECT_TRUE(WaitFor([&] { return mTrace.Count("Short handshake message dropped") == 1; }));
    Settle(100);
    EXPECT_EQ(mTrace.Count("Short handshake message dropped"), 1);
    EXPECT_EQ(socket->bytesAvailable(), 0);
}

TEST_F(LinkTest, FindByNameIsAnsweredWithHandleOrFailure)
{
    cLinkRecordingObject target("Link Target");
    auto socket = ConnectRaw(1);
    socket->write(Frame(0, REGISTRY_HANDLE, 7, M_REG_FIND_OBJECT, QByteArray("Link Target", 12)));
    const QByteArray found = ReadExactly(*socket, 14);
    ASSERT_EQ(found.size(), 14);
    EXPECT_EQ(static_cast<UBYTE>(found[0]), 0xF0);
    EXPECT_EQ(Word(found, 3), 7);                // back to the requester
    EXPECT_EQ(Word(found, 7), M_REPLY_OK);
    EXPECT_EQ(Word(found, 9), 2);
    EXPECT_EQ(Word(found, 11), target.GetHandle());
    EXPECT_EQ(static_cast<UBYTE>(found[13]), 0xF7);

    socket->write(Frame(0, REGISTRY_HANDLE, 7, M_REG_FIND_OBJECT, QByteArray("No Such Object", 15)));
    const QByteArray missing = ReadExactly(*socket, 12);
    ASSERT_EQ(missing.size(), 12);
    EXPECT_EQ(Word(missing, 7), M_REPLY_FAIL);
    EXPECT_EQ(Word(missing, 9), 0);
}

TEST_F(LinkTest, ByeIsAnsweredOnceAndEveryObjectSeesTheEnd)
{
    cLinkRecordingObject first("Bye Watcher 1");
    cLinkRecordingObject second("Bye Watcher 2");
    auto socket = ConnectRaw(1);
    bool closed = false;
    QObject::connect(socket.get(), &QTcpSocket::disconnected, [&] { closed = true; });
    socket->write(BYE);
    EXPECT_TRUE(WaitFor([&] { return closed; }));
    EXPECT_EQ(socket->readAll(), BYE);
    EXPECT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 0; }));
    for (cLinkRecordingObject* object : {&first, &second})
    {
        ASSERT_EQ(object->mTerminated.size(), 1u);
        EXPECT_EQ(object->mTerminated[0].first, 1);
        EXPECT_FALSE(object->mTerminated[0].second);
    }
}

// Told of a connection's end, an object may reach the connection table from another thread
// (the system builder holds its own mutex and asks the table for the unit's host name, while
// the message thread may hold that mutex and wait for the table): the table must not be
// locked while the objects are told, nor may the entry be gone yet.
TEST_F(LinkTest, ObjectsAreToldOfAnEndWithoutTheTableLocked)
{
    class cTableReader : public cLinkRecordingObject
    {
    public:
        using cLinkRecordingObject::cLinkRecordingObject;
        void ConnectionTerminated(UWORD connectionId, bool lost) override
        {
            std::atomic<bool> read(false);
            std::string hostName;
            std::thread reader([&] {
                hostName = cNetworkConnection::GetCurrent()->GetHostNameFromConnectionID(connectionId);
                read = true;
            });
            // Bounded: were the table locked by this thread, the reader would wait until return.
            for (int i = 0; i < 1000 && !read; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            mReadWhileTold = read;
            reader.join();
            mHostName = hostName;
            cLinkRecordingObject::ConnectionTerminated(connectionId, lost);
        }
        bool mReadWhileTold = false;
        std::string mHostName;
    };
    cTableReader watcher("Table Reader");
    auto socket = ConnectRaw(1);
    ASSERT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 1; }));
    socket->write(BYE);
    ASSERT_TRUE(WaitFor([&] { return !watcher.mTerminated.empty(); }));
    EXPECT_TRUE(watcher.mReadWhileTold);
    EXPECT_FALSE(watcher.mHostName.empty());
}

TEST_F(LinkTest, SubscribeCarriesTheLinksConnectionId)
{
    cLinkRecordingObject target("Subscribed Object");
    for (int i = 0; i < 4; ++i)
        Table()->AcquireNextAvaiableConnectionID();
    auto socket = ConnectRaw(5);
    ASSERT_NE(Table()->GetConnectionThreadFromConnectionID(5), nullptr);

    QByteArray subscription("\x12\x34\x00\x09\x10\x00\x10\x00\x00\x00", 10);
    socket->write(Frame(0x4444, target.GetHandle(), 9, M_OBJECT_ADD_TO_INFORM_LIST, subscription));
    QByteArray deleteList("\x12\x34\xAB\xCD", 4);
    socket->write(Frame(0, target.GetHandle(), 9, M_OBJECT_ADD_TO_DELETE_LIST, deleteList));
    ASSERT_TRUE(WaitFor([&] { return target.mReceived.size() == 2; }));
    EXPECT_EQ(target.mReceived[0].mConnectionId, 5);
    EXPECT_EQ(target.mReceived[0].GetDataBufferUWORD(0), 5);
    EXPECT_EQ(target.mReceived[1].mConnectionId, 5);
    EXPECT_EQ(target.mReceived[1].GetDataBufferUWORD(0), 0x1234);
}

TEST_F(LinkTest, ShortSubscriptionsAreDroppedWithOneError)
{
    cLinkRecordingObject target("Short Subscribed");
    auto socket = ConnectRaw(1);
    socket->write(Frame(0, target.GetHandle(), 9, M_OBJECT_ADD_TO_INFORM_LIST, QByteArray("\x00", 1)));
    socket->write(Frame(0, target.GetHandle(), 9, M_OBJECT_REMOVE_FROM_INFORM_LIST, QByteArray()));
    socket->write(Frame(0, target.GetHandle(), 9, PARAMETER_BASE, QByteArray("\x00\x01", 2)));
    ASSERT_TRUE(WaitFor([&] { return target.mReceived.size() == 1; }));
    EXPECT_EQ(target.mReceived[0].mMethod, PARAMETER_BASE);
    EXPECT_EQ(mTrace.Count("Short subscription message dropped"), 2);
}

TEST_F(LinkTest, PeerResetEndsTheAcceptedConnection)
{
    cLinkRecordingObject watcher("Reset Watcher");
    auto socket = ConnectRaw(1);
    socket->abort();
    EXPECT_TRUE(WaitFor([&] { return Table()->GetNumberOfConnections() == 0; }));
    EXPECT_EQ(watcher.mTerminated.size(), 1u);
}

TEST_F(LinkTest, FuzzedFramesNeverCrashNorDeliverWrongLengths)
{
    cLinkRecordingObject target("Fuzz Target");
    auto socket = ConnectRaw(1);
    std::mt19937 random(20240607u);
    const UWORD methods[] = {M_OBJECT_ADD_TO_INFORM_LIST, M_OBJECT_REMOVE_FROM_INFORM_LIST,
                             M_OBJECT_ADD_TO_DELETE_LIST, PARAMETER_BASE, PARAMETER_BASE + 1};
    for (int round = 0; round < 400; ++round)
    {
        QByteArray chunk;
        const int kind = static_cast<int>(random() % 3);
        if (kind == 0)
        {
            const int length = static_cast<int>(random() % 40);
            for (int i = 0; i < length; ++i)
                chunk.append(static_cast<char>(random() & 0xFF));
        }
        else
        {
            QByteArray payload;
            const int length = static_cast<int>(random() % 16);
            for (int i = 0; i < length; ++i)
                payload.append(static_cast<char>(random() & 0xFF));
            chunk = Frame(static_cast<UWORD>(random()), target.GetHandle(), 3, methods[random() % 5], payload);
            if (kind == 2)
                chunk.truncate(static_cast<int>(random() % static_cast<unsigned>(chunk.size())));
        }
        socket->write(chunk);
        if (round % 50 == 0)
            Pump();
    }
    // A frame may have declared up to 65535 bytes: enough filler completes whatever the
    // parser is inside, and the marker frame then arrives whole.
    socket->write(QByteArray(70000, '\xF7'));
    const QByteArray marker("MARK", 4);
    auto markerSeen = [&] {
        for (const cVQNetMessage& m : target.mReceived)
            if (m.mMethod == PARAMETER_BASE + 2 && m.GetLength() == 4)
                return true;
        return false;
    };
    for (int attempt = 0; attempt < 20 && !markerSeen(); ++attempt)
    {
        socket->write(Frame(0, target.GetHandle(), 3, PARAMETER_BASE + 2, marker));
        WaitFor(markerSeen, 500);
    }
    EXPECT_TRUE(markerSeen());
    for (const cVQNetMessage& message : target.mReceived)
    {
        EXPECT_EQ(message.mConnectionId, 1);
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST)
        {
            EXPECT_GE(message.GetLength(), UWORD{cNetObject::SUBSCRIPTION_LENGTH});
        }
        if (message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        {
            EXPECT_GE(message.GetLength(), UWORD{cNetObject::UNSUBSCRIPTION_LENGTH});
        }
        if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
        {
            EXPECT_EQ(message.GetDataBufferUWORD(0), 1);
        }
    }
}
