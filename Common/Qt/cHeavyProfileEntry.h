#pragma once
// One named timing probe: how often it was started, how often a start overlapped another
// open start, and the shortest, longest, total and last time between start and end.
//
// Thread rules: Start and End may be called from any thread; every member is guarded by
// the entry's own mutex. Starts and ends are matched per thread.
#include "cHeavyProfile.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>
#include <limits>

class cHeavyProfile::cHeavyProfileEntry
{
public:
    // Milliseconds since 1970; replaceable so that durations can be checked exactly.
    using tClock = std::function<qint64()>;

    explicit cHeavyProfileEntry(tClock clock = tClock());

    // False when some thread already had an open start of this probe (an uneven call).
    bool Start();
    // nowMs: the caller's time in milliseconds since 1970.
    void End(long nowMs);
    // Profiling output is switched off; the lock is still taken so that a caller sees
    // the same blocking as with output on.
    void Print();

    quint64 Calls() const;
    quint64 UnevenCalls() const;
    int StartCount(QThread* thread) const;
    bool HasOpenStart(QThread* thread) const;
    qint64 Shortest() const;
    qint64 Longest() const;
    qint64 Total() const;
    qint64 Last() const;

private:
    tClock mClock;
    mutable QMutex mMutex;
    quint64 mCalls = 0;
    quint64 mUnevenCalls = 0;
    QHash<QThread*, int> mStartsPerThread;
    QHash<QThread*, qint64> mOpenStartTimes;
    QList<QThread*> mOpenStartThreads;
    qint64 mShortest = std::numeric_limits<qint64>::max();
    qint64 mLongest = 0;
    qint64 mTotal = 0;
    qint64 mLast = 0;
};
