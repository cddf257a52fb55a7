#include "cDiagnosticsWatcher.h"

#include "DebugTrace.h"
#include "ProcessStatusReport.h"
#include "cEventCatcher.h"
#include "cEventThrower.h"
#include "cHeavyProfile.h"

#include <QDate>
#include <QMutexLocker>

#include <chrono>
#include <cstdio>
#include <utility>

namespace
{
// Answers this slow are worth a report; quicker ones are normal scheduling noise.
const qint64 SLOW_ANSWER_MS = 250;
// The process status is recorded at the first miss and then at every fifth.
const int STATUS_REPORT_EVERY = 5;

qint64 SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

cDiagnosticsWatcher::cDiagnosticsWatcher(bool logToFile)
    : cDiagnosticsWatcher(logToFile, sOptions())
{
}

cDiagnosticsWatcher::cDiagnosticsWatcher(bool logToFile, sOptions options)
    : mLogToFile(logToFile)
    , mClock(options.mClock ? std::move(options.mClock) : tClock(SteadyMs))
    , mCheckPeriodMs(options.mCheckPeriodMs)
    , mStatusPath(options.mStatusPath)
    , mCatcher(new cEventCatcher(this))
{
    setObjectName("MessPoolUsageWatcherThread");
    const qint64 now = Now();
    mPingTimeMs = now;
    mAnswerTimeMs = now;
    mPingTimeOfDayMs = QTime::currentTime().msecsSinceStartOfDay();
    StartLoggingMessageUsage();
    if (options.mStartThread)
    {
        mRunning = true;
        start(QThread::LowestPriority);
    }
}

cDiagnosticsWatcher::~cDiagnosticsWatcher()
{
    {
        QMutexLocker locker(&mSleepMutex);
        mRunning = false;
        mWake.wakeAll();
    }
    // wait() returns at once for a watcher whose thread never ran, where waiting for the
    // finished flag would never end.
    wait();
    delete mThrower; // only left when the owner drove the checks
    delete mCatcher;
}

qint64 cDiagnosticsWatcher::Now() const
{
    return mClock();
}

void cDiagnosticsWatcher::AttachThrowerToCurrentThread()
{
    if (mThrower != nullptr)
        return;
    mThrower = new cEventThrower;
    connect(mThrower, &cEventThrower::EventPing, mCatcher, &cEventCatcher::CatchPing,
            Qt::QueuedConnection);
}

void cDiagnosticsWatcher::run()
{
    AttachThrowerToCurrentThread();
    while (mRunning)
    {
        LogEventThreadPing();
        SleepUnlessStopped();
    }
    // Deleted on the thread it lives on, so no event for it can still be pending.
    delete mThrower;
    mThrower = nullptr;
    mFinished = true;
}

void cDiagnosticsWatcher::SleepUnlessStopped()
{
    QMutexLocker locker(&mSleepMutex);
    if (mRunning)
        mWake.wait(&mSleepMutex, static_cast<unsigned long>(mCheckPeriodMs));
}

void cDiagnosticsWatcher::LogEventThreadPing()
{
    const QTime pingTimeOfDay = QTime::fromMSecsSinceStartOfDay(mPingTimeOfDayMs);
    if (mAnswered)
    {
        mAnswered = false;
        mPingOutstanding = false;
        const qint64 took = mAnswerTimeMs - mPingTimeMs;
        if (took >= SLOW_ANSWER_MS)
            DEBUG_DIAG("%s", QString("EventThread ping took: %1  ping called at %2")
                                 .arg(ConvertLongTimeToString(took), CreateTimeString(pingTimeOfDay))
                                 .toLocal8Bit()
                                 .constData());
        return;
    }
    if (mPingOutstanding)
    {
        const int missed = ++mPingMissedCount;
        const QByteArray waited = ConvertLongTimeToString(Now() - mPingTimeMs).toLocal8Bit();
        DEBUG_DIAG("EventThreadPing mPingMissedCount: %d -- %s", missed, waited.constData());
        if (missed == 1 || missed % STATUS_REPORT_EVERY == 0)
            ReportProcessStatus(mStatusPath);
        return;
    }
    if (mThrower == nullptr)
        return; // no thread to ping from yet
    mPingTimeMs = Now();
    mPingTimeOfDayMs = QTime::currentTime().msecsSinceStartOfDay();
    mPingOutstanding = true;
    mPingMissedCount = 0;
    mThrower->FireEventPing();
}

void cDiagnosticsWatcher::CatchPing()
{
    mAnswerTimeMs = Now();
    mAnswered = true;
}

QString cDiagnosticsWatcher::GetEventThreadHealth() const
{
    const QString pingTime = CreateTimeString(QTime::fromMSecsSinceStartOfDay(mPingTimeOfDayMs));
    const bool answered = mAnswered;
    if (!mPingOutstanding || answered)
        return QString("Last EventThread ping took: %1  ping called at %2")
            .arg(ConvertLongTimeToString(mAnswerTimeMs - mPingTimeMs), pingTime);
    return QString("Active EventThread ping has taken: %1  ping called at %2")
        .arg(ConvertLongTimeToString(Now() - mPingTimeMs), pingTime);
}

void cDiagnosticsWatcher::LogEvent(const QString& text) const
{
    if (mLogToFile)
        return;
    const QString line = QString("%1  --  %2").arg(CreateCurrentTimeString(), text);
    std::printf("*&* LogEvent:  %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

QString cDiagnosticsWatcher::CreateTimeString(const QTime& time)
{
    return QString("%1:%2:%3-%4")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(time.msec(), 3, 10, QLatin1Char('0'));
}

QString cDiagnosticsWatcher::CreateCurrentTimeString()
{
    return CreateTimeString(QTime::currentTime());
}

QString cDiagnosticsWatcher::ConvertLongTimeToString(long milliseconds)
{
    return cHeavyProfile::ConvertLongTimeToString(milliseconds);
}

void cDiagnosticsWatcher::StartLoggingMessageUsage()
{
    if (!mLogToFile)
        return;
    const QString stamp = QString("%1:%2").arg(QDate::currentDate().toString(Qt::TextDate),
                                               CreateCurrentTimeString());
    mLogName = QString("MessPoolLog:%1.txt").arg(stamp);
}

void cDiagnosticsWatcher::StopLoggingMessageUsage() {}

void cDiagnosticsWatcher::ResetBuffer(char* buffer)
{
    if (buffer != nullptr)
        buffer[0] = '\0';
}
