#include "cEventCatcher.h"

#include "cDiagnosticsWatcher.h"

cEventCatcher::cEventCatcher(cDiagnosticsWatcher* watcher, QObject* parent)
    : QObject(parent)
    , mWatcher(watcher)
{
}

void cEventCatcher::CatchPing()
{
    mWatcher->CatchPing();
}
