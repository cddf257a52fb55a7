#pragma once
// A low-priority thread that checks that the main thread's event loop still answers: it
// sends a queued ping to an object on the main thread and measures how long the answer
// takes. Slow and missing answers go to the event log as diagnostics; a missing answer
// also records the process's status. Nothing depends on a watcher; an application
// creates one at will.
//
// Thread rules: created and destroyed on the main thread, where the catcher lives and
// answers. The check loop, the thrower and the missed count belong to the watcher's
// thread. The ping and answer fields cross threads and are atomic: the answer time is
// written before the answered flag, and the flag is read before the time. The sleep
// between checks waits on a condition, so destruction stops the loop at once.
#include <QMutex>
#include <QString>
#include <QThread>
#include <QTime>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class cEventCatcher;
class cEventThrower;

class cDiagnosticsWatcher final : public QThread
{
    Q_OBJECT
public:
    // Milliseconds from any fixed origin; must never step back.
    using tClock = std::function<qint64()>;

    struct sOptions
    {
        tClock mClock;               // empty: the system's monotonic clock
        int mCheckPeriodMs = 5000;   // one ping every two checks
        bool mStartThread = true;    // false: checks are driven by the owner (tests)
        QString mStatusPath = QStringLiteral("/proc/self/status");
    };

    explicit cDiagnosticsWatcher(bool logToFile);
    cDiagnosticsWatcher(bool logToFile, sOptions options);
    ~cDiagnosticsWatcher() override;

    // One check: collect the last answer, or count a miss, or send a new ping.
    void LogEventThreadPing();
    QString GetEventThreadHealth() const;
    void LogEvent(const QString& text) const;
    // The answer to the ping; main thread.
    void CatchPing();

    static QString CreateTimeString(const QTime& time);
    static QString CreateCurrentTimeString();
    static QString ConvertLongTimeToString(long milliseconds);

    void StartLoggingMessageUsage();
    void StopLoggingMessageUsage();
    static void ResetBuffer(char* buffer);

    QString LogName() const { return mLogName; }
    int PingMissedCount() const { return mPingMissedCount; }
    // Without a thread of its own the owner drives the checks: this creates the thrower
    // on the calling thread, in the same way run() does on the watcher's thread.
    void AttachThrowerToCurrentThread();

protected:
    void run() override;

private:
    qint64 Now() const;
    void SleepUnlessStopped();

    const bool mLogToFile;
    const tClock mClock;
    const int mCheckPeriodMs;
    const QString mStatusPath;

    std::atomic<bool> mRunning{false};
    std::atomic<bool> mFinished{false};
    QMutex mSleepMutex;
    QWaitCondition mWake;

    cEventThrower* mThrower = nullptr;
    cEventCatcher* mCatcher;

    std::atomic<bool> mPingOutstanding{false};
    std::atomic<bool> mAnswered{false};
    std::atomic<qint64> mPingTimeMs{0};
    std::atomic<qint64> mAnswerTimeMs{0};
    std::atomic<int> mPingTimeOfDayMs{0}; // shown in reports only
    std::atomic<int> mPingMissedCount{0};
    QString mLogName;
};
