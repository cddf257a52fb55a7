#include "SceneCrossFade.h"
#include "SceneTestSupport.h"

namespace
{
const UWORD STORE = cSceneManager::STORE_SCENE;

// Position of the first message of `method` in what the object received, or -1.
int IndexOf(const cStatusObject& object, UWORD method)
{
    for (size_t i = 0; i < object.mReceived.size(); ++i)
        if (object.mReceived[i].mMethod == method)
            return static_cast<int>(i);
    return -1;
}
} // namespace

TEST_F(SceneManagerTest, RecallByMessageStoresTheUndoSceneThenSetsEveryObject)
{
    MakeObjects(3);
    MakeManager();
    Send(STORE, Scene(7));
    std::vector<std::vector<UBYTE>> stored;
    for (auto& object : mObjects)
    {
        stored.push_back(object->mStatus);
        object->mStatus[1] = 0xAB; // the settings change after the store
        object->mReceived.clear();
    }
    Subscribe(cSceneManager::RECALL_STARTED);
    Subscribe(cSceneManager::RECALL_COMPLETE);
    ClearClient();
    Send(cSceneManager::RECALL_SCENE, Scene(7));

    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        const cStatusObject& object = *mObjects[i];
        ASSERT_EQ(object.Received(M_ALL_GET_CURRENT_STORE).size(), 1u);
        ASSERT_EQ(object.Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
        EXPECT_LT(IndexOf(object, M_ALL_GET_CURRENT_STORE), IndexOf(object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED));
        EXPECT_EQ(object.mApplied[0], stored[i]);
    }
    // The undo scene holds the settings from before the recall.
    cSceneData::sEntry entry;
    const cSceneData& undo = mManager->UndoScene().mData;
    ASSERT_TRUE(undo.GetEntry(undo.FindEntry("Status 01"), entry));
    EXPECT_EQ(entry.mStatus[1], 0xAB);

    ASSERT_EQ(ClientReceived(cSceneManager::RECALL_STARTED).size(), 1u);
    ASSERT_EQ(ClientReceived(cSceneManager::RECALL_COMPLETE).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::RECALL_STARTED)[0].GetDataBufferUWORD(0), 7);
    EXPECT_EQ(ClientReceived(cSceneManager::RECALL_COMPLETE)[0].GetDataBufferUWORD(0), 7);
    int started = -1, completed = -1;
    for (size_t i = 0; i < mClient->mReceived.size(); ++i)
    {
        if (mClient->mReceived[i].mMethod == cSceneManager::RECALL_STARTED)
            started = static_cast<int>(i);
        if (mClient->mReceived[i].mMethod == cSceneManager::RECALL_COMPLETE)
            completed = static_cast<int>(i);
    }
    EXPECT_LT(started, completed);
    EXPECT_EQ(mManager->mRecallFilterRoles, std::vector<UBYTE>{0});
    EXPECT_EQ(mManager->mLastRecalled, 7);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, CrossfadeTimeBecomesFrames)
{
    MakeObjects(1);
    MakeManager();
    Send(STORE, Scene(2));
    const struct
    {
        UWORD mTime;
        UWORD mFrames;
    } cases[] = {{512, 100}, {300, 58}, {0, 0}, {256, 50}};
    for (const auto& c : cases)
    {
        Send(cSceneManager::SET_SCENE_CROSSFADE, {0, 2, static_cast<UBYTE>(c.mTime >> 8), static_cast<UBYTE>(c.mTime)});
        gCrossFadeTimeInFrames = 0xFFFF;
        Send(cSceneManager::RECALL_SCENE, Scene(2));
        EXPECT_EQ(gCrossFadeTimeInFrames, c.mFrames) << c.mTime;
    }
}

TEST_F(SceneManagerTest, RecallArrivingDuringAStoreRunsAfterIt)
{
    MakeObjects(2);
    MakeManager();
    Send(STORE, Scene(1));
    for (auto& object : mObjects)
        object->mReceived.clear();
    ClearClient();
    cVQNetMessage store = Message(mManager->GetHandle(), mClient->GetHandle(), STORE, 2);
    store.SetDataBufferUWORD(2, 0);
    cVQNetMessage recall = Message(mManager->GetHandle(), mClient->GetHandle(), cSceneManager::RECALL_SCENE, 2);
    recall.SetDataBufferUWORD(1, 0);
    Post(store);
    Post(recall);
    Pump();

    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    for (const auto& object : mObjects)
    {
        // Only the store asked for the status: the manager was busy, so no undo store ran.
        ASSERT_EQ(object->Received(M_ALL_GET_CURRENT_STORE).size(), 1u);
        ASSERT_EQ(object->Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
        EXPECT_LT(IndexOf(*object, M_ALL_GET_CURRENT_STORE), IndexOf(*object, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED));
    }
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mManager->GetRecallQueueSize(), 0u);
}

TEST_F(SceneManagerTest, RecallOfAnEmptySceneCompletesAtOnce)
{
    MakeObjects(2);
    MakeManager();
    Subscribe(cSceneManager::RECALL_COMPLETE);
    Send(cSceneManager::RECALL_SCENE, Scene(30));
    for (const auto& object : mObjects)
        EXPECT_TRUE(object->mApplied.empty());
    ASSERT_EQ(ClientReceived(cSceneManager::RECALL_COMPLETE).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::RECALL_COMPLETE)[0].GetDataBufferUWORD(0), 30);
}

TEST_F(SceneManagerTest, CurrentSettingsAreGatheredAndAppliedWithPlainSetStatus)
{
    MakeObjects(2);
    MakeManager();
    Send(cSceneManager::DOWNLOAD_SCENE, Scene(0xFFFE));
    // Header, filter, length and one chunk of data.
    const auto replies = ClientReceived(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].GetLength(), 328);
    EXPECT_EQ(replies[1].GetLength(), 273);
    EXPECT_EQ(replies[2].GetDataBufferULONG(0), replies[3].GetLength());

    Send(cSceneManager::RECALL_SCENE, Scene(0xFFFE));
    for (const auto& object : mObjects)
    {
        EXPECT_EQ(object->Received(M_ALL_SET_CURRENT_STORE).size(), 1u);
        EXPECT_TRUE(object->Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).empty());
        EXPECT_EQ(object->Received(M_ALL_GET_CURRENT_STORE).size(), 1u); // no undo store
    }
}

TEST_F(SceneManagerTest, UndoRecallsTheSettingsFromBeforeTheLastRecall)
{
    MakeObjects(2);
    MakeManager();
    Send(STORE, Scene(3));
    const std::vector<UBYTE> before = {1, 0x77, 0x77};
    mObjects[0]->mStatus = before;
    Send(cSceneManager::RECALL_SCENE, Scene(3));
    mObjects[0]->mApplied.clear();
    Send(cSceneManager::UNDO_RECALL, {0});
    ASSERT_EQ(mObjects[0]->mApplied.size(), 1u);
    EXPECT_EQ(mObjects[0]->mApplied[0], before);
}

TEST_F(SceneManagerTest, MissingObjectIsSkippedDuringARecall)
{
    MakeObjects(2);
    MakeManager();
    cSurfaceScene scene;
    const UBYTE status[] = {1, 4};
    scene.mData.AppendEntry("Status 01", status, sizeof(status));
    scene.mData.AppendEntry("Ghost", status, sizeof(status));
    scene.mData.AppendEntry("Status 02", status, sizeof(status));
    scene.mHeader.mExistsWithData = true;
    ASSERT_TRUE(mStorage->SaveScene(4, scene));
    Subscribe(cSceneManager::RECALL_COMPLETE);
    Send(cSceneManager::RECALL_SCENE, Scene(4));
    EXPECT_EQ(mObjects[0]->Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(mObjects[1]->Received(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::RECALL_COMPLETE).size(), 1u);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, StoreGoesOnPastAnObjectThatDoesNotExist)
{
    MakeObjects(2);
    std::vector<std::string> names = {"Status 01", "Ghost", "Status 02"};
    mManager.reset(new cTestSceneManager(MANAGER_NAME, mStorage.get(), names));
    Send(STORE, Scene(0));
    EXPECT_EQ(mTrace.Count("Object could not be found - Ghost"), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_NE(stored.mData.FindEntry("Status 02"), cSceneData::NOT_FOUND);
}
