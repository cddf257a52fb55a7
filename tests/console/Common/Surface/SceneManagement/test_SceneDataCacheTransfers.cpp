// The rack and surface caches' whole-scene and recall-filter transfers, scene updates,
// the rack's crossfade edits, and downloads that break their bounds.
#include "SceneDataCacheTestSupport.h"

namespace
{
std::vector<UBYTE> HeaderBytes(const cSceneHeader& header)
{
    cVQNetMessage message;
    header.CreateVQNetMessage(message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> SectionBytes(const cRoravAzuSceneSafesOrRecallFilter& filter, UBYTE section)
{
    cVQNetMessage message;
    filter.AddSectionToVQNetMessage(section, message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> SurfaceFilterBytes(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    cVQNetMessage message(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToVQNetMessage(message, offset);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

std::vector<UBYTE> Long(ULONG value)
{
    return {static_cast<UBYTE>(value >> 24), static_cast<UBYTE>(value >> 16), static_cast<UBYTE>(value >> 8),
            static_cast<UBYTE>(value)};
}

// One whole entry "Obj" with a status filling `length` bytes of scene data (at most 65,537).
std::vector<UBYTE> EntryBytes(ULONG length)
{
    const ULONG entry = length - 2;
    std::vector<UBYTE> bytes = {static_cast<UBYTE>(entry >> 8), static_cast<UBYTE>(entry & 0xFF), 'O', 'b', 'j', 0};
    for (ULONG i = 0; i + 4 < entry; ++i)
        bytes.push_back(static_cast<UBYTE>(i));
    return bytes;
}

TEST_F(SceneDataCacheTest, ARackDownloadOfAnEmptySceneEndsAfterTenReplies)
{
    MakeManager("RoravAzu Scene Manager");
    cRoravAzuSceneManagerIntermediateData& cache = MakeRackCache();
    mParent.mCalls.clear();
    cache.PostGetScene(sSceneNumber(4));
    Pump();
    ASSERT_EQ(Requests(261).size(), 1u);
    cSceneHeader header;
    header.SetName("Rack Four");
    cRoravAzuSceneSafesOrRecallFilter filter;
    FromManager(cache, M_REPLY_OK, HeaderBytes(header));
    for (UBYTE section = 1; section <= 8; ++section)
        FromManager(cache, M_REPLY_OK, SectionBytes(filter, section));
    EXPECT_TRUE(mParent.mCalls.empty());
    FromManager(cache, M_REPLY_OK, Long(0));
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"SceneReceived 0"}));
    EXPECT_EQ(cache.mDownloadedScene.mHeader.GetName(), "Rack Four");
    EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_IDLE);
}

TEST_F(SceneDataCacheTest, ARackUploadSendsTheSceneInItsParts)
{
    MakeManager("RoravAzu Scene Manager");
    cRoravAzuSceneManagerIntermediateData& cache = MakeRackCache();
    cRoravAzuScene scene;
    scene.mHeader.SetName("Big");
    ASSERT_TRUE(scene.mData.SetLength(70001));
    for (ULONG i = 0; i < 70001; ++i)
        scene.mData.GetWritableData()[i] = static_cast<UBYTE>(i);
    mManager->mReceived.clear();
    cache.SetRoravAzuScene(sSceneNumber(3), scene);
    Pump();
    std::vector<UWORD> lengths;
    for (const cVQNetMessage& message : mManager->mReceived)
        lengths.push_back(message.GetLength());
    std::vector<UWORD> expected = {2, cSceneHeader::MESSAGE_LENGTH};
    for (UBYTE section = 1; section <= 8; ++section)
        expected.push_back(static_cast<UWORD>(SectionBytes(scene.mRecallFilter, section).size()));
    for (UWORD length : {4, 35000, 35000, 1})
        expected.push_back(length);
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(mManager->Methods().front(), 262);
    EXPECT_EQ(Requests(263).size(), expected.size() - 1);
    EXPECT_EQ(cache.GetSceneName(sSceneNumber(3)), "Big");
    FromManager(cache, M_REPLY_OK, {});
    EXPECT_EQ(mParent.mCalls.back(), "SceneSet 0");
}

TEST_F(SceneDataCacheTest, UploadsToTheCurrentSettingsLeaveTheHeadersAndOthersSendNothing)
{
    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cSurfaceScene scene;
    scene.mHeader.SetName("Current");
    mManager->mReceived.clear();
    cache.SetSurfaceScene(sSceneNumber(0xFFFE), scene);
    Pump();
    ASSERT_EQ(Requests(262).size(), 1u);
    EXPECT_EQ(Requests(262)[0].GetDataBufferUWORD(0), 0xFFFE);
    EXPECT_EQ(mManager->Methods().size(), 4u); // 262, header, filter, length 0
    for (UWORD s = 0; s < 500; ++s)
        ASSERT_EQ(cache.GetSceneName(sSceneNumber(s)), "");
    FromManager(cache, M_REPLY_OK, {});
    mManager->mReceived.clear();
    mParent.mCalls.clear();
    cache.SetSurfaceScene(sSceneNumber(500), scene);
    Pump();
    EXPECT_TRUE(mManager->mReceived.empty());
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"SetSceneFailed 1"}));
}

TEST_F(SceneDataCacheTest, SurfaceUpdatesAndFilterEditsAreOneMessageEach)
{
    struct sCase
    {
        bool mFilter;
        UWORD mLength;
    };
    const sCase cases[] = {{true, 281}, {false, 8}};
    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftRotaries.Left(0) = true;
    for (const sCase& c : cases)
    {
        mManager->mReceived.clear();
        cache.UpdateScenes({sSceneNumber(1), sSceneNumber(5), sSceneNumber(9)}, c.mFilter ? &filter : nullptr);
        Pump();
        const auto sent = Requests(278);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].GetLength(), c.mLength);
        EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 3);
        EXPECT_EQ(sent[0].GetDataBufferUWORD(6), 9);
        EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_UPDATING_SCENES);
        FromManager(cache, M_REPLY_FAIL, {});
        EXPECT_EQ(mParent.mCalls.back(), "ScenesUpdated 1");
    }
    mManager->mReceived.clear();
    cache.SetSurfaceRecallFilter(sSceneNumber(2), filter);
    Pump();
    const auto edit = Requests(272);
    ASSERT_EQ(edit.size(), 1u);
    EXPECT_EQ(edit[0].GetLength(), 275);
    EXPECT_EQ(edit[0].GetDataBufferUWORD(0), 2);
}

TEST_F(SceneDataCacheTest, RackUpdatesAndFilterEditsSendTheEightSections)
{
    MakeManager("RoravAzu Scene Manager");
    cRoravAzuSceneManagerIntermediateData& cache = MakeRackCache();
    cRoravAzuSceneSafesOrRecallFilter filter;
    mManager->mReceived.clear();
    cache.UpdateScenes({sSceneNumber(1), sSceneNumber(2)}, &filter);
    Pump();
    auto sent = Requests(278);
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0].GetLength(), 6);
    FromManager(cache, M_REPLY_OK, {});
    mManager->mReceived.clear();
    cache.SetRoravAzuRecallFilter(sSceneNumber(7), filter);
    Pump();
    sent = Requests(272);
    ASSERT_EQ(sent.size(), 9u);
    EXPECT_EQ(sent[0].GetLength(), 2);
    for (UBYTE section = 1; section <= 8; ++section)
        EXPECT_EQ(sent[section].GetLength(), SectionBytes(filter, section).size());
}

TEST_F(SceneDataCacheTest, RecallFilterDownloadsReportWhenStillBusyOnTheRackAndIdleOnTheSurface)
{
    MakeManager("RoravAzu Scene Manager");
    cRoravAzuSceneManagerIntermediateData& rack = MakeRackCache();
    cRoravAzuSceneSafesOrRecallFilter filter;
    int statesInCallback = -1;
    mParent.mOnFilterReceived = [&] { statesInCallback = rack.GetState(); };
    rack.PostGetRecallFilter(sSceneNumber(6));
    Pump();
    for (UBYTE section = 1; section <= 8; ++section)
        FromManager(rack, M_REPLY_OK, SectionBytes(filter, section));
    EXPECT_EQ(mParent.mCalls.back(), "SceneRecallFilterReceived 0 6");
    EXPECT_EQ(statesInCallback, cSceneManagerIntermediateData::STATE_GETTING_SCENE_RECALL_FILTER);
    EXPECT_EQ(rack.GetState(), cSceneManagerIntermediateData::STATE_IDLE);
    // A reply 3 is logged and reported through the new failure callback.
    rack.PostGetRecallFilter(sSceneNumber(6));
    Pump();
    FromManager(rack, M_REPLY_FAIL, {});
    EXPECT_EQ(mParent.mCalls.back(), "SceneRecallFilterFailed 0 6");
    EXPECT_EQ(mTrace.Count("Failed to get scene recall filter"), 1);
    mRack.reset();
    mManager.reset();

    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& surface = MakeSurfaceCache();
    mParent.mOnFilterReceived = [&] { statesInCallback = surface.GetState(); };
    cSurfaceSceneSafesOrRecallFilter surfaceFilter;
    surfaceFilter.mGPIOUnits[3].Output(1) = true;
    surface.PostGetRecallFilter(sSceneNumber(8));
    Pump();
    FromManager(surface, M_REPLY_OK, SurfaceFilterBytes(surfaceFilter));
    EXPECT_EQ(mParent.mCalls.back(), "SceneRecallFilterReceived 1 8");
    EXPECT_EQ(statesInCallback, cSceneManagerIntermediateData::STATE_IDLE);
    EXPECT_TRUE(surface.mDownloadedRecallFilter == surfaceFilter);
}

TEST_F(SceneDataCacheTest, DownloadsThatBreakTheirBoundsFail)
{
    struct sCase
    {
        const char* mName;
        std::vector<std::vector<UBYTE>> mReplies; // after header and filter
        bool mShortHeader;
    };
    const std::vector<UBYTE> piece11(11, 0);
    const sCase cases[] = {
        {"length 450,000", {Long(450000)}, false},
        {"a piece past the length", {Long(10), piece11}, false},
        {"a short length message", {{0, 0, 10}}, false},
        {"a short header", {}, true},
        {"entries that do not fill the data", {Long(4), {0, 9, 'A', 0}}, false},
    };
    MakeManager("Surface Scene Manager");
    cSurfaceSceneManagerIntermediateData& cache = MakeSurfaceCache();
    for (const sCase& c : cases)
    {
        mParent.mCalls.clear();
        cache.PostGetScene(sSceneNumber(1));
        Pump();
        if (c.mShortHeader)
            FromManager(cache, M_REPLY_OK, std::vector<UBYTE>(100, 0));
        else
        {
            FromManager(cache, M_REPLY_OK, HeaderBytes(cSceneHeader()));
            FromManager(cache, M_REPLY_OK, SurfaceFilterBytes(cSurfaceSceneSafesOrRecallFilter()));
            for (const auto& reply : c.mReplies)
                FromManager(cache, M_REPLY_OK, reply);
        }
        EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"GetSceneFailed 1"})) << c.mName;
        EXPECT_EQ(cache.GetState(), cSceneManagerIntermediateData::STATE_IDLE) << c.mName;
    }
    // A well-formed download in pieces of any size completes.
    mParent.mCalls.clear();
    cache.PostGetScene(sSceneNumber(1));
    Pump();
    FromManager(cache, M_REPLY_OK, HeaderBytes(cSceneHeader()));
    FromManager(cache, M_REPLY_OK, SurfaceFilterBytes(cSurfaceSceneSafesOrRecallFilter()));
    const std::vector<UBYTE> entry = EntryBytes(20);
    FromManager(cache, M_REPLY_OK, Long(20));
    FromManager(cache, M_REPLY_OK, std::vector<UBYTE>(entry.begin(), entry.begin() + 7));
    FromManager(cache, M_REPLY_OK, std::vector<UBYTE>(entry.begin() + 7, entry.end()));
    EXPECT_EQ(mParent.mCalls, (std::vector<std::string>{"SceneReceived 1"}));
    EXPECT_EQ(cache.mDownloadedScene.mData.GetLength(), 20u);
}

TEST_F(SceneDataCacheTest, CrossfadeEditsAreSentOnceTheyHaveRested)
{
    cFakeSceneManager& manager = MakeManager("RoravAzu Scene Manager");
    cRoravAzuSceneManagerIntermediateData& cache = MakeRackCache();
    mParent.mCurrentScene = 12;
    manager.mReceived.clear();
    const UWORD values[] = {0x0100, 0x0200, 0x0300};
    int edit = 0;
    for (ULONG tick = 0; tick < 30; ++tick)
    {
        if (tick == 20)
            EXPECT_TRUE(Requests(270).empty());
        cache.ActionTick();
        Pump();
        if (tick == 0 || tick == 2 || tick == 4) // the counts are then 1, 3 and 5
        {
            FromManager(cache, cSceneManagerIntermediateData::P_CROSSFADE_TIME,
                        {static_cast<UBYTE>(values[edit] >> 8), 0});
            ++edit;
        }
        if (tick == 20)
        {
            const auto sent = Requests(270);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(Bytes(sent[0]), (std::vector<UBYTE>{0, 12, 3, 0}));
        }
    }
    Pump();
    EXPECT_EQ(Requests(270).size(), 1u);
    // With no current scene an edit is dropped.
    mParent.mCurrentScene = 0xFFFF;
    FromManager(cache, cSceneManagerIntermediateData::P_CROSSFADE_TIME, {0, 1});
    for (int tick = 0; tick < 30; ++tick)
        cache.ActionTick();
    Pump();
    EXPECT_EQ(Requests(270).size(), 1u);
}

TEST_F(SceneDataCacheTest, AHeaderOfTheCurrentSceneInformsItsCrossfadeUnlessAnEditIsPending)
{
    cFakeSceneManager& manager = MakeManager("RoravAzu Scene Manager");
    manager.mHeaders[12].mCrossFadeTime = 0x0280;
    cRoravAzuSceneManagerIntermediateData& cache = MakeRackCache();
    mParent.mCurrentScene = 12;
    Post(Subscription(cache.GetHandle(), manager.GetHandle(), 5000, cSceneManagerIntermediateData::P_CROSSFADE_TIME,
                      true));
    Pump();
    auto informs = manager.Received(5000);
    ASSERT_EQ(informs.size(), 1u); // the new subscriber's value
    EXPECT_EQ(Bytes(informs[0]), (std::vector<UBYTE>{2, 0x80}));
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0, 12});
    EXPECT_EQ(manager.Received(5000).size(), 2u);
    FromManager(cache, cSceneManagerIntermediateData::P_CROSSFADE_TIME, {1, 0});
    FromManager(cache, cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, {0, 12});
    EXPECT_EQ(manager.Received(5000).size(), 2u);
}
} // namespace
