// The scene hub's stores, recalls and GO against stand-ins of both units' scene managers:
// results reported once both units have answered, the refusals, the role's range, and the
// GO that is dropped rather than run by a later store.
#include "SceneHubTestSupport.h"
#include "cRoravAzuScene.h"
#include "cSceneArchiverRestorerCallbacks.h"
#include "cSurfaceScene.h"

namespace
{
using Hub = cSceneManagerIntermediate;

class cArchiverDouble : public cSceneArchiverRestorerCallbacks
{
public:
    void GetSceneSuccessful(const cScene&) override { ++mGot; }
    void GetScenesFailed() override { ++mGetFailed; }
    void SetSceneSuccessful() override { ++mSet; }
    void SetScenesFailed() override { ++mSetFailed; }
    int mGot = 0;
    int mGetFailed = 0;
    int mSet = 0;
    int mSetFailed = 0;
};

TEST_F(SceneHubTest, AStoreAllIsReportedOnceAfterTheSecondUnitAnswers)
{
    MakeHub();
    mRackManager->mHoldStores = true;
    Send(Hub::STORE_ALL, HubWords({3}));
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::STORE_SCENE), 1);
    ASSERT_EQ(mRackManager->Count(cSceneManager::STORE_SCENE), 1);
    EXPECT_EQ(Count(Hub::P_SCENE_STORED), 0);
    mRackManager->Reply(mRackManager->mCache, M_REPLY_OK, {});
    Pump();
    ASSERT_EQ(Count(Hub::P_SCENE_STORED), 1);
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({3}));
}

TEST_F(SceneHubTest, GoRecallsTheGoSceneAndReportsOnceBothUnitsHaveRecalled)
{
    SetScene(3, true);
    MakeHub();
    Send(Hub::SET_GO_INDEX, HubWords({3}));
    mClient->mReceived.clear();
    mRackManager->mHoldRecallReports = true;
    mSurfaceManager->mHoldRecallReports = true;
    Send(Hub::GO);
    // The recall goes to the surface's scene manager only; its links take it to the rack.
    ASSERT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 1);
    EXPECT_EQ(mRackManager->Count(cSceneManager::RECALL_SCENE), 0);
    EXPECT_EQ(mRackManager->mLinkedRecalls, 1);
    ASSERT_EQ(Count(Hub::P_INDEXES), 1);
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({3, 3, 3, 3}));
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 1);
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 0);

    mSurfaceManager->ReportRecall(3);
    Pump();
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 0);
    mRackManager->ReportRecall(3);
    Pump();
    ASSERT_EQ(Count(Hub::P_SCENE_RECALLED), 1);
    std::vector<UBYTE> expected = HubWords({3});
    const std::vector<UBYTE> name = HubName("Scene 4");
    expected.insert(expected.end(), name.begin(), name.end());
    EXPECT_EQ(Last(Hub::P_SCENE_RECALLED), expected);
    EXPECT_EQ(Last(Hub::P_SCENE_RECALLED).size(), 23u);
}

TEST_F(SceneHubTest, ARecallStartedElsewhereIsReportedForEachUnit)
{
    MakeHub();
    mSurfaceManager->ReportRecall(5);
    mRackManager->ReportRecall(5);
    Pump();
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 2);
}

TEST_F(SceneHubTest, AnEmptyGoSceneBecomesCurrentWithoutARecall)
{
    MakeHub();
    Send(Hub::SET_GO_INDEX, HubWords({7}));
    mClient->mReceived.clear();
    Send(Hub::GO);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 0);
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({7, 7, 7, 7}));
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 1);
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 0);
}

TEST_F(SceneHubTest, AStoreAllIsDroppedWhileTheRacksRecallReportIsDue)
{
    SetScene(3, true);
    MakeHub();
    Send(Hub::SET_GO_INDEX, HubWords({3}));
    mRackManager->mHoldRecallReports = true;
    Send(Hub::GO);
    Send(Hub::STORE_ALL, HubWords({5}));
    EXPECT_EQ(Stores(), 0);
    mRackManager->ReportRecall(3);
    Pump();
    Send(Hub::STORE_ALL, HubWords({5}));
    EXPECT_EQ(Stores(), 2);
}

TEST_F(SceneHubTest, TheRolesRangeRefusesAStoreWithTheControlBlockedNotice)
{
    MakeHub();
    SetRoleRange(10, 20);
    // The role change has moved both indexes into the range.
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 10);
    const int blockedBefore = Blocked();
    Send(Hub::STORE_ALL, HubWords({25}));
    EXPECT_EQ(Blocked(), blockedBefore + 1);
    EXPECT_EQ(Stores(), 0);
    Send(Hub::STORE_ALL, HubWords({0xFFFE}));
    EXPECT_EQ(Stores(), 2);
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({0xFFFE}));
    EXPECT_EQ(Blocked(), blockedBefore + 1);
}

TEST_F(SceneHubTest, ShortCommandsAndSceneNumbersWithoutAPlaceAreRefused)
{
    MakeHub();
    struct sCase
    {
        UWORD mMethod;
        UWORD mLength;
    };
    const sCase cases[] = {{Hub::COPY_SCENE, 1},   {Hub::PASTE_SCENE, 1},   {Hub::DELETE_SCENE, 1},
                           {Hub::STORE_ALL, 1},    {Hub::SET_CURRENT_INDEX, 1}, {Hub::SET_GO_INDEX, 0},
                           {Hub::SET_CURRENT_AND_GO_INDEX, 3}, {Hub::SET_CUELIST, 999},
                           {Hub::UPLOAD_CUE_FILE, 1020}, {Hub::P_CONFIRM_STORE_REPLY, 2}, {Hub::P_GO_KEY, 0}};
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        Send(c.mMethod, std::vector<UBYTE>(c.mLength, 1));
        EXPECT_EQ(mTrace.Count("too short"), 1) << c.mMethod;
    }
    EXPECT_EQ(Stores(), 0);
    EXPECT_EQ(Count(Hub::P_INDEXES), 0);
    EXPECT_EQ(Count(Hub::P_SCENE_COPIED), 0);
    EXPECT_EQ(Count(Hub::P_ALLOWED_CUELIST), 0);
    EXPECT_FALSE(QFile::exists(CuePath("Cuelist.dat")));
    Send(Hub::STORE_ALL, HubWords({0xFFFD}));
    Send(Hub::STORE_ALL, HubWords({500}));
    EXPECT_EQ(Stores(), 0);
    EXPECT_EQ(mTrace.Count("store of scene number"), 2);
}

TEST_F(SceneHubTest, AUnitRefusingTheStoreEndsItWithoutAReportAndTheNextStoreRuns)
{
    MakeHub();
    mRackManager->mRefuseStores = true;
    Send(Hub::STORE_ALL, HubWords({3}));
    EXPECT_EQ(Stores(), 2);
    EXPECT_EQ(Count(Hub::P_SCENE_STORED), 0);
    mRackManager->mRefuseStores = false;
    Send(Hub::STORE_ALL, HubWords({3}));
    EXPECT_EQ(Stores(), 4);
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({3}));
}

TEST_F(SceneHubTest, CopyPasteAndDeleteActOnBothUnitsUnlessTheRackLocksTheScene)
{
    SetScene(4, true, true);
    MakeHub();
    Send(Hub::COPY_SCENE, HubWords({4}));
    EXPECT_EQ(mRackManager->Count(cSceneManager::COPY_SCENE), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::COPY_SCENE), 1);
    EXPECT_EQ(Last(Hub::P_SCENE_COPIED), HubWords({4}));
    Send(Hub::PASTE_SCENE, HubWords({4}));
    Send(Hub::DELETE_SCENE, HubWords({4}));
    EXPECT_EQ(mRackManager->Count(cSceneManager::PASTE_SCENE) + mRackManager->Count(cSceneManager::DELETE_SCENE), 0);
    EXPECT_EQ(Count(Hub::P_SCENE_PASTED), 0);
    Send(Hub::PASTE_SCENE, HubWords({5}));
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::PASTE_SCENE), 1);
    EXPECT_EQ(Last(Hub::P_SCENE_PASTED), HubWords({5}));
}

TEST_F(SceneHubTest, AnUndoIsNotReportedAsARecall)
{
    MakeHub();
    Send(Hub::UNDO_RECALL);
    EXPECT_EQ(mRackManager->Count(cSceneManager::UNDO_RECALL), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::UNDO_RECALL), 1);
    EXPECT_EQ(Count(Hub::P_RECALL_UNDONE), 1);
    mSurfaceManager->ReportRecall(2);
    Pump();
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 0);
    mSurfaceManager->ReportRecall(2);
    Pump();
    EXPECT_EQ(Count(Hub::P_SCENE_RECALLED), 1);
    // Without the permission: the notice, nothing sent.
    mSurface.mPermissions.mRefused = {nPermissions::SCENE_RECALL};
    Send(Hub::UNDO_RECALL);
    EXPECT_EQ(mSurface.mPermissions.mNotices, 1);
    EXPECT_EQ(mRackManager->Count(cSceneManager::UNDO_RECALL), 1);
}

TEST_F(SceneHubTest, IndexSettersInformOnlyChangesUnlessForced)
{
    MakeHub();
    Send(Hub::SET_CURRENT_INDEX, HubWords({0}));
    Send(Hub::SET_CURRENT_AND_GO_INDEX, HubWords({0, 0}));
    EXPECT_EQ(Count(Hub::P_INDEXES), 0);
    Send(Hub::SET_CURRENT_AND_GO_INDEX, HubWords({2, 9}));
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({2, 2, 9, 9}));
    Send(Hub::SET_CURRENT_INDEX, HubWords({600}));
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({600, 0xFFFF, 9, 9}));
}

// ---------------------------------------------------------------------------------------
// A GO and its auto-update store

TEST_F(SceneHubTest, AutoUpdateStoresTheLastRecalledSceneOnBothUnitsBeforeTheGo)
{
    SetScene(3, true);
    SetScene(6, true);
    MakeHub();
    SetLastRecalled(3);
    Send(Hub::P_AUTO_UPDATE, {1});
    EXPECT_EQ(Last(Hub::P_AUTO_UPDATE_STATE), std::vector<UBYTE>{1});
    Send(Hub::SET_GO_INDEX, HubWords({6}));
    mRackManager->mHoldStores = true;
    Key(Hub::P_GO_KEY);
    ASSERT_EQ(mRackManager->Count(cSceneManager::STORE_SCENE), 1);
    EXPECT_EQ(HubBytes(mRackManager->Received(cSceneManager::STORE_SCENE)[0]), HubWords({3}));
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::STORE_SCENE), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 0);
    mRackManager->Reply(mRackManager->mCache, M_REPLY_OK, {});
    Pump();
    ASSERT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 1);
    EXPECT_EQ(HubBytes(mSurfaceManager->Received(cSceneManager::RECALL_SCENE)[0]), HubWords({6}));
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 1);
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({3}));
}

TEST_F(SceneHubTest, AGoWhoseStoreCannotBeSentIsDroppedAndNeverRunByALaterStore)
{
    SetScene(3, true);
    SetScene(6, true);
    MakeHub();
    SetLastRecalled(3);
    Send(Hub::P_AUTO_UPDATE, {1});
    Send(Hub::SET_GO_INDEX, HubWords({6}));
    mSurface.mPermissions.mRefused = {nPermissions::SCENE_STORE};
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(mSurface.mPermissions.mNotices, 1);
    EXPECT_FALSE(mHub->IsGoPending());
    EXPECT_EQ(mTrace.Count("GO dropped"), 1);
    mSurface.mPermissions.mRefused.clear();
    Send(Hub::STORE_ALL, HubWords({5}));
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({5}));
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 0);
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 0);
}

TEST_F(SceneHubTest, AGoWaitingForAStoreThatAUnitRefusesIsDropped)
{
    SetScene(3, true);
    SetScene(6, true);
    MakeHub();
    SetLastRecalled(3);
    Send(Hub::P_AUTO_UPDATE, {1});
    Send(Hub::SET_GO_INDEX, HubWords({6}));
    mRackManager->mRefuseStores = true;
    Key(Hub::P_GO_KEY);
    EXPECT_FALSE(mHub->IsGoPending());
    EXPECT_EQ(Count(Hub::P_SCENE_STORED), 0);
    mRackManager->mRefuseStores = false;
    Send(Hub::STORE_ALL, HubWords({5}));
    EXPECT_EQ(Last(Hub::P_SCENE_STORED), HubWords({5}));
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 0);
}
// ---------------------------------------------------------------------------------------
// The show side's calls

TEST_F(SceneHubTest, TheCachesReportsGoToTheArchiverRegisteredForTheirUnit)
{
    MakeHub();
    cArchiverDouble rack;
    cArchiverDouble surface;
    mHub->SetSceneArchiverRestorer(nSceneDataTarget::SDT_RORAVAZU, &rack);
    mHub->SetSceneArchiverRestorer(nSceneDataTarget::SDT_SURFACE, &surface);
    // A download refused by the cache, and one refused by the scene manager.
    mHub->PostGetRoravAzuScene(sSceneNumber(600));
    mHub->PostGetSurfaceScene(sSceneNumber(0xFFFE));
    Pump();
    mSurfaceManager->Reply(mHub->GetSurfaceData()->GetHandle(), M_REPLY_FAIL, {});
    Pump();
    EXPECT_EQ(rack.mGetFailed, 1);
    EXPECT_EQ(surface.mGetFailed, 1);
    // An upload the scene manager refuses.
    cSurfaceScene scene;
    mHub->GetSurfaceData()->SetSurfaceScene(sSceneNumber(0xFFFE), scene);
    mSurfaceManager->Reply(mHub->GetSurfaceData()->GetHandle(), M_REPLY_FAIL, {});
    Pump();
    EXPECT_EQ(surface.mSetFailed, 1);
    mHub->SetSceneArchiverRestorer(static_cast<nSceneDataTarget::eSceneDataTarget>(5), &rack);
    EXPECT_EQ(mTrace.Count("Unhandled Unit Type"), 1);
    mHub->SetSceneArchiverRestorer(nSceneDataTarget::SDT_RORAVAZU, nullptr);
    mHub->PostGetRoravAzuScene(sSceneNumber(600));
    Pump();
    EXPECT_EQ(rack.mGetFailed, 1);
}

TEST_F(SceneHubTest, ImportShowRecallAndTheCurrentSettings)
{
    SetScene(8, true);
    mSurfaceManager->SetHeader(8, true, true);
    MakeHub();
    cRoravAzuScene rackScene;
    cSurfaceScene surfaceScene;
    mHub->ImportScene(8, rackScene, surfaceScene);
    Pump();
    EXPECT_EQ(mRackManager->Count(cSceneManager::UPLOAD_SCENE_START), 0);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::UPLOAD_SCENE_START), 0);
    mHub->ImportScene(9, rackScene, surfaceScene);
    Pump();
    EXPECT_EQ(mRackManager->Count(cSceneManager::UPLOAD_SCENE_START), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::UPLOAD_SCENE_START), 1);

    mHub->ShowRecalled();
    Pump();
    EXPECT_EQ(mRackManager->Count(cSceneManager::RESET_UNDO), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::RESET_UNDO), 1);

    Send(Hub::RECALL_CURRENT_SETTINGS);
    ASSERT_EQ(mSurfaceManager->Count(cSceneManager::RECALL_SCENE), 1);
    EXPECT_EQ(HubBytes(mSurfaceManager->Received(cSceneManager::RECALL_SCENE)[0]), HubWords({0xFFFE}));
    EXPECT_EQ(mRackManager->Count(cSceneManager::RECALL_SCENE), 1);
}
} // namespace
