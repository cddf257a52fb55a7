// The event log client fed with hand-made server messages.
#include "Syscall.h"
#include "TraceCapture.h"
#include "cEventLogClient.h"
#include "cEventLogServer.h"
#include "cRegistryRouter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class EventLogClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mClient = std::make_unique<cEventLogClient>("Test Event Log Client");
        QObject::connect(mClient.get(), &cEventLogClient::PriorEventsOccurred,
                         [this](QList<sTraceEvent> events, bool last) {
                             for (const sTraceEvent& event : events)
                                 mPrior.push_back(event.mEventNumber);
                             mLastFlags.push_back(last);
                         });
        QObject::connect(mClient.get(), &cEventLogClient::EventOccurred,
                         [this](sTraceEvent event) { mLive.push_back(event.mEventNumber); });
        QObject::connect(mClient.get(), &cEventLogClient::EventLogsReceived,
                         [this](bool success) { mReceived.push_back(success); });
    }
    void TearDown() override
    {
        mClient.reset();
        UninitialiseSyscall();
    }

    static sTraceEvent Event(int number)
    {
        sTraceEvent event;
        event.mDateTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        event.SetText(QByteArray("event ") + QByteArray::number(number));
        event.mEventNumber = number;
        return event;
    }

    void Deliver(cVQNetMessage message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mClient->GetHandle();
        message.mSource = 77;
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
        QCoreApplication::processEvents();
    }

    void PriorPart(const std::vector<int>& numbers, bool last)
    {
        UWORD length = 3;
        for (int number : numbers)
            length = static_cast<UWORD>(length + Event(number).PackVQNetMessageLength());
        cVQNetMessage part(length);
        part.mMethod = cEventLogServer::ELS_PRIOR_EVENT_LIST;
        part.SetDataBufferUBYTE(last ? 1 : 0, 0);
        part.SetDataBufferUWORD(static_cast<UWORD>(numbers.size()), 1);
        UWORD offset = 3;
        for (int number : numbers)
            offset = Event(number).PackVQNetMessage(part, offset);
        Deliver(part);
    }

    void Live(int number)
    {
        const sTraceEvent event = Event(number);
        cVQNetMessage message(event.PackVQNetMessageLength());
        message.mMethod = cEventLogServer::ELS_NEW_EVENT;
        event.PackVQNetMessage(message, 0);
        Deliver(message);
    }

    void ArchivePart(ULONG remaining, const QByteArray& bytes)
    {
        cVQNetMessage part(static_cast<UWORD>(4 + bytes.size()));
        part.mMethod = cEventLogServer::ELS_EVENT_LOGS_PART;
        part.SetDataBufferULONG(remaining, 0);
        memcpy(part.GetDataBuffer() + 4, bytes.constData(), bytes.size());
        Deliver(part);
    }

    std::unique_ptr<cEventLogClient> mClient;
    std::vector<int> mPrior;
    std::vector<bool> mLastFlags;
    std::vector<int> mLive;
    std::vector<bool> mReceived;
    cTraceCapture mTrace;
};
} // namespace

TEST_F(EventLogClientTest, WithoutHistoryOnlyThisRunsEventsArePassedOn)
{
    mClient->LinkToServer("Event Log Server", false, false);
    PriorPart({-5, -4, -3, -2, -1, 0, 1, 2}, true);
    EXPECT_EQ(mPrior, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mLastFlags, std::vector<bool>{true});
}

TEST_F(EventLogClientTest, LiveEventsBeforeTheLastPartAreNotSignalledTwice)
{
    mClient->LinkToServer("Event Log Server", true, false);
    PriorPart({0, 1}, false);
    Live(3);
    Live(4);
    EXPECT_TRUE(mLive.empty());
    PriorPart({2, 3}, true);
    EXPECT_EQ(mPrior, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mLive, std::vector<int>{4});
    PriorPart({9}, true); // after the last part: ignored
    EXPECT_EQ(mPrior.size(), 4u);
    Live(5);
    EXPECT_EQ(mLive, (std::vector<int>{4, 5}));
}

TEST_F(EventLogClientTest, ShortMessagesAreDropped)
{
    cVQNetMessage shortPart(2);
    shortPart.mMethod = cEventLogServer::ELS_PRIOR_EVENT_LIST;
    Deliver(shortPart);
    cVQNetMessage shortEvent(10);
    shortEvent.mMethod = cEventLogServer::ELS_NEW_EVENT;
    Deliver(shortEvent);
    cVQNetMessage shortArchive(3);
    shortArchive.mMethod = cEventLogServer::ELS_EVENT_LOGS_PART;
    Deliver(shortArchive);
    EXPECT_TRUE(mPrior.empty());
    EXPECT_TRUE(mLive.empty());
    EXPECT_TRUE(mReceived.empty());
    EXPECT_FALSE(mClient->IsHistoryComplete());
}

TEST_F(EventLogClientTest, AnArchiveOfTwoPartsBecomesOneFile)
{
    QTemporaryDir temp;
    const QString path = temp.filePath("archive.tar");
    ArchivePart(0, "stray"); // nobody asked
    EXPECT_EQ(mTrace.Count("Received unexpected event log data"), 1);
    mClient->GetEventLogs(path);
    const QByteArray first(39996, 'a');
    const QByteArray second(20008, 'b');
    ArchivePart(20008, first);
    EXPECT_TRUE(mReceived.empty());
    ArchivePart(0, second);
    EXPECT_EQ(mReceived, std::vector<bool>{true});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), first + second);
}
