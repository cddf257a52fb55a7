// "DCA Levels and Mutes": defaults of a fresh image, level, mute and force messages with
// their answers and MIDI, the status block with its crossfade on the tick, scene updates,
// and the DCA levels reaching the mixers' coefficients.
#include "DCATestSupport.h"

namespace
{
using D = cDCALevelsAndMutes;
const UWORD ZERO_DB = 0x8000;
} // namespace

TEST_F(DCATest, AFreshImageHoldsTheFirstSeventeenAtZeroAndForcesTheLastSeven)
{
    Build();
    const auto replies = Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    const std::vector<UBYTE> block = Bytes(replies[0]);
    ASSERT_EQ(block.size(), 97u);
    EXPECT_EQ(block[0], 1);
    for (int dca = 0; dca < 24; ++dca)
    {
        SCOPED_TRACE(dca);
        EXPECT_EQ(block[1 + 4 * dca], 0);                     // mute
        EXPECT_EQ(block[2 + 4 * dca], dca >= 17 ? 1 : 0);     // force to 0 dB
        EXPECT_EQ(block[3 + 4 * dca] << 8 | block[4 + 4 * dca], 0); // current level
    }
    // Additive off, input side PFL, output side AFL, solo in place off on bus 0.
    EXPECT_FALSE(mDCA->GetAddMode(0));
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_OFF);
    EXPECT_EQ(mDCA->GetSoloInPlacePAFLNumber(), 0);
}

TEST_F(DCATest, ALevelForAForcedDCAIsAnsweredWithZeroDecibelsToEverySubscriber)
{
    Build();
    Subscribe(*mDCA, *mSender, D::P_LEVEL + 20);
    Subscribe(*mDCA, *mView, D::P_LEVEL + 20);
    mSender->mReceived.clear();
    mView->mReceived.clear();
    ToDCA(D::P_LEVEL + 20, Gain(-10 * DB));
    EXPECT_EQ(Values(*mSender, D::P_LEVEL + 20), std::vector<int>{ZERO_DB});
    EXPECT_EQ(Values(*mView, D::P_LEVEL + 20), std::vector<int>{ZERO_DB});
    EXPECT_EQ(mDCA->GetRecord(20).mLevel.mCurrent, 0);
    EXPECT_TRUE(mMIDI.mCalls.empty());
    // 0 dB itself is taken silently.
    mView->mReceived.clear();
    ToDCA(D::P_LEVEL + 20, Word(ZERO_DB));
    EXPECT_TRUE(mView->mReceived.empty());
}

TEST_F(DCATest, LevelAndMuteMessagesReachTheMixersMIDIAndOtherSubscribers)
{
    Build();
    Subscribe(*mDCA, *mView, D::P_LEVEL + 3);
    Subscribe(*mDCA, *mView, D::P_MUTE + 3);
    mView->mReceived.clear();
    ToDCA(D::P_LEVEL + 3, Gain(-10 * DB));
    ToDCA(D::P_MUTE + 3, {1});
    EXPECT_EQ(mDCA->GetRecord(3).mLevel.mCurrent, -10 * DB);
    EXPECT_EQ(mDCA->GetRecord(3).mMute, 1);
    EXPECT_EQ(Values(*mView, D::P_LEVEL + 3), std::vector<int>{GainToUWORD(-10 * DB)});
    EXPECT_EQ(Values(*mView, D::P_MUTE + 3), std::vector<int>{1});
    EXPECT_EQ(mMIDI.mCalls, (std::vector<std::string>{"gain 3 = " + std::to_string(GainToUWORD(-10 * DB)), "mute 3 = 1"}));
    // A short payload is refused.
    ToDCA(D::P_LEVEL + 3, {0x80});
    EXPECT_EQ(mDCA->GetRecord(3).mLevel.mCurrent, -10 * DB);
}

TEST_F(DCATest, AnInputInADCAAtMinusTenWithItsFaderAtZeroSendsTheWordOfMinusTen)
{
    Build();
    mInput->SetMainGain(0, 0);
    mInput->SetAuxOnSwitch(0, AUX_1, true);
    mInput->SetAuxGain(0, AUX_1, 0);
    mInput->SetDCAGroupAssign(3, 0, true);
    EXPECT_EQ(InputWords()[std::make_pair(0, int(AUX_1))], InputWord(0));
    ToDCA(D::P_LEVEL + 3, Gain(-10 * DB));
    EXPECT_EQ(InputWords()[std::make_pair(0, int(AUX_1))], InputWord(-10 * DB));
    // The DCA's mute cuts it; its unmute brings it back.
    ToDCA(D::P_MUTE + 3, {1});
    EXPECT_EQ(InputWords()[std::make_pair(0, int(AUX_1))], 0u);
    ToDCA(D::P_MUTE + 3, {0});
    EXPECT_EQ(InputWords()[std::make_pair(0, int(AUX_1))], InputWord(-10 * DB));

    // A group in the same DCA: master 0 dB gives a total of -10 dB on the mix side too.
    mMix->SetMixGain(GROUP_1, 0);
    mMix->SetDCAGroupAssign(3, GROUP_1, true);
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_1), -10 * DB);
}

TEST_F(DCATest, ForcingToZeroResetsTheLevelAndTellsEveryone)
{
    Build();
    ToDCA(D::P_LEVEL + 2, Gain(-6 * DB));
    Subscribe(*mDCA, *mView, D::P_LEVEL + 2);
    mView->mReceived.clear();
    mMIDI.mCalls.clear();
    ToDCA(D::P_FORCE_TO_ZERO_DB + 2, {1});
    EXPECT_EQ(mDCA->GetRecord(2).mLevel.mCurrent, 0);
    EXPECT_EQ(Values(*mView, D::P_LEVEL + 2), std::vector<int>{ZERO_DB});
    EXPECT_EQ(mMIDI.mCalls, std::vector<std::string>{"gain 2 = 32768"});
}

TEST_F(DCATest, ACrossfadedRecallRampsEveryFourthTickToItsTarget)
{
    Build();
    // DCA 0 from 0 dB to -10 dB over 100 frames: steps of -100 every fourth tick.
    std::vector<UBYTE> block = Bytes(Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE)[0]);
    block[3] = static_cast<UBYTE>(static_cast<UWORD>(-10 * DB) >> 8);
    block[4] = static_cast<UBYTE>(static_cast<UWORD>(-10 * DB));
    Subscribe(*mDCA, *mView, D::P_LEVEL);
    mView->mReceived.clear();
    gCrossFadeTimeInFrames = 100;
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    // Subscribers are told the target at once; the level moves on the tick.
    EXPECT_EQ(Values(*mView, D::P_LEVEL), std::vector<int>{GainToUWORD(-10 * DB)});
    EXPECT_EQ(mDCA->GetRecord(0).mLevel.mCurrent, 0);
    EXPECT_EQ(mDCA->GetRecord(0).mLevel.mStep, -100);
    EXPECT_TRUE(mDCA->IsRampRunning());
    for (int tick = 1; tick <= 104; ++tick)
    {
        Tick();
        const int steps = tick / 4;
        ASSERT_EQ(mDCA->GetRecord(0).mLevel.mCurrent, steps >= 26 ? -10 * DB : -100 * steps) << tick;
    }
    // The mixers got the final level; the pass that moved nothing ends the ramp.
    mMix->SetMixGain(GROUP_1, 0);
    mMix->SetDCAGroupAssign(0, GROUP_1, true);
    EXPECT_EQ(mMix->CalculateTotalMainGain(GROUP_1), -10 * DB);
    for (int tick = 0; tick < 4; ++tick)
        Tick();
    EXPECT_FALSE(mDCA->IsRampRunning());
    // Only objects with a tick handler ask for ticks.
    EXPECT_EQ(mTrace.Count("no ActionTick"), 0);
}

TEST_F(DCATest, CrossfadesToAndFromOffPassThroughMinusSeventyTwo)
{
    Build();
    std::vector<UBYTE> block = Bytes(Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE)[0]);
    const auto setLevel = [&](int dca, SWORD level) {
        block[3 + 4 * dca] = static_cast<UBYTE>(static_cast<UWORD>(level) >> 8);
        block[4 + 4 * dca] = static_cast<UBYTE>(static_cast<UWORD>(level));
    };
    setLevel(1, OFF);
    gCrossFadeTimeInFrames = 10;
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    for (int tick = 0; tick < 400 && mDCA->IsRampRunning(); ++tick)
        Tick();
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, OFF);
    setLevel(1, 0);
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, -72 * DB);
    for (int tick = 0; tick < 400 && mDCA->IsRampRunning(); ++tick)
        Tick();
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, 0);
}

TEST_F(DCATest, StatusBlocksOfAnotherVersionOrTooShortChangeNothing)
{
    Build();
    std::vector<UBYTE> block = Bytes(Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE)[0]);
    block[1] = 1; // mute DCA 0
    block[0] = 2;
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mTrace.Count("Version number mismatch, Version  = 2"), 1);
    block[0] = 1;
    block.resize(50);
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mDCA->GetRecord(0).mMute, 0);
}

TEST_F(DCATest, ARecallWithFiltersKeepsTheProtectedItems)
{
    Build();
    mRecall.GetDCAFilterForChange(0)->mMute = 1;
    mRecall.GetDCAFilterForChange(1)->mLevel = 1;
    std::vector<UBYTE> block = Bytes(Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE)[0]);
    block[1] = 1;                      // DCA 0 mute: protected
    block[5] = 1;                      // DCA 1 mute: taken
    block[7] = 0xF6;                   // DCA 1 level -10 dB: protected
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_EQ(mDCA->GetRecord(0).mMute, 0);
    EXPECT_EQ(mDCA->GetRecord(1).mMute, 1);
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, 0);
    // Without filters everything is taken.
    SendTo(mDCA->GetHandle(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mDCA->GetRecord(0).mMute, 1);
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, -10 * DB);
}

TEST_F(DCATest, RelativeGainsFollowTheLiveChangeWithinTheirLimits)
{
    struct sCase
    {
        SWORD mFirst;
        SWORD mSecond;
        SWORD mLive;
        SWORD mResult;
    };
    const sCase cases[] = {
        {-10 * DB, -5 * DB, -3 * DB, 2 * DB},
        {OFF, 0, 0, 10 * DB},             // off counts as -99 dB; limited to +10 dB
        {0, -60 * DB, -50 * DB, OFF},     // below -100 dB
        {0, 0, OFF, -99 * DB},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(D::AddRelativeGain(c.mFirst, c.mSecond, c.mLive), c.mResult) << c.mFirst << " " << c.mSecond;
}

TEST_F(DCATest, SceneUpdatesTakeLiveValuesForTrackedItems)
{
    Build();
    std::vector<UBYTE> scene = Bytes(Ask(*mView, mDCA->GetHandle(), M_ALL_GET_CURRENT_STORE)[0]);
    // Tracking on with nothing changed: answered with method 3 and no data.
    ToDCA(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mView->mReceived.clear();
    SendTo(mDCA->GetHandle(), *mView, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    ASSERT_EQ(mView->Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mView->Received(M_REPLY_FAIL)[0].GetLength(), 0);

    // A live change of DCA 4's level to -3 dB is tracked: the absolute update takes it, the
    // rest comes from the scene.
    ToDCA(D::P_LEVEL + 4, Gain(-3 * DB));
    scene[1 + 4 * 5] = 1; // the scene mutes DCA 5
    mView->mReceived.clear();
    SendTo(mDCA->GetHandle(), *mView, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    ASSERT_EQ(mView->Received(M_REPLY_OK).size(), 1u);
    std::vector<UBYTE> updated = Bytes(mView->Received(M_REPLY_OK)[0]);
    EXPECT_EQ(static_cast<SWORD>(updated[3 + 4 * 4] << 8 | updated[4 + 4 * 4]), -3 * DB);
    EXPECT_EQ(updated[1 + 4 * 5], 1);
    EXPECT_EQ(mDCA->GetRecord(5).mMute, 0); // the live record is untouched

    // Relative: first -10 dB, second -5 dB, live -3 dB gives +2 dB.
    std::vector<UBYTE> two = scene;
    two[3 + 4 * 4] = static_cast<UBYTE>(static_cast<UWORD>(-10 * DB) >> 8);
    two[4 + 4 * 4] = static_cast<UBYTE>(static_cast<UWORD>(-10 * DB));
    std::vector<UBYTE> second = scene;
    second[3 + 4 * 4] = static_cast<UBYTE>(static_cast<UWORD>(-5 * DB) >> 8);
    second[4 + 4 * 4] = static_cast<UBYTE>(static_cast<UWORD>(-5 * DB));
    two.insert(two.end(), second.begin(), second.end());
    mView->mReceived.clear();
    SendTo(mDCA->GetHandle(), *mView, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, two);
    ASSERT_EQ(mView->Received(M_REPLY_OK).size(), 1u);
    updated = Bytes(mView->Received(M_REPLY_OK)[0]);
    EXPECT_EQ(static_cast<SWORD>(updated[3 + 4 * 4] << 8 | updated[4 + 4 * 4]), 2 * DB);
}

TEST_F(DCATest, MIDIEntryPointsApplyAndAnnounceWithoutMIDIBack)
{
    Build();
    Subscribe(*mDCA, *mView, D::P_LEVEL + 1);
    Subscribe(*mDCA, *mView, D::P_MUTE + 1);
    mView->mReceived.clear();
    mDCA->MIDISetDCAGroupGain(1, GainToUWORD(-20 * DB));
    mDCA->MIDISetDCAGroupMute(1, true);
    mDCA->MIDISetDCAGroupGain(20, GainToUWORD(-20 * DB)); // held at 0 dB: ignored
    Pump();
    EXPECT_EQ(mDCA->GetRecord(1).mLevel.mCurrent, -20 * DB);
    EXPECT_EQ(mDCA->GetRecord(20).mLevel.mCurrent, 0);
    EXPECT_EQ(Values(*mView, D::P_LEVEL + 1), std::vector<int>{GainToUWORD(-20 * DB)});
    EXPECT_EQ(Values(*mView, D::P_MUTE + 1), std::vector<int>{1});
    EXPECT_TRUE(mMIDI.mCalls.empty());
}

TEST_F(DCATest, TheSoloInPlaceBusIsTakenOnlyBelowTheConfigurationsBuses)
{
    Build(1);
    Subscribe(*mDCA, *mSender, D::P_SIP_BUS);
    mSender->mReceived.clear();
    ToDCA(D::P_SIP_BUS, Word(1));
    EXPECT_EQ(mDCA->GetSoloInPlacePAFLNumber(), 0);
    EXPECT_EQ(Values(*mSender, D::P_SIP_BUS), std::vector<int>{0});
    EXPECT_EQ(mTrace.Count("solo-in-place bus 1 refused"), 1);
}

TEST_F(DCATest, TheSoloInPlaceBusIsTakenOnASecondBus)
{
    Build(2);
    ToDCA(D::P_SIP_STATE, {SIP_STATE_ENABLED});
    ToDCA(D::P_SIP_BUS, Word(1));
    EXPECT_EQ(mDCA->GetSoloInPlacePAFLNumber(), 1);
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_ENABLED);
    // A bus change while something is soloed ends solo in place.
    ToMix(PAFL(GROUP_1, 1), {1});
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_ACTIVE);
    ToDCA(D::P_SIP_BUS, Word(0));
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_OFF);
    EXPECT_EQ(mDCA->GetSoloInPlacePAFLNumber(), 0);
    // An unknown state is refused.
    ToDCA(D::P_SIP_STATE, {7});
    EXPECT_EQ(mDCA->GetSoloInPlaceState(), SIP_STATE_OFF);
}
