#pragma once
// A single process-wide stopwatch for quick measurements while developing: reset it, then
// print how long has passed at any point of interest.
//
// Thread rules: callable from any thread. The start time and the clock are atomic, so a
// reset racing a reading gives either the old or the new start, never a torn value.
#include <QtGlobal>

#include <atomic>

class cTimingDiagnostics
{
public:
    // Milliseconds since 1970; replaceable so that elapsed times can be checked exactly.
    using tClock = qint64 (*)();

    static void ResetStartTime();
    static qint64 GetTimeFromStartTime();
    // One line on standard output: "Elapsed = <ms>ms\t(<file>:<line>)".
    static void LogElapsedTime(const char* file, int line);

    // nullptr restores the system clock.
    static void SetClock(tClock clock);

private:
    static qint64 Now();

    static std::atomic<qint64> mStartTime;
    static std::atomic<tClock> mClock;
};
