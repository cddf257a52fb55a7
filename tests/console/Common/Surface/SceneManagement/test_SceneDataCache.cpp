// The scene-data cache against a stand-in scene manager: the header sweep, header-changed
// informs, the last recalled scene per role, texts, the request guards and the failures
// reported to the owner.
#include "SceneDataCacheTestSupport.h"

namespace
{
const UWORD SURFACE = 1;

TEST_F(SceneDataCacheTest, WithoutScenesTheCacheFetchesEveryHeaderOnceInOrder)
{
    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    ASSERT_TRUE(cache.IsSceneManagerFound());
    const auto requests = Requests(260);
    ASSERT_EQ(requests.size(), 500u);
    for (UWORD scene = 0; scene < 500; ++scene)
        EXPECT_EQ(requests[scene].GetDataBufferUWORD(0), scene);
    EXPECT_EQ(mParent.Count("GotAllHeaders 1"), 1);
    EXPECT_EQ(mParent.mCalls.size(), 1u);
    EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneDataCacheTest, AHeaderChangedDuringAFetchIsFetchedNext)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    mParent.mCalls.clear();
    manager.mAnswerHeaders = false;
    manager.mHeaders[3].SetName("Three");
    manager.mHeaders[7].SetName("Seven");
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0, 3});
    EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER);
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0, 7});
    manager.AnswerHeader(3, cache.GetHandle());
    Pump();
    auto requests = Requests(260);
    ASSERT_EQ(requests.back().GetDataBufferUWORD(0), 7);
    manager.AnswerHeader(7, cache.GetHandle());
    Pump();
    EXPECT_EQ(mParent.mCalls,
              (std::vector<std::string>{"SceneHeaderChanged 1 3", "SceneHeaderChanged 1 7", "GotAllHeaders 1"}));
    EXPECT_EQ(cache.GetSceneName(sSceneNumber(7)), "Seven");
    // An invalid number is logged and dropped.
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0x01, 0xF4});
    EXPECT_EQ(mTrace.Count("Received invalid scene number 500"), 1);
    EXPECT_EQ(cache.GetSceneName(sSceneNumber(500)), "");
}

TEST_F(SceneDataCacheTest, LastRecalledInformsFollowTheCachesRole)
{
    struct sCase
    {
        std::vector<UBYTE> mInform;
        bool mTaken;
    };
    const sCase cases[] = {
        {{0, 5, 2}, false}, // another role
        {{0, 5, 0}, true},  // role 0 reaches every cache
        {{0, 5, 1}, false}, // the same number again
        {{0, 6}, true},     // the two-byte form counts as role 0
        {{0, 8, 1}, true},  // the cache's own role
    };
    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cache.mRoleID = 1;
    for (const sCase& c : cases)
    {
        mParent.mCalls.clear();
        FromManager(cache, cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED, c.mInform);
        EXPECT_EQ(mParent.mCalls.size(), c.mTaken ? 1u : 0u) << int(c.mInform[1]);
    }
    EXPECT_EQ(cache.GetLastRecalledSceneNumber().mNumber, 8);
    mParent.mCalls.clear();
    FromManager(cache, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, {0, 9, 0});
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"LastRecalledSceneNumberChanged 1 9",
                                                         "LastRecalledEmbeddedSceneNumberChanged 1 9"}));
}

TEST_F(SceneDataCacheTest, DeletingTheLastRecalledSceneReportsNoSceneBeforeTheDelete)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cache.mRoleID = 1;
    // The manager hears the cache's 4099 through their two-way link.
    Post(Subscription(cache.GetHandle(), manager.GetHandle(), 4109,
                      cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED));
    Pump();
    FromManager(cache, cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED, {0, 4, 1});
    mParent.mCalls.clear();
    manager.mReceived.clear();
    cache.DeleteScene(sSceneNumber(4));
    Pump();
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"LastRecalledSceneNumberChanged 1 65535"}));
    ASSERT_EQ(manager.Methods(), (std::vector<UWORD>{4109, 259}));
    EXPECT_EQ(Bytes(manager.mReceived[0]), (std::vector<UBYTE>{0xFF, 0xFF, 1}));
    EXPECT_EQ(Bytes(manager.mReceived[1]), (std::vector<UBYTE>{0, 4}));
    // Storing to the current settings leaves the last recalled scene alone.
    EXPECT_TRUE(cache.SceneStoreAll(sSceneNumber(0xFFFE)));
    // A second store while the first runs is not sent.
    EXPECT_FALSE(cache.SceneStoreAll(sSceneNumber(2)));
    Pump();
    EXPECT_EQ(cache.GetLastRecalledSceneNumber().mNumber, 0xFFFF);
    FromManager(cache, M_REPLY_FAIL, {});
    EXPECT_EQ(mParent.mCalls.back(), "SceneStoreFailed 1 65534");
    EXPECT_EQ(mTrace.Count("Failed to store scene: 65534"), 1);
}

TEST_F(SceneDataCacheTest, TextsGoOutAsUtf8CutOnACharacter)
{
    struct sCase
    {
        QString mText;
        bool mName;
        UWORD mLength;
    };
    const QString e = QString::fromUtf8("\xC3\xA9");
    const sCase cases[] = {
        {QString::fromUtf8("Caf\xC3\xA9"), true, 8},
        {e.repeated(11), true, 23},                // 22 bytes cut to 20
        {QString("ab").repeated(200), false, 303}, // 400 bytes cut to 300
        {QString("x") + e.repeated(150), false, 302}, // a character would straddle 300
    };
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    for (const sCase& c : cases)
    {
        manager.mReceived.clear();
        if (c.mName)
            cache.SetSceneName(sSceneNumber(2), c.mText);
        else
            cache.SetSceneDescription(sSceneNumber(2), c.mText);
        Pump();
        const auto sent = Requests(c.mName ? 267 : 268);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].GetLength(), c.mLength);
        EXPECT_EQ(sent[0].GetDataBufferUBYTE(c.mLength - 1), 0);
        // The cut text still decodes.
        const QByteArray text(reinterpret_cast<const char*>(sent[0].GetDataBuffer()) + 2, c.mLength - 3);
        EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text);
    }
}

TEST_F(SceneDataCacheTest, ARenameDuringAFetchIsRefusedAndNeverSent)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    manager.mAnswerHeaders = false;
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    ASSERT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER);
    cache.SetSceneName(sSceneNumber(0), "New");
    Pump();
    EXPECT_EQ(mTrace.Count("Expected state STATE_IDLE, actual state STATE_GETTING_SCENE_HEADER, - Surface Scene "
                           "Manager"),
              1);
    manager.mAnswerHeaders = true;
    manager.AnswerHeader(0, cache.GetHandle());
    Pump();
    EXPECT_EQ(mParent.Count("GotAllHeaders 1"), 1);
    EXPECT_TRUE(Requests(267).empty());
}

TEST_F(SceneDataCacheTest, RequestsCarryTheirPayloadsAndLockTogglesTheCachedState)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    manager.mHeaders[4].mLocked = true;
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cache.mRoleID = 2;
    manager.mReceived.clear();
    cache.ToggleLock(sSceneNumber(4));
    cache.ToggleLock(sSceneNumber(5));
    cache.Copy(sSceneNumber(5));
    cache.Paste(sSceneNumber(6));
    cache.Recall(sSceneNumber(7));
    cache.UndoRecall();
    cache.ResetUndoSceneNumber();
    cache.SetSceneUpdateMode(nSceneUpdate::ABSOLUTE_MODE);
    cache.SetSceneUpdateScope(nSceneUpdate::MANUAL);
    cache.CopySceneRecallFilters(sSceneNumber(1), {sSceneNumber(2), sSceneNumber(3)});
    cache.ToggleLock(sSceneNumber(500)); // out of range: dropped
    Pump();
    ASSERT_EQ(manager.Methods(), (std::vector<UWORD>{269, 269, 264, 265, 4098, 273, 280, 276, 277, 281}));
    const std::vector<std::vector<UBYTE>> payloads = {{0, 4, 0}, {0, 5, 1}, {0, 5, 1}, {0, 6, 1}, {0, 7},
                                                      {2},       {2},       {1},       {0, 2},    {0, 1, 0, 2, 0, 2, 0, 3}};
    for (size_t i = 0; i < payloads.size(); ++i)
        EXPECT_EQ(Bytes(manager.mReceived[i]), payloads[i]) << manager.mReceived[i].mMethod;
    EXPECT_EQ(manager.mReceived[7].mSource, 0);
    EXPECT_EQ(manager.mReceived[8].mSource, 0);
    EXPECT_EQ(manager.mReceived[0].mSource, cache.GetHandle());
}

TEST_F(SceneDataCacheTest, NothingIsSentBeforeTheManagerIsFoundAndTransfersReportFailure)
{
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    EXPECT_FALSE(cache.IsSceneManagerFound());
    cSurfaceScene scene;
    cache.PostGetScene(sSceneNumber(0));
    cache.SetSurfaceScene(sSceneNumber(0), scene);
    cache.UpdateScenes({sSceneNumber(1)}, nullptr);
    cache.Recall(sSceneNumber(1));
    EXPECT_FALSE(cache.SceneStoreAll(sSceneNumber(1)));
    // Reported through the queue, as a reply would be, never inside the call.
    EXPECT_TRUE(mParent.mCalls.empty());
    Pump();
    EXPECT_EQ(mParent.mCalls,
              (std::vector<std::string>{"GetSceneFailed 1", "SetSceneFailed 1", "ScenesUpdated 1"}));
    EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneDataCacheTest, TransfersRefusedWhileBusyReportFailure)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    manager.mAnswerHeaders = false;
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    ASSERT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_GETTING_SCENE_HEADER);
    cSurfaceScene scene;
    cache.PostGetScene(sSceneNumber(0));
    cache.SetSurfaceScene(sSceneNumber(0), scene);
    Pump();
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"GetSceneFailed 1", "SetSceneFailed 1"}));
    EXPECT_TRUE(Requests(261).empty());
    EXPECT_TRUE(Requests(262).empty());
    // A report that does not come from the cache itself is ignored.
    mParent.mCalls.clear();
    FromManager(cache, cSceneManagerIntermediateData::M_REPORT_REFUSED, {0});
    EXPECT_TRUE(mParent.mCalls.empty());
}

TEST_F(SceneDataCacheTest, AFailedUploadFetchesTheManagersHeaderAgain)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    manager.mHeaders[3].SetName("Kept");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cSurfaceScene scene;
    scene.mHeader.SetName("Uploaded");
    cache.SetSurfaceScene(sSceneNumber(3), scene);
    EXPECT_EQ(cache.GetSceneName(sSceneNumber(3)), "Uploaded");
    EXPECT_FALSE(cache.IsHeaderPending(3));
    // The header-changed inform of the upload only reports.
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0, 3});
    EXPECT_EQ(mParent.mCalls.back(), "SceneHeaderChanged 1 3");
    mParent.mCalls.clear();
    manager.mReceived.clear();
    FromManager(cache, M_REPLY_FAIL, {});
    EXPECT_EQ(mTrace.Count("Failed to set scene data"), 1);
    EXPECT_EQ(mParent.mCalls.front(), "SetSceneFailed 1");
    ASSERT_EQ(Requests(260).size(), 1u);
    EXPECT_EQ(cache.GetSceneName(sSceneNumber(3)), "Kept");
}

TEST_F(SceneDataCacheTest, InformsReachTheOwnerAndPreviewInformsGoOut)
{
    cFakeSceneManager& manager = MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    mParent.mCalls.clear();
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_RECALLED, {0, 2});
    FromManager(cache, cSceneManagerIntermediateData::P_ADDING_OBJECTS, {0, 0, 0, 94});
    FromManager(cache, cSceneManagerIntermediateData::P_PREVIEW_MODE, {1});
    FromManager(cache, cSceneManagerIntermediateData::P_UPDATE_STATUS, {0});
    FromManager(cache, cSceneManagerIntermediateData::P_UPDATE_STATUS, {7});
    FromManager(cache, cSceneManagerIntermediateData::P_ADDING_OBJECTS, {0, 0}); // short
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"SceneRecalled 1 2", "AddingObjectBusyStatusChanged 1 94",
                                                         "PreviewModeStatusChanged 1 1",
                                                         "SceneUpdateStatusChanged 1 0"}));
    Post(Subscription(cache.GetHandle(), manager.GetHandle(), 4115, cSceneManagerIntermediateData::P_PREVIEW_MODE));
    Pump();
    manager.mReceived.clear();
    cache.SetPreviewMode(true, false);
    cache.SetPreviewMode(false, true);
    Pump();
    ASSERT_EQ(manager.Methods(), (std::vector<UWORD>{4115, 4115}));
    EXPECT_EQ(Bytes(manager.mReceived[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Bytes(manager.mReceived[1]), (std::vector<UBYTE>{0, 1}));
    EXPECT_STREQ(cSceneManagerIntermediateData::StateToString(9), "Unknown");
    EXPECT_EQ(mTrace.Count("Unknown enum value"), 1);
}
} // namespace
