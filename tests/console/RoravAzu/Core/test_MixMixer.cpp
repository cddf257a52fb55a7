// The mix mixer's data model and gain law: the layout of mix numbers, the record defaults,
// the coefficient words, the send-gain rules with DCAs, mutes and solo in place, and the
// reaction to a new mixer configuration.
#include "MixMixerTestSupport.h"

namespace
{
const SWORD OFF = cMixMixer::OFF;
const SWORD DB = 256;

class MixMixerLawTest : public MixMixerTest
{
protected:
    sMixAttributes& Record(UBYTE mix) { return const_cast<sMixAttributes&>(*mMixer->GetRecord(mix)); }
};

sMixerConfigurationSettings StereoMatrixConfiguration()
{
    // 0-1 mono groups, 2-3 stereo group, 4-5 mono auxes, 6-7 stereo aux, 8-9 mains, 10-11
    // stereo matrix.
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 2;
    configuration.mStereoGroups = 1;
    configuration.mMonoFXSends = 0;
    configuration.mStereoFXSends = 0;
    configuration.mMonoAuxes = 2;
    configuration.mStereoAuxes = 1;
    configuration.mMonoMatrices = 0;
    configuration.mStereoMatrices = 1;
    configuration.mStereoPAFLs = 0;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.mMainStereo = true;
    configuration.UpdateCache();
    return configuration;
}
} // namespace

TEST_F(MixMixerLawTest, AWorkedConfigurationLaysOutEveryKindAtItsMixNumbers)
{
    // One mono aux puts the stereo aux on an odd number, which the identification refuses;
    // the mixer lays out whatever record it is given.
    const sMixerConfigurationSettings configuration = WorkedConfiguration(1);
    cMixMixer mixer(nullptr, *mStore, configuration, &mDCA, nullptr);
    const std::vector<eMixType> expected = {MT_MONO_GROUP,       MT_MONO_GROUP,        MT_STEREO_GROUP_LEFT,
                                            MT_STEREO_GROUP_RIGHT, MT_MONO_AUX,        MT_STEREO_AUX_LEFT,
                                            MT_STEREO_AUX_RIGHT, MT_MAIN_LEFT,         MT_MAIN_RIGHT,
                                            MT_PAFL_LEFT,        MT_PAFL_RIGHT,        MT_MONO_MATRIX};
    for (UBYTE mix = 0; mix < 56; ++mix)
        EXPECT_EQ(mixer.GetMixType(mix), mix < expected.size() ? expected[mix] : MT_UNUSED) << int(mix);
    EXPECT_EQ(mixer.GetFirstMonoFXSend(), 4);
    EXPECT_EQ(mixer.GetFirstMonoAux(), 4);
    EXPECT_EQ(mixer.GetFirstStereoAux(), 5);
    EXPECT_EQ(mixer.GetFirstMain(), 7);
    EXPECT_EQ(mixer.GetFirstPAFL(), 9);
    EXPECT_EQ(mixer.GetFirstMonoMatrix(), 11);
    // Pairs: left first; the mains are a pair while the mains are stereo.
    EXPECT_TRUE(mixer.GetRecord(2)->mStereo && mixer.GetRecord(2)->mLeft);
    EXPECT_TRUE(mixer.GetRecord(3)->mStereo && !mixer.GetRecord(3)->mLeft);
    EXPECT_TRUE(mixer.GetRecord(7)->mStereo && mixer.GetRecord(7)->mLeft);
    EXPECT_FALSE(mixer.GetRecord(4)->mStereo);
    EXPECT_EQ(mixer.GetRecord(1)->mNumber, 1);
    EXPECT_EQ(mixer.GetRecord(8)->mNumber, 1);
    // The PAFL buses run at unity; everything else starts off.
    EXPECT_EQ(mixer.GetRecord(9)->mMixGain.mCurrent, 0);
    EXPECT_EQ(mixer.GetRecord(0)->mMixGain.mCurrent, OFF);
}

TEST_F(MixMixerLawTest, GroupsFeedTheMatrixFromTheirOwnTapPoint)
{
    Build(WorkedConfiguration());
    for (UBYTE mix = 0; mix < 56; ++mix)
        EXPECT_EQ(mDriver->GetMixSourcePoint(mix), mix < 4 ? cMixMixerDriver::GROUP_SEND_SOURCE
                                                           : cMixMixerDriver::DEFAULT_SEND_SOURCE)
            << int(mix);
}

TEST_F(MixMixerLawTest, MainModesLayOutTheirChannels)
{
    struct sCase
    {
        nMixerConfig::eMainMixMode mMode;
        std::vector<eMixType> mMains;
    };
    const std::vector<sCase> cases = {
        {nMixerConfig::NONE, {}},
        {nMixerConfig::LRM_SUM, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO_SUM, MT_UNUSED}},
        {nMixerConfig::LRM, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO, MT_UNUSED}},
        {nMixerConfig::LCR_PLUS, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_UNUSED}},
        {nMixerConfig::SURR_5P1,
         {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_LFE, MT_MAIN_LEFT_SURROUND, MT_MAIN_RIGHT_SURROUND}},
    };
    for (const sCase& c : cases)
    {
        sMixerConfigurationSettings configuration = WorkedConfiguration();
        configuration.mMainMixMode = static_cast<UBYTE>(c.mMode);
        configuration.UpdateCache();
        mDriver.reset();
        Build(configuration);
        for (size_t i = 0; i < c.mMains.size(); ++i)
            EXPECT_EQ(mMixer->GetMixType(static_cast<UBYTE>(MAIN_L + i)), c.mMains[i]) << c.mMode << " " << i;
        EXPECT_EQ(mMixer->GetFirstPAFL(), MAIN_L + c.mMains.size()) << c.mMode;
        EXPECT_EQ(mMixer->GetMixType(static_cast<UBYTE>(MAIN_L + c.mMains.size())), MT_PAFL_LEFT) << c.mMode;
    }
}

TEST(MixAttributes, ResetRecordsFeedTheMainsByTheMainMode)
{
    sMixAttributes record;
    record.Reset(nMixerConfig::LCR);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT], OFF);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_RIGHT], OFF);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_CENTRE], 0);
    record.Reset(nMixerConfig::LR);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT], -4 * DB);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_RIGHT], -4 * DB);
    EXPECT_EQ(record.mMainPanGain[sMixAttributes::MAIN_GAIN_CENTRE], OFF);
    EXPECT_FALSE(record.mMainOn);
    EXPECT_TRUE(record.mAuxOn[10]);
    EXPECT_EQ(record.mBalance, 37);
    EXPECT_EQ(record.mDivergence, 0x4AFF);
}

TEST(MixMixerDriver, GainsBelowTheAudibleFloorWriteZero)
{
    EXPECT_EQ(cMixMixerDriver::MatrixGainToCoefficient(-26604), 0u);
    EXPECT_EQ(cMixMixerDriver::MatrixGainToCoefficient(OFF), 0u);
    EXPECT_EQ(cMixMixerDriver::MatrixGainToCoefficient(-26603), COEFF_LOOKUP.GetCoeffS4d27(-26603, 0, 0) >> 4);
    EXPECT_NE(cMixMixerDriver::MatrixGainToCoefficient(-26603), 0u);
    EXPECT_EQ(cMixMixerDriver::OutputGainToCoefficient(-26604), 0u);
    EXPECT_EQ(cMixMixerDriver::OutputGainToCoefficient(0), COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0) >> 2);
}

TEST_F(MixMixerLawTest, AGroupsSendToAMainGivesItsWordsAndTheOutputWord)
{
    Build(WorkedConfiguration());
    mMixer->SetMainOnSwitch(0, true);
    mWriter.Writes().clear();
    mMixer->SetMixGain(0, static_cast<SWORD>(-3 * DB));

    // T = -3 dB, the centre pan gain -4 dB: -7 dB towards each main.
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_L), -7 * DB);
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_R), -7 * DB);
    const auto words = MatrixWords();
    EXPECT_EQ(words.at({0, MAIN_L}), MatrixWord(-7 * DB));
    EXPECT_EQ(words.at({0, MAIN_R}), MatrixWord(-7 * DB));
    for (const auto& write : mWriter.Writes())
    {
        if (write.mOperation == cFrontEndRecorder::RCW_MIX_MIX)
        {
            EXPECT_EQ(write.mSendSourceIndex, cMixMixerDriver::GROUP_SEND_SOURCE);
        }
    }
    EXPECT_EQ(OutputWords().at(0), OutputWord(-3 * DB));

    mMixer->SetMainOnSwitch(0, false);
    EXPECT_EQ(mMixer->GetRawGain(0, MAIN_L), OFF);
    EXPECT_EQ(MatrixWords().at({0, MAIN_L}), 0u);

    // A stereo main's output carries its balance gain (0 dB at the centre).
    mMixer->SetMixGain(MAIN_L, 0);
    EXPECT_EQ(OutputWords().at(MAIN_L), OutputWord(0));
    EXPECT_EQ(OutputWords().at(MAIN_R), OutputWord(0));
    mMixer->SetMixMute(MAIN_L, true);
    EXPECT_EQ(OutputWords().at(MAIN_L), 0u);
    EXPECT_EQ(OutputWords().at(MAIN_R), 0u);
}

TEST_F(MixMixerLawTest, ADCAAddsToAPostFaderSendAndItsMuteCutsIt)
{
    Build(WorkedConfiguration());
    const UBYTE group = 0, aux = 4, dca = 3;
    mMixer->SetMixGain(group, 0);
    mMixer->SetDCAGroupGain(dca, static_cast<SWORD>(-10 * DB));
    mMixer->SetDCAGroupAssign(dca, group, true);
    mMixer->SetAuxGain(group, aux, static_cast<SWORD>(-5 * DB));
    EXPECT_EQ(mMixer->GetRawGain(group, aux), -15 * DB);

    mMixer->SetDCAGroupMute(dca, true);
    EXPECT_EQ(mMixer->GetRawGain(group, aux), OFF);
    EXPECT_TRUE(mMixer->IsChannelMutedByDCAOrSIP(group));
    EXPECT_EQ(OutputWords().at(group), 0u);

    // A pre-fader send survives the DCA mute, but not the group's own mute.
    mMixer->SetAuxPreSwitch(group, aux, true);
    EXPECT_EQ(mMixer->GetRawGain(group, aux), -5 * DB);
    mMixer->SetMixMute(group, true);
    EXPECT_EQ(mMixer->GetRawGain(group, aux), OFF);
    mMixer->SetMixMute(group, false);
    EXPECT_EQ(mMixer->GetRawGain(group, aux), -5 * DB);

    mMixer->SetDCAGroupMute(dca, false);
    mMixer->SetAuxPreSwitch(group, aux, false);
    mMixer->SetDCAGroupGain(dca, 0);
    EXPECT_EQ(mMixer->GetRawGain(group, aux), -5 * DB);
    EXPECT_TRUE(mMixer->AreAnyGroupsInDCAGroup(dca));
    EXPECT_FALSE(mMixer->AreAnyGroupsInDCAGroup(4));
}

TEST_F(MixMixerLawTest, AStereoGroupIntoAMonoAuxIsSixDecibelsDownPerHalf)
{
    Build(WorkedConfiguration());
    const UBYTE monoGroup = 0, stereoGroup = 2, aux = 4;
    for (UBYTE group : {monoGroup, stereoGroup})
    {
        mMixer->SetMixGain(group, 0);
        mMixer->SetAuxGain(group, aux, static_cast<SWORD>(-5 * DB));
    }
    EXPECT_EQ(mMixer->GetRawGain(monoGroup, aux), -5 * DB);
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup, aux), -11 * DB);
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup + 1, aux), -11 * DB);
    // Into a stereo aux each half feeds its own side only, at its pan gain (0 dB).
    mMixer->SetAuxGain(stereoGroup, STEREO_AUX, static_cast<SWORD>(-5 * DB));
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup, STEREO_AUX), -5 * DB);
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup, STEREO_AUX + 1), OFF);
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup + 1, STEREO_AUX + 1), -5 * DB);
    EXPECT_EQ(mMixer->GetRawGain(stereoGroup + 1, STEREO_AUX), OFF);
}

TEST_F(MixMixerLawTest, ARawGainSetToItsCurrentValueSendsNothing)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, RawParameter(0, 4));
    mView->mReceived.clear();
    mWriter.Writes().clear();

    mMixer->SetRawGain(0, 4, mMixer->GetRawGain(0, 4));
    Pump();
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mView->mReceived.empty());

    mMixer->SetRawGain(0, 4, static_cast<SWORD>(-20 * DB));
    Pump();
    ASSERT_EQ(mView->Received(RawParameter(0, 4)).size(), 1u);
    EXPECT_EQ(mView->Received(RawParameter(0, 4))[0].GetDataBufferUWORD(0), GainToUWORD(-20 * DB));
    EXPECT_EQ(MatrixWords().at({0, 4}), MatrixWord(-20 * DB));

    // The always form writes and announces even an unchanged gain.
    mView->mReceived.clear();
    mMixer->SetRawGainAlways(0, 4, static_cast<SWORD>(-20 * DB));
    Pump();
    EXPECT_EQ(mView->Received(RawParameter(0, 4)).size(), 1u);
}

TEST_F(MixMixerLawTest, SumsSaturateInsteadOfWrapping)
{
    Build(WorkedConfiguration());
    mMixer->SetMixGain(0, static_cast<SWORD>(10 * DB));
    for (UBYTE dca = 0; dca < 24; ++dca)
    {
        mMixer->SetDCAGroupGain(dca, static_cast<SWORD>(10 * DB));
        mMixer->SetDCAGroupAssign(dca, 0, true);
    }
    EXPECT_EQ(mMixer->CalculateTotalMainGain(0), 32767);
    mMixer->SetAuxGain(0, 4, static_cast<SWORD>(100 * DB));
    EXPECT_EQ(mMixer->GetRawGain(0, 4), 32767);

    // A sum at or below the floor is off.
    for (UBYTE dca = 0; dca < 24; ++dca)
        mMixer->SetDCAGroupAssign(dca, 0, false);
    mMixer->SetMixGain(0, static_cast<SWORD>(-100 * DB));
    mMixer->SetDCAGroupGain(0, static_cast<SWORD>(-30 * DB));
    mMixer->SetDCAGroupAssign(0, 0, true);
    EXPECT_EQ(mMixer->CalculateTotalMainGain(0), OFF);
}

TEST_F(MixMixerLawTest, SoloInPlaceCutsGroupsThatAreNotSoloedButNotAuxes)
{
    Build(WorkedConfiguration());
    mMixer->SetMixGain(0, 0);
    mMixer->SetMixGain(4, 0);
    mDCA.mSIPBus = 1;
    mDCA.mState = SIP_STATE_ACTIVE;
    EXPECT_EQ(mMixer->CalculateTotalMainGain(0), OFF);
    EXPECT_TRUE(mMixer->IsChannelMutedByDCAOrSIP(0));
    EXPECT_EQ(mMixer->CalculateTotalMainGain(4), 0);

    // A safe group is taken into the solo.
    mMixer->SetSIPSafe(0, true);
    EXPECT_TRUE(mMixer->GetRecord(0)->mPAFLOn[1]);
    EXPECT_EQ(mMixer->CalculateTotalMainGain(0), 0);
    mDCA.mState = SIP_STATE_OFF;
    mMixer->SoloInPlaceStateChanged();
    EXPECT_FALSE(mMixer->GetRecord(0)->mPAFLOn[1]);
}

TEST_F(MixMixerLawTest, MatrixSendsFollowTheMatrixRule)
{
    Build(WorkedConfiguration());
    const UBYTE group = 0, matrix = MONO_MATRIX;
    mMixer->SetMixGain(group, static_cast<SWORD>(-2 * DB));
    mMixer->SetMatrixGain(group, matrix, static_cast<SWORD>(-6 * DB));
    EXPECT_EQ(mMixer->GetRawGain(group, matrix), -8 * DB);
    // A pre-fader send from a muted source keeps its level.
    mMixer->SetMatrixPreSwitch(group, matrix, true);
    mMixer->SetMixMute(group, true);
    EXPECT_EQ(mMixer->GetRawGain(group, matrix), -6 * DB);
    mMixer->SetMatrixPreSwitch(group, matrix, false);
    EXPECT_EQ(mMixer->GetRawGain(group, matrix), OFF);
    // A stereo half into the mono matrix is 6 dB down; an aux and the mains send too.
    mMixer->SetMixGain(2, 0);
    mMixer->SetMatrixGain(2, matrix, 0);
    EXPECT_EQ(mMixer->GetRawGain(2, matrix), -6 * DB);
    EXPECT_EQ(mMixer->GetRawGain(3, matrix), -6 * DB);
    mMixer->SetMixGain(4, 0);
    mMixer->SetMatrixGain(4, matrix, static_cast<SWORD>(-1 * DB));
    EXPECT_EQ(mMixer->GetRawGain(4, matrix), -1 * DB);
    mMixer->SetMixGain(MAIN_L, 0);
    mMixer->SetMatrixGain(MAIN_L, matrix, 0);
    EXPECT_EQ(mMixer->GetRawGain(MAIN_L, matrix), -6 * DB);
    EXPECT_EQ(mMixer->GetRawGain(MAIN_R, matrix), -6 * DB);
    // A matrix does not feed a matrix.
    EXPECT_EQ(mMixer->CalculateGain(matrix, matrix, 0), OFF);
    EXPECT_EQ(mMixer->CalculateGain(30, 0, 0), OFF);
}

TEST_F(MixMixerLawTest, StereoMatrixHalvesTakeTheirOwnSides)
{
    Build(StereoMatrixConfiguration());
    const UBYTE matrix = 10;
    // A post-fader send from a source whose total is off is off, whatever its level.
    mMixer->SetMatrixGain(0, matrix, static_cast<SWORD>(6 * DB));
    EXPECT_EQ(mMixer->GetRawGain(0, matrix), OFF);
    mMixer->SetMixGain(0, 0);
    EXPECT_EQ(mMixer->GetRawGain(0, matrix), 6 * DB - 4 * DB);
    EXPECT_EQ(mMixer->GetRawGain(0, matrix + 1), 6 * DB - 4 * DB);
    // A stereo group's halves feed their own sides.
    mMixer->SetMixGain(2, 0);
    mMixer->SetMatrixGain(2, matrix, 0);
    EXPECT_EQ(mMixer->GetRawGain(2, matrix), 0);
    EXPECT_EQ(mMixer->GetRawGain(2, matrix + 1), OFF);
    EXPECT_EQ(mMixer->GetRawGain(3, matrix + 1), 0);
    EXPECT_EQ(mMixer->GetRawGain(3, matrix), OFF);
    // Stereo mains: main R does not feed the left half.
    mMixer->SetMixGain(MAIN_L, 0);
    mMixer->SetMatrixGain(MAIN_L, matrix, 0);
    EXPECT_EQ(mMixer->GetRawGain(MAIN_L, matrix), 0);
    EXPECT_EQ(mMixer->GetRawGain(MAIN_R, matrix), OFF);
    EXPECT_EQ(mMixer->GetRawGain(MAIN_R, matrix + 1), 0);
}

TEST_F(MixMixerLawTest, RecomputingMainRightLeavesTheChannelAfterItAlone)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMainMixMode = nMixerConfig::SURR_5P1;
    configuration.UpdateCache();
    Build(configuration);
    // 8 L, 9 R, 10 C, 11 LFE, 12 Ls, 13 Rs, 14-15 PAFL, 16 mono matrix.
    const UBYTE matrix = 16;
    mMixer->SetMixGain(10, 0);
    mMixer->SetMatrixGain(10, matrix, 0);
    EXPECT_EQ(mMixer->GetRawGain(10, matrix), 0);
    Record(10).mMatrixGain[matrix].mCurrent = static_cast<SWORD>(-9 * DB);
    mMixer->SetMixGain(MAIN_R, 0);
    mMixer->SetThisMixsGains(MAIN_R);
    EXPECT_EQ(mMixer->GetRawGain(10, matrix), 0);
}

TEST_F(MixMixerLawTest, GroupsFeedTheMonoAndLFEChannelsOfTheirModes)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMainMixMode = nMixerConfig::LRM;
    configuration.UpdateCache();
    Build(configuration);
    mMixer->SetMixGain(0, static_cast<SWORD>(-1 * DB));
    mMixer->SetMixGain(2, static_cast<SWORD>(-1 * DB));
    EXPECT_EQ(mMixer->GetRawGain(0, 10), OFF);
    mMixer->SetMainMonoOnSwitch(0, true);
    mMixer->SetMainMonoOnSwitch(2, true);
    EXPECT_EQ(mMixer->GetRawGain(0, 10), -1 * DB);
    EXPECT_EQ(mMixer->GetRawGain(2, 10), -7 * DB);
    EXPECT_EQ(mMixer->GetRawGain(3, 10), -7 * DB);
}

TEST_F(MixMixerLawTest, ANewConfigurationKeepsTheSafesOfTheMixesThatKeepTheirPlace)
{
    sMixerConfigurationSettings before = WorkedConfiguration();
    before.mStereoPAFLs = 0;
    before.mMonoMatrices = 2;
    before.mStereoMatrices = 1;
    before.UpdateCache();
    Build(before);
    // 0-1 mono groups, 2-3 stereo group, 4-5 mono auxes, 6-7 stereo aux, 8-9 mains, 10-11
    // mono matrices, 12-13 stereo matrix.
    for (UBYTE mix = 0; mix < 14; ++mix)
        mMixer->SetSIPSafe(mix, true);
    mMixer->SetMixGain(0, 0);

    sMixerConfigurationSettings after = before;
    after.mStereoMatrices = 2;
    after.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(after));
    mDriver->NewMixerConfiguration(before);
    for (UBYTE mix = 0; mix < 14; ++mix)
        EXPECT_TRUE(mMixer->GetRecord(mix)->mSIPSafe) << int(mix);
    EXPECT_EQ(mMixer->GetRecord(0)->mMixGain.mCurrent, OFF);
    EXPECT_EQ(mMixer->GetMixType(14), MT_STEREO_MATRIX_LEFT);

    // Nothing changed: every safe stays.
    mDriver->NewMixerConfiguration(after);
    for (UBYTE mix = 0; mix < 14; ++mix)
        EXPECT_TRUE(mMixer->GetRecord(mix)->mSIPSafe) << int(mix);
}

TEST_F(MixMixerLawTest, MixesKeepTheirSettingsUpToTheFirstChangedStrip)
{
    Build(WorkedConfiguration());
    struct sCase
    {
        const char* mName;
        void (*mChange)(sMixerConfigurationSettings&);
        int mKept;
    };
    const std::vector<sCase> cases = {
        {"mono groups", [](sMixerConfigurationSettings& c) { c.mMonoGroups = 1; }, 1},
        {"stereo groups", [](sMixerConfigurationSettings& c) { c.mStereoGroups = 3; }, 4},
        {"mono auxes", [](sMixerConfigurationSettings& c) { c.mMonoAuxes = 0; }, 4},
        {"stereo auxes", [](sMixerConfigurationSettings& c) { c.mStereoAuxes = 2; }, 8},
        {"mains", [](sMixerConfigurationSettings& c) { c.mMainMixMode = nMixerConfig::SURR_5P1; }, 10},
        // The matrices follow the PAFL buses, so the first changed mix is past them.
        {"mono matrices", [](sMixerConfigurationSettings& c) { c.mMonoMatrices = 4; }, 13},
        {"PAFL buses", [](sMixerConfigurationSettings& c) { c.mStereoPAFLs = 2; }, 12},
        {"mono FX sends before the auxes", [](sMixerConfigurationSettings& c) { c.mMonoFXSends = 2; }, 4},
        {"nothing", [](sMixerConfigurationSettings&) {}, 56},
    };
    for (const sCase& c : cases)
    {
        sMixerConfigurationSettings old = WorkedConfiguration();
        c.mChange(old);
        old.UpdateCache();
        EXPECT_EQ(mMixer->CountKeptMixes(old), c.mKept) << c.mName;
    }
}

TEST_F(MixMixerLawTest, FreshRecordsTakeTheLayoutsPanDefaults)
{
    Build(WorkedConfiguration());
    EXPECT_EQ(mMixer->GetRecord(2)->mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT], 0);
    EXPECT_EQ(mMixer->GetRecord(2)->mLCRMode, LCR_MODE_L_R);
    EXPECT_EQ(mMixer->GetRecord(2)->mAuxPanGainL[STEREO_AUX], 0);
    EXPECT_EQ(mMixer->GetRecord(0)->mMainPanGain[sMixAttributes::MAIN_GAIN_LEFT], -4 * DB);
    EXPECT_EQ(mMixer->GetRecord(0)->mPAFLPanGainL, -4 * DB);
    EXPECT_EQ(mMixer->GetRecord(4)->mPAFLPanGainL, 0);
}

TEST_F(MixMixerLawTest, RecordsSurviveARestartInTheMemoryImage)
{
    UBYTE* const place = mStore->GetNextFreeAddress();
    Build(WorkedConfiguration());
    mMixer->SetMixGain(1, static_cast<SWORD>(-12 * DB));
    mMixer->SetMainOnSwitch(1, true);
    mDriver.reset();
    mWriter.Writes().clear();
    mStore->SetNextFreeAddress(place);
    mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, nullptr, mWriter.Mixer(), mWriter.Mix());
    mMixer = mDriver->GetMixMixer();
    EXPECT_EQ(mMixer->GetRecord(1)->mMixGain.mCurrent, -12 * DB);
    // The start-up writes the kept sends again.
    EXPECT_EQ(MatrixWords().at({1, MAIN_L}), MatrixWord(-16 * DB));
}
