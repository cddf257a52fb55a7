#pragma once
// Bounded waiting for tests: polls a condition, running the event loop in between, and
// gives up after a time limit so that a fault shows as a failure, never as a hang.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

inline bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents();
        // A short sleep leaves the other threads the processor on a loaded machine.
        QThread::msleep(2);
    }
    return true;
}
