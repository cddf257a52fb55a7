#include "cActionTickDriver.h"

#include "Syscall.h"
#include "cActionTickObject.h"
#include "cActionTickParent.h"

#include <memory>

cActionTickDriver::cActionTickDriver(cActionTickParent* parent)
    : QThread(nullptr)
    , cNetObject("Action Tick Driver", 0, true, false)
    , mParent(parent)
    , mPendingTicks(0)
    , mStopping(false)
{
    mTickMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mTickMessage.mDestination = REGISTRY_HANDLE;
    mTickMessage.mSource = INVALID_HANDLE;
    mTickMessage.mMethod = M_REG_TICK;
    mTickMessage.SetLength(0);
    moveToThread(this);
    setObjectName("ActionTickThread");

    std::lock_guard<std::mutex> lock(mPostMutex);
    mPendingTicks = 1;
    SyscallSendMessage(mTickMessage);
}

cActionTickDriver::~cActionTickDriver()
{
    mStopping = true;
    quit();
    wait();
    // The message thread may be walking the tick list right now.
    cSyscallPollLocker lock;
    Unregister();
}

void cActionTickDriver::StartTimer()
{
    start(QThread::InheritPriority);
}

void cActionTickDriver::run()
{
    std::unique_ptr<cActionTickObject> tickObject(new cActionTickObject(this, TICK_PERIOD_MS));
    setPriority(QThread::HighPriority);
    exec();
}

void cActionTickDriver::TickMe()
{
    timerEvent(nullptr);
}

void cActionTickDriver::timerEvent(QTimerEvent*)
{
    if (mStopping)
        return;
    if (!SyscallGetStartTicks())
        return;
    {
        std::lock_guard<std::mutex> lock(mPostMutex);
        if (SyscallGetNumberOfMessagesInBuffer() <= MAX_QUEUED_MESSAGES_FOR_TICK
            && mPendingTicks <= MAX_PENDING_TICKS_FOR_TICK)
        {
            ++mPendingTicks;
            SyscallSendMessage(mTickMessage);
        }
    }
    if (mParent)
        mParent->TickEvent();
}

void cActionTickDriver::ActionTick()
{
    // A tick that this driver did not post (one that came over a link, say) must not drive
    // the count below zero, or the driver would then keep three or more ticks pending.
    SLONG pending = mPendingTicks.load();
    while (pending > 0 && !mPendingTicks.compare_exchange_weak(pending, pending - 1))
    {
    }
}
