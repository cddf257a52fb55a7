// "Embedded Scene Recall": settings, status block, and the workers that carry a recall out.
#include "RackTestSupport.h"

#include "cEmbeddedPatchRecall.h"

#include <cstring>

class EmbeddedPatchRecallTest : public RackTest
{
protected:
    void SetUp() override
    {
        RackTest::SetUp();
        mRecall = std::make_unique<cEmbeddedPatchRecall>(true);
        mClient = std::make_unique<cRecordingObject>("Recall Client", 4);
        mSceneManager = std::make_unique<cRecordingObject>("RoravAzu Scene Manager", 16);
    }
    void TearDown() override
    {
        mRecall.reset();
        mClient.reset();
        mSceneManager.reset();
        RackTest::TearDown();
    }
    static std::vector<UBYTE> Settings(UWORD scene, UWORD delay, const char* name)
    {
        std::vector<UBYTE> bytes = {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene),
                                    static_cast<UBYTE>(delay >> 8), static_cast<UBYTE>(delay)};
        bytes.insert(bytes.end(), name, name + strlen(name) + 1);
        return bytes;
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(mRecall->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    std::vector<UBYTE> Status()
    {
        const std::vector<cVQNetMessage> replies = Ask(*mClient, mRecall->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies.back());
    }

    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cRecordingObject> mClient;
    std::unique_ptr<cRecordingObject> mSceneManager;
};

TEST_F(EmbeddedPatchRecallTest, SettingsReadBackAsTheStatusBlock)
{
    Send(cEmbeddedPatchRecall::M_SET_SETTINGS, Settings(4, 512, "Local Unit"));
    std::vector<UBYTE> expected = {1, 0, 4, 2, 0};
    const char* name = "Local Unit";
    expected.insert(expected.end(), name, name + strlen(name) + 1);
    EXPECT_EQ(Status(), expected);
    EXPECT_EQ(expected.size(), 16u);
}

TEST_F(EmbeddedPatchRecallTest, ALocalRecallIsSentAfterItsDelayAndTheWorkerGoes)
{
    Post(Subscription(mRecall->GetHandle(), mClient->GetHandle(), 4096, 4096));
    Pump();
    std::vector<UBYTE> block = {1, 0, 4, 2, 0};
    const char* name = "Local Unit";
    block.insert(block.end(), name, name + strlen(name) + 1);
    Send(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Embedded Scene Recall Worker 01"), nullptr);
    ASSERT_EQ(mClient->Received(4096).size(), 1u);
    EXPECT_EQ(mClient->Received(4096)[0].GetDataBufferUBYTE(0), 1);
    for (int i = 0; i < 100; ++i)
        Tick();
    EXPECT_TRUE(mSceneManager->Received(4102).empty());
    Tick();
    ASSERT_EQ(mSceneManager->Received(4102).size(), 1u);
    EXPECT_EQ(mSceneManager->Received(4102)[0].GetDataBufferUWORD(0), 4);
    EXPECT_EQ(mSceneManager->Received(4102)[0].GetLength(), 2);
    Tick();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Embedded Scene Recall Worker 01"), nullptr);
    ASSERT_EQ(mClient->Received(4096).size(), 2u);
    EXPECT_EQ(mClient->Received(4096)[1].GetDataBufferUBYTE(0), 0);
    EXPECT_FALSE(mRecall->IsBusy());
}

TEST_F(EmbeddedPatchRecallTest, TwoRecallsRunSideBySideAndBusyLastsUntilBothEnd)
{
    std::vector<UBYTE> slow = {1, 0, 1, 1, 0};
    std::vector<UBYTE> fast = {1, 0, 2, 0, 0};
    for (std::vector<UBYTE>* block : {&slow, &fast})
        block->insert(block->end(), {'L', 'o', 'c', 'a', 'l', ' ', 'U', 'n', 'i', 't', 0});
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, slow);
    Send(M_ALL_SET_CURRENT_STORE, fast);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Embedded Scene Recall Worker 02"), nullptr);
    Tick();
    Tick();
    EXPECT_EQ(mRecall->GetWorkerSlots(), 1u);
    EXPECT_TRUE(mRecall->IsBusy());
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_FALSE(mRecall->IsBusy());
    EXPECT_EQ(mSceneManager->Received(4102).size(), 2u);
}

TEST_F(EmbeddedPatchRecallTest, BadBlocksAndRemoteUnitsOfflineStartNothing)
{
    const char* remote = "Stage Left";
    std::vector<UBYTE> block = {1, 0, 4, 0, 0};
    block.insert(block.end(), remote, remote + strlen(remote) + 1);
    Send(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mTrace.Count("is not carried out"), 1);

    std::vector<UBYTE> wrong = {2, 0, 4, 0, 0, 'L', 0};
    Send(M_ALL_SET_CURRENT_STORE, wrong);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);

    Send(M_ALL_SET_CURRENT_STORE, {1, 0, 4, 0, 0});
    std::vector<UBYTE> unterminated = {1, 0, 4, 0, 0};
    unterminated.insert(unterminated.end(), 20, 'x');
    Send(M_ALL_SET_CURRENT_STORE, unterminated);
    Send(cEmbeddedPatchRecall::M_SET_SETTINGS, {0, 4, 0, 0, 'x', 'y'});
    EXPECT_FALSE(mRecall->IsBusy());
    EXPECT_EQ(mRecall->GetWorkerSlots(), 0u);
    // The settings were not touched by the refused ones.
    EXPECT_EQ(Status(), (std::vector<UBYTE>{1, 0, 0, 0, 0, 0}));
}

TEST_F(EmbeddedPatchRecallTest, OnlineAFoundUnitOfUnknownNameStartsNothing)
{
    mRecall.reset();
    mRecall = std::make_unique<cEmbeddedPatchRecall>(false);
    QHostAddress address;
    EXPECT_EQ(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Local Unit", address), BOX_TYPE_LOCAL);
    EXPECT_EQ(address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(cEmbeddedPatchRecall::ConvertNameAddrToHostAddr("Nowhere", address), BOX_TYPE_UNKNOWN);
    std::vector<UBYTE> block = {1, 0, 4, 0, 0, 'N', 'o', 0};
    Send(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mRecall->GetWorkerSlots(), 0u);
}
