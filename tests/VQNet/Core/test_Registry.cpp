#include "NetTestSupport.h"
#include "TestWait.h"

#include "VQNetwork.h"
#include "cSyscallThread.h"

#include <QElapsedTimer>
#include <QThread>

#include <string>

TEST_F(NetTest, NamesOf63CharactersRegisterAnd64DoNot)
{
    const std::string name63(63, 'a');
    const std::string name64(64, 'b');
    cRecordingObject fits(name63.c_str());
    cRecordingObject tooLong(name64.c_str());
    EXPECT_NE(fits.GetHandle(), INVALID_HANDLE);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(name63.c_str()), &fits);
    EXPECT_EQ(tooLong.GetHandle(), INVALID_HANDLE);
    EXPECT_EQ(mTrace.Count("ObjectName length too long: 64"), 1);
    EXPECT_EQ(mTrace.Count("Name: \"" + name64 + "\""), 1);
}

TEST_F(NetTest, DuplicateNameKeepsTheFirstAndUsesNoHandle)
{
    cRecordingObject first("Input Mixer");
    cRecordingObject second("Input Mixer");
    cRecordingObject third("Third");
    EXPECT_EQ(mTrace.Count("Net object name is not unique, Input Mixer"), 1);
    EXPECT_EQ(second.GetHandle(), INVALID_HANDLE);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Input Mixer"), &first);
    // The refused object's handle went to the back of the ring; the next object takes the next one.
    EXPECT_EQ(third.GetHandle(), first.GetHandle() + 2);
    EXPECT_STREQ(gRegistryRouter->GetObjectName(first.GetHandle()), "Input Mixer");
}

TEST_F(NetTest, HandlesAreReusedFirstInFirstOut)
{
    UWORD freed;
    {
        cRecordingObject once("Once");
        freed = once.GetHandle();
    }
    cRecordingObject next("Next");
    EXPECT_EQ(next.GetHandle(), freed + 1);
    EXPECT_STREQ(gRegistryRouter->GetObjectName(freed), "Once"); // the slot keeps its last name
}

TEST_F(NetTest, HandleRingNeverHandsOutItsLastFreeSlot)
{
    int taken = 0;
    while (gRegistryRouter->TakeHandle() != INVALID_HANDLE)
        ++taken;
    EXPECT_EQ(taken, NUMBER_OF_HANDLES - 1);
    EXPECT_EQ(mTrace.Count("Not enough handles available!"), 1);
    // A released handle goes to the back: the last never-used handle comes first, and
    // taking it would leave the ring without its one free slot.
    gRegistryRouter->ReleaseHandle(5);
    gRegistryRouter->ReleaseHandle(6);
    EXPECT_EQ(gRegistryRouter->TakeHandle(), NUMBER_OF_HANDLES);
    EXPECT_EQ(gRegistryRouter->TakeHandle(), 5);
    EXPECT_EQ(gRegistryRouter->TakeHandle(), INVALID_HANDLE);
}

TEST_F(NetTest, FindObjectRepliesWithHandleOrFailure)
{
    cRecordingObject mixer("Input Mixer");
    cRecordingObject asker("Asker");
    struct
    {
        const char* mName;
        UWORD mMethod;
        UWORD mLength;
    } const cases[] = {
        {"Input Mixer", M_REPLY_OK, 2},
        {"Output Mixer", M_REPLY_FAIL, 0},
        {"unreachable-host/Input Mixer", M_REPLY_FAIL, 0},
    };
    for (const auto& c : cases)
    {
        asker.mReceived.clear();
        cVQNetMessage find = Message(REGISTRY_HANDLE, asker.GetHandle(), M_REG_FIND_OBJECT,
                                     static_cast<UWORD>(strlen(c.mName) + 1));
        find.SetDataBufferString(c.mName, 0);
        Post(find);
        Pump();
        ASSERT_EQ(asker.mReceived.size(), 1u) << c.mName;
        const cVQNetMessage& reply = asker.mReceived[0];
        EXPECT_EQ(reply.mMethod, c.mMethod) << c.mName;
        EXPECT_EQ(reply.GetLength(), c.mLength) << c.mName;
        EXPECT_EQ(reply.mSource, REGISTRY_HANDLE);
        if (c.mMethod == M_REPLY_OK)
        {
            EXPECT_EQ(reply.GetDataBufferUWORD(0), mixer.GetHandle());
        }
    }
}

TEST_F(NetTest, FindObjectWithUnterminatedNameIsRefused)
{
    cRecordingObject asker("Asker");
    cVQNetMessage find = Message(REGISTRY_HANDLE, asker.GetHandle(), M_REG_FIND_OBJECT, 5);
    memcpy(find.GetDataBuffer(), "Asker", 5);
    Post(find);
    Pump();
    ASSERT_EQ(asker.Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mTrace.Count("without a terminated name"), 1);
}

namespace
{
// A unit connection layer that knows one host and records what is sent to it.
class cFakeNetwork : public cNetworkLayer
{
public:
    void SendNetworkMessage(const cVQNetMessage& message) override { mSent.push_back(message); }
    void SendNetworkDatagramMessage(const cVQNetMessage& message) override { mDatagrams.push_back(message); }
    UWORD NetworkFindConnection(const char* host) override { return std::string(host) == "rack" ? 5 : 0xFFFF; }
    QString NetworkGetHostNameFromConnId(UWORD id) override { return id == 5 ? "rack" : QString(); }
    int NetworkGetNumberOfConnections() override { return 1; }
    std::vector<cVQNetMessage> mSent;
    std::vector<cVQNetMessage> mDatagrams;
};
} // namespace

TEST_F(NetTest, FindWithHostPartIsForwardedToThatUnit)
{
    cFakeNetwork network;
    SetNetworkLayer(&network);
    cRecordingObject asker("Asker");
    const char* name = "rack/Input Mixer";
    cVQNetMessage find = Message(REGISTRY_HANDLE, asker.GetHandle(), M_REG_FIND_OBJECT, 17);
    find.SetDataBufferString(name, 0);
    Post(find);
    Pump();
    SetNetworkLayer(nullptr);
    ASSERT_EQ(network.mSent.size(), 1u);
    const cVQNetMessage& forwarded = network.mSent[0];
    EXPECT_EQ(forwarded.mConnectionId, 5);
    EXPECT_EQ(forwarded.mSource, asker.GetHandle());
    EXPECT_EQ(forwarded.GetLength(), strlen("Input Mixer") + 1);
    EXPECT_STREQ(forwarded.GetDataBufferString(0), "Input Mixer");
    EXPECT_TRUE(asker.mReceived.empty());
}

TEST_F(NetTest, SubscriberOnAUnitIsInformedOverTheLinkByItsTransport)
{
    cFakeNetwork network;
    SetNetworkLayer(&network);
    cRecordingObject owner("Owner");
    for (UBYTE datagram : {UBYTE(0), UBYTE(1)})
    {
        cVQNetMessage subscribe = Subscription(owner.GetHandle(), 40 + datagram, 5000, PARAMETER_BASE);
        subscribe.SetDataBufferUWORD(5, 0);
        subscribe.SetDataBufferUBYTE(datagram, 8);
        owner.EntrypointMessage(subscribe);
    }
    network.mSent.clear(); // the two method-8 notes
    cVQNetMessage change = Message(owner.GetHandle(), owner.GetHandle(), PARAMETER_BASE, 1);
    change.SetDataBufferUBYTE(1, 0);
    owner.InformOtherObjects(change);
    SetNetworkLayer(nullptr);
    ASSERT_EQ(network.mSent.size(), 1u);
    ASSERT_EQ(network.mDatagrams.size(), 1u);
    EXPECT_EQ(network.mSent[0].mDestination, 40);
    EXPECT_EQ(network.mDatagrams[0].mDestination, 41);
    EXPECT_EQ(network.mDatagrams[0].mConnectionId, 5);
    EXPECT_EQ(network.mDatagrams[0].mMethod, 5000);
}

namespace
{
// Queues a message to `target` from inside its tick, to show the tock comes after it.
class cTickingObject : public cRecordingObject
{
public:
    cTickingObject(const char* name, std::vector<std::string>& journal)
        : cRecordingObject(name, 1, true, true)
        , mJournal(journal)
    {
    }
    void ActionTick() override
    {
        mJournal.push_back(std::string("tick ") + GetName());
        cVQNetMessage message(0);
        message.mConnectionId = 0;
        message.mDestination = GetHandle();
        message.mSource = GetHandle();
        message.mMethod = 300;
        SyscallSendMessage(message);
    }
    void ActionTock() override { mJournal.push_back(std::string("tock ") + GetName()); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == 300)
            mJournal.push_back(std::string("message ") + GetName());
    }
    std::vector<std::string>& mJournal;
};

class cSelfRemovingObject : public cRecordingObject
{
public:
    cSelfRemovingObject()
        : cRecordingObject("Self Removing", 1, true, false)
    {
    }
    void ActionTick() override
    {
        ++mTicks;
        Unregister();
    }
};
} // namespace

TEST_F(NetTest, TickCallsInRegistrationOrderAndTockFollowsQueuedMessages)
{
    std::vector<std::string> journal;
    cTickingObject a("A", journal), b("B", journal), c("C", journal);
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Pump();
    const std::vector<std::string> expected = {"tick A",    "tick B",    "tick C", "message A", "message B",
                                               "message C", "tock A",    "tock B", "tock C"};
    EXPECT_EQ(journal, expected);
}

TEST_F(NetTest, ObjectMayUnregisterItselfDuringTheTick)
{
    cRecordingObject before("Before", 1, true);
    cSelfRemovingObject remover;
    cRecordingObject after("After", 1, true);
    for (int i = 0; i < 2; ++i)
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    EXPECT_EQ(before.mTicks, 2);
    EXPECT_EQ(remover.mTicks, 1);
    EXPECT_EQ(after.mTicks, 2);
}

TEST_F(NetTest, MessageForAnUnregisteredHandleIsDroppedSilently)
{
    auto gone = std::make_unique<cRecordingObject>("Gone");
    Post(Message(gone->GetHandle(), 0, PARAMETER_BASE));
    Post(Message(60001, 0, PARAMETER_BASE));
    gone.reset();
    mTrace.Clear();
    Pump();
    EXPECT_TRUE(mTrace.Events().empty());
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
}

TEST_F(NetTest, TheQueueCountsWhatPassedAndTheMostThatWaitedAtOnce)
{
    cRecordingObject target("Counted");
    Pump();
    const ULONG before = gRegistryRouter->GetNumberOfMessagesQueued();
    gRegistryRouter->ResetQueuePeak();
    EXPECT_EQ(gRegistryRouter->GetQueuePeak(), 0u);
    for (int i = 0; i < 3; ++i)
        Post(Message(target.GetHandle(), 0, PARAMETER_BASE));
    Pump();
    Post(Message(target.GetHandle(), 0, PARAMETER_BASE));
    Pump();
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesQueued() - before, 4u);
    EXPECT_EQ(gRegistryRouter->GetQueuePeak(), 3u);
    gRegistryRouter->ResetQueuePeak();
    EXPECT_EQ(gRegistryRouter->GetQueuePeak(), 0u) << "the reset starts from what waits now";
}

TEST_F(NetTest, RegistryReportsUnknownMethods)
{
    Post(Message(REGISTRY_HANDLE, 3, 0x55));
    Pump();
    EXPECT_EQ(mTrace.Count("Reg EntrypointMessage unknown method 0x55, Message->mSource = 0x3"), 1);
}

namespace
{
} // namespace

TEST_F(NetTest, MessageThreadDispatchesPostsFromOtherThreadsAndStopsAfterTheMessageInHand)
{
    cRecordingObject target("Target", 1);
    cSyscallThread thread;
    thread.StartSyscall();
    const int count = 2000;
    QThread* poster = QThread::create([&] {
        for (int i = 0; i < count; ++i)
        {
            cVQNetMessage message(2);
            message.mConnectionId = 0;
            message.mDestination = target.GetHandle();
            message.mSource = 0;
            message.mMethod = 300;
            message.SetDataBufferUWORD(static_cast<UWORD>(i), 0);
            SyscallSendMessage(message);
        }
    });
    poster->start();
    poster->wait();
    delete poster;
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return target.mReceived.size() == static_cast<size_t>(count);
    }));
    thread.QuitSyscallAndWait();
    {
        cSyscallPollLocker lock;
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(target.mReceived[static_cast<size_t>(i)].GetDataBufferUWORD(0), i);
    }

    // After the stop nothing more is dispatched: queued messages stay queued.
    Post(Message(target.GetHandle(), 0, 301));
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
    Pump();
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 1u);
}
