#include "SceneTestSupport.h"

#include <QFile>

namespace
{
std::vector<UBYTE> Bytes(const cVQNetMessage& message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> Long(ULONG value)
{
    return {static_cast<UBYTE>(value >> 24), static_cast<UBYTE>(value >> 16), static_cast<UBYTE>(value >> 8),
            static_cast<UBYTE>(value)};
}

std::vector<UBYTE> HeaderPart(const std::string& name)
{
    cSceneHeader header;
    header.SetName(name);
    header.mExistsWithData = true;
    cVQNetMessage message;
    header.CreateVQNetMessage(message);
    return Bytes(message);
}
} // namespace

TEST_F(SceneManagerTest, DownloadSendsHeaderFilterLengthAndChunks)
{
    MakeObjects(1);
    MakeManager();
    cSurfaceScene scene;
    scene.mHeader.SetName("Big");
    scene.mRecallFilter.mGPIOUnits[1].Output(7) = true;
    std::vector<UBYTE> first(35000, 3);
    std::vector<UBYTE> second(70001 - (2 + 10 + 35000) - (2 + 10), 4);
    scene.mData.AppendEntry("Status 01", first.data(), first.size());
    scene.mData.AppendEntry("Status 02", second.data(), second.size());
    ASSERT_EQ(scene.mData.GetLength(), 70001u);
    ASSERT_TRUE(mStorage->SaveScene(0, scene));

    Send(cSceneManager::DOWNLOAD_SCENE, Scene(0));
    const auto parts = ClientReceived(M_REPLY_OK);
    std::vector<UWORD> lengths;
    for (const auto& part : parts)
        lengths.push_back(part.GetLength());
    EXPECT_EQ(lengths, (std::vector<UWORD>{328, 273, 4, 35000, 35000, 1}));
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[2].GetDataBufferULONG(0), 70001u);
    EXPECT_EQ(parts[1].GetDataBufferUBYTE(176), 1);
    cSceneHeader header;
    ASSERT_TRUE(header.UnpackVQNetMessage(parts[0]));
    EXPECT_EQ(header.GetName(), "Big");
}

TEST_F(SceneManagerTest, LoopbackTestCopiesScene1IntoScene502)
{
    MakeObjects(3, 20);
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Scene(0));
    Send(cSceneManager::SET_SCENE_NAME, {0, 0, 'L', 'o', 'o', 'p', 0});
    Send(cSceneManager::LOOPBACK_TEST, {});
    const QByteArray original = FileBytes(0);
    ASSERT_FALSE(original.isEmpty());
    EXPECT_TRUE(QFile::exists(mStorage->GetFilePath(501)));
    EXPECT_EQ(FileBytes(501), original);
    EXPECT_TRUE(mManager->IsIdle());
    EXPECT_EQ(mTrace.Count("Cannot do this operation"), 0);
}

TEST_F(SceneManagerTest, UploadOfAnEmptySceneEndsAtTheZeroLength)
{
    MakeObjects(1);
    MakeManager();
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    Send(cSceneManager::UPLOAD_SCENE_START, Scene(9));
    Send(cSceneManager::UPLOAD_SCENE_PART, HeaderPart("Empty"));
    Send(cSceneManager::UPLOAD_SCENE_PART, std::vector<UBYTE>(273, 0));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 0);
    Send(cSceneManager::UPLOAD_SCENE_PART, Long(0));
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(ClientReceived(cSceneManager::SCENE_HEADER_CHANGED).size(), 1u);
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(9, stored));
    EXPECT_EQ(stored.mHeader.GetName(), "Empty");
    EXPECT_EQ(stored.mData.GetLength(), 0u);
}

TEST_F(SceneManagerTest, UploadRoundTripsAScene)
{
    MakeObjects(1);
    MakeManager();
    const std::vector<UBYTE> entry = {0, 4, 'A', 0, 1, 2};
    std::vector<UBYTE> filter(273, 0);
    filter[140] = 1;
    Send(cSceneManager::UPLOAD_SCENE_START, Scene(12));
    Send(cSceneManager::UPLOAD_SCENE_PART, HeaderPart("Sent"));
    Send(cSceneManager::UPLOAD_SCENE_PART, filter);
    Send(cSceneManager::UPLOAD_SCENE_PART, Long(entry.size()));
    Send(cSceneManager::UPLOAD_SCENE_PART, entry);
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(12, stored));
    EXPECT_EQ(stored.mData.GetLength(), entry.size());
    EXPECT_TRUE(stored.mRecallFilter.mSoftRotaries.Left(0));
}

TEST_F(SceneManagerTest, BadUploadsAreRefusedAndNothingIsSaved)
{
    struct sCase
    {
        const char* mWhat;
        std::vector<std::vector<UBYTE>> mData; // length part, then data parts
        const char* mLog;
    };
    const sCase cases[] = {
        {"length of 450,000", {Long(450000)}, "exceeds maximum"},
        {"length of 2^31", {Long(0x80000000)}, "exceeds maximum"},
        {"chunk past the length", {Long(3), {0, 1, 'A', 0}}, "past the announced length"},
        {"entry past the data", {Long(5), {0, 9, 'A', 0, 1}}, "do not fill the data"},
        {"short length part", {{0, 0}}, "data length too short"},
    };
    MakeObjects(1);
    MakeManager();
    for (const sCase& c : cases)
    {
        ClearClient();
        mTrace.Clear();
        Send(cSceneManager::UPLOAD_SCENE_START, Scene(20));
        Send(cSceneManager::UPLOAD_SCENE_PART, HeaderPart("Bad"));
        Send(cSceneManager::UPLOAD_SCENE_PART, std::vector<UBYTE>(273, 0));
        for (const auto& part : c.mData)
            Send(cSceneManager::UPLOAD_SCENE_PART, part);
        EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1) << c.mWhat;
        EXPECT_EQ(ClientReplies(M_REPLY_OK), 0) << c.mWhat;
        EXPECT_GE(mTrace.Count(c.mLog), 1) << c.mWhat;
        EXPECT_FALSE(QFile::exists(mStorage->GetFilePath(20))) << c.mWhat;
    }
    // A part with no upload running, and a short header.
    ClearClient();
    Send(cSceneManager::UPLOAD_SCENE_PART, {1, 2, 3});
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
    ClearClient();
    Send(cSceneManager::UPLOAD_SCENE_START, Scene(20));
    Send(cSceneManager::UPLOAD_SCENE_PART, std::vector<UBYTE>(100, 0));
    EXPECT_EQ(ClientReplies(M_REPLY_FAIL), 1);
}

TEST_F(SceneManagerTest, UpdateStatusOfAConnectionIsSeenAndClearedWhenItEnds)
{
    MakeObjects(1);
    MakeManager();
    Subscribe(cSceneManager::CONNECTION_UPDATE_STATUS);
    Send(cSceneManager::CONNECTION_UPDATE_STATUS, {nSceneUpdate::AUTO}, 5);
    ClearClient();
    Subscribe(cSceneManager::ANY_UPDATE_STATUS, true);
    ASSERT_EQ(ClientReceived(cSceneManager::ANY_UPDATE_STATUS).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::ANY_UPDATE_STATUS)[0].GetDataBufferUBYTE(0), nSceneUpdate::AUTO);
    EXPECT_TRUE(mManager->GetSceneUpdateIsAnyBusy());

    ClearClient();
    mManager->ConnectionTerminated(5, true);
    Pump();
    ASSERT_EQ(ClientReceived(cSceneManager::CONNECTION_UPDATE_STATUS).size(), 1u);
    ASSERT_EQ(ClientReceived(cSceneManager::ANY_UPDATE_STATUS).size(), 1u);
    EXPECT_EQ(ClientReceived(cSceneManager::CONNECTION_UPDATE_STATUS)[0].GetDataBufferUBYTE(0), nSceneUpdate::NO_SCOPE);
    EXPECT_EQ(ClientReceived(cSceneManager::ANY_UPDATE_STATUS)[0].GetDataBufferUBYTE(0), nSceneUpdate::NO_SCOPE);
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());

    // A connection id outside the link table is refused.
    mTrace.Clear();
    Send(cSceneManager::CONNECTION_UPDATE_STATUS, {nSceneUpdate::AUTO}, 71);
    EXPECT_EQ(mTrace.Count("refused"), 1);
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());
}

TEST_F(SceneManagerTest, AutomaticUpdateTracksChangesAndAppliesThem)
{
    MakeObjects(2);
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Scene(3));
    Send(cSceneManager::SET_UPDATE_MODE, {nSceneUpdate::ABSOLUTE_MODE});
    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::AUTO, 0});
    for (const auto& object : mObjects)
    {
        const auto tracking = object->Received(M_CURRENT_STORE_TRACKING_CHANGES);
        ASSERT_EQ(tracking.size(), 1u);
        EXPECT_EQ(tracking[0].GetDataBufferUBYTE(0), 1);
    }
    EXPECT_EQ(mManager->GetUpdateScope(), nSceneUpdate::AUTO);
    ClearClient();
    Send(cSceneManager::APPLY_UPDATE, {0, 2, 0, 3, 0, 40}); // scene 40 does not exist
    for (const auto& object : mObjects)
    {
        EXPECT_EQ(object->Received(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 1u);
        const auto tracking = object->Received(M_CURRENT_STORE_TRACKING_CHANGES);
        ASSERT_EQ(tracking.size(), 2u);
        EXPECT_EQ(tracking[1].GetDataBufferUBYTE(0), 0);
    }
    EXPECT_EQ(ClientReplies(M_REPLY_OK), 1);
    EXPECT_EQ(mManager->GetUpdateScope(), nSceneUpdate::NO_SCOPE);
    EXPECT_EQ(mManager->GetUpdateMode(), nSceneUpdate::NO_MODE);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, CancelledAutomaticUpdateStopsTrackingEverywhere)
{
    MakeObjects(3);
    MakeManager();
    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::AUTO, 0});
    Send(cSceneManager::CANCEL_UPDATE, {});
    for (const auto& object : mObjects)
    {
        const auto tracking = object->Received(M_CURRENT_STORE_TRACKING_CHANGES);
        ASSERT_EQ(tracking.size(), 2u);
        EXPECT_EQ(tracking[1].GetDataBufferUBYTE(0), 0);
    }
    EXPECT_FALSE(mManager->GetSceneUpdateIsAnyBusy());
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SceneManagerTest, RemoteSceneManagerIsFetchedScenesFrom)
{
    MakeObjects(2);
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Scene(3));
    const QByteArray original = FileBytes(3);

    // The second unit keeps its scenes in the rack's folder.
    cKWVSceneStorageManager otherStorage(cKWVSceneStorageManager::RORAVAZU_SCENES);
    cTestSceneManager other("Other Scene Manager", &otherStorage, {});
    other.SetRemoteSceneManager(MANAGER_NAME, false);
    Pump();
    EXPECT_TRUE(other.IsRemoteLinked());
    EXPECT_EQ(other.GetSyncQueueSize(), 0u);
    EXPECT_TRUE(other.IsIdle());
    QFile copy(otherStorage.GetFilePath(3));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original);

    // A later change there is fetched again.
    mObjects[0]->mStatus = {1, 0x42};
    cVQNetMessage changed = Message(other.GetHandle(), mManager->GetHandle(), cSceneManager::SCENE_HEADER_CHANGED, 2);
    Send(cSceneManager::STORE_SCENE, Scene(3));
    changed.SetDataBufferUWORD(3, 0);
    Post(changed);
    Pump();
    copy.close();
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), FileBytes(3));
    other.Unregister();
}
