#pragma once
// Process-wide values of the editor's program: the time the program started and the timer
// restarted at every connection request. The user-interface scale factor lives with the
// drawing foundation (ScaleGlobals.h).
//
// Thread rules: main thread only.
#include "ScaleGlobals.h"

#include <QElapsedTimer>

extern QElapsedTimer gApplicationStartTime;

namespace LazyDebug
{
extern QElapsedTimer mConnectionTimer;
}
