#pragma once
// Runs the calling thread's event loop until `condition` holds or a generous bound passes;
// the bound only keeps a broken test from hanging, it is never what a test asserts on.
#include <QCoreApplication>
#include <QElapsedTimer>

template <typename tCondition>
bool WaitUntil(tCondition condition, int boundMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
