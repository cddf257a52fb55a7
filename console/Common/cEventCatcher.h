#pragma once
// Answers the diagnostics watcher's ping from the main thread's event loop: the answer
// arriving at all, and when, is what the watcher measures.
//
// Thread rules: lives on the main thread, where CatchPing runs; it hands the answer to
// the watcher through the watcher's atomic answer fields.
#include <QObject>

class cDiagnosticsWatcher;

class cEventCatcher : public QObject
{
    Q_OBJECT
public:
    explicit cEventCatcher(cDiagnosticsWatcher* watcher, QObject* parent = nullptr);

public slots:
    void CatchPing();

private:
    cDiagnosticsWatcher* mWatcher;
};
