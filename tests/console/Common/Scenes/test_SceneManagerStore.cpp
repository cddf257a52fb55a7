#include "SceneCrossFade.h"
#include "SceneTestSupport.h"

#include <QFile>

namespace
{
const UWORD STORE = cSceneManager::STORE_SCENE;
const UWORD HEADER_CHANGED = cSceneManager::SCENE_HEADER_CHANGED;

std::vector<UBYTE> WithText(UWORD scene, const std::string& text)
{
    std::vector<UBYTE> payload(text.size() + 3, 0);
    payload[0] = static_cast<UBYTE>(scene >> 8);
    payload[1] = static_cast<UBYTE>(scene & 0xFF);
    memcpy(payload.data() + 2, text.data(), text.size());
    return payload;
}
} // namespace

TEST_F(SceneManagerTest, StoreAsksEveryObjectAndWritesTheScene)
{
    MakeObjects(3);
    MakeManager();
    Subscribe(HEADER_CHANGED);
    Send(STORE, Scene(2));

    for (const auto& object : mObjects)
        EXPECT_EQ(object->Received(M_ALL_GET_CURRENT_STORE).size(), 1u) << object->GetName();
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 0);
    ASSERT_EQ(ClientReceived(HEADER_CHANGED).size(), 1u);
    EXPECT_EQ(ClientReceived(HEADER_CHANGED)[0].GetDataBufferUWORD(0), 2);
    EXPECT_TRUE(mManager->IsIdle());

    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(2, stored));
    EXPECT_EQ(stored.mHeader.GetName(), "Scene 3");
    EXPECT_TRUE(stored.mHeader.mExistsWithData);
    for (const auto& object : mObjects)
    {
        const ULONG offset = stored.mData.FindEntry(object->GetName());
        cSceneData::sEntry entry;
        ASSERT_TRUE(stored.mData.GetEntry(offset, entry));
        EXPECT_EQ(std::vector<UBYTE>(entry.mStatus, entry.mStatus + entry.mStatusLength), object->mStatus);
    }
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(SceneManagerTest, LockedSceneRefusesAStore)
{
    MakeObjects(2);
    MakeManager();
    Send(STORE, Scene(4));
    Send(cSceneManager::SET_SCENE_LOCKED, {0, 4, 1});
    const QByteArray before = FileBytes(4);
    ClearClient();
    Send(STORE, Scene(4));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    EXPECT_EQ(mObjects[0]->Received(M_ALL_GET_CURRENT_STORE).size(), 1u);
    EXPECT_EQ(FileBytes(4), before);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, DataUpTo449999BytesIsStoredAnd450000Refused)
{
    // Eight objects: seven statuses of 60,000 bytes and one that tops the data up.
    MakeObjects(8, 60000);
    const ULONG sevenEntries = 7 * (2 + 10 + 60000);
    const size_t fits = cSceneData::MAX_DATA_LENGTH - sevenEntries - 12;
    mObjects[7]->mStatus.resize(fits);
    MakeManager();
    Send(STORE, Scene(1));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(1, stored));
    EXPECT_EQ(stored.mData.GetLength(), 449999u);
    const QByteArray before = FileBytes(1);

    mObjects[7]->mStatus.resize(fits + 1);
    ClearClient();
    Send(STORE, Scene(1));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    EXPECT_EQ(mTrace.Count("Scene exceeds maximum size"), 1);
    EXPECT_EQ(FileBytes(1), before); // the old scene is kept whole
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, ObjectRefusingItsStatusIsLeftOutAndLaterStoresRun)
{
    MakeObjects(3);
    mObjects[1]->mRefuse = true;
    MakeManager();
    Send(STORE, Scene(0));
    EXPECT_EQ(mTrace.Count("M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for Status 02"), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_TRUE(mManager->IsIdle());
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_EQ(stored.mData.FindEntry("Status 02"), cSceneData::NOT_FOUND);
    EXPECT_NE(stored.mData.FindEntry("Status 03"), cSceneData::NOT_FOUND);

    ClearClient();
    Send(STORE, Scene(1));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(mObjects[2]->Received(M_ALL_GET_CURRENT_STORE).size(), 2u);
}

TEST_F(SceneManagerTest, DeletedObjectIsLeftOutEvenWhenAnotherTookItsHandle)
{
    MakeObjects(3);
    MakeManager();
    Send(STORE, Scene(0));
    ASSERT_EQ(ClientReplies(M_REPLY_OK), 1);
    const UWORD deletedHandle = mObjects[1]->GetHandle();

    // Two deletions, so that the registry can hand the first freed handle out again.
    mObjects.erase(mObjects.begin() + 1, mObjects.end());
    TakeHandlesUpToFirstReleased();
    cStatusObject stranger("Stranger", {1, 2, 3});
    ASSERT_EQ(stranger.GetHandle(), deletedHandle);

    ClearClient();
    Send(STORE, Scene(1));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_TRUE(stranger.mReceived.empty());
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(1, stored));
    EXPECT_NE(stored.mData.FindEntry("Status 01"), cSceneData::NOT_FOUND);
    EXPECT_EQ(stored.mData.FindEntry("Status 02"), cSceneData::NOT_FOUND);
    EXPECT_EQ(stored.mData.FindEntry("Stranger"), cSceneData::NOT_FOUND);
}

TEST_F(SceneManagerTest, FailedSaveAnswers3AndKeepsTheFile)
{
    MakeObjects(2);
    MakeManager();
    Send(STORE, Scene(6));
    const QByteArray before = FileBytes(6);
    mObjects[0]->mStatus = {1, 0xEE};
    mStorage->mFailSaves = true;
    ClearClient();
    Subscribe(HEADER_CHANGED);
    Send(STORE, Scene(6));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    EXPECT_TRUE(ClientReceived(HEADER_CHANGED).empty());
    mStorage->mFailSaves = false;
    // The manager holds nothing unsaved that a later save would write over the file.
    Send(STORE, Scene(7));
    EXPECT_EQ(FileBytes(6), before);
}

TEST_F(SceneManagerTest, StoreKeepsEmbeddedRecallsAtTheFront)
{
    MakeObjects(2);
    MakeManager();
    cSurfaceScene scene;
    const UBYTE first[] = {1, 0, 5};
    const UBYTE second[] = {1, 0, 9};
    const UBYTE stale[] = {1, 7};
    scene.mData.AppendEntry("Status 01", stale, sizeof(stale));
    scene.mData.AppendEntry("Embedded Scene Recall", first, sizeof(first));
    scene.mData.AppendEntry("Embedded Scene Recall", second, sizeof(second));
    ASSERT_TRUE(mStorage->SaveScene(3, scene));
    Send(STORE, Scene(3));
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(3, stored));
    cSceneData::sEntry entry;
    ASSERT_TRUE(stored.mData.GetEntry(0, entry));
    EXPECT_STREQ(entry.mName, "Embedded Scene Recall");
    EXPECT_EQ(entry.mStatus[2], 5);
    ASSERT_TRUE(stored.mData.GetEntry(entry.mNextOffset, entry));
    EXPECT_STREQ(entry.mName, "Embedded Scene Recall");
    EXPECT_EQ(entry.mStatus[2], 9);
    ASSERT_TRUE(stored.mData.GetEntry(entry.mNextOffset, entry));
    EXPECT_STREQ(entry.mName, "Status 01");
    EXPECT_EQ(entry.mStatusLength, 8u);
}

TEST_F(SceneManagerTest, SingleAddAndRemoval)
{
    MakeObjects(2);
    MakeManager();
    Subscribe(HEADER_CHANGED);
    Send(cSceneManager::ADD_OBJECT, WithText(8, "Status 02"));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(ClientReceived(HEADER_CHANGED).size(), 1u);
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(8, stored));
    EXPECT_NE(stored.mData.FindEntry("Status 02"), cSceneData::NOT_FOUND);

    // Adding it again replaces the entry, and is answered too.
    mObjects[1]->mStatus = {1, 2};
    ClearClient();
    Send(cSceneManager::ADD_OBJECT, WithText(8, "Status 02"));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    ASSERT_TRUE(mStorage->LoadScene(8, stored));
    EXPECT_EQ(stored.mData.GetLength(), 2u + 10 + 2);

    ClearClient();
    Send(cSceneManager::ADD_OBJECT, WithText(8, "Nobody"));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);

    ClearClient();
    Send(cSceneManager::REMOVE_OBJECTS, WithText(8, "Status 02"));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_FALSE(QFile::exists(mStorage->GetFilePath(8)));
    EXPECT_EQ(ClientReceived(HEADER_CHANGED).size(), 1u);
}

TEST_F(SceneManagerTest, HeaderFieldsAreCutAndLockedScenesRefuseThem)
{
    MakeObjects(1);
    MakeManager();
    Send(STORE, Scene(5));
    Send(cSceneManager::SET_SCENE_NAME, WithText(5, std::string(30, 'n')));
    Send(cSceneManager::SET_SCENE_DESCRIPTION, WithText(5, std::string(310, 'd')));
    Send(cSceneManager::SET_SCENE_CROSSFADE, {0, 5, 0x02, 0x00});
    cSceneHeader header;
    ASSERT_TRUE(mStorage->LoadSceneHeader(5, header));
    EXPECT_EQ(header.GetName(), std::string(20, 'n'));
    EXPECT_EQ(header.GetDescription(), std::string(300, 'd'));
    EXPECT_EQ(header.mCrossFadeTime, 512);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 3);

    Send(cSceneManager::SET_SCENE_LOCKED, {0, 5, 1});
    ClearClient();
    Send(cSceneManager::SET_SCENE_NAME, WithText(5, "Other"));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    ASSERT_TRUE(mStorage->LoadSceneHeader(5, header));
    EXPECT_EQ(header.GetName(), std::string(20, 'n'));

    // The header getter sees the same header.
    ClearClient();
    Send(cSceneManager::GET_SCENE_HEADER, Scene(5));
    ASSERT_EQ(ClientReceived(M_REPLY_OK).size(), 1u);
    cSceneHeader fetched;
    ASSERT_TRUE(fetched.UnpackVQNetMessage(ClientReceived(M_REPLY_OK)[0]));
    EXPECT_EQ(fetched, header);
}

TEST_F(SceneManagerTest, HeaderEditNeverSavesOverAnUnreadableScene)
{
    MakeObjects(1);
    MakeManager();
    QByteArray damaged(40, char(1));
    {
        QFile file(mStorage->GetFilePath(11));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    Subscribe(HEADER_CHANGED);
    Send(cSceneManager::SET_SCENE_NAME, WithText(11, "New"));
    Send(cSceneManager::SET_SCENE_CROSSFADE, {0, 11, 0, 1});
    EXPECT_EQ(FileBytes(11), damaged);
    EXPECT_GE(mTrace.Count("could not be read and is left unchanged"), 2);
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    EXPECT_TRUE(ClientReceived(HEADER_CHANGED).empty());

    // A name that cannot be saved is answered with 3 as well.
    Send(STORE, Scene(12));
    mStorage->mFailSaves = true;
    ClearClient();
    Send(cSceneManager::SET_SCENE_NAME, WithText(12, "Lost"));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    mStorage->mFailSaves = false;
    cSceneHeader header;
    ASSERT_TRUE(mStorage->LoadSceneHeader(12, header));
    EXPECT_EQ(header.GetName(), "Scene 13");
}

TEST_F(SceneManagerTest, ShortMessagesAreRefusedWithALog)
{
    MakeObjects(1);
    MakeManager();
    const UWORD needsScene[] = {cSceneManager::STORE_SCENE, cSceneManager::DELETE_SCENE,
                                cSceneManager::GET_SCENE_HEADER, cSceneManager::DOWNLOAD_SCENE,
                                cSceneManager::UPLOAD_SCENE_START, cSceneManager::ADD_OBJECT};
    for (UWORD method : needsScene)
    {
        ClearClient();
        mTrace.Clear();
        Send(method, {0});
        EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1) << method;
        EXPECT_EQ(mTrace.Count("too short"), 1) << method;
    }
    const UWORD silent[] = {cSceneManager::SET_SCENE_LOCKED, cSceneManager::SET_SCENE_CROSSFADE,
                            cSceneManager::RECALL_SCENE, cSceneManager::CONNECTION_UPDATE_STATUS,
                            cSceneManager::COPY_RECALL_FILTERS};
    for (UWORD method : silent)
    {
        mTrace.Clear();
        Send(method, {});
        EXPECT_EQ(mTrace.Count("too short"), 1) << method;
    }
    // A removal list whose name has no end.
    ClearClient();
    Send(cSceneManager::REMOVE_OBJECTS, {0, 1, 'A', 'B'});
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mObjects[0]->Received(M_ALL_GET_CURRENT_STORE).size(), 0u);
}
