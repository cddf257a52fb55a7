#pragma once
// The message thread: runs the registry's dispatch loop, then sleeps on
// gSyscallWaitCondition until something is posted. It never sleeps while messages are
// queued: the queue is checked under the wait mutex, and wake-ups take the same mutex.
//
// Thread rules: create, start, stop and destroy it on one thread (the main thread).
// QuitSyscallAndWait stops after the message in hand and aborts every pending link.
#include <QMutex>
#include <QThread>

#include <atomic>

class cSyscallThread : public QThread
{
    Q_OBJECT
public:
    cSyscallThread();
    ~cSyscallThread() override;

    void StartSyscall();
    void QuitSyscallAndWait();
    bool IsRunning() const { return mRunning; }

    // Wakes the message thread if one exists.
    static void WakeUp();

protected:
    void run() override;

private:
    std::atomic<bool> mRunning;
};
