#include "EventLoggerTestSupport.h"
#include "TraceCapture.h"
#include "cDateTimeInterface.h"
#include "cEventLoggerController.h"

#include <QSet>

#include <thread>

namespace
{
class EventLoggerThread : public EventLoggerFixture
{
};

class cFixedClock : public cDateTimeInterface
{
public:
    void SetDateTime(ULONG) override {}
    QDateTime GetDateTime() override { return QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)); }
};
} // namespace

TEST_F(EventLoggerThread, ThereIsNoInstanceBeforeTheControllerMadeOne)
{
    EXPECT_EQ(cEventLogger::Instance(), nullptr);
    EXPECT_EQ(cBaseEventLogger::BaseEventLoggerInstance(), nullptr);
}

TEST_F(EventLoggerThread, ReportsFromSeveralThreadsAllArriveNumberedAndWritten)
{
    const int perThread = 300;
    {
        std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger(
            new cFileEventLogger(QDir(LogFolder()), LOG_NAME, QDir(ExportFolder()))));
        ASSERT_EQ(cEventLogger::Instance(), controller->GetLogger());
        auto report = [&](const char* tag) {
            for (int index = 0; index < perThread; ++index)
                DEBUG_NOTIF("%s %d", tag, index);
        };
        std::thread first(report, "first");
        std::thread second(report, "second");
        first.join();
        second.join();

        const QList<sTraceEvent> events = Events(*controller->GetLogger());
        ASSERT_EQ(events.size(), 2 * perThread);
        QSet<int> numbers;
        for (const sTraceEvent& event : events)
        {
            numbers.insert(event.mEventNumber);
            EXPECT_EQ(event.mLevel, EventLogger::EVENT_LEVEL_NOTIFICATION);
        }
        EXPECT_EQ(numbers.size(), 2 * perThread);
        // Reported after the last look: written by the logger as it goes.
        DEBUG_ERR("the last word");
    }
    EXPECT_EQ(cEventLogger::Instance(), nullptr);
    EXPECT_EQ(GetTraceEventSink(), nullptr);
    QStringList lines;
    for (int number = 16; number >= 1; --number)
        lines += Lines(CopyPath(number));
    lines += Lines(MainPath());
    ASSERT_EQ(lines.size(), 2 * perThread + 1);
    EXPECT_TRUE(lines.last().contains(" :: ERROR: the last word")) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(" :: 2 :: -1"));
}

TEST_F(EventLoggerThread, TraceLevelsMapToEventLevels)
{
    auto logger = Start();
    DEBUG_HISTORY("history");
    DEBUG_NOTIF("notification");
    DEBUG_ERR("error");
    DEBUG_DIAG("diagnostic");
    logger->EventLoggerReportExplicitErrorEvent("explicit");
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), 5);
    const int levels[] = {0, 1, 2, 3, 4};
    for (int index = 0; index < 5; ++index)
    {
        EXPECT_EQ(events[index].mLevel, levels[index]);
        EXPECT_EQ(events[index].mValue, -1);
    }
    EXPECT_TRUE(QString(events[2].mText).startsWith("ERROR: error\t(file:///"));
}

TEST_F(EventLoggerThread, ADateTimeSourceStampsEventsUntilItIsCleared)
{
    auto logger = Start();
    cFixedClock clock;
    logger->AddEvent("machine", EventLogger::EVENT_LEVEL_EVENT, -1);
    logger->SetDateTimeInterface(&clock);
    logger->AddEvent("console", EventLogger::EVENT_LEVEL_EVENT, -1);
    logger->SetDateTimeInterface(nullptr);
    logger->AddEvent("machine again", EventLogger::EVENT_LEVEL_EVENT, -1);
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), 3);
    EXPECT_NE(events[0].mDateTime, clock.GetDateTime());
    EXPECT_TRUE(events[0].mDateTime.isValid());
    EXPECT_EQ(events[1].mDateTime, clock.GetDateTime());
    EXPECT_NE(events[2].mDateTime, clock.GetDateTime());
}

TEST_F(EventLoggerThread, PriorEventListsCarryTheRequestersWords)
{
    auto logger = Start();
    logger->AddEvent("one", EventLogger::EVENT_LEVEL_EVENT, -1);
    QObject receiver;
    int answers = 0;
    QObject::connect(logger.get(), &cBaseEventLogger::SendPriorEventList, &receiver,
                     [&](QList<sTraceEvent> events, UWORD connection, UWORD handle, UWORD method) {
                         ++answers;
                         EXPECT_EQ(events.size(), 1);
                         EXPECT_EQ(connection, 7);
                         EXPECT_EQ(handle, 300);
                         EXPECT_EQ(method, 4097);
                     });
    logger->RequestPriorEventList(7, 300, 4097);
    ASSERT_TRUE(WaitUntil([&] { return answers == 1; }));
}
