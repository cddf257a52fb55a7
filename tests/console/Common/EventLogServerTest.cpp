#include "EventLogServerNetTestSupport.h"
#include "cEventLogServer.h"

#include <QFile>

namespace
{
class EventLogServerTest : public EventLogNetFixture
{
protected:
    QString ArchivePath() const { return mTemp.filePath("EventLogs.tar.gz"); }

    void AddEvents(int count, int textLength)
    {
        const QByteArray text(textLength, 'e');
        for (int index = 0; index < count; ++index)
            Logger().AddEvent(text.constData(), EventLogger::EVENT_LEVEL_NOTIFICATION, index);
    }

    // The prior-list parts received so far, as (last flag, count) with every event read.
    static std::vector<std::pair<int, int>> Parts(const cEventRecorder& recorder, QList<sTraceEvent>* events)
    {
        std::vector<std::pair<int, int>> parts;
        for (const cVQNetMessage& part : recorder.Received(cEventLogServer::ELS_PRIOR_EVENT_LIST))
        {
            EXPECT_LE(part.GetLength(), cEventLogServer::MAX_PRIOR_LIST_PART_LENGTH);
            const int count = part.GetDataBufferUWORD(1);
            UWORD offset = 3;
            for (int index = 0; index < count; ++index)
            {
                sTraceEvent event;
                offset = event.UnpackVQNetMessage(part, offset);
                events->append(event);
            }
            EXPECT_EQ(offset, part.GetLength());
            parts.emplace_back(part.GetDataBufferUBYTE(0), count);
        }
        return parts;
    }
};
} // namespace

TEST_F(EventLogServerTest, NewEventsGoToSubscribersInOrderAfterATick)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder client("New Event Client");
    client.Subscribe(server, cEventLogServer::ELS_NEW_EVENT);
    Pump();
    Logger().AddEvent("first", EventLogger::EVENT_LEVEL_NOTIFICATION, 1);
    Logger().AddEvent("second", EventLogger::EVENT_LEVEL_ERROR, 2);
    ASSERT_TRUE(WaitFor([&] {
        server.ActionTick();
        return client.Received(cEventLogServer::ELS_NEW_EVENT).size() == 2;
    }));
    const auto received = client.Received(cEventLogServer::ELS_NEW_EVENT);
    const char* texts[] = {"first", "second"};
    for (int index = 0; index < 2; ++index)
    {
        sTraceEvent event;
        EXPECT_EQ(event.UnpackVQNetMessage(received[index], 0), received[index].GetLength());
        EXPECT_STREQ(event.mText, texts[index]);
        EXPECT_EQ(event.mValue, index + 1);
    }
}

TEST_F(EventLogServerTest, ASynchronisedSubscriberGetsThePriorListInPartsTheLastFlagged)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder watcher("Counting Client");
    watcher.Subscribe(server, cEventLogServer::ELS_NEW_EVENT);
    Pump();
    AddEvents(1000, 100); // 124 bytes each in message form
    ASSERT_TRUE(WaitFor([&] {
        server.ActionTick();
        return watcher.Received(cEventLogServer::ELS_NEW_EVENT).size() == 1000;
    }));

    cEventRecorder client("Prior List Client");
    client.Subscribe(server, cEventLogServer::ELS_PRIOR_EVENT_LIST, true);
    QList<sTraceEvent> events;
    ASSERT_TRUE(WaitFor([&] {
        events.clear();
        const auto parts = Parts(client, &events);
        return !parts.empty() && parts.back().first == 1;
    }));
    events.clear();
    const auto parts = Parts(client, &events);
    const std::vector<std::pair<int, int>> expected = {{0, 322}, {0, 322}, {0, 322}, {1, 34}};
    EXPECT_EQ(parts, expected);
    ASSERT_EQ(events.size(), 1000);
    for (int index = 0; index < 1000; ++index)
        EXPECT_EQ(events[index].mValue, index);
}

TEST_F(EventLogServerTest, AnEmptyListIsOnePartWithCountZeroFlaggedLast)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder client("Empty List Client");
    client.Send(server, cEventLogServer::ELS_REQUEST_PRIOR_EVENT_LIST);
    ASSERT_TRUE(WaitFor([&] { return !client.Received(cEventLogServer::ELS_PRIOR_EVENT_LIST).empty(); }));
    Settle(50);
    const auto parts = client.Received(cEventLogServer::ELS_PRIOR_EVENT_LIST);
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].GetLength(), 3);
    EXPECT_EQ(parts[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(parts[0].GetDataBufferUWORD(1), 0);
}

TEST_F(EventLogServerTest, AHundredThousandByteArchiveTravelsInThreeParts)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder client("Archive Client");
    QByteArray bytes(100000, '\0');
    for (int index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<char>(index % 253);
    {
        QFile file(ArchivePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    server.SetEventLogsReplyInfo(LOCAL_CONNECTION_ID, client.GetHandle());
    server.LogsArchived(true);
    ASSERT_TRUE(WaitFor([&] { return client.Received(cEventLogServer::ELS_EVENT_LOGS_PART).size() == 3; }));
    const auto parts = client.Received(cEventLogServer::ELS_EVENT_LOGS_PART);
    const int sizes[] = {39996, 39996, 20008};
    const ULONG words[] = {60004, 20008, 0};
    QByteArray joined;
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_EQ(parts[index].GetLength(), sizes[index] + 4);
        EXPECT_EQ(parts[index].GetDataBufferULONG(0), words[index]);
        joined.append(reinterpret_cast<const char*>(parts[index].GetDataBuffer() + 4), parts[index].GetLength() - 4);
    }
    EXPECT_EQ(joined, bytes);
    EXPECT_FALSE(QFile::exists(ArchivePath()));
    UWORD connectionId = 0, handle = 0;
    server.GetEventLogsReplyInfo(&connectionId, &handle);
    EXPECT_EQ(connectionId, INVALID_CONNECTION_ID);
    EXPECT_EQ(handle, INVALID_HANDLE);
}

TEST_F(EventLogServerTest, ArchiveFailuresAnswerWithNoArchiveOrAreLogged)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder client("Failing Archive Client");
    server.LogsArchived(true); // nobody asked
    EXPECT_EQ(mTrace->Count("Invalid reply destination for event log archive"), 1);

    server.SetEventLogsReplyInfo(LOCAL_CONNECTION_ID, client.GetHandle());
    server.LogsArchived(false);
    server.SetEventLogsReplyInfo(LOCAL_CONNECTION_ID, client.GetHandle());
    server.LogsArchived(true); // no file to open
    ASSERT_TRUE(WaitFor([&] { return client.Received(cEventLogServer::ELS_EVENT_LOGS_FAILED).size() == 2; }));
    EXPECT_EQ(mTrace->Count("Cannot open logs export file"), 2);
    EXPECT_TRUE(client.Received(cEventLogServer::ELS_EVENT_LOGS_PART).empty());
}

TEST_F(EventLogServerTest, ARequestWhoseArchiveCannotBeProducedAnswersNoArchive)
{
    cEventLogServer server("Event Log Server", mTemp.filePath("no/such/folder/EventLogs.tar.gz"));
    cEventRecorder client("Unproducible Archive Client");
    client.Send(server, cEventLogServer::ELS_GET_EVENT_LOGS);
    ASSERT_TRUE(WaitFor([&] { return client.Received(cEventLogServer::ELS_EVENT_LOGS_FAILED).size() == 1; }));
}

TEST_F(EventLogServerTest, RemoveAllLogsTellsEverySubscriberTheLogsWereCleared)
{
    cEventLogServer server("Event Log Server", ArchivePath());
    cEventRecorder first("Cleared Client 1");
    cEventRecorder second("Cleared Client 2");
    first.Subscribe(server, cEventLogServer::ELS_LOGS_CLEARED);
    second.Subscribe(server, cEventLogServer::ELS_LOGS_CLEARED);
    Pump();
    first.Send(server, cEventLogServer::ELS_REMOVE_ALL_LOGS);
    ASSERT_TRUE(WaitFor([&] {
        return first.Received(cEventLogServer::ELS_LOGS_CLEARED).size() == 1 &&
               second.Received(cEventLogServer::ELS_LOGS_CLEARED).size() == 1;
    }));
    EXPECT_EQ(second.Received(cEventLogServer::ELS_LOGS_CLEARED)[0].GetLength(), 0);
}
