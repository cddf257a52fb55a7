#include "cApplicationBase.h"

#include "Syscall.h"
#include "cActionTickDriver.h"
#include "cEventLogServer.h"
#include "cFileLocations.h"
#include "cNetObject.h"
#include "cSyscallThread.h"
#include "cUnixSignalManager.h"

cApplicationBase::cApplicationBase(QObject* parent)
    : QObject(parent)
    , mOwnedNetObject(nullptr)
    , mActionTickDriver(nullptr)
    , mSyscallThread(nullptr)
    , mEventLogServer(nullptr)
    , mUnixSignalManager(new cUnixSignalManager())
{
}

cApplicationBase::~cApplicationBase()
{
    if (mOwnedNetObject)
    {
        cSyscallPollLocker lock;
        mOwnedNetObject->Unregister();
        delete mOwnedNetObject;
        mOwnedNetObject = nullptr;
    }
    DeleteActionTickDriver();
    DeleteSyscallThread();
    delete mUnixSignalManager;
    mUnixSignalManager = nullptr;
    DeleteEventLogServer();
}

void cApplicationBase::CreateSyscallThread()
{
    if (!mSyscallThread)
        mSyscallThread = new cSyscallThread();
}

void cApplicationBase::StartSyscall()
{
    if (mSyscallThread)
        mSyscallThread->StartSyscall();
}

void cApplicationBase::QuitSyscallAndWait()
{
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
}

void cApplicationBase::DeleteSyscallThread()
{
    delete mSyscallThread;
    mSyscallThread = nullptr;
}

void cApplicationBase::CreateActionTickDriver()
{
    if (!mActionTickDriver)
        mActionTickDriver = new cActionTickDriver(this);
}

void cApplicationBase::StartActionTicks()
{
    if (mActionTickDriver)
        mActionTickDriver->StartTimer();
}

void cApplicationBase::DeleteActionTickDriver()
{
    delete mActionTickDriver;
    mActionTickDriver = nullptr;
}

void cApplicationBase::CreateEventLogServer()
{
    if (mEventLogServer)
        return;
    cSyscallPollLocker lock;
    mEventLogServer = new cEventLogServer("Event Log Server", cFileLocations::EventLogsTarTempFilePath());
}

void cApplicationBase::LinkEventLogServerToClient(const char* clientName)
{
    if (mEventLogServer)
        mEventLogServer->LinkToClient(clientName);
}

void cApplicationBase::DeleteEventLogServer()
{
    if (!mEventLogServer)
        return;
    cSyscallPollLocker lock;
    delete mEventLogServer;
    mEventLogServer = nullptr;
}
