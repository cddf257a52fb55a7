// The event-loop watcher driven check by check from the test thread with an injected
// clock: the test's own event loop plays the main thread's, answering a ping only when
// the test lets it run.
#include "TraceCapture.h"
#include "TestWait.h"
#include "cDiagnosticsWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class DiagnosticsWatcher : public ::testing::Test
{
protected:
    std::unique_ptr<cDiagnosticsWatcher> MakeWatcher(const QString& statusPath = "/proc/self/status")
    {
        cDiagnosticsWatcher::sOptions options;
        options.mClock = [this] { return mNow; };
        options.mStartThread = false;
        options.mStatusPath = statusPath;
        auto watcher = std::make_unique<cDiagnosticsWatcher>(false, options);
        watcher->AttachThrowerToCurrentThread();
        return watcher;
    }

    // The event loop runs and answers the outstanding ping at `atMs`.
    void AnswerAt(qint64 atMs)
    {
        mNow = atMs;
        QCoreApplication::sendPostedEvents();
    }

    qint64 mNow = 100000;
    cTraceCapture mCapture;
};
} // namespace

TEST_F(DiagnosticsWatcher, QuickAnswerProducesNoReport)
{
    auto watcher = MakeWatcher();
    watcher->LogEventThreadPing(); // sends
    AnswerAt(mNow + 100);
    mNow += 5000;
    watcher->LogEventThreadPing(); // collects
    watcher->LogEventThreadPing(); // sends again
    AnswerAt(mNow + 10);
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThread"), 0);
    EXPECT_EQ(mCapture.Count("Report: "), 0);
}

TEST_F(DiagnosticsWatcher, SlowAnswerIsReportedFromTheThreshold)
{
    auto watcher = MakeWatcher();
    watcher->LogEventThreadPing();
    AnswerAt(mNow + 249);
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThread ping took"), 0);

    watcher->LogEventThreadPing();
    AnswerAt(mNow + 250);
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThread ping took: 250ms  ping called at "), 1);
    EXPECT_EQ(mCapture.Events().back().mLevel, 3);
}

TEST_F(DiagnosticsWatcher, BlockedLoopIsReportedThenItsLateAnswer)
{
    auto watcher = MakeWatcher();
    watcher->LogEventThreadPing(); // ping at 0; the loop then blocks for 12 s
    const qint64 pingAt = mNow;
    mNow = pingAt + 5000;
    watcher->LogEventThreadPing();
    mNow = pingAt + 10000;
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThreadPing mPingMissedCount: 1 -- 5sec 0ms"), 1);
    EXPECT_EQ(mCapture.Count("EventThreadPing mPingMissedCount: 2 -- 10sec 0ms"), 1);
    EXPECT_EQ(watcher->PingMissedCount(), 2);
    if (QFile::exists("/proc/self/status"))
    {
        EXPECT_EQ(mCapture.Count("Report: "), 1); // first miss only, not the second
        EXPECT_EQ(mCapture.Count("Threads:"), 1);
    }

    AnswerAt(pingAt + 12000);
    mNow = pingAt + 15000;
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThread ping took: 12sec 0ms"), 1);

    watcher->LogEventThreadPing(); // a fresh ping resets the missed count
    EXPECT_EQ(watcher->PingMissedCount(), 0);
}

TEST_F(DiagnosticsWatcher, StatusIsReportedAtTheFirstAndEveryFifthMiss)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString statusPath = folder.filePath("status");
    QFile status(statusPath);
    ASSERT_TRUE(status.open(QIODevice::WriteOnly));
    status.write("Name:\tconsole\nUmask:\t0022\nState:\tS (sleeping)\nVmSize:\t100 kB\n"
                 "VmHWM:\t50 kB\nThreads:\t7\nSigQ:\t0/1\n");
    status.close();

    auto watcher = MakeWatcher(statusPath);
    watcher->LogEventThreadPing();
    for (int miss = 1; miss <= 10; ++miss)
        watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("Report: "), 3); // misses 1, 5 and 10
    EXPECT_EQ(mCapture.Count("Report: Name:\tconsole -- State:\tS (sleeping) -- VmSize:\t100 kB -- "
                             "VmHWM:\t50 kB -- Threads:\t7"),
              3);
    EXPECT_EQ(mCapture.Count("Umask"), 0);
}

TEST_F(DiagnosticsWatcher, StatusFileThatCannotBeOpenedIsReported)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto watcher = MakeWatcher(folder.path()); // a folder exists but opens as no file
    watcher->LogEventThreadPing();
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("Could not open file "), 1);
    EXPECT_EQ(mCapture.Count("Report: "), 0);
}

TEST_F(DiagnosticsWatcher, MissingStatusFileIsSkippedQuietly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto watcher = MakeWatcher(folder.filePath("absent"));
    watcher->LogEventThreadPing();
    watcher->LogEventThreadPing();
    EXPECT_EQ(mCapture.Count("EventThreadPing mPingMissedCount: 1"), 1);
    EXPECT_EQ(mCapture.Count("Could not"), 0);
    EXPECT_EQ(mCapture.Count("Report: "), 0);
}

TEST_F(DiagnosticsWatcher, HealthTextFollowsThePing)
{
    auto watcher = MakeWatcher();
    EXPECT_TRUE(watcher->GetEventThreadHealth().startsWith("Last EventThread ping took: 0ms  ping called at "));
    watcher->LogEventThreadPing();
    mNow += 700;
    EXPECT_TRUE(watcher->GetEventThreadHealth().startsWith("Active EventThread ping has taken: 700ms  ping called at "));
    AnswerAt(mNow + 300);
    mNow += 5000;
    EXPECT_TRUE(watcher->GetEventThreadHealth().startsWith("Last EventThread ping took: 1sec 0ms  ping called at "));
}

TEST_F(DiagnosticsWatcher, TimeTexts)
{
    EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(1, 2, 3, 4)), QString("01:02:03-004"));
    EXPECT_EQ(cDiagnosticsWatcher::CreateTimeString(QTime(23, 59, 59, 999)), QString("23:59:59-999"));
    EXPECT_EQ(cDiagnosticsWatcher::ConvertLongTimeToString(999), QString("999ms"));
    EXPECT_TRUE(cDiagnosticsWatcher::ConvertLongTimeToString(604800000L).startsWith("1weeks "));
    EXPECT_EQ(cDiagnosticsWatcher::ConvertLongTimeToString(3723004L), QString("1hours 2min 3sec 4ms"));
    EXPECT_EQ(cDiagnosticsWatcher::CreateCurrentTimeString().size(), 12);
}

TEST_F(DiagnosticsWatcher, LogEventGoesToStandardOutputUnlessLoggingToFile)
{
    auto watcher = MakeWatcher();
    ::testing::internal::CaptureStdout();
    watcher->LogEvent("hello");
    std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.rfind("*&* LogEvent:  ", 0), 0u);
    EXPECT_NE(output.find("  --  hello\n"), std::string::npos);
    EXPECT_TRUE(watcher->LogName().isEmpty());

    cDiagnosticsWatcher::sOptions options;
    options.mStartThread = false;
    cDiagnosticsWatcher toFile(true, options);
    ::testing::internal::CaptureStdout();
    toFile.LogEvent("hello");
    output = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(output.empty());
    EXPECT_TRUE(toFile.LogName().startsWith("MessPoolLog:"));
    EXPECT_TRUE(toFile.LogName().endsWith(".txt"));
}

TEST_F(DiagnosticsWatcher, ResetBufferEmptiesTheText)
{
    char buffer[8] = "abc";
    cDiagnosticsWatcher::ResetBuffer(buffer);
    EXPECT_EQ(buffer[0], '\0');
    cDiagnosticsWatcher::ResetBuffer(nullptr);
}

TEST_F(DiagnosticsWatcher, OwnThreadPingsTheLoopAndStopsWhenDestroyed)
{
    int answers = 0;
    {
        cDiagnosticsWatcher::sOptions options;
        options.mCheckPeriodMs = 5;
        cDiagnosticsWatcher watcher(false, options);
        EXPECT_EQ(watcher.objectName(), QString("MessPoolUsageWatcherThread"));
        EXPECT_TRUE(watcher.isRunning());
        // The answer arrives only through this thread's event loop.
        EXPECT_TRUE(WaitUntil([&] {
            if (watcher.GetEventThreadHealth().startsWith("Active"))
                ++answers;
            return answers > 0 && watcher.GetEventThreadHealth().startsWith("Last");
        }));
        EXPECT_EQ(watcher.priority(), QThread::LowestPriority);
    }
    // The default period is long; destruction must not wait it out.
    cDiagnosticsWatcher idle(false);
    EXPECT_TRUE(idle.isRunning());
}
