#pragma once
// The FX engine's millisecond clock for its load steps and parameter waits. It is
// monotonic: a step of the wall clock must neither keep a loading slot muted until the
// clock catches up nor cut short the waits that let the DSP's memory scrubs run. Tests
// replace it so that a whole load runs on a set clock, without sleeping.
//
// Thread rules: any thread; the clock function is held atomically.
#include <QtGlobal>

#include <atomic>

class cFXClock
{
public:
    using tClock = qint64 (*)();

    static qint64 Now();
    // nullptr restores the monotonic clock.
    static void SetClock(tClock clock);

private:
    static qint64 Monotonic();
    static std::atomic<tClock> mClock;
};
