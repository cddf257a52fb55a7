#include "cHeavyProfileEntry.h"

#include "DebugTrace.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <utility>

cHeavyProfile::cHeavyProfileEntry::cHeavyProfileEntry(tClock clock)
    : mClock(clock ? std::move(clock) : tClock([] { return QDateTime::currentMSecsSinceEpoch(); }))
{
}

bool cHeavyProfile::cHeavyProfileEntry::Start()
{
    QMutexLocker locker(&mMutex);
    QThread* thread = QThread::currentThread();
    ++mStartsPerThread[thread];
    ++mCalls;
    bool even = true;
    if (!mOpenStartThreads.isEmpty())
    {
        ++mUnevenCalls;
        even = false;
    }
    mOpenStartThreads.append(thread);
    mOpenStartTimes[thread] = mClock();
    return even;
}

void cHeavyProfile::cHeavyProfileEntry::End(long nowMs)
{
    QMutexLocker locker(&mMutex);
    QThread* thread = QThread::currentThread();
    auto open = mOpenStartTimes.find(thread);
    if (open == mOpenStartTimes.end())
    {
        DEBUG_NOTIF("End called before start");
        return;
    }
    // The clock is a wall clock and may be stepped back between start and end; a
    // negative duration would corrupt the shortest time for good.
    const qint64 duration = std::max<qint64>(0, static_cast<qint64>(nowMs) - open.value());
    mShortest = std::min(mShortest, duration);
    mLongest = std::max(mLongest, duration);
    mTotal += duration;
    mLast = duration;
    mOpenStartThreads.removeAll(thread);
    mOpenStartTimes.erase(open);
}

void cHeavyProfile::cHeavyProfileEntry::Print()
{
    QMutexLocker locker(&mMutex);
}

quint64 cHeavyProfile::cHeavyProfileEntry::Calls() const
{
    QMutexLocker locker(&mMutex);
    return mCalls;
}

quint64 cHeavyProfile::cHeavyProfileEntry::UnevenCalls() const
{
    QMutexLocker locker(&mMutex);
    return mUnevenCalls;
}

int cHeavyProfile::cHeavyProfileEntry::StartCount(QThread* thread) const
{
    QMutexLocker locker(&mMutex);
    return mStartsPerThread.value(thread, 0);
}

bool cHeavyProfile::cHeavyProfileEntry::HasOpenStart(QThread* thread) const
{
    QMutexLocker locker(&mMutex);
    return mOpenStartTimes.contains(thread);
}

qint64 cHeavyProfile::cHeavyProfileEntry::Shortest() const
{
    QMutexLocker locker(&mMutex);
    return mShortest;
}

qint64 cHeavyProfile::cHeavyProfileEntry::Longest() const
{
    QMutexLocker locker(&mMutex);
    return mLongest;
}

qint64 cHeavyProfile::cHeavyProfileEntry::Total() const
{
    QMutexLocker locker(&mMutex);
    return mTotal;
}

qint64 cHeavyProfile::cHeavyProfileEntry::Last() const
{
    QMutexLocker locker(&mMutex);
    return mLast;
}
