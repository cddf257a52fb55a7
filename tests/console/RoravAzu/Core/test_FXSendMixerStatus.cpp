// "FX Send Mixer" status blocks: the round trip, refused versions and short blocks, the
// recall filter, a recall's crossfade, absolute and relative scene updates with their
// clamps, change tracking, and which sends keep their settings on a new configuration.
#include "FXSendMixerTestSupport.h"

#include "MixerConfigurationSettings.h"

namespace
{
sMixerConfigurationSettings Sends(UBYTE monoGroups, UBYTE monoFXSends, UBYTE stereoFXSends, UBYTE monoAuxes = 2)
{
    sMixerConfigurationSettings c{};
    c.mMonoGroups = monoGroups;
    c.mMonoFXSends = monoFXSends;
    c.mStereoFXSends = stereoFXSends;
    c.mMonoAuxes = monoAuxes;
    c.mStereoAuxes = 1;
    c.mMainMixMode = nMixerConfig::LR;
    c.mMainStereo = true;
    c.mStereoPAFLs = 1;
    c.mMonoMatrices = 2;
    c.UpdateCache();
    return c;
}
} // namespace

class FXSendMixerStatusTest : public FXSendMixerTest
{
protected:
    cVQNetMessage AskStatus()
    {
        const std::vector<cVQNetMessage> replies = Ask(*mSender, mFXSend->GetHandle(), M_ALL_GET_CURRENT_STORE);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? cVQNetMessage() : replies[0];
    }
    // Sends a block (or two, for a relative update) and returns the one reply, any method.
    cVQNetMessage Update(UWORD method, const std::vector<UBYTE>& payload)
    {
        Ask(*mSender, mFXSend->GetHandle(), method, payload);
        std::vector<cVQNetMessage> replies;
        for (const cVQNetMessage& m : mSender->mReceived)
            if (m.mMethod == M_REPLY_OK || m.mMethod == M_REPLY_FAIL)
                replies.push_back(m);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? cVQNetMessage() : replies[0];
    }
};

TEST_F(FXSendMixerStatusTest, TheStatusBlockGoesRoundTrip)
{
    BuildFXSends();
    ToFXSend(Level(0), Gain(-6 * DB));
    ToFXSend(Level(15), Gain(3 * DB));
    ToFXSend(Mute(4), {1});
    ToFXSend(cFXSendMixer::P_WEDGE + 7, {1});
    ToFXSend(cFXSendMixer::P_IEM + 8, {1});
    ToFXSend(Assign(23, 9), {1});
    ToFXSend(Assign(0, 9), {1});
    const cVQNetMessage block = AskStatus();
    ASSERT_EQ(block.GetLength(), 465);
    EXPECT_EQ(block.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(BlockLevel(block, 0), -6 * DB);
    EXPECT_EQ(block.GetDataBufferUBYTE(1 + 29 * 4 + 2), 1) << "mute";
    EXPECT_EQ(block.GetDataBufferUBYTE(1 + 29 * 9 + 5 + 23), 1) << "DCA 24";
    const std::vector<UBYTE> bytes = Bytes(block);

    // Everything back to defaults, then the block restores it all.
    ToFXSend(M_ALL_SET_CURRENT_STORE, StatusBlock(cFXSendMixer::OFF));
    EXPECT_EQ(mFXSend->GetRecord(0).mGain.mCurrent, cFXSendMixer::OFF);
    EXPECT_FALSE(mFXSend->GetRecord(9).mDCAAssign[23]);
    SubscribeFXSend(*mView, Level(15));
    SubscribeFXSend(*mView, cFXSendMixer::P_MUTED_BY_DCA + 9);
    ToFXSend(M_ALL_SET_CURRENT_STORE, bytes);
    EXPECT_EQ(Bytes(AskStatus()), bytes);
    EXPECT_EQ(Values(*mView, Level(15)), std::vector<int>({GainToUWORD(3 * DB)})) << "changes are announced";
    EXPECT_EQ(Values(*mView, cFXSendMixer::P_MUTED_BY_DCA + 9).size(), 2u) << "after each assignment";
    EXPECT_EQ(FXWord(15, SEND_LEFT), SendWord(3 * DB)) << "and written";
}

TEST_F(FXSendMixerStatusTest, AWrongVersionOrAShortBlockIsRefusedAndChangesNothing)
{
    BuildFXSends();
    ToFXSend(Level(2), Gain(-1 * DB));
    std::vector<UBYTE> block = StatusBlock(0);
    block[0] = 2;
    ToFXSend(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);
    block[0] = 1;
    block.pop_back();
    ToFXSend(M_ALL_SET_CURRENT_STORE, block);
    ToFXSend(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {});
    EXPECT_EQ(mFXSend->GetRecord(2).mGain.mCurrent, -1 * DB);
    EXPECT_EQ(mFXSend->GetRecord(3).mGain.mCurrent, cFXSendMixer::OFF);
    EXPECT_EQ(Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, block).mMethod, M_REPLY_FAIL);
    EXPECT_EQ(Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, StatusBlock(0)).mMethod, M_REPLY_FAIL)
        << "a relative update needs both blocks";
}

TEST_F(FXSendMixerStatusTest, ARecallLeavesWhatTheRecallFilterProtects)
{
    BuildFXSends();
    ToFXSend(Level(1), Gain(-1 * DB));
    ToFXSend(Assign(17, 1), {1});
    mRecall.GetFXSendFilterForChange(1)->mLevel = true;
    mRecall.GetFXSendFilterForChange(1)->mMuteGroup[1] = true; // DCA 18
    ToFXSend(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, StatusBlock(-9 * DB));
    EXPECT_EQ(mFXSend->GetRecord(1).mGain.mCurrent, -1 * DB);
    EXPECT_TRUE(mFXSend->GetRecord(1).mDCAAssign[17]);
    EXPECT_EQ(mFXSend->GetRecord(2).mGain.mCurrent, -9 * DB);
    ToFXSend(M_ALL_SET_CURRENT_STORE, StatusBlock(-9 * DB));
    EXPECT_EQ(mFXSend->GetRecord(1).mGain.mCurrent, -9 * DB) << "method 10 ignores the filter";
    EXPECT_FALSE(mFXSend->GetRecord(1).mDCAAssign[17]);
}

TEST_F(FXSendMixerStatusTest, ARecallWithACrossfadeAnnouncesTheTargetAndRampsEveryFourthTick)
{
    BuildFXSends();
    ToFXSend(Level(3), Gain(-20 * DB));
    SubscribeFXSend(*mView, Level(3));
    gCrossFadeTimeInFrames = 8;
    ToFXSend(M_ALL_SET_CURRENT_STORE, StatusBlock(cFXSendMixer::OFF, 3, 0));
    EXPECT_EQ(Values(*mView, Level(3)), std::vector<int>({GainToUWORD(0)})) << "the target at once";
    EXPECT_EQ(BlockLevel(AskStatus(), 3), -20 * DB) << "the block reports the current level";
    EXPECT_TRUE(mFXSend->IsCrossFadeActive());
    ClearWrites();
    for (int i = 0; i < 3; ++i)
        mFXSend->ActionTick();
    EXPECT_EQ(FXWord(3, SEND_LEFT), -1) << "no step before the fourth tick";
    mFXSend->ActionTick();
    const SWORD first = mFXSend->GetRecord(3).mGain.mCurrent;
    EXPECT_GT(first, -20 * DB);
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(first));
    for (int i = 0; i < 400 && mFXSend->IsCrossFadeActive(); ++i)
        mFXSend->ActionTick();
    EXPECT_FALSE(mFXSend->IsCrossFadeActive());
    EXPECT_EQ(BlockLevel(AskStatus(), 3), 0);
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(0));
}

TEST_F(FXSendMixerStatusTest, AnAbsoluteUpdateTakesLiveValuesWhereTrackedAndLeavesTheLiveStateAlone)
{
    BuildFXSends();
    ToFXSend(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusBlock(0)).GetLength(), 0);
    EXPECT_EQ(mSender->mReceived.back().mMethod, M_REPLY_FAIL) << "nothing changed: method 3 with no data";

    ToFXSend(Level(6), Gain(-7 * DB));
    const cVQNetMessage reply = Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, StatusBlock(-30 * DB));
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    EXPECT_EQ(BlockLevel(reply, 6), -7 * DB) << "tracked: the live level";
    EXPECT_EQ(BlockLevel(reply, 5), -30 * DB) << "untracked: the scene's";
    EXPECT_EQ(mFXSend->GetRecord(5).mGain.mCurrent, cFXSendMixer::OFF) << "live state untouched";
    EXPECT_TRUE(mFXSend->GetDirty());
    ToFXSend(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(mFXSend->GetDirty()) << "switching clears the tracked changes";
}

TEST_F(FXSendMixerStatusTest, ARelativeUpdateMovesTheLiveLevelAndClampsAsWorked)
{
    BuildFXSends();
    struct sCase
    {
        const char* mWhat;
        SWORD mOld;
        SWORD mNew;
        SWORD mLive;
        SWORD mReported;
    };
    const SWORD off = cFXSendMixer::OFF;
    const sCase cases[] = {
        {"old -10, new -5, live +8 is held at +10 dB", -10 * DB, -5 * DB, 8 * DB, 10 * DB},
        {"old off, new -20, live off gives -20 dB", off, -20 * DB, off, -20 * DB},
        {"old -20, new off, live 0 gives -79 dB (off counts -99)", -20 * DB, off, 0, -79 * DB},
        {"below -100 dB reports off", -10 * DB, -60 * DB, -55 * DB, off},
        {"an unchanged scene keeps the live level", -3 * DB, -3 * DB, -12 * DB, -12 * DB},
    };
    for (UBYTE n = 0; n < 5; ++n)
    {
        mUpdate.GetFXSendFilterForChange(n)->mLevel = true;
        ToFXSend(Level(n), Gain(cases[n].mLive));
    }
    std::vector<UBYTE> oldBlock = StatusBlock(-40 * DB);
    std::vector<UBYTE> newBlock = StatusBlock(-30 * DB);
    for (UBYTE n = 0; n < 5; ++n)
    {
        oldBlock[1 + 29 * n] = static_cast<UBYTE>(static_cast<UWORD>(cases[n].mOld) >> 8);
        oldBlock[2 + 29 * n] = static_cast<UBYTE>(cases[n].mOld);
        newBlock[1 + 29 * n] = static_cast<UBYTE>(static_cast<UWORD>(cases[n].mNew) >> 8);
        newBlock[2 + 29 * n] = static_cast<UBYTE>(cases[n].mNew);
    }
    std::vector<UBYTE> both = oldBlock;
    both.insert(both.end(), newBlock.begin(), newBlock.end());
    const cVQNetMessage reply = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    ASSERT_EQ(reply.mMethod, M_REPLY_OK);
    ASSERT_EQ(reply.GetLength(), 465);
    for (UBYTE n = 0; n < 5; ++n)
        EXPECT_EQ(BlockLevel(reply, n), cases[n].mReported) << cases[n].mWhat;
    EXPECT_EQ(BlockLevel(reply, 9), -30 * DB) << "a send without the level flag takes the new block";
    EXPECT_EQ(mFXSend->GetRecord(0).mGain.mCurrent, 8 * DB) << "the live state is not touched";
}

TEST(FXSendMixerConfigurationTest, OnlySendsBeforeTheFirstChangedMixWithTheSameStripKeepTheirSettings)
{
    struct sCase
    {
        const char* mWhat;
        sMixerConfigurationSettings mOld;
        sMixerConfigurationSettings mNew;
        std::vector<int> mKept;
    };
    const sCase cases[] = {
        {"nothing changed", Sends(10, 2, 1), Sends(10, 2, 1), {0, 1, 2}},
        {"one more mono FX send: the stereo one moves and resets", Sends(10, 2, 1), Sends(10, 3, 1), {0, 1}},
        {"one mono FX send less", Sends(10, 2, 1), Sends(10, 1, 1), {0}},
        {"two more mono groups: every send moves", Sends(10, 2, 1), Sends(12, 2, 1), {}},
        {"a mono aux less: the stereo send after it resets", Sends(10, 2, 1), Sends(10, 2, 1, 1), {0, 1}},
        {"a mono send becomes the stereo one at the same mix", Sends(10, 3, 1, 0), Sends(10, 2, 1, 0), {0, 1}},
    };
    for (const sCase& c : cases)
    {
        std::vector<int> kept;
        for (UBYTE n = 0; n < cFXSendMixer::NUMBER_OF_FX_SENDS; ++n)
            if (cFXSendMixer::KeepsSettings(n, c.mOld, c.mNew))
                kept.push_back(n);
        EXPECT_EQ(kept, c.mKept) << c.mWhat;
    }
}

TEST_F(FXSendMixerStatusTest, ANewConfigurationKeepsASendBeforeTheChangeButNotItsListenOnALostBus)
{
    BuildFXSends(2);
    sMixerConfigurationSettings withSends = Configuration(2);
    withSends.mMonoFXSends = 2;
    withSends.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(withSends));
    mFXSendDriver->NewMixerConfiguration(Configuration(2));
    ToFXSend(Level(0), Gain(-5 * DB));
    ToFXSend(Level(1), Gain(-6 * DB));
    ToFXSend(SendPAFL(0, 1), {1});
    ASSERT_TRUE(mFXSend->GetRecord(0).mPAFLOn[1]);

    sMixerConfigurationSettings onePAFL = withSends;
    onePAFL.mStereoPAFLs = 1;
    onePAFL.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(onePAFL));
    ClearWrites();
    mFXSendDriver->NewMixerConfiguration(withSends);
    EXPECT_EQ(mFXSend->GetRecord(0).mGain.mCurrent, -5 * DB) << "its mix comes before the PAFL buses";
    EXPECT_EQ(mFXSend->GetRecord(1).mGain.mCurrent, -6 * DB);
    EXPECT_FALSE(mFXSend->GetRecord(0).mPAFLOn[1]);
    EXPECT_EQ(FXWord(0, PAFL_2), 0);
    EXPECT_EQ(FXWord(0, SEND_LEFT), SendWord(-5 * DB)) << "every word is written again";

    sMixerConfigurationSettings moreGroups = onePAFL;
    moreGroups.mMonoGroups = 4;
    moreGroups.UpdateCache();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(moreGroups));
    mFXSendDriver->NewMixerConfiguration(onePAFL);
    EXPECT_EQ(mFXSend->GetRecord(0).mGain.mCurrent, cFXSendMixer::OFF);
    EXPECT_EQ(FXWord(0, SEND_LEFT), 0);
}
