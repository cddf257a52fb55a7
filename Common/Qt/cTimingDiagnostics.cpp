#include "cTimingDiagnostics.h"

#include <QDateTime>
#include <QtDebug>

#include <cstdio>

std::atomic<qint64> cTimingDiagnostics::mStartTime{0};
std::atomic<cTimingDiagnostics::tClock> cTimingDiagnostics::mClock{nullptr};

qint64 cTimingDiagnostics::Now()
{
    const tClock clock = mClock.load();
    return clock != nullptr ? clock() : QDateTime::currentMSecsSinceEpoch();
}

void cTimingDiagnostics::SetClock(tClock clock)
{
    mClock.store(clock);
}

void cTimingDiagnostics::ResetStartTime()
{
    qDebug() << "ResetStartTime";
    mStartTime.store(Now());
}

qint64 cTimingDiagnostics::GetTimeFromStartTime()
{
    return Now() - mStartTime.load();
}

void cTimingDiagnostics::LogElapsedTime(const char* file, int line)
{
    std::printf("Elapsed = %lldms\t(%s:%d)\n", static_cast<long long>(GetTimeFromStartTime()),
                file != nullptr ? file : "", line);
    std::fflush(stdout);
}
