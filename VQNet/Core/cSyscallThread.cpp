#include "cSyscallThread.h"

#include "Syscall.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

#include <QWaitCondition>

namespace
{
// Guards the sleep of the message thread and the existence of the wait condition, so a
// wake-up can never fall between the queue check and the wait.
QMutex gSyscallWaitMutex;
} // namespace

cSyscallThread::cSyscallThread()
    : mRunning(false)
{
    QMutexLocker lock(&gSyscallWaitMutex);
    gSyscallWaitCondition = new QWaitCondition();
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    QMutexLocker lock(&gSyscallWaitMutex);
    delete gSyscallWaitCondition;
    gSyscallWaitCondition = nullptr;
}

void cSyscallThread::StartSyscall()
{
    if (mRunning)
        return;
    mRunning = true;
    setObjectName("SyscallThread");
    start(QThread::NormalPriority);
}

void cSyscallThread::WakeUp()
{
    QMutexLocker lock(&gSyscallWaitMutex);
    if (gSyscallWaitCondition)
        gSyscallWaitCondition->wakeAll();
}

void cSyscallThread::run()
{
    while (mRunning)
    {
        if (gRegistryRouter)
            gRegistryRouter->SyscallPoll();
        QMutexLocker lock(&gSyscallWaitMutex);
        if (mRunning && (!gRegistryRouter || gRegistryRouter->GetNumberOfMessagesInBuffer() == 0))
            gSyscallWaitCondition->wait(&gSyscallWaitMutex);
    }
}

void cSyscallThread::QuitSyscallAndWait()
{
    const bool wasRunning = mRunning.exchange(false);
    if (gRegistryRouter)
        gRegistryRouter->SetSyscallPollCanRun(false);
    WakeUp();
    wait();
    if (wasRunning && gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}
