#include "SceneTestSupport.h"

#include <QFile>

TEST_F(SceneManagerTest, UploadThatCannotBeSavedAnswers3)
{
    MakeObjects(1);
    MakeManager();
    cSceneHeader header;
    header.SetName("Up");
    cVQNetMessage headerMessage;
    header.CreateVQNetMessage(headerMessage);
    mStorage->mFailSaves = true;
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    Send(cSceneManager::UPLOAD_SCENE_START, Scene(14));
    Send(cSceneManager::UPLOAD_SCENE_PART,
         std::vector<UBYTE>(headerMessage.GetDataBuffer(), headerMessage.GetDataBuffer() + 328));
    Send(cSceneManager::UPLOAD_SCENE_PART, std::vector<UBYTE>(273, 0));
    Send(cSceneManager::UPLOAD_SCENE_PART, {0, 0, 0, 0});
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    EXPECT_TRUE(ClientReceived(cSceneManager::SCENE_HEADER_CHANGED).empty());
}

TEST_F(SceneManagerTest, DeleteRemovesTheFileUnlessLocked)
{
    MakeObjects(1);
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Scene(2));
    Send(cSceneManager::STORE_SCENE, Scene(3));
    Send(cSceneManager::SET_SCENE_LOCKED, {0, 3, 1});
    ClearClient();
    Send(cSceneManager::DELETE_SCENE, Scene(2));
    Send(cSceneManager::DELETE_SCENE, Scene(3));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_FALSE(QFile::exists(mStorage->GetFilePath(2)));
    EXPECT_TRUE(QFile::exists(mStorage->GetFilePath(3)));
    EXPECT_EQ(mTrace.Count("Scene Deleted: 3"), 1);

    // An add to a locked scene is refused too.
    ClearClient();
    Send(cSceneManager::ADD_OBJECT, {0, 3, 'S', 't', 'a', 't', 'u', 's', ' ', '0', '1', 0});
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
}

TEST_F(SceneManagerTest, NewSubscribersCatchUpOnTheLastRecallAndTheScope)
{
    MakeObjects(1);
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Scene(9));
    Send(cSceneManager::RECALL_SCENE + 2, Scene(9));
    ClearClient();
    Subscribe(cSceneManager::LAST_SCENE_RECALLED, true);
    Subscribe(cSceneManager::RECALL_SCENE + 2, true);
    Subscribe(cSceneManager::UPDATE_SCOPE, true);
    Subscribe(cSceneManager::PREVIEW_MODE, true);
    Subscribe(cSceneManager::RECALL_COMPLETE, true); // nothing to catch up on
    const auto last = ClientReceived(cSceneManager::LAST_SCENE_RECALLED);
    ASSERT_EQ(last.size(), 1u);
    ASSERT_EQ(last[0].GetLength(), 3);
    EXPECT_EQ(last[0].GetDataBufferUWORD(0), 9);
    EXPECT_EQ(last[0].GetDataBufferUBYTE(2), 2);
    ASSERT_EQ(ClientReceived(cSceneManager::RECALL_SCENE + 2).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::RECALL_SCENE + 2)[0].GetDataBufferUWORD(0), 9);
    ASSERT_EQ(ClientReceived(cSceneManager::UPDATE_SCOPE).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::UPDATE_SCOPE)[0].GetDataBufferUBYTE(0), nSceneUpdate::NO_SCOPE);
    ASSERT_EQ(ClientReceived(cSceneManager::PREVIEW_MODE).size(), 1u);
    EXPECT_TRUE(ClientReceived(cSceneManager::RECALL_COMPLETE).empty());
    EXPECT_EQ(mTrace.Count("UpdateNewObject needs overloading"), 0);
}

TEST_F(SceneManagerTest, QueuedActionCountIsInformedOnTicks)
{
    MakeObjects(4);
    MakeManager();
    Subscribe(cSceneManager::ACTIONS_QUEUED);
    // Start a store without letting it run, then tick.
    cVQNetMessage store = Message(mManager->GetHandle(), mClient->GetHandle(), cSceneManager::STORE_SCENE, 2);
    store.SetDataBufferUWORD(0, 0);
    mManager->EntrypointMessage(store);
    mManager->ActionTick();
    Pump();
    const auto counts = ClientReceived(cSceneManager::ACTIONS_QUEUED);
    ASSERT_GE(counts.size(), 1u);
    EXPECT_EQ(counts[0].GetDataBufferULONG(0), 4u);
    // Once the store is done the count falls to 0 within ten ticks.
    ClearClient();
    for (int i = 0; i < 10; ++i)
        mManager->ActionTick();
    Pump();
    ASSERT_EQ(ClientReceived(cSceneManager::ACTIONS_QUEUED).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::ACTIONS_QUEUED)[0].GetDataBufferULONG(0), 0u);
}

TEST(SceneEmbeddedRecallTest, RemovesByIndexAmongEmbeddedEntries)
{
    cTraceCapture trace;
    cSurfaceScene scene;
    const UBYTE a[] = {1, 0, 1};
    const UBYTE b[] = {1, 0, 2};
    const UBYTE other[] = {1};
    scene.mData.AppendEntry("Embedded Scene Recall", a, sizeof(a));
    scene.mData.AppendEntry("Status 01", other, sizeof(other));
    scene.mData.AppendEntry("Embedded Scene Recall", b, sizeof(b));
    scene.mHeader.mHasEmbeddedRecalls = true;

    EXPECT_FALSE(cSceneManager::RemoveEmbeddedSceneRecall(3, scene.mData));
    EXPECT_EQ(trace.Count("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = 1"), 1);
    EXPECT_TRUE(cSceneManager::RemoveEmbeddedSceneRecall(0, scene.mData));
    cSceneData::sEntry entry;
    ASSERT_TRUE(scene.mData.GetEntry(scene.mData.FindEntry("Embedded Scene Recall"), entry));
    EXPECT_EQ(entry.mStatus[2], 2);
    EXPECT_FALSE(cSceneManager::RemoveEmbeddedSceneRecall(0, scene.mData));
    EXPECT_NE(scene.mData.FindEntry("Status 01"), cSceneData::NOT_FOUND);

    scene.mData.AppendEntry("Embedded Scene Recall", a, sizeof(a));
    cSceneManager::RemoveEmbeddedSceneRecalls(scene);
    EXPECT_FALSE(scene.mHeader.mHasEmbeddedRecalls);
    EXPECT_EQ(scene.mData.CountEntries("Embedded Scene Recall"), 0);
}
