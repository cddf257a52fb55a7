#include "cFXClock.h"

#include <chrono>

std::atomic<cFXClock::tClock> cFXClock::mClock{&cFXClock::Monotonic};

qint64 cFXClock::Monotonic()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 cFXClock::Now()
{
    return mClock.load()();
}

void cFXClock::SetClock(tClock clock)
{
    mClock.store(clock ? clock : &cFXClock::Monotonic);
}
