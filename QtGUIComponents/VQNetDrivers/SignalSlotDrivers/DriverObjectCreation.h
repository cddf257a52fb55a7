#pragma once
// How every QObject driver makes its one net object from a name given on the GUI thread.
//
// Thread rules: GUI thread; the object is created under the poll lock.
#include "DebugTrace.h"
#include "Syscall.h"

#include <QByteArray>
#include <QString>

#include <utility>

// Creates the object into `slot` under the name in the local 8-bit encoding. An empty name
// does nothing; a second name is refused (the existing object keeps pointing at a live
// driver). True when an object was made.
template <class tObject, class tSlot, class... tArguments>
bool CreateDriverObject(tSlot*& slot, const QString& name, tArguments&&... arguments)
{
    if (name.isEmpty())
        return false;
    if (slot)
    {
        DEBUG_ERR("Driver already has a net object");
        return false;
    }
    const QByteArray localName = name.toLocal8Bit();
    cSyscallPollLocker lock;
    slot = new tObject(localName.constData(), std::forward<tArguments>(arguments)...);
    return true;
}
