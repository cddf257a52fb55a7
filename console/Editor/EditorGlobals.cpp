#include "EditorGlobals.h"

QElapsedTimer gApplicationStartTime;

namespace LazyDebug
{
QElapsedTimer mConnectionTimer;
}
