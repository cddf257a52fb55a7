#include "NetTestSupport.h"
#include "cProcessingObjectCatalog.h"
#include "cSoftControlAssignmentHelpers.h"
#include "cSystemBuilder.h"

#include <memory>

namespace
{
sMixerConfigurationSettings Mixer(UBYTE mainMixMode, bool mainStereo = false)
{
    sMixerConfigurationSettings mixer;
    mixer.mMonoGroups = 2;
    mixer.mStereoGroups = 1;
    mixer.mMonoFXSends = 2;
    mixer.mStereoFXSends = 1;
    mixer.mMonoAuxes = 4;
    mixer.mStereoAuxes = 2;
    mixer.mMonoMatrices = 1;
    mixer.mStereoMatrices = 1;
    mixer.mStereoPAFLs = 1;
    mixer.mMainMixMode = mainMixMode;
    mixer.mMainStereo = mainStereo;
    mixer.UpdateCache();
    return mixer;
}

sInputConfigurationSettings Inputs(bool pair0Stereo)
{
    sInputConfigurationSettings input;
    input.mInputPairIsStereo[0] = pair0Stereo ? 1 : 0;
    return input;
}

class cCountingListener : public cSCAHShortFXListener
{
public:
    void ShortFXSendChanged() override { ++mSends; }
    void ShortFXReturnChanged() override { ++mReturns; }
    int mSends = 0;
    int mReturns = 0;
};

class AssignmentHelpersTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    void TearDown() override
    {
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }
    std::unique_ptr<cSoftControlAssignmentHelpers> Make(UBYTE mode, bool pair0Stereo)
    {
        return std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "", "Metering Repeater",
                                                               "Surface MIDI Manager", "Surface Scene Manager",
                                                               Mixer(mode), Inputs(pair0Stereo));
    }
};
} // namespace

TEST_F(AssignmentHelpersTest, StereoPairStandsForItsLeftInput)
{
    auto helpers = Make(nMixerConfig::LR, true);
    EXPECT_FALSE(helpers->ChannelExists({INPUT_CHANNEL, 1}));
    EXPECT_TRUE(helpers->ChannelExists({INPUT_CHANNEL, 0}));
    EXPECT_EQ(helpers->AdjustChannelStripKey({INPUT_CHANNEL, 1}), sChannelStripKey(INPUT_CHANNEL, 0));
    EXPECT_EQ(helpers->GetGainParameter({INPUT_CHANNEL, 1}), 0);
    EXPECT_EQ(helpers->GetGainParameter({INPUT_CHANNEL, 0}), 9472);
    auto mono = Make(nMixerConfig::LR, false);
    EXPECT_EQ(mono->GetGainParameter({INPUT_CHANNEL, 1}), 9473);
}

TEST_F(AssignmentHelpersTest, SendOnToTheCentreMainInLRM)
{
    auto helpers = Make(nMixerConfig::LRM, false);
    for (UBYTE main = 0; main < 3; ++main)
        EXPECT_TRUE(helpers->ChannelExists({MAIN_CHANNEL, main}));
    EXPECT_EQ(helpers->GetSendOnParameter({INPUT_CHANNEL, 5}, {MAIN_CHANNEL, 2}), 9669);
    EXPECT_EQ(helpers->GetSendOnParameter({INPUT_CHANNEL, 5}, {MAIN_CHANNEL, 0}), 9573);
    EXPECT_EQ(helpers->GetSendOnParameter({INPUT_CHANNEL, 5}, {MAIN_CHANNEL, 1}), 9573);
    EXPECT_TRUE(helpers->MixSelectActiveForChannel({MAIN_CHANNEL, 1}, {MAIN_CHANNEL, 0}));
    EXPECT_FALSE(helpers->MixSelectActiveForChannel({MAIN_CHANNEL, 2}, {MAIN_CHANNEL, 0}));
    cSoftControlAssignmentHelpersBase stereoLR(Mixer(nMixerConfig::LR, true), Inputs(false), "", "", false);
    EXPECT_TRUE(stereoLR.ChannelExists({MAIN_CHANNEL, 0}));
    EXPECT_FALSE(stereoLR.ChannelExists({MAIN_CHANNEL, 1}));
}

TEST_F(AssignmentHelpersTest, ParameterTable)
{
    auto helpers = Make(nMixerConfig::LR, false);
    struct sCase
    {
        sChannelStripKey mFrom;
        sChannelStripKey mTo;
        UWORD mSendOn;
    };
    const sCase cases[] = {
        {{INPUT_CHANNEL, 3}, {DCA_CHANNEL, 5}, 37773},
        {{FX_RETURN_CHANNEL, 2}, {STEREO_IEM_CHANNEL, 0}, 16132},
        {{FX_RETURN_CHANNEL, 2}, {MONO_WEDGE_CHANNEL, 0}, 16100},
        {{MONO_FX_SEND_CHANNEL, 1}, {DCA_CHANNEL, 2}, 4192 + 32 + 1},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(helpers->GetSendOnParameter(c.mFrom, c.mTo), c.mSendOn);
    EXPECT_EQ(helpers->GetSendPanParameter({INPUT_CHANNEL, 0}, {MONO_FX_SEND_CHANNEL, 0}), 0);
    EXPECT_NE(helpers->GetSendPanParameter({INPUT_CHANNEL, 0}, {STEREO_AUX_CHANNEL, 0}), 0);
    EXPECT_EQ(helpers->GetPAFLParameter({INPUT_CHANNEL, 4}, 1), 10432 + 8 + 1);
    EXPECT_EQ(helpers->GetMuteParameter({DCA_CHANNEL, 3}), 4123);
    EXPECT_EQ(mTrace.Events().size(), 0u);
    char name[cSoftControlAssignmentHelpersBase::NAME_SIZE] = "untouched";
    helpers->GetFXUnitNetObjectName(name, 16);
    EXPECT_EQ(mTrace.Count("FXUnit 16 is not valid"), 1);
    EXPECT_STREQ(name, "untouched");
    helpers->GetFXUnitNetObjectName(name, 0);
    EXPECT_STREQ(name, "FX Manager 01");
}

TEST_F(AssignmentHelpersTest, QuietHelpersRefuseWithoutALogLine)
{
    cSoftControlAssignmentHelpersBase quiet(Mixer(nMixerConfig::LR), Inputs(false), "", "", true);
    EXPECT_EQ(quiet.GetSendGainParameter({DCA_CHANNEL, 0}, {MONO_AUX_CHANNEL, 0}), 0);
    EXPECT_EQ(mTrace.Events().size(), 0u);
    cSoftControlAssignmentHelpersBase loud(Mixer(nMixerConfig::LR), Inputs(false), "", "", false);
    EXPECT_EQ(loud.GetSendGainParameter({DCA_CHANNEL, 0}, {MONO_AUX_CHANNEL, 0}), 0);
    EXPECT_EQ(mTrace.Count("Cannot send channel type 12 to Aux/FX Send channel"), 1);
}

TEST_F(AssignmentHelpersTest, ShortFlagsTellListenersOncePerChange)
{
    auto helpers = Make(nMixerConfig::LR, false);
    cCountingListener listener;
    helpers->AddShortFXListener(&listener);
    helpers->AddShortFXListener(&listener);
    cVQNetMessage hide = Message(helpers->GetHandle(), INVALID_HANDLE, 4096 + 3, 1);
    hide.SetDataBufferUBYTE(0, 0);
    Post(hide);
    Post(hide);
    Post(Message(helpers->GetHandle(), INVALID_HANDLE, 4096 + 3, 0));
    Pump();
    EXPECT_EQ(listener.mReturns, 1);
    EXPECT_FALSE(helpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 3}));
    EXPECT_TRUE(helpers->ChannelIsNotHidden({FX_RETURN_CHANNEL, 4}));
    EXPECT_EQ(mTrace.Count("too short"), 1);
    helpers->RemoveShortFXListener(&listener);
}

TEST_F(AssignmentHelpersTest, MapperLinksOnlyWhenTheMapperIsBuilt)
{
    auto unbuilt = Make(nMixerConfig::LR, false);
    EXPECT_TRUE(gSystemBuilder->GetPendingLinks().empty());
    unbuilt.reset();
    cProcessingObjectCatalog::Add("Channel Mapper");
    auto helpers = Make(nMixerConfig::LR, false);
    const auto links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 32u);
    EXPECT_STREQ(links[0].mSourcePath, "Channel Mapper");
    EXPECT_EQ(links[0].mSourceParam, 4340);
    EXPECT_EQ(links[0].mDestParam, 4096);
    EXPECT_EQ(links[1].mSourceParam, 4356);
    EXPECT_EQ(links[1].mDestParam, 4112);
    EXPECT_EQ(links[0].mSync, 1);
}
