// The questions every patch holder answers alike: sources of channels and inserts, mix
// validity and bus numbers against a mixer layout, external inputs by bus, and virtual
// sound check.
#include "ChannelMapperTestSupport.h"
#include "MixerConfigurationTestSupport.h"
#include "NetTestSupport.h"

class ChannelMapperBaseTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mMapper = std::make_unique<cTestChannelMapper>();
    }
    void TearDown() override
    {
        mMapper.reset();
        NetTest::TearDown();
    }
    std::unique_ptr<cTestChannelMapper> mMapper;
};

TEST_F(ChannelMapperBaseTest, MixNumbersOnTheWorkedConfiguration)
{
    mMapper->SetConfiguration(WorkedConfiguration());
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        int mMix;
    };
    // Buses: 0-1 mono groups, 2-3 stereo group, 4-5 mono FX, 6-9 mono auxes, 10-11 stereo
    // FX, 12-13 stereo aux, 14-15 mains, 16-17 PAFL, 18-19 mono matrices, 20-21 stereo
    // matrix.
    const sCase cases[] = {
        {SOURCE_STEREO_AUX_OUTPUT, 1, 13},      {SOURCE_FX_SEND, 2, 10},
        {SOURCE_MAIN_OUTPUT, 1, 15},            {SOURCE_MONO_GROUP_OUTPUT, 1, 1},
        {SOURCE_STEREO_GROUP_INSERT_SEND, 1, 3}, {SOURCE_MONO_AUX_INSERT_SEND, 0, 6},
        {SOURCE_PAFL, 1, 17},                   {SOURCE_PAFL_MIX, 0, 16},
        {SOURCE_MONO_MATRIX_OUTPUT, 1, 19},     {SOURCE_STEREO_MATRIX_INSERT_SEND, 1, 21},
        {SOURCE_FX_SEND, 1, 5},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mMapper->GetNumberOfMixChannel(sAudioSource(c.mType, c.mNumber)), c.mMix)
            << c.mType << ", " << c.mNumber;
    EXPECT_EQ(mTrace.Count("Not Valid Function"), 0);
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(sAudioSource(SOURCE_LOCAL_INPUT, 1)), 0);
    EXPECT_EQ(mTrace.Count("Not Valid Function for this type of channel"), 1);
}

TEST_F(ChannelMapperBaseTest, MixValidityOnTheWorkedConfiguration)
{
    mMapper->SetConfiguration(WorkedConfiguration());
    struct sCase
    {
        eAudioSourceType mType;
        UWORD mNumber;
        bool mValid;
    };
    const sCase cases[] = {
        {SOURCE_STEREO_AUX_OUTPUT, 2, false}, {SOURCE_FX_SEND, 2, true},       {SOURCE_FX_SEND, 3, false},
        {SOURCE_STEREO_AUX_OUTPUT, 1, true},  {SOURCE_MAIN_OUTPUT, 1, true},   {SOURCE_MAIN_OUTPUT, 2, false},
        {SOURCE_MONO_AUX_OUTPUT, 3, true},    {SOURCE_MONO_AUX_OUTPUT, 4, false}, {SOURCE_PAFL, 1, true},
        {SOURCE_PAFL_MIX, 2, false},          {SOURCE_MONO_WEDGE, 0, false},   {SOURCE_STEREO_IEM, 0, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mMapper->ValidateMixTypeAndNumber(sAudioSource(c.mType, c.mNumber)), c.mValid)
            << c.mType << ", " << c.mNumber;
    EXPECT_EQ(mTrace.Count("Not Valid Function"), 0) << "wedges and IEMs are refused without a log";
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(sAudioSource(SOURCE_USB, 0)));
    EXPECT_EQ(mTrace.Count("Not Valid Function for this type of channel: 37 - 0"), 1);
}

TEST_F(ChannelMapperBaseTest, StereoAuxValidityFollowsTheirCount)
{
    sMixerConfigurationSettings configuration = MakeConfiguration(0, 0, 0, 0, 0, 3, 0, 0, 0, nMixerConfig::LR, true);
    mMapper->SetConfiguration(configuration);
    EXPECT_TRUE(mMapper->ValidateMixTypeAndNumber(sAudioSource(SOURCE_STEREO_AUX_OUTPUT, 5)));
    configuration.mStereoAuxes = 2;
    mMapper->SetConfiguration(configuration);
    EXPECT_FALSE(mMapper->ValidateMixTypeAndNumber(sAudioSource(SOURCE_STEREO_AUX_OUTPUT, 5)));
}

TEST_F(ChannelMapperBaseTest, StereoFXSendsFollowTheMonoAuxes)
{
    // G 2, SG 1, 4 mono FX, 2 stereo FX, 3 mono auxes.
    mMapper->SetConfiguration(MakeConfiguration(2, 1, 4, 2, 3, 0, 0, 0, 0, nMixerConfig::LR, true));
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(sAudioSource(SOURCE_FX_SEND, 3)), 2 + 2 + 3);
    EXPECT_EQ(mMapper->GetNumberOfMixChannel(sAudioSource(SOURCE_FX_SEND, 5)), 2 + 2 + 4 + 3 + 2);
}

TEST_F(ChannelMapperBaseTest, ChannelAndInsertSources)
{
    mMapper->mInputSources[7] = sAudioSource(SOURCE_LOCAL_INPUT, 3);
    mMapper->mInsertAReturns[95] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2);
    mMapper->mInsertBReturns[0] = sAudioSource(SOURCE_IO_PORT_1_INPUT, 9);
    mMapper->mMixInsertReturns[cChannelMapperBase::MK_MAIN][5] = sAudioSource(SOURCE_NPATH_INPUT, 1);
    mMapper->mMixInsertReturns[cChannelMapperBase::MK_STEREO_MATRIX][27] = sAudioSource(SOURCE_VYM8_OUTPUT, 4);

    EXPECT_EQ(mMapper->GetInputChannelSource(7), sAudioSource(SOURCE_LOCAL_INPUT, 3));
    EXPECT_EQ(mMapper->GetChannelInsertASource(sChannelStripKey(INPUT_CHANNEL, 95)),
              sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2));
    EXPECT_EQ(mMapper->GetChannelInsertBSource(sChannelStripKey(INPUT_CHANNEL, 0)),
              sAudioSource(SOURCE_IO_PORT_1_INPUT, 9));
    EXPECT_EQ(mMapper->GetChannelInsertASource(sChannelStripKey(MAIN_CHANNEL, 5)), sAudioSource(SOURCE_NPATH_INPUT, 1));
    EXPECT_EQ(mMapper->GetChannelInsertASource(sChannelStripKey(STEREO_MATRIX_CHANNEL, 27)),
              sAudioSource(SOURCE_VYM8_OUTPUT, 4));
    EXPECT_EQ(mTrace.Events().size(), 0u);

    struct sRefused
    {
        sChannelStripKey mKey;
        bool mInsertB;
        const char* mLog;
    };
    const sRefused refused[] = {
        {sChannelStripKey(MAIN_CHANNEL, 6), false, "Main ChannelNumber out-of-range: 6"},
        {sChannelStripKey(INPUT_CHANNEL, 96), false, "Input ChannelNumber out-of-range: 96"},
        {sChannelStripKey(STEREO_AUX_CHANNEL, 28), false, "Stereo Aux ChannelNumber out-of-range: 28"},
        {sChannelStripKey(MONO_MATRIX_CHANNEL, 56), false, "Mono Matrix ChannelNumber out-of-range: 56"},
        {sChannelStripKey(DCA_CHANNEL, 1), false, "Channel type 12: 1 cannot have an audio source"},
        {sChannelStripKey(MONO_GROUP_CHANNEL, 0), true, "Channel type 2: 0 cannot have an audio source"},
        {sChannelStripKey(INPUT_CHANNEL, 200), true, "Input ChannelNumber out-of-range: 200"},
    };
    for (const sRefused& r : refused)
    {
        mTrace.Clear();
        const sAudioSource source =
            r.mInsertB ? mMapper->GetChannelInsertBSource(r.mKey) : mMapper->GetChannelInsertASource(r.mKey);
        EXPECT_EQ(source, sAudioSource(SOURCE_MUTED_CHANNEL, 0)) << r.mLog;
        EXPECT_EQ(mTrace.Count(r.mLog), 1) << r.mLog;
    }
    mTrace.Clear();
    EXPECT_EQ(mMapper->GetInputChannelSource(96), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(mTrace.Count("ChannelNumber out-of-range"), 1);
}

TEST_F(ChannelMapperBaseTest, ExternalInputByBus)
{
    mMapper->SetConfiguration(WorkedConfiguration());
    mMapper->mExternalInputs[cChannelMapperBase::MK_STEREO_GROUP][0] = sAudioSource(SOURCE_LOCAL_INPUT, 1);
    mMapper->mExternalInputs[cChannelMapperBase::MK_MONO_AUX][3] = sAudioSource(SOURCE_LOCAL_INPUT, 2);
    mMapper->mExternalInputs[cChannelMapperBase::MK_MAIN][1] = sAudioSource(SOURCE_LOCAL_INPUT, 3);
    mMapper->mExternalInputs[cChannelMapperBase::MK_STEREO_MATRIX][0] = sAudioSource(SOURCE_LOCAL_INPUT, 4);
    struct sCase
    {
        UBYTE mMix;
        sAudioSource mSource;
    };
    const sCase cases[] = {
        {2, sAudioSource(SOURCE_LOCAL_INPUT, 1)},  {3, sAudioSource(SOURCE_LOCAL_INPUT, 1)},
        {9, sAudioSource(SOURCE_LOCAL_INPUT, 2)},  {21, sAudioSource(SOURCE_LOCAL_INPUT, 4)},
        {4, sAudioSource(SOURCE_MUTED_CHANNEL, 0)}, // an FX send has no external input
        {16, sAudioSource(SOURCE_MUTED_CHANNEL, 0)}, // nor a PAFL bus
        {22, sAudioSource(SOURCE_MUTED_CHANNEL, 0)}, // beyond the buses: no log
        {200, sAudioSource(SOURCE_MUTED_CHANNEL, 0)},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mMapper->GetExternalAudioSourceFromMixNumber(c.mMix), c.mSource) << static_cast<int>(c.mMix);
    EXPECT_EQ(mTrace.Events().size(), 0u);
}

TEST_F(ChannelMapperBaseTest, VirtualSoundCheck)
{
    mMapper->mVirtualInputActive[4] = true;
    mMapper->mVirtualSources[4] = sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 4);
    mMapper->mRangeStart = 0;
    mMapper->mRangeEnd = 8;
    mMapper->mMode = VirtualSoundCheckOn;
    EXPECT_TRUE(mMapper->VirtualInputActive(4));
    mMapper->mMode = VirtualSoundCheckRecord;
    EXPECT_FALSE(mMapper->VirtualInputActive(4));
    mMapper->mMode = VirtualSoundCheckOn;
    mMapper->mVirtualSources[4] = sAudioSource(SOURCE_IO_PORT_1_INPUT, 4);
    EXPECT_FALSE(mMapper->VirtualInputActive(4)) << "a socket of another kind plays nothing back";
    mMapper->mVirtualSources[4] = sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 8);
    EXPECT_FALSE(mMapper->VirtualInputActive(4)) << "outside the range";

    mMapper->mMode = VirtualSoundCheckRecord;
    mMapper->mVirtualOutputActive[3] = true;
    mMapper->mVirtualOutputFeeds[3] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, 10);
    mMapper->mInputSources[10] = sAudioSource(SOURCE_NPATH_INPUT, 12);
    EXPECT_TRUE(mMapper->VirtualOutputActive(3));
    EXPECT_EQ(mMapper->VirtualOutputSource(3), sAudioSource(SOURCE_NPATH_INPUT, 12));
    mMapper->mMode = VirtualSoundCheckOn;
    EXPECT_FALSE(mMapper->VirtualOutputActive(3));
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(ChannelMapperBaseTest, AVirtualOutputFeedNamingNoChannelGivesTheMutedSource)
{
    mMapper->mVirtualOutputFeeds[5] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, 200);
    EXPECT_EQ(mMapper->VirtualOutputSource(5), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(mTrace.Count("out of range"), 1);
    EXPECT_EQ(mMapper->VirtualOutputSource(128), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_FALSE(mMapper->VirtualInputActive(96));
}

TEST_F(ChannelMapperBaseTest, StripTypesToSourceTypes)
{
    const std::pair<eChannelStripType, eAudioSourceType> cases[] = {
        {MONO_GROUP_CHANNEL, SOURCE_MONO_GROUP_OUTPUT},   {STEREO_GROUP_CHANNEL, SOURCE_STEREO_GROUP_OUTPUT},
        {MONO_AUX_CHANNEL, SOURCE_MONO_AUX_OUTPUT},       {STEREO_AUX_CHANNEL, SOURCE_STEREO_AUX_OUTPUT},
        {MONO_FX_SEND_CHANNEL, SOURCE_MUTED_CHANNEL},     {STEREO_FX_SEND_CHANNEL, SOURCE_MUTED_CHANNEL},
        {MAIN_CHANNEL, SOURCE_MAIN_OUTPUT},               {MONO_MATRIX_CHANNEL, SOURCE_MONO_MATRIX_OUTPUT},
        {STEREO_MATRIX_CHANNEL, SOURCE_STEREO_MATRIX_OUTPUT}, {FX_RETURN_CHANNEL, SOURCE_MUTED_CHANNEL},
        {DCA_CHANNEL, SOURCE_MUTED_CHANNEL},              {MONO_WEDGE_CHANNEL, SOURCE_MONO_WEDGE},
        {STEREO_IEM_CHANNEL, SOURCE_STEREO_IEM},          {INPUT_CHANNEL, SOURCE_MUTED_CHANNEL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(c.first), c.second) << c.first;
}

TEST_F(ChannelMapperBaseTest, ABaseWithoutTablesAnswersMuted)
{
    class cEmpty : public cChannelMapperBase
    {
    public:
        cEmpty() : cChannelMapperBase("Empty Mapper", 1, false) {}
        ~cEmpty() override { Unregister(); }
        void SetChannelSelectorManager(cChannelSelectorManager*) override {}
    } empty;
    EXPECT_EQ(empty.GetInputChannelSource(0), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_FALSE(empty.VirtualOutputActive(0));
    EXPECT_EQ(empty.GetMixerConfiguration().GetNumberOfMixes(), 0);
}
