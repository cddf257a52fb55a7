#pragma once
// A file event logger over temporary folders, run on the test's own thread, and ways to
// look at what it holds.
#include "ArchiveTestSupport.h"
#include "TraceEventText.h"
#include "TestWait.h"
#include "cFileEventLogger.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class EventLoggerFixture : public ::testing::Test
{
protected:
    static constexpr const char* LOG_NAME = "TavrenorEventLog.log";

    void SetUp() override { ASSERT_TRUE(mTemp.isValid()); }

    QString LogFolder() const { return mTemp.filePath("PersistentData/EventLogs"); }
    QString MainPath() const { return LogFolder() + "/" + LOG_NAME; }
    QString CopyPath(int number) const { return MainPath() + "." + QString::number(number); }
    QString ExportFolder() const { return mTemp.filePath("Data/ExportedEventLogs/Tavrenor"); }

    std::unique_ptr<cFileEventLogger> Start()
    {
        auto logger = std::make_unique<cFileEventLogger>(QDir(LogFolder()), LOG_NAME, QDir(ExportFolder()));
        logger->InitOnThread();
        return logger;
    }

    // Everything queued to the logger so far has been handled when the answer arrives.
    static QList<sTraceEvent> Events(cBaseEventLogger& logger)
    {
        QObject receiver;
        QList<sTraceEvent> events;
        bool answered = false;
        QObject::connect(&logger, &cBaseEventLogger::SendPriorEventList, &receiver,
                         [&](QList<sTraceEvent> list, UWORD, UWORD, UWORD) {
                             events = list;
                             answered = true;
                         });
        logger.RequestPriorEventList(1, 2, 3);
        EXPECT_TRUE(WaitUntil([&] { return answered; }));
        return events;
    }

    static QString Line(const char* text, int level = 1)
    {
        sTraceEvent event;
        event.mDateTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8));
        event.SetText(text);
        event.mLevel = level;
        event.mValue = -1;
        return FormatTraceEventLine(event) + "\n";
    }

    static QStringList Lines(const QString& path)
    {
        return QString::fromUtf8(ReadFile(path)).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir mTemp;
};
