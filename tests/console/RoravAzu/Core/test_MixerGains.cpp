#include "MixerTestSupport.h"

TEST_F(MixerTest, LayoutFollowsTheConfiguration)
{
    const UBYTE expected[] = {MT_MONO_GROUP,         MT_MONO_GROUP,       MT_STEREO_GROUP_LEFT, MT_STEREO_GROUP_RIGHT,
                              MT_MONO_AUX,           MT_MONO_AUX,         MT_STEREO_AUX_LEFT,   MT_STEREO_AUX_RIGHT,
                              MT_MAIN_LEFT,          MT_MAIN_RIGHT,       MT_PAFL_LEFT,         MT_PAFL_RIGHT,
                              MT_PAFL_LEFT,          MT_PAFL_RIGHT,       MT_MONO_MATRIX,       MT_STEREO_MATRIX_LEFT,
                              MT_STEREO_MATRIX_RIGHT, MT_UNUSED};
    for (UBYTE bus = 0; bus < sizeof(expected); ++bus)
        EXPECT_EQ(mMixer->GetMixType(bus), expected[bus]) << int(bus);
    EXPECT_EQ(mMixer->GetMixType(55), MT_UNUSED);
    EXPECT_EQ(mMixer->GetStartOfMainsBusNumber(), 8);
    EXPECT_EQ(mMixer->GetStartOfPAFLBusNumber(), 10);
}

TEST_F(MixerTest, AFreshImageWritesNothingAndLCRFeedsTheCentre)
{
    EXPECT_TRUE(mDriver->mWrites.empty());
    mConfiguration.mMainMixMode = nMixerConfig::LCR;
    Build();
    const cMixer::sInputAttributes* record = mMixer->GetRecord(0);
    EXPECT_EQ(record->mMainPanGain[cMixer::MAIN_GAIN_LEFT], cMixer::OFF);
    EXPECT_EQ(record->mMainPanGain[cMixer::MAIN_GAIN_CENTRE], 0);
    mConfiguration.mMainMixMode = nMixerConfig::NONE;
    Build();
    EXPECT_FALSE(mMixer->GetRecord(0)->mMainOn);
}

TEST_F(MixerTest, SendGainRuleForAMonoInput)
{
    cTestMixer::sInputAttributes& r = mMixer->Record(0);
    r.mGroupOn[0] = true;
    r.mAuxGain[4] = {-512, -512, 0};
    r.mAuxPre[5] = true;
    r.mAuxGain[5] = {-256, -256, 0};
    r.mAuxGain[6] = {0, 0, 0};
    r.mAuxGain[7] = {0, 0, 0};
    mMixer->SetMainGainNow(0, -1000);
    struct sCase
    {
        UBYTE mBus;
        SWORD mGain;
    } cases[] = {
        {0, -1000}, {1, cMixer::OFF}, {4, -1512}, {5, -256}, {6, -2024}, {7, -2024}, {8, -2024}, {9, -2024},
        {10, cMixer::OFF}, {14, cMixer::OFF}, {20, cMixer::OFF},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(mMixer->GetRawGain(0, c.mBus), c.mGain) << int(c.mBus);
    // A mute silences pre-fader sends too.
    r.mMute = true;
    mMixer->SetThisInputsGains(0);
    EXPECT_EQ(mMixer->GetRawGain(0, 5), cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(0, 8), cMixer::OFF);
}

TEST_F(MixerTest, StereoPairFeedsItsOwnSidesAndMonoBusesSixDecibelsDown)
{
    mMixer->SetStereoPairs({1});
    mMixer->Record(0).mGroupOn[0] = true;
    mMixer->Record(1).mGroupOn[0] = true;
    mMixer->SetMainGainNow(0, 0);
    EXPECT_EQ(mMixer->GetRawGain(0, 8), 0);
    EXPECT_EQ(mMixer->GetRawGain(0, 9), cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(1, 8), cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(1, 9), 0) << "the right side uses its left partner's total";
    EXPECT_EQ(mMixer->GetRawGain(1, 9), 0);
    EXPECT_EQ(mMixer->GetRawGain(0, 0), -1536);
    EXPECT_EQ(mMixer->GetRawGain(1, 0), -1536);
}

TEST_F(MixerTest, StereoInputToStereoAuxForcesTheCrossSendsOff)
{
    mMixer->SetStereoPairs({1});
    mMixer->SetMainGainNow(0, 0);
    mMixer->SetRawGainAlwaysAndInform(1, 6, -100);
    mMixer->SetRawGainAlwaysAndInform(0, 7, -100);
    mMixer->Record(0).mAuxGain[6] = {0, 0, 0};
    mMixer->Record(1).mAuxGain[7] = {0, 0, 0};
    mMixer->CalculateAndSetGains(0, 6, true, true);
    EXPECT_EQ(mMixer->GetRawGain(0, 6), 0);
    EXPECT_EQ(mMixer->GetRawGain(1, 7), 0);
    EXPECT_EQ(mMixer->GetRawGain(1, 6), cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(0, 7), cMixer::OFF);
}

TEST_F(MixerTest, UnchangedGainsWriteNothing)
{
    mMixer->SetMainGainNow(0, -500);
    const size_t writes = mDriver->mWrites.size();
    mMixer->SetThisInputsGains(0);
    EXPECT_EQ(mDriver->mWrites.size(), writes);
}

TEST_F(MixerTest, DCALevelsAndMutes)
{
    cTestMixer::sInputAttributes& r = mMixer->Record(2);
    r.mDCAAssign[3] = true;
    r.mDCAAssign[4] = true;
    mMixer->SetDCAGroupGain(4, 0);
    mMixer->SetDCAGroupGain(3, -300);
    mMixer->SetMainGainNow(2, -100);
    EXPECT_EQ(mMixer->GetRecord(2)->mTotalMainGain, -400);
    mMixer->SetDCAGroupGain(3, cMixer::OFF);
    EXPECT_EQ(mMixer->GetRecord(2)->mTotalMainGain, cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(2, 8), cMixer::OFF);
    mMixer->SetDCAGroupGain(3, 0);
    mMixer->SetDCAGroupMute(4, true);
    EXPECT_EQ(mMixer->GetRawGain(2, 8), cMixer::OFF);
    ASSERT_EQ(mMixer->mMutedByDCA.size(), 1u);
    EXPECT_EQ(mMixer->mMutedByDCA[0], std::make_pair(UBYTE(2), true));
    // A DCA nobody is in changes nothing.
    const size_t writes = mDriver->mWrites.size();
    mMixer->SetDCAGroupMute(10, true);
    EXPECT_EQ(mDriver->mWrites.size(), writes);
    EXPECT_EQ(mMixer->mMutedByDCA.size(), 1u);
}

TEST_F(MixerTest, LoudSumsSaturateInsteadOfWrapping)
{
    cTestMixer::sInputAttributes& r = mMixer->Record(0);
    for (UBYTE dca = 0; dca < 4; ++dca)
    {
        r.mDCAAssign[dca] = true;
        mMixer->SetDCAGroupGain(dca, 12000);
    }
    r.mAuxGain[4] = {20000, 20000, 0};
    mMixer->SetMainGainNow(0, 10000);
    EXPECT_EQ(mMixer->GetRecord(0)->mTotalMainGain, cMixer::MAX_GAIN);
    EXPECT_EQ(mMixer->GetRawGain(0, 8), cMixer::MAX_GAIN - 1024);
    EXPECT_EQ(mMixer->GetRawGain(0, 4), cMixer::MAX_GAIN);
    struct sCase
    {
        SWORD mFirst;
        SWORD mSecond;
        SWORD mSum;
    } cases[] = {{30000, 30000, 32767}, {-30000, -30000, cMixer::OFF}, {cMixer::OFF, 100, cMixer::OFF}, {100, -200, -100}};
    for (const sCase& c : cases)
        EXPECT_EQ(cMixer::AddGains(c.mFirst, c.mSecond), c.mSum);
}

TEST_F(MixerTest, StereoOperationsOnTheLastBusAreRefused)
{
    mMixer->SetMainGainNow(7, 0);
    const size_t writes = mDriver->mWrites.size();
    mMixer->CalculateAndSetGains(7, 55, true, true);
    mMixer->CalculateAndSetGains(200, 3, false, false);
    mMixer->SetAuxPanGains(mMixer->Records(), 0, 55, false, true);
    for (size_t i = writes; i < mDriver->mWrites.size(); ++i)
    {
        EXPECT_LT(mDriver->mWrites[i].mBus, 56);
        EXPECT_LT(mDriver->mWrites[i].mInput, INPUTS);
    }
    EXPECT_GE(mTrace.Count("has no right leg"), 1);
    EXPECT_GE(mTrace.Count("has no partner"), 1);
}

TEST_F(MixerTest, OnlyTheLeftLegOfAStereoSendWritesARightHandPanGain)
{
    // Buses: 4-5 mono auxes, 6-7 stereo aux, 55 unused (the last mix number).
    struct sCase
    {
        UBYTE mBus;
        bool mRightWritten;
    } cases[] = {{55, false}, {4, false}, {6, true}};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mBus);
        cMixer::sInputAttributes& record = mMixer->Record(1);
        const SWORD rightBefore = c.mBus + 1 < 56 ? record.mAuxPanGainR[c.mBus + 1] : 0;
        EXPECT_TRUE(mMixer->SetAuxPan(mMixer->Records(), 1, c.mBus, 0x0000, 0, false));
        EXPECT_EQ(record.mAuxPan[c.mBus].mTarget, 0);
        EXPECT_EQ(record.mAuxPanGainL[c.mBus], 0) << "hard left is 0 dB on the left";
        if (c.mBus + 1 < 56)
        {
            if (c.mRightWritten)
                EXPECT_EQ(record.mAuxPanGainR[c.mBus + 1], cMixer::OFF);
            else
                EXPECT_EQ(record.mAuxPanGainR[c.mBus + 1], rightBefore);
        }
    }
    EXPECT_EQ(mTrace.Count("has no right leg"), 0);
}

TEST_F(MixerTest, NewConfigurationWritesOffEverywhereAndKeepsSafes)
{
    mMixer->Record(3).mSIPSafe = true;
    mMixer->SetMainGainNow(3, 0);
    mDriver->mWrites.clear();
    mConfiguration.mMainMixMode = nMixerConfig::LCR;
    mDriver->NewMixerConfiguration();
    EXPECT_EQ(mDriver->mWrites.size(), size_t(INPUTS) * cMixer::NUMBER_OF_MIXES);
    EXPECT_TRUE(mMixer->GetRecord(3)->mSIPSafe);
    EXPECT_EQ(mMixer->GetRecord(3)->mMainGain.mCurrent, cMixer::OFF);
    EXPECT_EQ(mMixer->GetMixType(10), MT_MAIN_CENTRE);
    EXPECT_EQ(mMixer->mSettingsInforms, 1);
}

TEST_F(MixerTest, RefreshRewritesOnlySendsThatAreOn)
{
    mMixer->SetMainGainNow(0, 0);
    mDriver->mWrites.clear();
    mMixer->RefreshMixer();
    EXPECT_EQ(mDriver->mWrites.size(), 2u);
}

TEST_F(MixerTest, LCRModeOnePansAcrossThreeMains)
{
    mConfiguration.mMainMixMode = nMixerConfig::LCR;
    Build();
    cTestMixer::sInputAttributes& r = mMixer->Record(0);
    r.mImageControl1.mCurrent = 0x2500;
    mMixer->SetImageControlGains(mMixer->Records(), 0, false);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_CENTRE], 0);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_RIGHT], -32767);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_LEFT], cMixer::OFF);
    r.mImageControl1.mCurrent = 0x24FF;
    mMixer->SetImageControlGains(mMixer->Records(), 0, false);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_LEFT], cPanLookup::PAN_CURVE[73]);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_CENTRE], cPanLookup::PAN_CURVE[1]);
    EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_RIGHT], cMixer::OFF);
}
