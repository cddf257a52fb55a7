#pragma once
// Process-wide values of the editor's program: the user-interface scale factor, the time
// the program started and the timer restarted at every connection request.
//
// Thread rules: main thread only.
#include <QElapsedTimer>

extern double gScaleFactor;
extern QElapsedTimer gApplicationStartTime;

namespace LazyDebug
{
extern QElapsedTimer mConnectionTimer;
}
