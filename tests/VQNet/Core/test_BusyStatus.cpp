#include "NetTestSupport.h"
#include "cSystemBuilderTKora.h"
#include "cSystemBusyStatusManager.h"
#include "cSystemBusyStatusNode.h"
#include "cSystemBusyTrigger.h"

#include <memory>
#include <thread>
#include <vector>

namespace
{
const UWORD NODE_STATE = cSystemBusyStatusNode::BUSY_STATE;
const UWORD REPORT = cSystemBusyStatusManager::BUSY_REPORT;
const UWORD ANNOUNCEMENT = cSystemBusyStatusManager::BUSY_ANNOUNCEMENT;
const UWORD HOLD = cSystemBusyStatusManager::BUSY_HOLD;
// Where the test clients take what they subscribe to.
const UWORD CLIENT_METHOD = PARAMETER_BASE + 1;
const UWORD TEST_SENDER = 59999;

std::vector<int> Bytes(const cVQNetMessage& message)
{
    std::vector<int> bytes;
    for (UWORD i = 0; i < message.GetLength(); ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}

std::vector<std::vector<int>> Payloads(const cRecordingObject& client)
{
    std::vector<std::vector<int>> payloads;
    for (const cVQNetMessage& message : client.Received(CLIENT_METHOD))
        payloads.push_back(Bytes(message));
    return payloads;
}

class BusyTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    }
    void TearDown() override
    {
        if (gSystemBusyStatusNode)
        {
            cSystemBusyStatusNode* node = gSystemBusyStatusNode;
            node->Unregister();
            delete node;
        }
        NetTest::TearDown();
    }

    static cSystemBusyStatusNode& Node() { return *gSystemBusyStatusNode; }

    static void InstallTKora() { SetSystemBuilder(new cSystemBuilderTKora(nullptr)); }

    static void Subscribe(const cNetObject& target, const cNetObject& client, UWORD sourceMethod, bool sync)
    {
        Post(Subscription(target.GetHandle(), client.GetHandle(), CLIENT_METHOD, sourceMethod, sync));
        Pump();
    }

    static sParameterLinkingCommand Link(const char* source, const char* destination)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(source);
        command.mSourceParam = PARAMETER_BASE;
        command.SetDestinationPath(destination);
        command.mDestParam = PARAMETER_BASE;
        return command;
    }

    // A busy report as it arrives over the given connection.
    static void Report(const cNetObject& manager, UWORD connectionId, UBYTE busy, UBYTE device, UWORD length = 2)
    {
        cVQNetMessage message = Message(manager.GetHandle(), TEST_SENDER, REPORT, length, connectionId);
        if (length > 0)
            message.SetDataBufferUBYTE(busy, 0);
        if (length > 1)
            message.SetDataBufferUBYTE(device, 1);
        gRegistryRouter->PostLocalMessage(message);
        Pump();
    }

    static void Hold(const cNetObject& manager, UWORD ticks)
    {
        cVQNetMessage message = Message(manager.GetHandle(), TEST_SENDER, HOLD, 2);
        message.SetDataBufferUWORD(ticks, 0);
        Post(message);
        Pump();
    }

    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
};
} // namespace

// ---- Triggers and the busy node -----------------------------------------------------

TEST_F(BusyTest, NodeReportsEveryFlushedCountWithItsDevice)
{
    EXPECT_STREQ(Node().GetName(), "System Busy Node");
    EXPECT_EQ(Node().GetNumberOfParameters(), 2);
    cRecordingObject client("Busy Client");
    Subscribe(Node(), client, NODE_STATE, true);

    cSystemBusyTrigger a("A"), b("B");
    a.SetTriggerIsBusy(true);
    Pump();
    b.SetTriggerIsBusy(true);
    Pump();
    a.SetTriggerIsBusy(false);
    Pump();
    // The first one is the Sync answer.
    EXPECT_EQ(Payloads(client), (std::vector<std::vector<int>>{{0, 4}, {1, 4}, {2, 4}, {1, 4}}));
    EXPECT_TRUE(Node().IsAnyBusy());
    EXPECT_EQ(Node().GetLastSentCount(), 1);
}

TEST_F(BusyTest, ChangesThatCancelOutBeforeTheFlushSendNothing)
{
    cRecordingObject client("Busy Client");
    Subscribe(Node(), client, NODE_STATE, false);
    cSystemBusyTrigger trigger("Show Store");
    trigger.SetTriggerIsBusy(true);
    trigger.SetTriggerIsBusy(false);
    trigger.SetTriggerIsBusy(false); // no change, no flush request
    EXPECT_EQ(SyscallGetNumberOfMessagesInBuffer(), 2u);
    Pump();
    EXPECT_TRUE(client.Received(CLIENT_METHOD).empty());
}

TEST_F(BusyTest, SyncSubscriberGetsTheLastSentCountAndDevice)
{
    cSystemBusyTrigger trigger("Show Recall");
    trigger.SetTriggerIsBusy(true);
    Pump();
    cRecordingObject client("Busy Client");
    Subscribe(Node(), client, NODE_STATE, true);
    ASSERT_EQ(client.Received(CLIENT_METHOD).size(), 1u);
    const cVQNetMessage answer = client.Received(CLIENT_METHOD)[0];
    EXPECT_EQ(Bytes(answer), (std::vector<int>{1, 4}));
    EXPECT_EQ(answer.mSource, Node().GetHandle());
}

TEST_F(BusyTest, TriggerDestroyedWhileBusyLowersTheCount)
{
    auto trigger = std::make_unique<cSystemBusyTrigger>("Temporary");
    trigger->SetTriggerIsBusy(true);
    EXPECT_EQ(Node().GetBusyCount(), 1);
    trigger.reset();
    EXPECT_EQ(Node().GetBusyCount(), 0);
    EXPECT_FALSE(Node().IsAnyBusy());
    Pump();
}

TEST_F(BusyTest, CountHoldsAt255InsteadOfWrappingToIdle)
{
    std::vector<std::unique_ptr<cSystemBusyTrigger>> triggers;
    for (int i = 0; i < 256; ++i)
    {
        triggers.push_back(std::make_unique<cSystemBusyTrigger>("Many"));
        triggers.back()->SetTriggerIsBusy(true);
    }
    EXPECT_EQ(Node().GetBusyCount(), 255);
    EXPECT_TRUE(Node().IsAnyBusy());
    triggers.clear();
    EXPECT_EQ(Node().GetBusyCount(), 0);
    Pump();
}

TEST_F(BusyTest, TriggersChangedOnManyThreadsLeaveTheRightCount)
{
    const int threads = 4;
    std::vector<std::unique_ptr<cSystemBusyTrigger>> triggers;
    for (int i = 0; i < threads; ++i)
        triggers.push_back(std::make_unique<cSystemBusyTrigger>("Worker"));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
    {
        workers.emplace_back([&, i] {
            for (int n = 0; n < 2000; ++n)
                triggers[static_cast<size_t>(i)]->SetTriggerIsBusy(n % 2 == 0);
            // Threads 0 and 1 end busy, 2 and 3 idle.
            triggers[static_cast<size_t>(i)]->SetTriggerIsBusy(i < 2);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(Node().GetBusyCount(), 2);
    Pump();
    EXPECT_EQ(Node().GetLastSentCount(), 2);
}

TEST_F(BusyTest, TriggerWithoutANodeIsReportedAndHarmless)
{
    cSystemBusyStatusNode* node = gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    {
        cSystemBusyTrigger orphan("Orphan");
        EXPECT_EQ(mTrace.Count("No System Busy Node for trigger \"Orphan\""), 1);
        orphan.SetTriggerIsBusy(true);
        EXPECT_TRUE(orphan.IsThisBusy());
    }
    gSystemBusyStatusNode = node;
    EXPECT_EQ(Node().GetBusyCount(), 0);
}

TEST_F(BusyTest, DestroyedNodeClearsTheGlobalSoTriggersOutliveIt)
{
    auto trigger = std::make_unique<cSystemBusyTrigger>("Long Lived");
    cSystemBusyStatusNode* node = gSystemBusyStatusNode;
    node->Unregister();
    delete node;
    EXPECT_EQ(gSystemBusyStatusNode, nullptr);
    trigger->SetTriggerIsBusy(true);
    trigger.reset();
}

// ---- The editor's system builder as a trigger ---------------------------------------

TEST_F(BusyTest, BusyCountRisesWithTheFirstLinkCommandAndReturnsToZero)
{
    InstallTKora();
    EXPECT_STREQ(gSystemBuilder->GetName(), "tKora System Builder");
    cRecordingObject client("Busy Client");
    Subscribe(Node(), client, NODE_STATE, true);
    cRecordingObject source("Link Source"), destination("Link Destination");

    gSystemBuilder->AddLinkCommandToList(Link("Link Source", "Link Destination"), false);
    gSystemBuilder->AddLinkCommandToList(Link("Link Destination", "Link Source"), false);
    EXPECT_EQ(Node().GetBusyCount(), 1);
    EXPECT_TRUE(Node().IsAnyBusy());

    Pump();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    EXPECT_EQ(source.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(destination.GetNumberOfInformListItems(PARAMETER_BASE), 1);
    EXPECT_EQ(Node().GetBusyCount(), 0);
    EXPECT_EQ(Payloads(client), (std::vector<std::vector<int>>{{0, 4}, {1, 4}, {0, 4}}));
}

TEST_F(BusyTest, BuilderWaitingForAMissingEndStaysBusyUntilAborted)
{
    InstallTKora();
    gSystemBuilder->AddLinkCommandToList(Link("Not Yet", "Also Not Yet"), false);
    Pump();
    EXPECT_TRUE(Node().IsAnyBusy());
    gSystemBuilder->AbortAllLinksAndExitbusy();
    EXPECT_FALSE(Node().IsAnyBusy());
    Pump();
    EXPECT_EQ(Node().GetLastSentCount(), 0);
}

TEST_F(BusyTest, BuilderDestroyedWhileBusyLowersTheCount)
{
    InstallTKora();
    gSystemBuilder->AddLinkCommandToList(Link("Not Yet", "Also Not Yet"), false);
    EXPECT_EQ(Node().GetBusyCount(), 1);
    delete gSystemBuilder;
    gSystemBuilder = nullptr;
    EXPECT_EQ(Node().GetBusyCount(), 0);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("tKora System Builder"), nullptr);
    EXPECT_EQ(mTrace.Count("should have been unregistered"), 0);
    Pump();
}

TEST_F(BusyTest, NodeLinkedToTheManagerReportsTheBuildersBusyStateToItsClients)
{
    cSystemBusyStatusManager manager;
    InstallTKora();
    cRecordingObject client("Busy Client");
    Subscribe(manager, client, ANNOUNCEMENT, true);

    Node().CreateAssignments("", 0);
    Pump();
    // Sync answer, the node's report while the link was being made, then idle.
    EXPECT_EQ(Payloads(client),
              (std::vector<std::vector<int>>{{0, 0}, {1, 1, 0, 1, 4}, {1, 0, 0, 0, 4}}));
    EXPECT_EQ(Node().GetNumberOfInformListItems(NODE_STATE), 1);
    EXPECT_EQ(manager.GetNumberOfInformListItems(REPORT), 1);

    // Removing the link takes the node's entry out of the announcement.
    Node().CreateAssignments("", 1);
    Pump();
    EXPECT_EQ(Payloads(client).back(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Node().GetNumberOfInformListItems(NODE_STATE), 0);
    EXPECT_EQ(manager.GetNumberOfInformListItems(REPORT), 0);
    EXPECT_FALSE(manager.IsAnyBusy());
    manager.Unregister();
}

// ---- The busy status manager --------------------------------------------------------

class BusyManagerTest : public BusyTest
{
protected:
    void SetUp() override
    {
        BusyTest::SetUp();
        mManager = std::make_unique<cSystemBusyStatusManager>();
        mClient = std::make_unique<cRecordingObject>("Busy Client");
        Subscribe(*mManager, *mClient, ANNOUNCEMENT, true);
        mClient->mReceived.clear();
    }
    void TearDown() override
    {
        mClient.reset();
        mManager->Unregister();
        mManager.reset();
        BusyTest::TearDown();
    }

    std::vector<std::vector<int>> Announcements() const { return Payloads(*mClient); }

    std::unique_ptr<cSystemBusyStatusManager> mManager;
    std::unique_ptr<cRecordingObject> mClient;
};

TEST_F(BusyManagerTest, EmptyManagerAnnouncesNothingBusy)
{
    EXPECT_STREQ(mManager->GetName(), "System Busy Status Manager");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 3);
    cRecordingObject late("Late Client");
    Subscribe(*mManager, late, ANNOUNCEMENT, true);
    EXPECT_EQ(Payloads(late), (std::vector<std::vector<int>>{{0, 0}}));
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(BusyManagerTest, ReportsAreStoredPerConnection)
{
    struct sCase
    {
        UWORD mConnectionId;
        UBYTE mBusy;
        UBYTE mDevice;
        std::vector<int> mAnnouncement;
    };
    const sCase cases[] = {
        {3, 1, 2, {1, 1, 3, 1, 2}},
        {0, 0, 4, {1, 0, 0, 0, 4}},
        {70, 2, 4, {1, 1, 70, 2, 4}},
        // Device 0 is no entry, even with the busy byte set.
        {5, 1, 0, {0, 0}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mConnectionId);
        mClient->mReceived.clear();
        Report(*mManager, c.mConnectionId, c.mBusy, c.mDevice);
        EXPECT_EQ(Announcements(), (std::vector<std::vector<int>>{c.mAnnouncement}));
        mManager->UnsetConnectionId(c.mConnectionId);
        Pump();
    }
}

TEST_F(BusyManagerTest, AnnouncementListsEntriesInConnectionOrder)
{
    Report(*mManager, 9, 0, 4);
    Report(*mManager, 2, 1, 1);
    EXPECT_EQ(Announcements().back(), (std::vector<int>{2, 1, 2, 1, 1, 9, 0, 4}));
    EXPECT_TRUE(mManager->IsCombinedBusy());
}

TEST_F(BusyManagerTest, ReportsOutsideTheTableOrTooShortAreIgnored)
{
    Report(*mManager, 71, 1, 2);
    Report(*mManager, INVALID_CONNECTION_ID, 1, 2);
    Report(*mManager, 3, 1, 0, 1);
    EXPECT_TRUE(Announcements().empty());
    EXPECT_EQ(mTrace.Count("Busy report on invalid connection"), 2);
    EXPECT_EQ(mTrace.Count("Busy report too short"), 1);
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(BusyManagerTest, HoldKeepsTheSystemBusyForItsTicks)
{
    cRecordingObject holdWatcher("Hold Watcher");
    Subscribe(*mManager, holdWatcher, HOLD, false);

    Hold(*mManager, 50);
    EXPECT_EQ(Announcements(), (std::vector<std::vector<int>>{{0, 1}}));
    for (int i = 0; i < 30; ++i)
        Tick();
    EXPECT_EQ(mManager->GetHold(), 20);
    Hold(*mManager, 10); // shorter than what is left: changes nothing
    EXPECT_EQ(mManager->GetHold(), 20);
    for (int i = 0; i < 19; ++i)
        Tick();
    EXPECT_EQ(Announcements().size(), 1u);
    EXPECT_TRUE(mManager->IsAnyBusy());

    Tick();
    EXPECT_EQ(Announcements(), (std::vector<std::vector<int>>{{0, 1}, {0, 0}}));
    EXPECT_FALSE(mManager->IsAnyBusy());
    // Both requests are passed on to the other subscribers of 4098.
    ASSERT_EQ(holdWatcher.Received(CLIENT_METHOD).size(), 2u);
    EXPECT_EQ(holdWatcher.Received(CLIENT_METHOD)[0].GetDataBufferUWORD(0), 50);
    EXPECT_EQ(holdWatcher.Received(CLIENT_METHOD)[1].GetDataBufferUWORD(0), 10);
}

TEST_F(BusyManagerTest, SyncSubscriberOfTheHoldGetsTheTicksLeft)
{
    Hold(*mManager, 300);
    cRecordingObject holdWatcher("Hold Watcher");
    Subscribe(*mManager, holdWatcher, HOLD, true);
    ASSERT_EQ(holdWatcher.Received(CLIENT_METHOD).size(), 1u);
    EXPECT_EQ(holdWatcher.Received(CLIENT_METHOD)[0].GetDataBufferUWORD(0), 300);
}

TEST_F(BusyManagerTest, BusyUnitWhoseConnectionDropsIsRemoved)
{
    Report(*mManager, 3, 1, 2);
    gRegistryRouter->ConnectionTerminated(3, true);
    Pump();
    EXPECT_EQ(Announcements(), (std::vector<std::vector<int>>{{1, 1, 3, 1, 2}, {0, 0}}));
    EXPECT_FALSE(mManager->IsAnyBusy());
}

TEST_F(BusyManagerTest, IdleUnitThatLeavesIsTakenOffTheList)
{
    Report(*mManager, 3, 0, 2);
    mManager->ConnectionTerminated(3, false);
    Pump();
    EXPECT_EQ(Announcements(), (std::vector<std::vector<int>>{{1, 0, 3, 0, 2}, {0, 0}}));
    // A connection that has no entry, or lies outside the table, announces nothing.
    mManager->ConnectionTerminated(4, false);
    mManager->ConnectionTerminated(200, false);
    Pump();
    EXPECT_EQ(Announcements().size(), 2u);
}

TEST_F(BusyManagerTest, UnsubscribingFromTheReportClearsThatConnectionsEntry)
{
    cRecordingObject reporter("Reporter");
    Subscribe(*mManager, reporter, REPORT, false);
    Report(*mManager, 0, 1, 4);
    ASSERT_EQ(Announcements().back(), (std::vector<int>{1, 1, 0, 1, 4}));

    Post(Subscription(mManager->GetHandle(), reporter.GetHandle(), CLIENT_METHOD, REPORT, false,
                      M_OBJECT_REMOVE_FROM_INFORM_LIST));
    Pump();
    EXPECT_EQ(Announcements().back(), (std::vector<int>{0, 0}));
    EXPECT_EQ(mManager->GetNumberOfInformListItems(REPORT), 0);

    // A record naming a connection outside the table clears nothing and still unsubscribes.
    Subscribe(*mManager, reporter, REPORT, false);
    Report(*mManager, 0, 1, 4);
    cVQNetMessage outside = Subscription(mManager->GetHandle(), reporter.GetHandle(), CLIENT_METHOD, REPORT, false,
                                         M_OBJECT_REMOVE_FROM_INFORM_LIST);
    outside.SetDataBufferUWORD(80, 0);
    const size_t before = Announcements().size();
    Post(outside);
    Pump();
    EXPECT_EQ(Announcements().size(), before);
    EXPECT_TRUE(mManager->IsCombinedBusy());
}

TEST_F(BusyManagerTest, AnnouncementSentToTheManagerIsPassedToTheOthers)
{
    cRecordingObject other("Other Client");
    Subscribe(*mManager, other, ANNOUNCEMENT, false);
    cVQNetMessage message = Message(mManager->GetHandle(), mClient->GetHandle(), ANNOUNCEMENT, 2);
    message.SetDataBufferUBYTE(0, 0);
    message.SetDataBufferUBYTE(1, 1);
    Post(message);
    Pump();
    EXPECT_TRUE(Announcements().empty());
    EXPECT_EQ(Payloads(other), (std::vector<std::vector<int>>{{0, 1}}));
}

TEST_F(BusyManagerTest, IsAnyBusyCountsTheLocalNodeThoughTheAnnouncementSaysIdle)
{
    cSystemBusyTrigger trigger("Local Work");
    trigger.SetTriggerIsBusy(true);
    Pump();
    EXPECT_TRUE(mManager->IsAnyBusy());
    EXPECT_FALSE(mManager->IsCombinedBusy());
    cRecordingObject late("Late Client");
    Subscribe(*mManager, late, ANNOUNCEMENT, true);
    EXPECT_EQ(Payloads(late), (std::vector<std::vector<int>>{{0, 0}}));

    trigger.SetTriggerIsBusy(false);
    EXPECT_FALSE(mManager->IsAnyBusy());
    trigger.SetTriggerIsBusy(true);
    cSystemBusyStatusNode* node = gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    EXPECT_FALSE(mManager->IsAnyBusy());
    gSystemBusyStatusNode = node;
    Pump();
}
