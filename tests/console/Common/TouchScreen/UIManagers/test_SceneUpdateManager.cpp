// The scene update page's backend over a real scene client and recording doubles of the
// units' scene managers: selection rules, the cue-list view, the update messages of both
// scopes and the completion, and the blocking object.
#include "SceneClientTestSupport.h"
#include "cManualUpdateSafesPopup.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cSceneUpdateBlockingWidget.h"
#include "cSceneUpdateManager.h"

#include <QSignalSpy>

#include <memory>

namespace
{
const UWORD APPLY_UPDATE = 278;
const UWORD HEADER_CHANGED = cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED;
const UWORD UPDATE_STATUS = cSceneManagerIntermediateData::P_UPDATE_STATUS;
} // namespace

class SceneUpdateManagerTest : public SceneClientTest
{
protected:
    // Scenes 0 to 19 exist; scene 3 is locked.
    void MakeManager()
    {
        MakeUnits();
        for (UWORD scene = 0; scene < 20; ++scene)
            RackScene(scene, 0, scene == 3);
        MakeClient();
        mManager = std::make_unique<cSceneUpdateManager>(mClient.get(), nullptr);
    }
    void TearDown() override
    {
        mManager.reset();
        SceneClientTest::TearDown();
    }
    bool Selected(int row) const
    {
        UpdateModel* scenes = mManager->GetScenes();
        return scenes->data(scenes->index(row, 0), scenes->FirstDecorationRole()).toBool();
    }
    void Tap(int row, bool value = true)
    {
        UpdateModel* scenes = mManager->GetScenes();
        scenes->setData(scenes->index(row, 0), value, scenes->FirstDecorationRole());
    }
    std::vector<UWORD> Numbers() const
    {
        std::vector<UWORD> numbers;
        for (const sSceneNumber& scene : mManager->SelectedScenes())
            numbers.push_back(scene.mNumber);
        return numbers;
    }
    void ChangeRackHeader(UWORD scene, bool locked, const std::string& name)
    {
        RackScene(scene, 0, locked, name);
        ToCache(*mClient->GetRoravAzuData(), HEADER_CHANGED, Word(scene));
    }

    std::unique_ptr<cSceneUpdateManager> mManager;
};

TEST_F(SceneUpdateManagerTest, SelectAllSkipsALockedScene)
{
    MakeManager();
    mManager->selectAll();
    EXPECT_FALSE(Selected(3));
    EXPECT_TRUE(Selected(2));
    EXPECT_FALSE(Selected(20)); // does not exist
    EXPECT_EQ(mManager->SelectedScenes().size(), 19);
    EXPECT_EQ(mManager->GetScenesToUpdate()->rowCount(), 19);
    mManager->selectNone();
    EXPECT_EQ(mManager->GetScenesToUpdate()->rowCount(), 0);
}

TEST_F(SceneUpdateManagerTest, LockingDeselectsAndRenamingDoesNot)
{
    MakeManager();
    mManager->selectAll();
    ChangeRackHeader(5, false, "Renamed");
    EXPECT_EQ(mClient->GetAllScenes()->at(5)->name(), QString("Renamed"));
    EXPECT_TRUE(Selected(5));
    ChangeRackHeader(5, true, "Renamed");
    EXPECT_TRUE(mClient->GetAllScenes()->at(5)->locked());
    EXPECT_FALSE(Selected(5));
    EXPECT_TRUE(Selected(6));
}

TEST_F(SceneUpdateManagerTest, SelectRangeCountsPositionsFromOne)
{
    MakeManager();
    mManager->selectRange(10, 12);
    EXPECT_EQ(Numbers(), (std::vector<UWORD>{9, 10, 11}));
    mManager->selectNone();
    mManager->selectRange(5, 4);
    EXPECT_TRUE(Numbers().empty());
    mManager->selectRange(2, 5);
    EXPECT_EQ(Numbers(), (std::vector<UWORD>{1, 2, 4}));
}

TEST_F(SceneUpdateManagerTest, InTheCueListAMarkBelongsToTheSceneInEveryRow)
{
    MakeManager();
    FromHub(4099, CueList({7, 2, 7}));
    mManager->selectRange(1, 20);
    mManager->setViewingCueList(true);
    // The newly shown list starts with nothing selected.
    EXPECT_TRUE(Numbers().empty());
    ASSERT_EQ(mManager->GetScenes()->rowCount(), 3);
    Tap(0);
    EXPECT_TRUE(Selected(2));
    EXPECT_EQ(mManager->GetScenesToUpdate()->rowCount(), 2);
    Tap(1);
    mManager->applyUpdate();
    Settle();
    const std::vector<cVQNetMessage> sent = mRack->Received(APPLY_UPDATE);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Bytes(sent[0]), (std::vector<UBYTE>{0, 3, 0, 7, 0, 2, 0, 7}));
    mRack->Reply(mClient->GetRoravAzuData()->GetHandle(), M_REPLY_OK, {});
    Settle();
    // Locking scene 7 deselects both of its rows.
    ChangeRackHeader(7, true, "");
    EXPECT_FALSE(Selected(0));
    EXPECT_FALSE(Selected(2));
    EXPECT_TRUE(Selected(1));
}

TEST_F(SceneUpdateManagerTest, ApplyingWithNothingSelectedIsLoggedAndSendsNothing)
{
    MakeManager();
    mManager->applyUpdate();
    Settle();
    EXPECT_EQ(mTrace.Count("Scene Update request but no valid scenes selected"), 1);
    EXPECT_TRUE(mRack->Received(APPLY_UPDATE).empty());
}

TEST_F(SceneUpdateManagerTest, AnAutomaticUpdateSendsTheListOnlyAndBothAnswersComplete)
{
    MakeManager();
    ToCache(*mClient->GetRoravAzuData(), UPDATE_STATUS, {nSceneUpdate::AUTO});
    ASSERT_EQ(mClient->GetUpdateScope(), nSceneUpdate::AUTO);
    for (int row : {1, 5, 9})
        Tap(row);
    QSignalSpy complete(mManager.get(), &cSceneUpdateManager::updateComplete);
    mManager->applyUpdate();
    Settle();
    const std::vector<UBYTE> list{0, 3, 0, 1, 0, 5, 0, 9};
    for (cFakeSceneManager* unit : {mRack.get(), mSurface.get()})
    {
        ASSERT_EQ(unit->mReceived.back().mMethod, APPLY_UPDATE);
        EXPECT_EQ(Bytes(unit->mReceived.back()), list);
        EXPECT_EQ(unit->Received(APPLY_UPDATE).size(), 1u);
    }
    mRack->Reply(mClient->GetRoravAzuData()->GetHandle(), M_REPLY_OK, {});
    Settle();
    EXPECT_EQ(complete.count(), 0);
    mSurface->Reply(mClient->GetSurfaceData()->GetHandle(), M_REPLY_OK, {});
    Settle();
    EXPECT_EQ(complete.count(), 1);
    EXPECT_EQ(Popups("Scenes Updated"), 1);
}

TEST_F(SceneUpdateManagerTest, AManualUpdateSendsTheSafesAfterTheList)
{
    MakeManager();
    for (int row : {1, 5, 9})
        Tap(row);
    mManager->applyUpdate();
    Settle();
    const std::vector<cVQNetMessage> rack = mRack->Received(APPLY_UPDATE);
    ASSERT_EQ(rack.size(), 9u);
    EXPECT_EQ(rack[0].GetLength(), 8);
    const std::vector<cVQNetMessage> surface = mSurface->Received(APPLY_UPDATE);
    ASSERT_EQ(surface.size(), 1u);
    EXPECT_EQ(surface[0].GetLength(), 281);
    mRack->Reply(mClient->GetRoravAzuData()->GetHandle(), M_REPLY_FAIL, {});
    mSurface->Reply(mClient->GetSurfaceData()->GetHandle(), M_REPLY_OK, {});
    Settle();
    EXPECT_EQ(Popups("Scenes Updated"), 1);
}

TEST_F(SceneUpdateManagerTest, TheManualSafesStartClearAndFitTheConfiguration)
{
    mConfiguration.mMixer.mMonoAuxes = 4;
    MakeManager();
    const cRoravAzuSceneSafesOrRecallFilter* rack = mManager->GetManualUpdateSafes()->GetRoravAzuSceneSafesOrRecallFilter();
    ASSERT_NE(rack, nullptr);
    EXPECT_FALSE(rack->AreAnyFlagsSet());
    EXPECT_EQ(rack->GetMixerConfiguration().mMonoAuxes, 4);
    EXPECT_NE(mManager->GetManualUpdateSafes()->GetSurfaceSceneSafesOrRecallFilter(), nullptr);
}

TEST_F(SceneUpdateManagerTest, ARelativeUpdateIsOfferedOnceAllUnitsAgreeOnARecall)
{
    MakeManager();
    EXPECT_FALSE(mManager->GetValidLastSceneRecalled());
    {
        cSyscallPollLocker lock;
        mClient->LastRecalledSceneNumberChanged(nSceneDataTarget::SDT_RORAVAZU, sSceneNumber(4));
        mClient->LastRecalledSceneNumberChanged(nSceneDataTarget::SDT_SURFACE, sSceneNumber(4));
    }
    Settle();
    EXPECT_TRUE(mManager->GetValidLastSceneRecalled());
    EXPECT_TRUE(mClient->GetAllScenes()->at(4)->lastRecalled());
}

TEST_F(SceneUpdateManagerTest, BlockingFollowsTheUpdateStatus)
{
    MakeManager();
    cSceneUpdateBlockingWidget* blocking = mManager->GetBlockingWidget();
    ASSERT_NE(blocking, nullptr);
    EXPECT_EQ(blocking->objectName(), QString("SceneUpdateBlockingWidget"));
    EXPECT_FALSE(blocking->IsBlockingActive());
    FromHub(4136, {nSceneUpdate::MANUAL});
    EXPECT_TRUE(blocking->IsBlockingActive());
    blocking->SetEnabled(false);
    EXPECT_FALSE(blocking->IsBlockingActive());
    blocking->SetEnabled(true);
    FromHub(4136, {nSceneUpdate::NO_SCOPE});
    EXPECT_FALSE(blocking->IsBlockingActive());
    // A local update gives this page a scope of its own: not blocked.
    ToCache(*mClient->GetRoravAzuData(), UPDATE_STATUS, {nSceneUpdate::MANUAL});
    EXPECT_FALSE(blocking->IsBlockingActive());
}
