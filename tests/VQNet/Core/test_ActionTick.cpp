#include "NetTestSupport.h"
#include "TestWait.h"
#include "cActionTickDriver.h"
#include "cActionTickParent.h"
#include "cSyscallThread.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace
{
const UWORD UNUSED_HANDLE = 59999;

class cCountingTickParent : public cActionTickParent
{
public:
    void TickEvent() override { ++mTickEvents; }
    std::atomic<int> mTickEvents{0};
};

// Ticks on the message thread, read from the test thread.
class cAtomicTickObject : public cNetObject
{
public:
    cAtomicTickObject()
        : cNetObject("Atomic Ticked", 0, true, false)
    {
    }
    ~cAtomicTickObject() override
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    void ActionTick() override { ++mTicks; }
    std::atomic<int> mTicks{0};
};

// Every tick queues three messages to the sink; every tock notes how many the sink has had.
class cTickTockProbe : public cNetObject
{
public:
    explicit cTickTockProbe(cRecordingObject& sink)
        : cNetObject("Tick Tock Probe", 0, true, true)
        , mSink(sink)
    {
    }
    ~cTickTockProbe() override { Unregister(); }
    void ActionTick() override
    {
        for (int i = 0; i < 3; ++i)
        {
            cVQNetMessage message(0);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = mSink.GetHandle();
            message.mSource = GetHandle();
            message.mMethod = PARAMETER_BASE;
            SyscallSendMessage(message);
        }
    }
    void ActionTock() override { mSeenAtTock.push_back(mSink.mReceived.size()); }

    cRecordingObject& mSink;
    std::vector<size_t> mSeenAtTock;
};

// Stops the dispatch loop after itself, so a test can take exactly one message off the queue.
class cPollStopper : public cNetObject
{
public:
    cPollStopper()
        : cNetObject("Poll Stopper", 0)
    {
    }
    ~cPollStopper() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage&) override { gRegistryRouter->SetSyscallPollCanRun(false); }
};


class ActionTickTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        SyscallSetStartTicks(false);
    }
    void TearDown() override
    {
        SyscallSetStartTicks(false);
        NetTest::TearDown();
    }

    static void Fill(ULONG count)
    {
        for (ULONG i = 0; i < count; ++i)
            Post(Message(UNUSED_HANDLE, UNUSED_HANDLE, PARAMETER_BASE));
    }
};
} // namespace

TEST_F(ActionTickTest, ConstructionPostsOneTickThatTicksAndTocks)
{
    cRecordingObject ticked("Ticked", 0, true, true);
    cCountingTickParent parent;
    cActionTickDriver driver(&parent);
    EXPECT_STREQ(driver.GetName(), "Action Tick Driver");
    EXPECT_EQ(driver.objectName(), QString("ActionTickThread"));
    EXPECT_EQ(driver.GetPendingTicks(), 1);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 1u);

    Pump();
    EXPECT_EQ(ticked.mTicks, 1);
    EXPECT_EQ(ticked.mTocks, 1);
    EXPECT_EQ(driver.GetPendingTicks(), 0);
    EXPECT_EQ(parent.mTickEvents, 0);
}

TEST_F(ActionTickTest, NoTickAndNoTickEventWhileTicksAreStopped)
{
    cRecordingObject ticked("Ticked", 0, true);
    cCountingTickParent parent;
    cActionTickDriver driver(&parent);
    Pump();

    for (int i = 0; i < 5; ++i)
        driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 0u);
    EXPECT_EQ(driver.GetPendingTicks(), 0);
    EXPECT_EQ(parent.mTickEvents, 0);
    Pump();
    EXPECT_EQ(ticked.mTicks, 1);

    SyscallSetStartTicks(true);
    driver.TickMe();
    EXPECT_EQ(parent.mTickEvents, 1);
    Pump();
    EXPECT_EQ(ticked.mTicks, 2);
}

TEST_F(ActionTickTest, AtMostTwoTicksPendingAndSkippedTicksAreNotMadeUp)
{
    cRecordingObject ticked("Ticked", 0, true);
    cCountingTickParent parent;
    cActionTickDriver driver(&parent);
    SyscallSetStartTicks(true);

    for (int i = 0; i < 6; ++i)
        driver.TickMe();
    EXPECT_EQ(driver.GetPendingTicks(), 2);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 2u);
    // The parent hears every timer event, posted or skipped.
    EXPECT_EQ(parent.mTickEvents, 6);

    Pump();
    EXPECT_EQ(ticked.mTicks, 2);
    EXPECT_EQ(driver.GetPendingTicks(), 0);

    driver.TickMe();
    EXPECT_EQ(driver.GetPendingTicks(), 1);
    Pump();
    EXPECT_EQ(ticked.mTicks, 3);
}

TEST_F(ActionTickTest, QueueLimitDecidesWhetherATickIsPosted)
{
    struct sCase
    {
        ULONG mQueued;
        bool mPosted;
    };
    for (const sCase& c : {sCase{0, true}, sCase{4999, true}, sCase{5000, false}, sCase{6000, false}})
    {
        SCOPED_TRACE(c.mQueued);
        cActionTickDriver driver(nullptr);
        Pump();
        SyscallSetStartTicks(true);
        Fill(c.mQueued);
        driver.TickMe();
        EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), c.mQueued + (c.mPosted ? 1 : 0));
        EXPECT_EQ(driver.GetPendingTicks(), c.mPosted ? 1 : 0);
        Pump();
        EXPECT_EQ(driver.GetPendingTicks(), 0);
        SyscallSetStartTicks(false);
    }
}

TEST_F(ActionTickTest, TickIsPostedAgainOnceTheQueueFallsTo4999)
{
    cPollStopper stopper;
    cActionTickDriver driver(nullptr);
    Pump();
    SyscallSetStartTicks(true);

    Post(Message(stopper.GetHandle(), UNUSED_HANDLE, PARAMETER_BASE));
    Fill(4999);
    driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 5000u);
    EXPECT_EQ(driver.GetPendingTicks(), 0);

    Pump(); // only the stopper
    gRegistryRouter->SetSyscallPollCanRun(true);
    ASSERT_EQ(SyscallGetNumberOfMessagesInBuffer(), 4999u);
    driver.TickMe();
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 5000u);
    EXPECT_EQ(driver.GetPendingTicks(), 1);
    Pump();
}

TEST_F(ActionTickTest, TockRunsAfterEveryMessageTheTicksQueued)
{
    cRecordingObject sink("Sink", 1);
    cTickTockProbe probe(sink);
    cActionTickDriver driver(nullptr);
    SyscallSetStartTicks(true);
    driver.TickMe(); // two ticks in the queue before either is processed

    Pump();
    EXPECT_EQ(sink.mReceived.size(), 6u);
    EXPECT_EQ(probe.mSeenAtTock, (std::vector<size_t>{3, 6}));
}

TEST_F(ActionTickTest, ForeignTickDoesNotLowerPendingBelowZero)
{
    cActionTickDriver driver(nullptr);
    Pump();
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Pump();
    EXPECT_EQ(driver.GetPendingTicks(), 0);

    SyscallSetStartTicks(true);
    for (int i = 0; i < 4; ++i)
        driver.TickMe();
    EXPECT_EQ(driver.GetPendingTicks(), 2);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 2u);
    Pump();
}

TEST_F(ActionTickTest, TimerHoldsBackWhileNothingDispatchesTicks)
{
    cCountingTickParent parent;
    cActionTickDriver driver(&parent);
    SyscallSetStartTicks(true);
    driver.StartTimer();

    // Nothing dispatches: the timer keeps firing but only one tick joins the first.
    ASSERT_TRUE(WaitUntil([&] { return parent.mTickEvents >= 5; }));
    EXPECT_EQ(driver.GetPendingTicks(), 2);
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 2u);

    Pump();
    ASSERT_TRUE(WaitUntil([&] { return driver.GetPendingTicks() >= 1; }));
    EXPECT_LE(driver.GetPendingTicks(), 2);
}

TEST_F(ActionTickTest, TimerTicksReachObjectsThroughTheMessageThread)
{
    cSyscallThread syscall;
    syscall.StartSyscall();
    auto ticked = std::make_unique<cAtomicTickObject>();
    cCountingTickParent parent;
    auto driver = std::make_unique<cActionTickDriver>(&parent);
    SyscallSetStartTicks(true);
    driver->StartTimer();

    EXPECT_TRUE(WaitUntil([&] { return ticked->mTicks >= 3; }));
    EXPECT_GE(parent.mTickEvents, 1);
    EXPECT_LE(driver->GetPendingTicks(), 2);

    driver.reset();
    syscall.QuitSyscallAndWait();
    ticked.reset();
}

TEST_F(ActionTickTest, DestroyingAStartedDriverStopsItsThreadAndUnregisters)
{
    cCountingTickParent parent;
    auto driver = std::make_unique<cActionTickDriver>(&parent);
    SyscallSetStartTicks(true);
    driver->StartTimer();
    ASSERT_TRUE(WaitUntil([&] { return parent.mTickEvents >= 1; }));
    EXPECT_TRUE(driver->isRunning());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Action Tick Driver"), driver.get());

    driver.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Action Tick Driver"), nullptr);
    EXPECT_EQ(mTrace.Count("should have been unregistered"), 0);
    // The tick that was pending is dispatched to nobody.
    Pump();
}
