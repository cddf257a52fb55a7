// Show-recall activation: a request is answered at once, granted after the idle check when
// no client takes part, after every client's ready answer otherwise; completion follows
// the requester's report; lost connections and a busy system; bad input.
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "cShowRecallActivationManager.h"
#include "cSystemBusyStatusManager.h"

#include <memory>

namespace
{
const UWORD ANSWER_METHOD = 4105;
const UWORD CLIENT_CONNECTION = 5;
const UWORD REMOTE_REQUESTER = 3;

class ShowRecallActivationTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mBusy = std::make_unique<cSystemBusyStatusManager>();
        mManager = std::make_unique<cShowRecallActivationManager>(mBusy.get());
        mRequester = std::make_unique<cClientObject>("Show File Manager", 16);
        mObserver = std::make_unique<cClientObject>("Show Recall Observer", 8);
        for (UWORD parameter : {cShowRecallActivationManager::P_GRANTED, cShowRecallActivationManager::P_PENDING,
                                cShowRecallActivationManager::P_COMPLETE})
            Post(Subscription(mManager->GetHandle(), mObserver->GetHandle(), parameter, parameter));
        Pump();
    }
    void TearDown() override
    {
        mObserver.reset();
        mRequester.reset();
        mManager.reset();
        mBusy->Unregister();
        mBusy.reset();
        NetTest::TearDown();
    }
    cVQNetMessage ToManager(UWORD method, UWORD length, UWORD connectionId = LOCAL_CONNECTION_ID)
    {
        return Message(mManager->GetHandle(), mRequester->GetHandle(), method, length, connectionId);
    }
    // A request from the requester; the manager handles it now, its own checks stay queued.
    void Request(UWORD connectionId = LOCAL_CONNECTION_ID)
    {
        cVQNetMessage request = ToManager(cShowRecallActivationManager::P_REQUEST, 2, connectionId);
        request.SetDataBufferUWORD(ANSWER_METHOD, 0);
        mManager->EntrypointMessage(request);
    }
    void FromConnection(UWORD method, UWORD connectionId)
    {
        cVQNetMessage message = ToManager(method, 1, connectionId);
        message.SetDataBufferUBYTE(1, 0);
        mManager->EntrypointMessage(message);
        Pump();
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    std::vector<UBYTE> Answers()
    {
        std::vector<UBYTE> answers;
        for (const cVQNetMessage& answer : mRequester->Received(ANSWER_METHOD))
            answers.push_back(answer.GetLength() == 1 ? answer.GetDataBufferUBYTE(0) : 0xEE);
        return answers;
    }
    size_t Informed(UWORD method) const { return mObserver->Received(method).size(); }

    std::unique_ptr<cSystemBusyStatusManager> mBusy;
    std::unique_ptr<cShowRecallActivationManager> mManager;
    std::unique_ptr<cClientObject> mRequester;
    std::unique_ptr<cClientObject> mObserver;
};

TEST_F(ShowRecallActivationTest, WithoutClientsTheRequestIsGrantedAfterTheIdleCheck)
{
    Request();
    // The grant waits for the idle check the manager sent itself.
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 0u);
    Pump();
    EXPECT_EQ(Answers(), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 1u);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_PENDING), 0u);
    EXPECT_TRUE(mManager->IsShowRecallActive());
    FromConnection(cShowRecallActivationManager::P_RECALL_DONE, LOCAL_CONNECTION_ID);
    const auto complete = mObserver->Received(cShowRecallActivationManager::P_COMPLETE);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].GetDataBufferUBYTE(0), 1);
    EXPECT_FALSE(mManager->IsShowRecallActive());
}

TEST_F(ShowRecallActivationTest, AClientMustBeReadyBeforeTheGrantAndASecondRequestIsRefused)
{
    mManager->UpdateNewObject(CLIENT_CONNECTION, 40, 4096, cShowRecallActivationManager::P_PENDING);
    EXPECT_TRUE(mManager->IsGrantingClient(CLIENT_CONNECTION));
    Request();
    Pump();
    const auto pending = mObserver->Received(cShowRecallActivationManager::P_PENDING);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 0u);
    Request();
    Pump();
    EXPECT_EQ(Answers(), (std::vector<UBYTE>{1, 0}));
    EXPECT_TRUE(mManager->IsShowRecallPending());
    FromConnection(cShowRecallActivationManager::P_PENDING, CLIENT_CONNECTION);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 1u);
    FromConnection(cShowRecallActivationManager::P_RECALL_DONE, LOCAL_CONNECTION_ID);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_COMPLETE), 1u);
}

TEST_F(ShowRecallActivationTest, NewSubscribersLearnThePendingAndCompleteStates)
{
    struct sCase
    {
        UWORD mParameter;
        UBYTE mBefore;
        UBYTE mDuring;
    };
    const sCase cases[] = {{cShowRecallActivationManager::P_COMPLETE, 1, 0},
                           {cShowRecallActivationManager::P_PENDING, 0, 1}};
    mManager->UpdateNewObject(CLIENT_CONNECTION, 40, 4096, cShowRecallActivationManager::P_PENDING);
    UWORD destination = 6000;
    auto value = [&](UWORD parameter) {
        // A fresh destination each time: the same subscription twice is taken once.
        ++destination;
        Post(Subscription(mManager->GetHandle(), mRequester->GetHandle(), destination, parameter, true));
        Pump();
        const auto answers = mRequester->Received(destination);
        return answers.size() == 1 ? answers[0].GetDataBufferUBYTE(0) : 0xEE;
    };
    for (const sCase& c : cases)
        EXPECT_EQ(value(c.mParameter), c.mBefore) << c.mParameter;
    Request();
    Pump();
    for (const sCase& c : cases)
        EXPECT_EQ(value(c.mParameter), c.mDuring) << c.mParameter;
    // The client that arrived during the wait must answer too.
    FromConnection(cShowRecallActivationManager::P_PENDING, CLIENT_CONNECTION);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 0u);
    FromConnection(cShowRecallActivationManager::P_PENDING, LOCAL_CONNECTION_ID);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 1u);
}

TEST_F(ShowRecallActivationTest, TheRequestersConnectionEndingCompletesWithoutAGrant)
{
    mManager->UpdateNewObject(CLIENT_CONNECTION, 40, 4096, cShowRecallActivationManager::P_PENDING);
    Request(REMOTE_REQUESTER);
    Pump();
    EXPECT_EQ(mManager->GetRequesterConnectionID(), REMOTE_REQUESTER);
    mManager->ConnectionTerminated(REMOTE_REQUESTER, true);
    Pump();
    const auto complete = mObserver->Received(cShowRecallActivationManager::P_COMPLETE);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 0u);
    EXPECT_FALSE(mManager->IsShowRecallActive());
    EXPECT_FALSE(mManager->IsShowRecallPending());
    // A client's connection ending only removes it from the wait.
    Request();
    Pump();
    mManager->ConnectionTerminated(CLIENT_CONNECTION, true);
    Pump();
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 1u);
    EXPECT_FALSE(mManager->IsGrantingClient(CLIENT_CONNECTION));
}

TEST_F(ShowRecallActivationTest, ABusySystemDelaysThePendingAnnouncementToTheFirstIdleTick)
{
    cVQNetMessage hold = Message(mBusy->GetHandle(), mRequester->GetHandle(), cSystemBusyStatusManager::BUSY_HOLD, 2);
    hold.SetDataBufferUWORD(5, 0); // 100 ms of ticks
    Post(hold);
    Pump();
    ASSERT_TRUE(mBusy->IsAnyBusy());
    Request();
    Pump();
    int ticks = 0;
    while (mBusy->IsAnyBusy() && ticks < 50)
    {
        EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 0u);
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);
    // The busy manager ticks before the activation manager: the first idle tick sends the
    // check, which grants.
    EXPECT_EQ(Informed(cShowRecallActivationManager::P_GRANTED), 1u);
}

TEST_F(ShowRecallActivationTest, ShortRequestsAndUnknownConnectionsAreIgnored)
{
    cVQNetMessage shortRequest = ToManager(cShowRecallActivationManager::P_REQUEST, 1);
    mManager->EntrypointMessage(shortRequest);
    Request(80);
    FromConnection(cShowRecallActivationManager::P_PENDING, 80);
    mManager->UpdateNewObject(90, 40, 4096, cShowRecallActivationManager::P_PENDING);
    Pump();
    EXPECT_TRUE(Answers().empty());
    EXPECT_FALSE(mManager->IsShowRecallActive());
    EXPECT_FALSE(mManager->IsGrantingClient(90));
    EXPECT_GE(mTrace.Count("from connection 80 ignored"), 2);
    // Idle checks from anybody else change nothing.
    cVQNetMessage check = ToManager(cShowRecallActivationManager::M_PENDING_CHECK, 0);
    Post(check);
    Pump();
    EXPECT_EQ(mTrace.Count("from another object ignored"), 1);
}
} // namespace
