// The scene client against recording doubles of the hub and the units' scene managers:
// links, commands and their payloads, the seek, notifications, the recall state, the cue
// list and refused messages.
#include "SceneClientTestSupport.h"

#include <QSignalSpy>

#include <string>

namespace
{
const char* const CLIENT = cSceneManagerIntermediateClient::OBJECT_NAME;
const char* const HUB = cSceneManagerIntermediateClient::HUB_NAME;

std::vector<sParameterLinkingCommand> ClientLinks()
{
    std::vector<sParameterLinkingCommand> links;
    for (const sParameterLinkingCommand& link : gSystemBuilder->GetPendingLinks())
    {
        if (std::string(link.mSourcePath) == CLIENT || std::string(link.mDestinationPath) == CLIENT)
            links.push_back(link);
    }
    return links;
}
} // namespace

TEST_F(SceneClientTest, QueuesItsLinksInOrderAndAsksForTheCueFilesOnceFound)
{
    MakeUnits();
    {
        cSyscallPollLocker lock;
        mClient = std::make_unique<cSceneManagerIntermediateClient>();
    }
    const std::vector<sParameterLinkingCommand> links = ClientLinks();
    ASSERT_EQ(links.size(), 25u);
    const UWORD expectedOrder[] = {4096, 4100, 4101, 4102, 4103, 4104, 4105, 4106, 4107, 4108, 4109, 4110, 4097,
                                   4098, 4099, 4122, 4124, 4126, 4112, 4113, 4128};
    for (size_t i = 0; i < 21; ++i)
    {
        EXPECT_STREQ(links[i].mSourcePath, HUB) << i;
        EXPECT_EQ(links[i].mSourceParam, expectedOrder[i]) << i;
        EXPECT_EQ(links[i].mDestParam, expectedOrder[i]) << i;
    }
    EXPECT_EQ(links[10].mSync, 1);
    EXPECT_EQ(links[13].mBidirect, 1);
    EXPECT_EQ(links[0].mSync, 0);
    EXPECT_STREQ(links[21].mSourcePath, CLIENT);
    EXPECT_EQ(links[21].mSourceParam, 4129);
    EXPECT_STREQ(links[22].mSourcePath, "Embedded Scene Recall");
    EXPECT_EQ(links[22].mDestParam, 4134);
    EXPECT_EQ(links[23].mSourceParam, 4116);
    EXPECT_EQ(links[23].mDestParam, 4135);
    EXPECT_EQ(links[24].mSourceParam, 4114);
    EXPECT_EQ(links[24].mDestParam, 4136);

    Settle();
    const std::vector<cVQNetMessage> asks = mHub->Received(cSceneManagerIntermediateClient::C_GET_CUE_LIST_NAMES);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].GetLength(), 0);
    EXPECT_TRUE(mClient->IsHubFound());
}

TEST_F(SceneClientTest, AnUnfoundHubStaysUnfoundDropsCommandsAndIsSoughtAgainEvery50Ticks)
{
    MakeUnits(false);
    MakeClient();
    EXPECT_FALSE(mClient->IsHubFound());
    mClient->performGo();
    EXPECT_EQ(mTrace.Count("command 260 dropped"), 1);

    mHub = std::make_unique<cRecordingHub>();
    for (int tick = 1; tick < cSceneManagerIntermediateClient::SEEK_RETRY_TICKS; ++tick)
        Tick();
    EXPECT_FALSE(mClient->IsHubFound());
    Tick();
    EXPECT_TRUE(mClient->IsHubFound());
    EXPECT_EQ(mHub->Received(cSceneManagerIntermediateClient::C_GET_CUE_LIST_NAMES).size(), 1u);
    // Nothing reached an unset address meanwhile.
    EXPECT_TRUE(mHub->Received(cSceneManagerIntermediateClient::C_GO).empty());
}

TEST_F(SceneClientTest, CommandsCarryTheirPayloads)
{
    MakeUnits();
    MakeClient();
    struct sCase
    {
        std::function<void()> mCall;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sCase> cases = {
        {[&] { mClient->setCurrentSceneIndex(3); }, 265, {0x00, 0x03, 0x00, 0x03}},
        {[&] { mClient->surfaceSceneStoreConfirmationReply(true, 7); }, 4127, {0x01, 0x00, 0x07}},
        {[&] { mClient->surfaceSceneRecallConfirmationReply(false); }, 4123, {0x00}},
        {[&] { mClient->StoreCurrentSettings(); }, 261, {0xFF, 0xFE}},
        {[&] { mClient->Copy(sSceneNumber(9)); }, 257, {0x00, 0x09}},
        {[&] { mClient->setGoSceneIndex(4); }, 264, {0x00, 0x04}},
        {[&] { mClient->undoRecall(); }, 256, {}},
    };
    for (const sCase& test : cases)
    {
        mHub->mReceived.clear();
        test.mCall();
        Settle();
        const std::vector<cVQNetMessage> sent = mHub->Received(test.mMethod);
        ASSERT_EQ(sent.size(), 1u) << test.mMethod;
        EXPECT_EQ(Bytes(sent[0]), test.mPayload) << test.mMethod;
        EXPECT_EQ(sent[0].mSource, mClient->GetHandle());
    }
    // Writing the go index it already has sends nothing.
    mHub->mReceived.clear();
    mClient->setGoSceneIndex(0);
    Settle();
    EXPECT_TRUE(mHub->Received(264).empty());
}

TEST_F(SceneClientTest, ACueListNameIsCutToTwentyBytesAtACharacterBoundary)
{
    MakeUnits();
    MakeClient();
    mClient->saveCueList(QString::fromUtf8("a\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89"));
    Settle();
    const std::vector<cVQNetMessage> sent = mHub->Received(269);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].GetLength(), 21);
    // "a" and nine two-byte characters fill 19 bytes; the tenth would straddle the limit.
    EXPECT_EQ(sent[0].GetDataBufferUBYTE(19), 0);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sent[0].GetDataBuffer())).size(), 10);
}

TEST_F(SceneClientTest, ARecalledSceneIsAnnouncedAndWorkingScenesAreNot)
{
    MakeUnits();
    MakeClient();
    QSignalSpy recalled(mClient.get(), &cSceneManagerIntermediateClient::SceneRecalledSignal);
    std::vector<UBYTE> payload = Word(7);
    for (char c : std::string("Intro"))
        payload.push_back(static_cast<UBYTE>(c));
    payload.push_back(0);
    FromHub(4096, payload);
    ASSERT_EQ(mPopups.size(), 1u);
    EXPECT_EQ(mPopups[0].mText, QString("Scene 8 recalled"));
    EXPECT_EQ(mPopups[0].mTime, 2000);
    EXPECT_EQ(mPopups[0].mId, 0);
    EXPECT_EQ(mPopups[0].mScreen, static_cast<int>(cNotificationPopupProxy::Both));
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), QString("Intro"));

    FromHub(4096, Word(0xFFFE));
    EXPECT_EQ(recalled.count(), 2);
    EXPECT_EQ(mPopups.size(), 1u);
}

TEST_F(SceneClientTest, TheIndexesMoveAndANewGoSceneIsAnnounced)
{
    MakeUnits();
    MakeClient();
    QSignalSpy current(mClient.get(), &cSceneManagerIntermediateClient::currentSceneIndexChanged);
    FromHub(4097, {0x00, 0x02, 0x00, 0x02, 0x00, 0x03, 0x00, 0x03});
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 2);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 3);
    EXPECT_EQ(Popups("Next Scene 4"), 1);
    EXPECT_EQ(current.count(), 1);
    FromHub(4097, {0x00, 0x03, 0x00, 0x03, 0x00, 0x04, 0xFF, 0xFF});
    EXPECT_EQ(Popups("No Next Scene"), 1);
    // Short informs are refused whole.
    FromHub(4097, {0x00, 0x09, 0x00, 0x09, 0x00, 0x09, 0x00});
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 3);
    EXPECT_EQ(mTrace.Count("message 4097 too short"), 1);
}

TEST_F(SceneClientTest, RecallStateFollowsTheCrossfadeCountdowns)
{
    MakeUnits();
    RackScene(1, 256);
    RackScene(2, 1);
    RackScene(3, 256);
    MakeClient();
    struct sCase
    {
        const char* mName;
        std::vector<std::pair<int, UWORD>> mRecalls; // tick at which, scene
        int mClearsAtTick;
    };
    const std::vector<sCase> cases = {
        {"one second", {{0, 1}}, 50},
        {"one tick", {{0, 2}}, 1},
        {"overlapping", {{0, 1}, {10, 3}}, 159},
        {"no crossfade", {{0, 4}}, 1},
    };
    for (const sCase& test : cases)
    {
        for (const auto& recall : test.mRecalls)
            if (recall.first == 0)
                FromHub(4135, Word(recall.second));
        EXPECT_TRUE(mClient->GetRecallActive()) << test.mName;
        int cleared = -1;
        for (int tick = 1; tick <= 300 && cleared < 0; ++tick)
        {
            Tick();
            for (const auto& recall : test.mRecalls)
                if (recall.first == tick)
                    FromHub(4135, Word(recall.second));
            if (!mClient->GetRecallActive())
                cleared = tick;
        }
        EXPECT_EQ(cleared, test.mClearsAtTick) << test.mName;
        // The settling countdowns return to 0 before the next case.
        for (int tick = 0; tick < 120; ++tick)
            Tick();
    }
}

TEST_F(SceneClientTest, ARecallOfANumberBeyondTheSceneListChangesNothing)
{
    MakeUnits();
    MakeClient();
    QSignalSpy active(mClient.get(), &cSceneManagerIntermediateClient::sceneRecallActiveUpdated);
    FromHub(4135, Word(500));
    mClient->StartSceneCrossFade(sSceneNumber(600));
    Settle();
    EXPECT_FALSE(mClient->GetRecallActive());
    EXPECT_EQ(active.count(), 0);
}

TEST_F(SceneClientTest, AnEmbeddedRecallKeepsTheStateUntilTheRackReportsItFinished)
{
    MakeUnits();
    MakeClient();
    FromHub(4134, {1});
    EXPECT_TRUE(mClient->GetRecallActive());
    EXPECT_EQ(mClient->GetSceneBeingRecalled().mNumber, 0xFFFF);
    Tick();
    Tick();
    EXPECT_TRUE(mClient->GetRecallActive());
    FromHub(4134, {0});
    EXPECT_TRUE(mClient->GetRecallActive());
    Tick();
    EXPECT_FALSE(mClient->GetRecallActive());
}

TEST_F(SceneClientTest, TheCueListModelIsRebuiltCleanAndFlushedWhole)
{
    MakeUnits();
    MakeClient();
    FromHub(4099, CueList({3, 1, 3, 600}));
    QQmlObjectListModel<cSceneInfo>* cueList = mClient->GetCueListModel();
    ASSERT_EQ(cueList->itemCount(), 3);
    EXPECT_EQ(cueList->at(0), cueList->at(2));
    EXPECT_EQ(cueList->at(1)->GetSceneNumber().mNumber, 1);
    EXPECT_FALSE(mClient->GetLastLoadedCueListIsDirty());
    EXPECT_EQ(mTrace.Count("skipped"), 1);

    mClient->flushCueListModelToManager();
    Settle();
    const std::vector<cVQNetMessage> sent = mHub->Received(266);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0]), CueList({3, 1, 3}));

    // With the cue list selected, an index names a cue entry.
    FromHub(4098, {1});
    EXPECT_EQ(mClient->SceneIndexToNumber(1).mNumber, 1);
    EXPECT_EQ(mClient->SceneIndexToNumber(2).mNumber, 3);
    EXPECT_EQ(mClient->SceneIndexToNumber(500).mNumber, 0xFFFF);

    // A short cue list is refused whole.
    FromHub(4099, std::vector<UBYTE>(10, 0));
    EXPECT_EQ(cueList->itemCount(), 3);
}

TEST_F(SceneClientTest, CueFileNamesFollowTheHub)
{
    MakeUnits();
    MakeClient();
    auto name = [](const char* text) {
        std::vector<UBYTE> bytes(text, text + strlen(text));
        bytes.push_back(0);
        return bytes;
    };
    FromHub(4107, name("Show A"));
    FromHub(4107, name("Show B"));
    FromHub(4107, name("Show A"));
    EXPECT_TRUE(mClient->cueListExists("Show B"));
    FromHub(4108, name("Show A"));
    EXPECT_EQ(mClient->GetCueListNames()->count(), 1);
    EXPECT_FALSE(mClient->cueListExists("Show A"));
    FromHub(4109, name("Show B"));
    EXPECT_EQ(mClient->GetLastLoadedCueListName(), QString("Show B"));
    FromHub(4106, {});
    EXPECT_EQ(mClient->GetCueListNames()->count(), 0);
}

TEST_F(SceneClientTest, UnitReportsCombine)
{
    MakeUnits();
    MakeClient();
    cRoravAzuSceneManagerIntermediateData* rack = mClient->GetRoravAzuData();
    cSurfaceSceneManagerIntermediateData* surface = mClient->GetSurfaceData();
    QSignalSpy lastRecalled(mClient.get(), &cSceneManagerIntermediateClient::LastRecalledSceneNumberChangedSignal);
    QSignalSpy busy(mClient.get(), &cSceneManagerIntermediateClient::SceneAddingObjectsBusyStatusChanged);
    QSignalSpy display(mClient.get(), &cSceneManagerIntermediateClient::DisplaySceneAddingObjectsBusyStatus);
    QSignalSpy remove(mClient.get(), &cSceneManagerIntermediateClient::RemoveSceneAddingObjectsBusyStatus);
    {
        cSyscallPollLocker lock;
        mClient->LastRecalledSceneNumberChanged(nSceneDataTarget::SDT_RORAVAZU, sSceneNumber(7));
        mClient->LastRecalledSceneNumberChanged(nSceneDataTarget::SDT_SURFACE, sSceneNumber(7));
        mClient->AddingObjectBusyStatusChanged(nSceneDataTarget::SDT_RORAVAZU, 5);
        mClient->AddingObjectBusyStatusChanged(nSceneDataTarget::SDT_SURFACE, 5);
        mClient->AddingObjectBusyStatusChanged(nSceneDataTarget::SDT_RORAVAZU, 0);
        mClient->AddingObjectBusyStatusChanged(nSceneDataTarget::SDT_SURFACE, 0);
        mClient->ScenesUpdated(static_cast<nSceneDataTarget::eSceneDataTarget>(5));
    }
    Settle();
    ASSERT_EQ(lastRecalled.count(), 1);
    EXPECT_EQ(mClient->GetLastSceneRecalled().mNumber, 7);
    EXPECT_EQ(display.count(), 1);
    EXPECT_EQ(remove.count(), 1);
    ASSERT_EQ(busy.count(), 4);
    EXPECT_EQ(busy.at(1).at(0).toInt(), 10);
    EXPECT_EQ(busy.at(3).at(0).toInt(), 0);
    EXPECT_EQ(mTrace.Count("Unhandled eSceneDataTarget: 5"), 1);
    (void)rack;
    (void)surface;
}

TEST_F(SceneClientTest, AnOverlongCueListIsFlushedAsItsFirst500EntriesAndAHeaderBeyondTheListIsIgnored)
{
    MakeUnits();
    MakeClient();
    QList<cSceneInfo*> rows;
    for (int row = 0; row < 502; ++row)
        rows.append(mClient->GetAllScenes()->at(row % 500));
    mClient->GetCueListModel()->append(rows);
    EXPECT_TRUE(mClient->GetLastLoadedCueListIsDirty());
    mClient->flushCueListModelToManager();
    Settle();
    const std::vector<cVQNetMessage> sent = mHub->Received(266);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].GetLength(), 1000);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(998), 499);
    EXPECT_EQ(mTrace.Count("only the first 500 are sent"), 1);

    mClient->UpdateSceneHeader(sSceneNumber(500));
    EXPECT_EQ(mTrace.Count("header of scene 500 ignored"), 1);
}
