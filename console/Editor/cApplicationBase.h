#pragma once
// Base of the application object: creates, starts and deletes the message thread, the
// tick driver and the event log server, and owns the Unix signal manager. The tick
// driver calls TickEvent on the tick thread.
//
// Thread rules: created, used and destroyed on the main thread; TickEvent runs on the tick
// thread.
#include "cActionTickParent.h"

#include <QObject>

class cActionTickDriver;
class cEventLogServer;
class cNetObject;
class cSurface;
class cSyscallThread;
class cUnixSignalManager;

class cApplicationBase : public QObject, public cActionTickParent
{
    Q_OBJECT
public:
    explicit cApplicationBase(QObject* parent = nullptr);
    ~cApplicationBase() override;

    // The offline surface engine, none in the base.
    virtual cSurface* GetSurfaceEngine() const { return nullptr; }
    virtual void RoravazuConnectionCancelRequested() {}

    void CreateSyscallThread();
    void StartSyscall();
    void QuitSyscallAndWait();
    void DeleteSyscallThread();

    void CreateActionTickDriver();
    void StartActionTicks();
    void DeleteActionTickDriver();

    void CreateEventLogServer();
    void LinkEventLogServerToClient(const char* clientName);
    void DeleteEventLogServer();

    cEventLogServer* GetEventLogServer() const { return mEventLogServer; }
    cSyscallThread* GetSyscallThread() const { return mSyscallThread; }

protected:
    // An object the application hands over to be deleted with it.
    cNetObject* mOwnedNetObject;

private:
    cActionTickDriver* mActionTickDriver;
    cSyscallThread* mSyscallThread;
    cEventLogServer* mEventLogServer;
    cUnixSignalManager* mUnixSignalManager;
};
