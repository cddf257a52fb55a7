#include "EventLoggerTestSupport.h"
#include "cArchiveManager.h"

#include <QRegularExpression>

namespace
{
class FileEventLogger : public EventLoggerFixture
{
};
} // namespace

TEST_F(FileEventLogger, EventsReachTheFileOneLineEachAndReadBackIdentical)
{
    QList<sTraceEvent> written;
    {
        auto logger = Start();
        logger->AddEvent("plain", EventLogger::EVENT_LEVEL_NOTIFICATION, -1);
        logger->AddEvent("a :: b & c", EventLogger::EVENT_LEVEL_ERROR, 17);
        logger->AddEvent("two\nlines", EventLogger::EVENT_LEVEL_EXPLICIT_ERROR, -1);
        written = Events(*logger);
        ASSERT_EQ(written.size(), 3);
        // The one-second timer writes them without being asked.
        ASSERT_TRUE(WaitUntil([&] { return Lines(MainPath()).size() == 3; }));
        const QStringList lines = Lines(MainPath());
        const QRegularExpression format(
            R"(^[A-Z][a-z]{2} [A-Z][a-z]{2} \d{1,2} \d{4} \d{2}:\d{2}:\d{2}\.\d{3} :: .* :: -?\d+ :: -?\d+$)");
        for (int index = 0; index < 3; ++index)
        {
            EXPECT_EQ(lines[index], FormatTraceEventLine(written[index]));
            EXPECT_TRUE(format.match(lines[index]).hasMatch()) << lines[index].toStdString();
        }
        EXPECT_TRUE(lines[1].endsWith(" :: a&delim;b &amp; c :: 2 :: 17"));
    }
    auto restarted = Start();
    restarted->AddEvent("new", EventLogger::EVENT_LEVEL_EVENT, -1);
    const QList<sTraceEvent> read = Events(*restarted);
    ASSERT_EQ(read.size(), 4);
    for (int index = 0; index < 3; ++index)
    {
        EXPECT_STREQ(read[index].mText, written[index].mText);
        EXPECT_EQ(read[index].mDateTime, written[index].mDateTime);
        EXPECT_EQ(read[index].mLevel, written[index].mLevel);
        EXPECT_EQ(read[index].mValue, written[index].mValue);
        EXPECT_EQ(read[index].mEventNumber, index - 3);
    }
    EXPECT_EQ(read[3].mEventNumber, 0);
}

TEST_F(FileEventLogger, AnOverlongMainFileRotatesAtStartAndTheNewestCopiesReadBack)
{
    QByteArray main;
    while (main.size() <= cFileEventLogger::MAX_LOG_FILE_SIZE)
        main += Line("main").toUtf8();
    ASSERT_TRUE(WriteFile(MainPath(), main));
    for (int number = 1; number <= 16; ++number)
        ASSERT_TRUE(WriteFile(CopyPath(number), Line(qPrintable(QString("copy %1").arg(number))).toUtf8()));

    auto logger = Start();
    EXPECT_EQ(ReadFile(CopyPath(1)), main);
    EXPECT_TRUE(Lines(CopyPath(2))[0].contains(" :: copy 1 :: "));
    EXPECT_TRUE(Lines(CopyPath(16))[0].contains(" :: copy 15 :: "));
    EXPECT_FALSE(QFile::exists(CopyPath(17)));
    EXPECT_EQ(ReadFile(MainPath()), QByteArray());

    logger->AddEvent("first of this run", EventLogger::EVENT_LEVEL_EVENT, -1);
    const QList<sTraceEvent> events = Events(*logger);
    const int history = events.size() - 1;
    ASSERT_EQ(history, 1 + main.count('\n'));
    EXPECT_STREQ(events[0].mText, "copy 1");
    EXPECT_STREQ(events[history - 1].mText, "main");
    EXPECT_EQ(events[0].mEventNumber, -history);
    EXPECT_EQ(events[history - 1].mEventNumber, -1);
    EXPECT_EQ(events[history].mEventNumber, 0);
}

TEST_F(FileEventLogger, ReadBackTakesCopiesByNumberNotByName)
{
    for (int number = 1; number <= 12; ++number)
        ASSERT_TRUE(WriteFile(CopyPath(number), Line(qPrintable(QString("copy %1").arg(number))).toUtf8()));
    auto logger = Start();
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), 2);
    EXPECT_STREQ(events[0].mText, "copy 2");
    EXPECT_STREQ(events[1].mText, "copy 1");
}

TEST_F(FileEventLogger, TheMainFileRotatesWhileWritingAndKeepsSixteenCopies)
{
    auto logger = Start();
    const QByteArray text(400, 'r');
    for (int round = 0; round < 20; ++round)
    {
        for (int index = 0; index < 100; ++index)
            logger->AddEvent(text.constData(), EventLogger::EVENT_LEVEL_EVENT, index);
        Events(*logger);
        logger->Flush();
    }
    for (int number = 1; number <= 16; ++number)
    {
        EXPECT_TRUE(QFile::exists(CopyPath(number))) << number;
        EXPECT_LE(QFileInfo(CopyPath(number)).size(), cFileEventLogger::MAX_LOG_FILE_SIZE + 11 * 500) << number;
    }
    EXPECT_FALSE(QFile::exists(CopyPath(17)));
}

TEST_F(FileEventLogger, TheThousandAndFirstEventDropsTheOldestAfterWritingIt)
{
    auto logger = Start();
    for (int index = 0; index <= cBaseEventLogger::MAX_EVENTS; ++index)
        logger->AddEvent(qPrintable(QString("event %1").arg(index)), EventLogger::EVENT_LEVEL_EVENT, index);
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), cBaseEventLogger::MAX_EVENTS);
    EXPECT_STREQ(events.first().mText, "event 1");
    EXPECT_EQ(events.first().mEventNumber, 1);
    EXPECT_STREQ(events.last().mText, "event 1000");
    logger->Flush();
    // The file may have rotated on the way; oldest copy first.
    QStringList lines;
    for (int number = 16; number >= 1; --number)
        lines += Lines(CopyPath(number));
    lines += Lines(MainPath());
    ASSERT_EQ(lines.size(), cBaseEventLogger::MAX_EVENTS + 1);
    EXPECT_TRUE(lines.first().contains(" :: event 0 :: "));
}

TEST_F(FileEventLogger, CorruptLinesAreSkippedAndReported)
{
    QByteArray content = Line("good one").toUtf8();
    content += "garbage without separators\n";
    content += QByteArray("\x00\x01\xff binary", 10) + "\n\n";
    content += "a :: b :: c :: d :: e :: f\n";
    content += Line("good two").toUtf8();
    ASSERT_TRUE(WriteFile(MainPath(), content));

    auto logger = Start();
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), 3);
    EXPECT_STREQ(events[0].mText, "good one");
    EXPECT_STREQ(events[1].mText, "good two");
    EXPECT_EQ(events[2].mLevel, EventLogger::EVENT_LEVEL_ERROR);
    EXPECT_NE(QString(events[2].mText).indexOf("Skipped 4 unreadable lines"), -1) << events[2].mText;
    EXPECT_EQ(events[2].mEventNumber, 0);
}

TEST_F(FileEventLogger, RemovingAllLogsLeavesOneEmptyMainFileAndRestartsTheNumbers)
{
    ASSERT_TRUE(WriteFile(CopyPath(1), Line("old").toUtf8()));
    ASSERT_TRUE(WriteFile(CopyPath(14), Line("older").toUtf8()));
    auto logger = Start();
    logger->AddEvent("before", EventLogger::EVENT_LEVEL_EVENT, -1);
    Events(*logger);
    logger->Flush();

    bool cleared = false;
    QObject::connect(logger.get(), &cBaseEventLogger::EventLogsCleared, [&] { cleared = true; });
    logger->PermanentlyRemoveAllLogs();
    ASSERT_TRUE(WaitUntil([&] { return cleared; }));
    EXPECT_EQ(TreeOf(LogFolder()), QStringList{LOG_NAME});
    EXPECT_EQ(ReadFile(MainPath()), QByteArray());

    logger->AddEvent("after", EventLogger::EVENT_LEVEL_EVENT, -1);
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].mEventNumber, 0);
}

TEST_F(FileEventLogger, ExportCopiesThenPacksAndRemovesTheExportFolder)
{
    auto logger = Start();
    logger->AddEvent("exported", EventLogger::EVENT_LEVEL_EVENT, -1);
    ASSERT_TRUE(WriteFile(LogFolder() + "/crash.dmp", "dump"));
    bool copied = false;
    QList<bool> archived;
    QObject::connect(logger.get(), &cBaseEventLogger::EventLogsCopied, [&] { copied = true; });
    QObject::connect(logger.get(), &cBaseEventLogger::EventLogsArchived, [&](bool success) { archived.append(success); });

    logger->CopyEventLogs();
    ASSERT_TRUE(WaitUntil([&] { return copied; }));
    EXPECT_EQ(Lines(ExportFolder() + "/" + LOG_NAME).size(), 1);
    EXPECT_FALSE(QFile::exists(LogFolder() + "/crash.dmp"));

    const QString archive = mTemp.filePath("Data/EventLogs.tar.gz");
    logger->ArchiveEventLogs(archive.toUtf8().constData());
    ASSERT_TRUE(WaitUntil([&] { return archived.size() == 1; }));
    EXPECT_TRUE(archived[0]);
    const QStringList entries = cArchiveManager::GetFileList(archive);
    EXPECT_TRUE(entries.contains(QString("ExportedEventLogs/Tavrenor/") + LOG_NAME)) << entries.join(",").toStdString();
    for (const QString& entry : entries)
        EXPECT_TRUE(entry.startsWith("ExportedEventLogs/"));
    EXPECT_FALSE(QFileInfo::exists(mTemp.filePath("Data/ExportedEventLogs")));

    // Nothing was copied this time: the older archive must not pass for a new one.
    logger->ArchiveEventLogs(archive.toUtf8().constData());
    ASSERT_TRUE(WaitUntil([&] { return archived.size() == 2; }));
    EXPECT_FALSE(archived[1]);
    EXPECT_TRUE(QFile::exists(archive));
}

TEST_F(FileEventLogger, CopyingOverAnExistingExportFailsButStillAnswers)
{
    auto logger = Start();
    ASSERT_TRUE(WriteFile(ExportFolder() + "/" + LOG_NAME, "already there"));
    bool copied = false;
    QObject::connect(logger.get(), &cBaseEventLogger::EventLogsCopied, [&] { copied = true; });
    logger->CopyEventLogs();
    ASSERT_TRUE(WaitUntil([&] { return copied; }));
    EXPECT_EQ(ReadFile(ExportFolder() + "/" + LOG_NAME), QByteArray("already there"));
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_NE(QString(events.last().mText).indexOf("Failed to copy file '"), -1) << events.last().mText;
}

TEST_F(FileEventLogger, AfterReleaseEventsAreSignalledButNotWritten)
{
    auto logger = Start();
    logger->AddEvent("kept", EventLogger::EVENT_LEVEL_EVENT, -1);
    Events(*logger);
    logger->PublicReleaseFiles();
    const QByteArray before = ReadFile(MainPath());
    EXPECT_EQ(Lines(MainPath()).size(), 1);

    int signalled = 0;
    QObject::connect(logger.get(), &cBaseEventLogger::EventOccurred, [&](sTraceEvent) { ++signalled; });
    logger->AddEvent("not written", EventLogger::EVENT_LEVEL_EVENT, -1);
    Events(*logger);
    logger->Flush();
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(ReadFile(MainPath()), before);
}

TEST_F(FileEventLogger, AMainFileThatCannotBeOpenedKeepsEventsInMemory)
{
    ASSERT_TRUE(QDir().mkpath(MainPath())); // a folder where the file should be
    auto logger = Start();
    logger->AddEvent("in memory", EventLogger::EVENT_LEVEL_EVENT, -1);
    const QList<sTraceEvent> events = Events(*logger);
    ASSERT_GE(events.size(), 2);
    EXPECT_NE(QString(events[0].mText).indexOf("Failed to open log file: "), -1) << events[0].mText;
    EXPECT_STREQ(events.last().mText, "in memory");
}
