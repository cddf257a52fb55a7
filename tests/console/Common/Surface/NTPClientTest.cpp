// The NTP client against a fake rack on a loopback UDP port.
#include "Syscall.h"
#include "TestWait.h"
#include "TraceCapture.h"
#include "cDateTimeNTPClient.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
const ULONG NTP_SECONDS_2015 = 3629059200UL; // 1 January 2015 00:00:00 UTC

// Stands in for the rack's "Date Time Manager": records what it is sent.
class cFakeDateTimeManager : public cNetObject
{
public:
    cFakeDateTimeManager()
        : cNetObject("Date Time Manager", 1)
    {
    }
    ~cFakeDateTimeManager() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == 256)
            mSetTimes.push_back(message.GetLength() >= 4 ? message.GetDataBufferULONG(0) : 0);
        else
            cNetObject::EntrypointMessage(message);
    }
    std::vector<ULONG> mSetTimes;
};

class NTPClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        ASSERT_TRUE(mRack.bind(QHostAddress(QHostAddress::LocalHost), 0));
        cNetworkSettings::SetNTPPort(mRack.localPort());
    }
    void TearDown() override
    {
        if (mClient)
        {
            mClient->DestroyDrivers();
            mClient.reset();
        }
        Pump();
        UninitialiseSyscall();
        cNetworkSettings::Reset();
    }

    static void Pump()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
    }
    static bool WaitFor(const std::function<bool()>& condition, int limitMs = 20000)
    {
        return WaitUntil(
            [&] {
                Pump();
                return condition();
            },
            limitMs);
    }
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

    void StartClient(bool setRackClock)
    {
        mClient = std::make_unique<cDateTimeNTPClient>("Test NTP Client", "", setRackClock);
        mClient->SetHostAddress(QHostAddress(QHostAddress::LocalHost));
    }

    // The next request the fake rack receives.
    QByteArray NextRequest()
    {
        QByteArray request;
        WaitFor([&] { return mRack.hasPendingDatagrams(); });
        if (mRack.hasPendingDatagrams())
        {
            request.resize(static_cast<int>(mRack.pendingDatagramSize()));
            mRack.readDatagram(request.data(), request.size(), &mClientAddress, &mClientPort);
        }
        return request;
    }

    static QByteArray Reply(const QByteArray& request, ULONG seconds, ULONG fraction, UBYTE mode = 4)
    {
        QByteArray reply(48, '\0');
        reply[0] = static_cast<char>(0x20 | mode);
        reply.replace(24, 8, request.mid(40, 8)); // originate = the request's transmit time
        const ULONG words[2] = {seconds, fraction};
        for (int word = 0; word < 2; ++word)
            for (int index = 0; index < 4; ++index)
                reply[40 + word * 4 + index] = static_cast<char>(words[word] >> (24 - 8 * index));
        return reply;
    }

    void Answer(const QByteArray& reply, QUdpSocket* from = nullptr)
    {
        (from ? from : &mRack)->writeDatagram(reply, mClientAddress, mClientPort);
    }

    QUdpSocket mRack;
    QHostAddress mClientAddress;
    quint16 mClientPort = 0;
    std::unique_ptr<cDateTimeNTPClient> mClient;
    cTraceCapture mTrace;
};
} // namespace

TEST_F(NTPClientTest, TransmitStampsConvertToMillisecondsSince1970)
{
    EXPECT_EQ(cDateTimeNTPClient::RackTimeFromTransmitStamp(3900000000UL, 0x80000000UL), 1691011200500LL);
    EXPECT_EQ(cDateTimeNTPClient::RackTimeFromTransmitStamp(2208988800UL, 0), 0);
    EXPECT_EQ(cDateTimeNTPClient::RackTimeFromTransmitStamp(2208988800UL, 0xFFFFFFFFUL), 999);
}

TEST_F(NTPClientTest, TheRequestIsAClientModePacketToTheNTPPort)
{
    StartClient(false);
    const QByteArray request = NextRequest();
    ASSERT_EQ(request.size(), 48);
    EXPECT_EQ(static_cast<UBYTE>(request[0]), 0xE3);
    EXPECT_EQ(request[1], 0);
    EXPECT_EQ(request[2], 6);
    EXPECT_EQ(static_cast<UBYTE>(request[3]), 0xEC);
}

TEST_F(NTPClientTest, TheExampleReplyGivesTheRacksTime)
{
    StartClient(false);
    const QByteArray request = NextRequest();
    ASSERT_EQ(request.size(), 48);
    const qint64 rackTime = 1691011200500LL;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    Answer(Reply(request, 3900000000UL, 0x80000000UL));
    ASSERT_TRUE(WaitFor([&] { return mClient->GetOffsetMs() != 0; }));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    // The tests run in UTC: the offset is the rack's time minus the local clock at the reply.
    EXPECT_GE(mClient->GetOffsetMs(), rackTime - after);
    EXPECT_LE(mClient->GetOffsetMs(), rackTime - before);
    const qint64 shown = mClient->GetDateTime().toMSecsSinceEpoch();
    EXPECT_GE(shown, rackTime);
    EXPECT_LE(shown, rackTime + (QDateTime::currentMSecsSinceEpoch() - before));
}

TEST_F(NTPClientTest, ARackClockThatWasNeverSetResetsTheOffsetAndIsLeftAlone)
{
    cFakeDateTimeManager manager;
    StartClient(false);
    QByteArray request = NextRequest();
    Answer(Reply(request, 3900000000UL, 0));
    ASSERT_TRUE(WaitFor([&] { return mClient->GetOffsetMs() != 0; }));

    mClient->SyncTime();
    request = NextRequest();
    Answer(Reply(request, NTP_SECONDS_2015, 0));
    ASSERT_TRUE(WaitFor([&] { return mTrace.Count("Clock Skew Detected, Resetting Tar Nell Date/Time") == 1; }));
    EXPECT_EQ(mClient->GetOffsetMs(), 0);
    for (const auto& event : mTrace.Events())
    {
        if (event.mText.find("Clock Skew") != std::string::npos)
        {
            EXPECT_EQ(event.mLevel, 3);
        }
    }
    Settle(50);
    EXPECT_TRUE(manager.mSetTimes.empty());
}

TEST_F(NTPClientTest, WithTheSetRackClockFlagTheRackIsCorrectedAndTheFirstReplyIgnored)
{
    cFakeDateTimeManager manager;
    StartClient(true);
    ASSERT_TRUE(WaitFor([&] { return !mClient->IsSeekInProgress(); }));
    QByteArray request = NextRequest();
    int updates = 0;
    QObject::connect(mClient.get(), &cDateTimeNTPClient::TimeUpdated, [&] { ++updates; });
    Answer(Reply(request, 3900000000UL, 0));
    ASSERT_TRUE(WaitFor([&] { return updates == 1; }));
    EXPECT_EQ(mClient->GetOffsetMs(), 0); // the first ordinary reply is ignored
    mClient->SyncTime();
    request = NextRequest();
    Answer(Reply(request, 3900000000UL, 0));
    ASSERT_TRUE(WaitFor([&] { return mClient->GetOffsetMs() != 0; }));

    mClient->SyncTime();
    request = NextRequest();
    Answer(Reply(request, NTP_SECONDS_2015, 0));
    ASSERT_TRUE(WaitFor([&] { return manager.mSetTimes.size() == 1; }));
    EXPECT_EQ(mClient->GetOffsetMs(), 0);
    EXPECT_GT(manager.mSetTimes[0], 1600000000UL);
}

TEST_F(NTPClientTest, RepliesThatDoNotAnswerTheRequestAreDropped)
{
    StartClient(false);
    const QByteArray request = NextRequest();
    ASSERT_EQ(request.size(), 48);
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QByteArray otherOriginate = Reply(request, 3900000000UL, 0);
    otherOriginate[31] = static_cast<char>(otherOriginate[31] ^ 1);
    struct sCase
    {
        const char* mWhat;
        QByteArray mReply;
        QUdpSocket* mFrom;
    };
    const sCase cases[] = {
        {"short", QByteArray(20, '\x24'), nullptr},
        {"client mode", Reply(request, 3900000000UL, 0, 3), nullptr},
        {"other originate", otherOriginate, nullptr},
        {"other port", Reply(request, 3900000000UL, 0), &stranger},
    };
    for (const sCase& test : cases)
        Answer(test.mReply, test.mFrom);
    Settle(200);
    EXPECT_EQ(mClient->GetOffsetMs(), 0);
    // The real answer still counts, once.
    Answer(Reply(request, 3900000000UL, 0));
    ASSERT_TRUE(WaitFor([&] { return mClient->GetOffsetMs() != 0; }));
}

TEST_F(NTPClientTest, AChangeReportedByTheManagerSendsARequestAtOnce)
{
    cFakeDateTimeManager manager;
    StartClient(false);
    ASSERT_EQ(NextRequest().size(), 48);
    // The builder links the manager's 4096 to the client; the manager then informs it.
    ASSERT_TRUE(WaitFor([&] {
        gSystemBuilder->ActionTick();
        return manager.GetNumberOfInformListItems(PARAMETER_BASE) == 1;
    }));
    cVQNetMessage changed(0);
    changed.mConnectionId = INVALID_CONNECTION_ID;
    changed.mMethod = PARAMETER_BASE;
    {
        cSyscallPollLocker lock;
        manager.InformOtherObjects(changed);
    }
    EXPECT_EQ(NextRequest().size(), 48);
}
