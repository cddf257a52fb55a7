#pragma once
// The tick thread: a 20 ms precise timer on a thread of its own (high priority) that posts
// a tick (method 1) to the registry, which then calls ActionTick and ActionTock of the
// objects that asked for them. A tick is only posted while ticks are started, while the
// registry's queue holds at most 4999 messages and while at most one earlier tick is
// still pending, so at most two ticks are ever pending and a busy message thread is never
// flooded; a skipped tick is not made up later.
//
// Thread rules: construct, start and destroy the driver on one thread (the main thread).
// The timer fires on the driver's own thread, which touches only the start-ticks flag,
// the registry's queue (under its queue mutex), the atomic pending count and the parent's
// TickEvent. mPostMutex makes the check-and-post of the posting rule one step, so TickMe
// on another thread and the timer cannot both post past the limit. ActionTick runs on the
// message thread under the poll lock and only lowers the pending count. The registry must
// outlive the driver.
#include "cNetObject.h"

#include <QThread>

#include <atomic>
#include <mutex>

class cActionTickParent;
class QTimerEvent;

class cActionTickDriver : public QThread, public cNetObject
{
    Q_OBJECT
public:
    static constexpr int TICK_PERIOD_MS = 20;
    // A tick goes into the queue only while it holds this many messages or fewer.
    static constexpr ULONG MAX_QUEUED_MESSAGES_FOR_TICK = 4999;
    // ... and only while no more than this many ticks are still pending.
    static constexpr SLONG MAX_PENDING_TICKS_FOR_TICK = 1;

    explicit cActionTickDriver(cActionTickParent* parent);
    ~cActionTickDriver() override;

    // Starts the thread and its timer; the thread then raises itself to high priority.
    void StartTimer();
    // Runs the posting rule once, at once, on the calling thread.
    void TickMe();
    // The posting rule. Public so that the timer object can forward its events here.
    void timerEvent(QTimerEvent* event) override;
    // Called by the registry during every tick, on the message thread.
    void ActionTick() override;

    SLONG GetPendingTicks() const { return mPendingTicks; }

protected:
    void run() override;

private:
    cVQNetMessage mTickMessage;
    cActionTickParent* mParent;
    std::atomic<SLONG> mPendingTicks;
    std::atomic<bool> mStopping;
    std::mutex mPostMutex;
};
