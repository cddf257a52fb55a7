#include "EditorGlobals.h"

double gScaleFactor = 1.0;
QElapsedTimer gApplicationStartTime;

namespace LazyDebug
{
QElapsedTimer mConnectionTimer;
}
