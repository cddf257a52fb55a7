// The rack root's recall and update filters: the global scene safes, a scene's filter and
// the recalling role's filters become one effective filter that reaches the engine objects.
#include "AudioCoreTestSupport.h"
#include "cAudioCoreDM.h"
#include "cChannelGangingMaster.h"
#include "cNameColourManager.h"
#include "cNameColourManagerSet.h"
#include "cProcessingObjectCatalog.h"
#include "cRoleManager.h"
#include "cMixChannelSet.h"
#include "cSceneSafeManager.h"
#include "cSendSourceSelect.h"
#include "cSendSourceSelectDriver.h"

#include <string>

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;

class AudioCoreRecallFiltersTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        mBox = Start();
        mCore = mBox->GetAudioCore();
    }
    void TearDown() override
    {
        Stop(mBox);
        AudioCoreTest::TearDown();
    }
    cSceneSafeManager& Global() const { return *mCore->GetSceneSafeManager(); }
    cSceneSafeManager& Role(UBYTE role) const { return *mCore->GetRoleManager()->GetRoleSceneSafeManager(role); }
    cNameColourManager& InputNames() const { return *mCore->GetNameColourManagers()->GetManager(INPUT_CHANNEL); }
    static tSet SceneFilter()
    {
        tSet filter;
        filter.FitFilterToMixerConfig(gKZIdentification->GetMixerConfiguration());
        return filter;
    }

    std::unique_ptr<cKZBox> mBox;
    cAudioCoreDM* mCore = nullptr;
};

TEST_F(AudioCoreRecallFiltersTest, TheCoreBuildsTheGlobalAndTheFiveRoleSetsAndCataloguesThem)
{
    EXPECT_TRUE(Exists("Scene safe manager"));
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(Exists("Role Scene Safe Manager " + std::to_string(n))) << n;
    EXPECT_FALSE(Exists("Role Scene Safe Manager 6"));
    // Six sets of 77 KB still fit the rack's image.
    EXPECT_EQ(mTrace.Count("Alloccation out of range"), 0);
    EXPECT_EQ(mTrace.Count("not kept"), 0);
    cProcessingObjectCatalog::Remove("");
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Scene safe manager"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Role Scene Safe Manager 3"));
}

TEST_F(AudioCoreRecallFiltersTest, ARecallMergesTheGlobalSafesTheScenesFilterAndTheRolesFilters)
{
    {
        cSyscallPollLocker lock;
        Global().SetInputGainSceneSafe(0, true);
        Global().SetInputNameColourSceneSafe(6, true);
        Role(2).SetInputPEQSceneSafe(2, true);
        Role(1).SetInputGateSceneSafe(3, true);
    }
    tSet scene = SceneFilter();
    scene.GetInputChannelFilterForChange(1)->mBase.mMute = true;
    scene.GetOtherFilter().mGanging = true;

    mBox->SetRecallFiltersAndRoleID(scene, 0);
    const tSet& effective = mCore->GetRecallFilter();
    EXPECT_TRUE(effective.GetInputFilter(0).mLevel);
    EXPECT_TRUE(effective.GetInputFilter(1).mMute);
    EXPECT_FALSE(effective.GetInputChannelFilter(2).mParametricEQ);
    EXPECT_FALSE(effective.GetInputChannelFilter(3).mGate);
    EXPECT_TRUE(InputNames().GetChannelNameFilter(0, 6));
    EXPECT_FALSE(InputNames().GetChannelNameFilter(0, 5));
    EXPECT_TRUE(mCore->GetChannelGanging()->IsRecallSafe());

    // Role id 2 is "Role Scene Safe Manager 3".
    mBox->SetRecallFiltersAndRoleID(scene, 2);
    EXPECT_TRUE(mCore->GetRecallFilter().GetInputChannelFilter(2).mParametricEQ);
    EXPECT_FALSE(mCore->GetRecallFilter().GetInputChannelFilter(3).mGate);

    // The next recall starts again from the safes: nothing of the last one stays.
    mBox->SetRecallFiltersAndRoleID(SceneFilter(), 0);
    EXPECT_FALSE(mCore->GetRecallFilter().GetInputFilter(1).mMute);
    EXPECT_FALSE(mCore->GetRecallFilter().GetInputChannelFilter(2).mParametricEQ);
    EXPECT_FALSE(mCore->GetChannelGanging()->IsRecallSafe());
    // A role id beyond the five is logged and merges nothing.
    mBox->SetRecallFiltersAndRoleID(scene, 5);
    EXPECT_EQ(mTrace.Count("No role filters for role 5"), 1);
    EXPECT_TRUE(mCore->GetRecallFilter().GetInputFilter(1).mMute);
    mBox->SetRecallFiltersAndRoleID(SceneFilter(), 0);
    // The global set itself is untouched by any recall.
    EXPECT_FALSE(Global().GetSet().GetInputFilter(1).mMute);
}

TEST_F(AudioCoreRecallFiltersTest, MixFXSendAndDCARecordsReachTheirSelectorsAndNameManagers)
{
    sMixerConfigurationSettings layout = gKZIdentification->GetMixerConfiguration();
    layout.mMonoFXSends = 2;
    layout.mStereoFXSends = 1;
    layout.UpdateCache();
    ASSERT_TRUE(layout.IsValid());
    SendMixerConfiguration(layout);
    const UBYTE aux = layout.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 2);
    const UBYTE stereoSend = layout.GetNumberOfMixChannel(layout.GetChannelStripKeyFromFXNumber(2));
    ASSERT_LT(stereoSend, 55);
    tSet filter = SceneFilter();
    filter.GetMixFilterForChange(aux)->Set(372);
    filter.GetFXSendFilterForChange(2)->mSourcePoint = true;
    filter.GetFXSendFilterForChange(2)->mNameColour = true;
    filter.GetDCAFilterForChange(3)->mOther = 1;

    mBox->SetRecallFiltersAndRoleID(filter, 0);

    const auto selected = [this](UBYTE row) {
        cSendSourceSelectDriver* driver = mCore->GetMixChannels()->GetSendSourceSelect(row);
        return driver && driver->GetSelect() && driver->GetSelect()->GetRecallFilter();
    };
    EXPECT_TRUE(selected(aux));
    EXPECT_FALSE(selected(static_cast<UBYTE>(aux + 1)));
    EXPECT_TRUE(selected(stereoSend));
    EXPECT_TRUE(selected(static_cast<UBYTE>(stereoSend + 1)));
    cNameColourManagerSet& names = *mCore->GetNameColourManagers();
    EXPECT_TRUE(names.GetManager(STEREO_FX_SEND_CHANNEL)->GetChannelNameFilter(0, 0));
    EXPECT_FALSE(names.GetManager(MONO_FX_SEND_CHANNEL)->GetChannelNameFilter(0, 0));
    EXPECT_TRUE(names.GetManager(DCA_CHANNEL)->GetChannelNameFilter(0, 3));
    EXPECT_FALSE(names.GetManager(DCA_CHANNEL)->GetChannelNameFilter(0, 4));
}

TEST_F(AudioCoreRecallFiltersTest, AStereoInputsRightLegTakesItsLeftsNameFilterForARecallButNotForAnUpdate)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[2] = 1;
    SendInputStereoConfiguration(pairs);
    tSet filter = SceneFilter();
    filter.GetInputChannelFilterForChange(4)->mBase.mNameColour = true;

    mBox->SetRecallFiltersAndRoleID(filter, 0);
    EXPECT_TRUE(InputNames().GetChannelNameFilter(0, 4));
    EXPECT_TRUE(InputNames().GetChannelNameFilter(0, 5));

    mBox->SetUpdateFilters(filter);
    EXPECT_TRUE(mCore->GetUpdateFilter().GetInputFilter(4).mNameColour);
    EXPECT_TRUE(InputNames().GetChannelNameFilter(1, 4));
    EXPECT_FALSE(InputNames().GetChannelNameFilter(1, 5));
}

TEST_F(AudioCoreRecallFiltersTest, ANewMixerConfigurationRefitsTheGlobalAndTheRoleSets)
{
    sMixerConfigurationSettings more = gKZIdentification->GetMixerConfiguration();
    more.mMonoGroups = static_cast<UBYTE>(more.mMonoGroups + 2);
    more.UpdateCache();
    SendMixerConfiguration(more);
    EXPECT_TRUE(Global().GetSet().GetMixerConfiguration() == more);
    for (UBYTE role = 0; role < cRoleManager::NUMBER_OF_ROLES; ++role)
        EXPECT_TRUE(Role(role).GetSet().GetMixerConfiguration() == more) << int(role);
}
} // namespace
