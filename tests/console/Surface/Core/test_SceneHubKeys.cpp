// The scene hub's keys: the gate every key passes, GO with its confirmation and stepping,
// Reset-held undo, NEXT and PREVIOUS within the role, STORE ALL, NEW, the update keys and
// the move of the current index with an embedded recall.
#include "SceneHubTestSupport.h"

namespace
{
using Hub = cSceneManagerIntermediate;

class SceneHubKeysTest : public SceneHubTest
{
protected:
    // A report of a cache's own parameter, as its scene manager's links bring it.
    void FromManager(bool rack, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        cSceneManagerDouble& manager = rack ? *mRackManager : *mSurfaceManager;
        cNetObject* cache = rack ? static_cast<cNetObject*>(mHub->GetRoravAzuData())
                                 : static_cast<cNetObject*>(mHub->GetSurfaceData());
        manager.Reply(cache->GetHandle(), parameter, payload);
        Pump();
    }
    int Recalls() const { return mSurfaceManager->Count(cSceneManager::RECALL_SCENE); }
};

TEST_F(SceneHubKeysTest, AReleasedKeyDoesNothing)
{
    SetScene(0, true);
    MakeHub();
    for (UWORD key : {Hub::P_UPDATE_LEFT, Hub::P_UPDATE_RIGHT, Hub::P_GO_KEY, Hub::P_NEXT_KEY, Hub::P_PREVIOUS_KEY,
                      Hub::P_STORE_ALL_KEY, Hub::P_NEW_KEY, Hub::P_GO_AND_STEP_KEY, Hub::P_GO_WITHOUT_STEP_KEY})
        Key(key, 0);
    EXPECT_TRUE(mClient->mReceived.empty());
    EXPECT_EQ(Recalls() + Stores(), 0);
}

TEST_F(SceneHubKeysTest, TheGateHoldsKeysWhileUnitsAddObjectsAConfirmationIsOpenOrAnAutoUpdateRuns)
{
    SetScene(0, true);
    MakeHub();
    FromManager(true, cSceneManagerIntermediateData::P_ADDING_OBJECTS, {0, 0, 0, 4});
    Key(Hub::P_GO_KEY);
    Key(Hub::P_UPDATE_LEFT);
    EXPECT_TRUE(mClient->mReceived.empty());
    FromManager(true, cSceneManagerIntermediateData::P_ADDING_OBJECTS, {0, 0, 0, 0});
    Send(Hub::P_CONFIRMATION_OPEN, {1});
    Key(Hub::P_UPDATE_RIGHT);
    EXPECT_TRUE(mClient->mReceived.empty());
    Send(Hub::P_CONFIRMATION_OPEN, {0});
    FromManager(true, cSceneManagerIntermediateData::P_UPDATE_STATUS, {nSceneUpdate::AUTO});
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(Recalls(), 0);
    Key(Hub::P_UPDATE_RIGHT);
    EXPECT_EQ(Last(Hub::P_UPDATE_RIGHT), std::vector<UBYTE>{1});
    FromManager(true, cSceneManagerIntermediateData::P_UPDATE_STATUS, {nSceneUpdate::NO_SCOPE});
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(Recalls(), 1);
}

TEST_F(SceneHubKeysTest, WithRecallConfirmationGoAsksFirstAndOnlyAYesRecalls)
{
    SetScene(3, true);
    MakeHub();
    mSurface.mPreferences = {cSceneHubSurface::SCENE_RECALL_CONFIRMATION};
    Send(Hub::SET_GO_INDEX, HubWords({3}));
    Key(Hub::P_GO_AND_STEP_KEY);
    EXPECT_EQ(Last(Hub::P_CONFIRM_RECALL), HubWords({3}));
    EXPECT_EQ(Recalls(), 0);
    // Keys wait for the answer.
    Key(Hub::P_NEXT_KEY);
    Send(Hub::P_CONFIRM_RECALL_REPLY, {0});
    EXPECT_EQ(Count(Hub::P_CONFIRMATION_ANSWERED), 1);
    EXPECT_EQ(Last(Hub::P_CONFIRMATION_ANSWERED).size(), 0u);
    EXPECT_EQ(Recalls(), 0);
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 0);
    Key(Hub::P_GO_AND_STEP_KEY);
    Send(Hub::P_CONFIRM_RECALL_REPLY, {1});
    EXPECT_EQ(Recalls(), 1);
    EXPECT_EQ(Count(Hub::P_CONFIRMATION_ANSWERED), 2);
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 1);
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 3);
}

TEST_F(SceneHubKeysTest, ResetHeldTurnsGoIntoUndo)
{
    MakeHub();
    Send(Hub::P_RESET_HELD, {1});
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(Last(Hub::P_RESET_HELD), std::vector<UBYTE>{0});
    EXPECT_EQ(mRackManager->Count(cSceneManager::UNDO_RECALL), 1);
    EXPECT_EQ(mSurfaceManager->Count(cSceneManager::UNDO_RECALL), 1);
    EXPECT_EQ(Count(Hub::P_RECALL_UNDONE), 1);
    EXPECT_EQ(Count(Hub::P_GO_PERFORMED), 0);
    // With the confirmation preference the undo is asked for first.
    mSurface.mPreferences = {cSceneHubSurface::SCENE_RECALL_CONFIRMATION};
    Send(Hub::P_RESET_HELD, {1});
    Key(Hub::P_GO_KEY);
    ASSERT_EQ(Count(Hub::P_CONFIRM_UNDO), 1);
    EXPECT_EQ(Last(Hub::P_CONFIRM_UNDO).size(), 2u);
    Send(Hub::P_CONFIRM_UNDO_REPLY, {1});
    EXPECT_EQ(Count(Hub::P_RECALL_UNDONE), 2);
}

TEST_F(SceneHubKeysTest, GoKeysStepAsTheyAskOrAsThePreferenceSays)
{
    SetScene(2, true);
    SetScene(5, true);
    SetScene(8, true);
    MakeHub();
    Send(Hub::SET_GO_INDEX, HubWords({2}));
    Key(Hub::P_GO_AND_STEP_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 5);
    Send(Hub::P_AUTO_INCREMENT, {1});
    Key(Hub::P_GO_WITHOUT_STEP_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 5);
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 8);
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 5);
    // Without the permission: the notice and nothing else.
    mSurface.mPermissions.mRefused = {nPermissions::SCENE_RECALL};
    Key(Hub::P_GO_KEY);
    EXPECT_EQ(mSurface.mPermissions.mNotices, 1);
    EXPECT_EQ(Recalls(), 3);
}

TEST_F(SceneHubKeysTest, NextAndPreviousStayInsideTheRole)
{
    SetScene(4, true);
    SetScene(9, true);
    MakeHub();
    SetRoleRange(0, 8);
    Send(Hub::SET_GO_INDEX, HubWords({4}));
    const int blocked = Blocked();
    Key(Hub::P_NEXT_KEY);
    EXPECT_EQ(Blocked(), blocked + 1);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 4);
    SetRoleRange(0, 20);
    Key(Hub::P_NEXT_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 9);
    Key(Hub::P_PREVIOUS_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 4);
    // Nothing before: the go index stays.
    Key(Hub::P_PREVIOUS_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 4);
    // No go scene: NEXT starts at 0 without a word.
    Send(Hub::SET_GO_INDEX, HubWords({0xFFFF}));
    mClient->mReceived.clear();
    Key(Hub::P_NEXT_KEY);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 0);
    EXPECT_TRUE(mClient->mReceived.empty());
    // The surface's scene controls switched off: the notice only.
    mSurface.mPreferences = {cSceneHubSurface::SCENE_DISABLE_SURFACE_CONTROLS};
    Key(Hub::P_NEXT_KEY);
    Key(Hub::P_UPDATE_LEFT);
    EXPECT_EQ(mHub->GetGoSceneIndex(), 0);
    EXPECT_EQ(Blocked(), blocked + 3);
    EXPECT_EQ(Count(Hub::P_UPDATE_LEFT), 0);
}

TEST_F(SceneHubKeysTest, NewStoresIntoTheFirstFreeSceneOfTheRole)
{
    for (UWORD scene : {0, 1, 2, 3})
        SetScene(scene, true);
    for (UWORD scene = 10; scene <= 20; ++scene)
        SetScene(scene, true);
    MakeHub();
    SetRoleRange(0, 20);
    Send(Hub::SET_CURRENT_INDEX, HubWords({10}));
    mClient->mReceived.clear();
    Key(Hub::P_NEW_KEY);
    ASSERT_EQ(mRackManager->Count(cSceneManager::STORE_SCENE), 1);
    EXPECT_EQ(HubBytes(mRackManager->Received(cSceneManager::STORE_SCENE)[0]), HubWords({4}));
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({4, 4, 4, 4}));
    for (UWORD scene = 4; scene < 10; ++scene)
        SetScene(scene, true);
    Key(Hub::P_NEW_KEY);
    EXPECT_EQ(Count(Hub::P_NO_FREE_SCENE), 1);
    EXPECT_EQ(mRackManager->Count(cSceneManager::STORE_SCENE), 1);
}

TEST_F(SceneHubKeysTest, StoreAllAsksBeforeStoringOverAScene)
{
    SetScene(6, true);
    MakeHub();
    Send(Hub::SET_CURRENT_INDEX, HubWords({6}));
    mSurface.mPreferences = {cSceneHubSurface::SCENE_STORE_CONFIRMATION};
    Key(Hub::P_STORE_ALL_KEY);
    EXPECT_EQ(Last(Hub::P_CONFIRM_STORE), HubWords({6}));
    EXPECT_EQ(Stores(), 0);
    Send(Hub::P_CONFIRM_STORE_REPLY, {1, 0, 6});
    EXPECT_EQ(Stores(), 2);
    EXPECT_EQ(Count(Hub::P_CONFIRMATION_ANSWERED), 1);
    // An answer naming a scene number without a place stores nothing.
    Key(Hub::P_STORE_ALL_KEY);
    Send(Hub::P_CONFIRM_STORE_REPLY, {1, 0xFF, 0xFD});
    EXPECT_EQ(Stores(), 2);
    // Without the permission: the notice.
    mSurface.mPermissions.mRefused = {nPermissions::SCENE_STORE};
    Key(Hub::P_STORE_ALL_KEY);
    Key(Hub::P_NEW_KEY);
    EXPECT_EQ(mSurface.mPermissions.mNotices, 2);
}

TEST_F(SceneHubKeysTest, AnEmbeddedRecallMovesTheCurrentIndexWhenAsked)
{
    MakeHub();
    FromManager(false, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, HubWords({7}));
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 0);
    Send(Hub::P_MOVE_CURRENT_WITH_EMBEDDED, {1});
    FromManager(false, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, HubWords({8}));
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 8);
    Send(Hub::SET_CUELIST, HubCuelist({3, 8}));
    Send(Hub::P_CUELIST_SELECTED, {1});
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 1);
    FromManager(false, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, HubWords({3}));
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 0);
    FromManager(false, cSceneManagerIntermediateData::P_LAST_EMBEDDED_SCENE_RECALLED, HubWords({9}));
    EXPECT_EQ(mHub->GetCurrentSceneIndex(), 0xFFFF);
}

TEST_F(SceneHubKeysTest, TheAutoUpdatePreferenceLightsItsKeyOnChangesOnly)
{
    MakeHub();
    Send(Hub::P_AUTO_UPDATE, {0});
    EXPECT_EQ(Count(Hub::P_AUTO_UPDATE_STATE), 0);
    Send(Hub::P_AUTO_UPDATE, {1});
    Send(Hub::P_AUTO_UPDATE, {1});
    ASSERT_EQ(Count(Hub::P_AUTO_UPDATE_STATE), 1);
    EXPECT_EQ(Last(Hub::P_AUTO_UPDATE_STATE), std::vector<UBYTE>{1});
}
} // namespace
