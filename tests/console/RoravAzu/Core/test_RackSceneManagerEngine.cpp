// The rack scene manager inside the offline rack engine, in the default configuration.
#include "RackSceneTestSupport.h"

#include "cEmbeddedPatchRecall.h"
#include "cRoleManager.h"
#include "cSceneSafeManager.h"

#include <QFileInfo>

TEST_F(RackSceneEngineTest, TheRootBuildsTheManagerAndListsIt)
{
    ASSERT_NE(mBox->GetSceneManager(), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("RoravAzu Scene Manager"), mBox->GetSceneManager());
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("RoravAzu Scene Manager"));
    TickUntilBuilderIdle();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

TEST_F(RackSceneEngineTest, StoringSceneZeroWritesTheRackSceneFile)
{
    TickUntilBuilderIdle();
    Send(cSceneManager::STORE_SCENE, Scene(0));
    ASSERT_EQ(ClientCount(M_REPLY_OK), 1);
    EXPECT_TRUE(QFileInfo(cFileLocations::RoravAzuScenesDirectory() + "Scene 1.dat").exists());
    const QByteArray bytes = FileBytes(0);
    ASSERT_GT(bytes.size(), 77244);
    EXPECT_EQ(bytes.mid(2, 8), QByteArray("Scene 1\0", 8));
    // The filter stream: version, the 13-byte configuration, the flags and its sentinel.
    EXPECT_EQ(static_cast<UBYTE>(bytes[329]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[330]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[342]), 23);
    EXPECT_EQ(static_cast<UBYTE>(bytes[77237]), 0x86);
    EXPECT_EQ(static_cast<UBYTE>(bytes[77238]), 1);
    EXPECT_EQ(static_cast<UBYTE>(bytes[bytes.size() - 1]), 73);

    cRoravAzuScene stored;
    ASSERT_TRUE(mBox->GetSceneManager() != nullptr);
    cKWVSceneStorageManager storage(cKWVSceneStorageManager::RORAVAZU_SCENES);
    ASSERT_TRUE(storage.LoadScene(0, stored));
    const std::vector<std::string> names = EntryNames(stored.mData);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Mix Delay, Mono Group Channel 01 ");
    EXPECT_EQ(names.back(), "AutoMicMixer");
    EXPECT_EQ(stored.mHeader.GetName(), "Scene 1");
    EXPECT_TRUE(stored.mHeader.mExistsWithData);
}

TEST_F(RackSceneEngineTest, AnEmptyRackSceneFileHasItsFixedSize)
{
    // Naming a scene that has no file writes an empty scene with that name.
    std::vector<UBYTE> name = Scene(3);
    for (char c : std::string("Empty"))
        name.push_back(static_cast<UBYTE>(c));
    name.push_back(0);
    Send(cSceneManager::SET_SCENE_NAME, name);
    EXPECT_EQ(FileBytes(3).size(), 77244);
}

TEST_F(RackSceneEngineTest, RecallThroughAFilterKeepsTheProtectedLevelAndUndoReturnsIt)
{
    TickUntilBuilderIdle();
    SetInputLevel(0, 0x6000);
    SetInputLevel(1, 0x6800);
    Send(cSceneManager::STORE_SCENE, Scene(0));
    ASSERT_EQ(ClientCount(M_REPLY_OK), 1);
    SetInputLevel(0, 0x7000);
    SetInputLevel(1, 0x7800);

    cRoravAzuSceneSafesOrRecallFilter filter;
    filter.GetInputFilterForChange(0)->mLevel = true;
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    SetRecallFilter(0, filter);
    ASSERT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 1);
    EXPECT_EQ(static_cast<UBYTE>(FileBytes(0)[326]), 1); // has filters
    // Input 0's level is the first flag of the stream.
    EXPECT_EQ(static_cast<UBYTE>(FileBytes(0)[329 + 14]), 1);

    Subscribe(cSceneManager::RECALL_COMPLETE);
    Send(cSceneManager::RECALL_SCENE, Scene(0));
    TickUntilBuilderIdle();
    for (int i = 0; i < 20 && ClientCount(cSceneManager::RECALL_COMPLETE) == 0; ++i)
        Tick();
    ASSERT_EQ(ClientCount(cSceneManager::RECALL_COMPLETE), 1);
    EXPECT_EQ(InputLevel(0), 0x7000);
    EXPECT_EQ(InputLevel(1), 0x6800);
    EXPECT_TRUE(mBox->GetAudioCore()->GetRecallFilter().GetInputFilter(0).mLevel);

    Send(cSceneManager::UNDO_RECALL, {0});
    for (int i = 0; i < 20 && Manager().GetState() != cSceneManager::IDLE; ++i)
        Tick();
    EXPECT_EQ(InputLevel(1), 0x7800);
    EXPECT_EQ(InputLevel(0), 0x7000);
}

TEST_F(RackSceneEngineTest, ResetUndoWithAnUnknownRoleIsLogged)
{
    Send(cSceneManager::RESET_UNDO, {5});
    EXPECT_EQ(mTrace.Count("Invalid Role 5"), 1);
}

TEST_F(RackSceneEngineTest, ARecallMergesTheGlobalSafesAndTheRecallingRolesFilter)
{
    cSceneSafeManager* global = mBox->GetAudioCore()->GetSceneSafeManager();
    cSceneSafeManager* role2 = mBox->GetAudioCore()->GetRoleManager()->GetRoleSceneSafeManager(2);
    ASSERT_NE(global, nullptr);
    ASSERT_NE(role2, nullptr);
    global->SetInputGainSceneSafe(1, true);
    role2->SetInputGainSceneSafe(2, true);
    TickUntilBuilderIdle();
    for (UBYTE input = 0; input < 4; ++input)
        SetInputLevel(input, 0x6000);
    Send(cSceneManager::STORE_SCENE, Scene(0));
    for (UBYTE input = 0; input < 4; ++input)
        SetInputLevel(input, 0x7000);

    auto recall = [&](UBYTE role) {
        Send(static_cast<UWORD>(cSceneManager::RECALL_SCENE + role), Scene(0));
        for (int i = 0; i < 20 && !Manager().IsIdle(); ++i)
            Tick();
    };
    recall(2);
    EXPECT_EQ(InputLevel(0), 0x6000);
    EXPECT_EQ(InputLevel(1), 0x7000);
    EXPECT_EQ(InputLevel(2), 0x7000);
    EXPECT_EQ(InputLevel(3), 0x6000);
    EXPECT_EQ(mBox->GetEmbeddedRecall()->GetRecallKind(), 2);

    for (UBYTE input = 0; input < 4; ++input)
        SetInputLevel(input, 0x7000);
    recall(0);
    EXPECT_EQ(InputLevel(1), 0x7000);
    EXPECT_EQ(InputLevel(2), 0x6000); // role 0 merges no role filter
    EXPECT_EQ(mBox->GetEmbeddedRecall()->GetRecallKind(), 0);
}

TEST_F(RackSceneEngineTest, ConfigurationChangesRecheckTheScenesFiltersOnlyWhenAsked)
{
    TickUntilBuilderIdle();
    Send(cSceneManager::STORE_SCENE, Scene(0));
    // A stereo image flag counts only for a stereo pair.
    cRoravAzuSceneSafesOrRecallFilter filter;
    filter.FitFilterToMixerConfig(DefaultMixerConfiguration());
    filter.GetInputChannelFilterForChange(0)->mStereoImage = true;
    SetRecallFilter(0, filter);
    cSceneHeader header;
    cKWVSceneStorageManager storage(cKWVSceneStorageManager::RORAVAZU_SCENES);
    ASSERT_TRUE(storage.LoadSceneHeader(0, header));
    ASSERT_FALSE(header.mHasFilters);
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);

    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SendInputStereoConfiguration(pairs, cKZIdentification::NO_SCENE_RESCAN);
    EXPECT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 0);
    SendInputStereoConfiguration(pairs, 0);
    ASSERT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 1);
    ASSERT_TRUE(storage.LoadSceneHeader(0, header));
    EXPECT_TRUE(header.mHasFilters);

    // A new mixer configuration: the names are sought again; flag 0 rechecks the scenes.
    sMixerConfigurationSettings matrices = DefaultMixerConfiguration();
    matrices.mMonoMatrices = 2;
    matrices.UpdateCache();
    SendMixerConfiguration(matrices, cKZIdentification::NO_SCENE_RESCAN);
    EXPECT_EQ(ClientCount(cSceneManager::SCENE_HEADER_CHANGED), 1);
    EXPECT_EQ(Manager().GetSceneName(0), "Scene 1");
    EXPECT_EQ(Manager().GetSceneName(42), "");
}
