#pragma once
// Sends the diagnostics watcher's ping. It lives on the watcher's thread, so a queued
// connection to an object on the main thread makes the main event loop deliver the ping.
//
// Thread rules: used only on the thread it lives on (the watcher's thread).
#include <QObject>

class cEventThrower : public QObject
{
    Q_OBJECT
public:
    explicit cEventThrower(QObject* parent = nullptr);

    void FireEventPing();

signals:
    void EventPing();
};
