// "FX Send Mixer" listens: a new listen clears the bus unless it adds, PFL and AFL levels,
// the PAFL-bus mute of the monitor manager, solo in place refusing a key, DCA listens, and
// the stash of output-side listens while an input-side listen holds the bus.
#include "FXSendMixerTestSupport.h"

#include "cPAFLBusMuteTarget.h"

TEST_F(FXSendMixerTest, WithoutAddModeANewListenClearsTheBusAndWithItBothStay)
{
    BuildFXSends();
    SubscribeFXSend(*mView, SendPAFL(5, 0));
    SubscribeFXSend(*mView, TwinPAFL(3, 0));
    ToFXSend(SendPAFL(5, 0), {1});
    ASSERT_TRUE(mFXSend->GetRecord(5).mPAFLOn[0]);
    mView->mReceived.clear();

    ToFXSend(SendPAFL(3, 0), {1});
    EXPECT_TRUE(mFXSend->GetRecord(3).mPAFLOn[0]);
    EXPECT_FALSE(mFXSend->GetRecord(5).mPAFLOn[0]);
    EXPECT_EQ(Values(*mView, SendPAFL(5, 0)), std::vector<int>({0})) << "send 5 reports its listen gone";
    EXPECT_EQ(Values(*mView, TwinPAFL(3, 0)), std::vector<int>({1})) << "the twin view follows";
    EXPECT_EQ(FXWord(5, PAFL_1), 0);

    ToDCA(cDCALevelsAndMutes::P_ADD_MODE + 0, {1});
    ToFXSend(TwinPAFL(5, 0), {1});
    EXPECT_TRUE(mFXSend->GetRecord(3).mPAFLOn[0]);
    EXPECT_TRUE(mFXSend->GetRecord(5).mPAFLOn[0]);
    EXPECT_TRUE(mFXSend->GetGlobalPAFLActive(0));
    EXPECT_EQ(Values(*mView, SendPAFL(5, 0)).back(), 1) << "the first view follows the twin";
}

TEST_F(FXSendMixerTest, PFLIs0dBEvenWhenMutedAndAFLFollowsTheTotalLevel)
{
    BuildFXSends();
    ToFXSend(Level(6), Gain(-8 * DB));
    ToFXSend(SendPAFL(6, 0), {1});
    EXPECT_EQ(FXWord(6, PAFL_1), SendWord(-8 * DB)) << "output listens start in AFL";
    ToFXSend(Mute(6), {1});
    EXPECT_EQ(FXWord(6, PAFL_1), 0);

    ToDCA(cDCALevelsAndMutes::P_OUTPUT_AFL_MODE + 0, {0});
    EXPECT_EQ(FXWord(6, PAFL_1), SendWord(0)) << "PFL: 0 dB although muted";
    ToDCA(cDCALevelsAndMutes::P_OUTPUT_AFL_MODE + 0, {1});
    ToFXSend(Mute(6), {0});
    EXPECT_EQ(FXWord(6, PAFL_1), SendWord(-8 * DB));
    EXPECT_EQ(FXWord(6, PAFL_2), 0) << "not listened on the second bus";
}

TEST_F(FXSendMixerTest, TheMonitorManagersPAFLBusMuteSilencesTheListenUntilLifted)
{
    BuildFXSends(2);
    ToFXSend(Level(1), Gain(0));
    ToFXSend(SendPAFL(1, 1), {1});
    ASSERT_EQ(FXWord(1, PAFL_2), SendWord(0));
    cPAFLBusMuteTarget& target = *mFXSend;
    target.MutePAFLBuss(true, 1);
    EXPECT_EQ(FXWord(1, PAFL_2), 0);
    ToFXSend(Level(1), Gain(-2 * DB));
    EXPECT_EQ(FXWord(1, PAFL_2), 0) << "stays muted while the level moves";
    target.MutePAFLBuss(true, 2);
    target.MutePAFLBuss(false, 1);
    EXPECT_EQ(FXWord(1, PAFL_2), SendWord(-2 * DB));
    EXPECT_TRUE(mFXSend->GetRecord(1).mPAFLOn[1]) << "the selection itself is kept";
}

TEST_F(FXSendMixerTest, SoloInPlaceOnTheBusRefusesTheKeyAndShowsItOffToEveryone)
{
    BuildFXSends();
    SubscribeFXSend(*mSender, SendPAFL(2, 0));
    ToDCA(cDCALevelsAndMutes::P_SIP_STATE, {SIP_STATE_ACTIVE});
    mSender->mReceived.clear();
    ToFXSend(SendPAFL(2, 0), {1});
    EXPECT_FALSE(mFXSend->GetRecord(2).mPAFLOn[0]);
    EXPECT_EQ(Values(*mSender, SendPAFL(2, 0)), std::vector<int>({0})) << "the presser is told too";
}

TEST_F(FXSendMixerTest, EnteringSoloInPlaceClearsTheListensOnItsBus)
{
    BuildFXSends(2);
    SubscribeFXSend(*mView, SendPAFL(4, 0));
    ToFXSend(SendPAFL(4, 0), {1});
    ToFXSend(SendPAFL(4, 1), {1});
    mView->mReceived.clear();
    ToDCA(cDCALevelsAndMutes::P_SIP_STATE, {SIP_STATE_ENABLED});
    EXPECT_FALSE(mFXSend->GetRecord(4).mPAFLOn[0]);
    EXPECT_TRUE(mFXSend->GetRecord(4).mPAFLOn[1]) << "another bus keeps its listen";
    EXPECT_EQ(Values(*mView, SendPAFL(4, 0)), std::vector<int>({0}));
}

TEST_F(FXSendMixerTest, ADCAListenRewritesEverySendsPAFLLevelOnItsBus)
{
    BuildFXSends();
    ToFXSend(Level(8), Gain(-1 * DB));
    ToFXSend(Level(9), Gain(-2 * DB));
    ToFXSend(Assign(6, 8), {1});
    ClearWrites();
    ToDCA(cDCALevelsAndMutes::P_PAFL + 2 * 6 + 0, {1});
    const std::map<UWORD, ULONG> words = FXWords();
    for (UBYTE n = 0; n < cFXSendMixer::NUMBER_OF_FX_SENDS; ++n)
        EXPECT_EQ(words.count(static_cast<UWORD>(n * 128 + PAFL_1)), 1u) << int(n);
    EXPECT_EQ(FXWord(8, PAFL_1), SendWord(-1 * DB)) << "heard through its DCA";
    EXPECT_EQ(FXWord(9, PAFL_1), 0) << "not in the DCA";
    EXPECT_TRUE(mFXSend->IsPAFLActive(8, 0));
    EXPECT_TRUE(mFXSend->GetGlobalPAFLActive(0));
    ToDCA(cDCALevelsAndMutes::P_PAFL + 2 * 6 + 0, {0});
    EXPECT_EQ(FXWord(8, PAFL_1), 0);
}

TEST_F(FXSendMixerTest, AnInputSideListenStashesTheOutputListensAndTheyComeBackAfterIt)
{
    BuildFXSends();
    ToDCA(cDCALevelsAndMutes::P_ADD_MODE + 0, {1});
    SubscribeFXSend(*mView, SendPAFL(10, 0));
    ToFXSend(SendPAFL(10, 0), {1});
    mView->mReceived.clear();
    // DCA 2 holds an input: its listen takes the bus over.
    SendTo(mInput->GetHandle(), *mSender, cInputMixer::P_DCA_ASSIGN + 24 * 0 + 2, {1});
    ToDCA(cDCALevelsAndMutes::P_PAFL + 2 * 2 + 0, {1});
    EXPECT_FALSE(mFXSend->GetRecord(10).mPAFLOn[0]);
    EXPECT_EQ(Values(*mView, SendPAFL(10, 0)), std::vector<int>({0}));
    ToDCA(cDCALevelsAndMutes::P_PAFL + 2 * 2 + 0, {0});
    EXPECT_TRUE(mFXSend->GetRecord(10).mPAFLOn[0]) << "restored when the input-side listen ends";
    EXPECT_EQ(Values(*mView, SendPAFL(10, 0)), std::vector<int>({0, 1}));
}

TEST_F(FXSendMixerTest, AListenOnABusTheConfigurationLacksIsShownOffAgain)
{
    BuildFXSends(1);
    SubscribeFXSend(*mView, SendPAFL(0, 1));
    SubscribeFXSend(*mView, TwinPAFL(0, 1));
    ToFXSend(SendPAFL(0, 1), {1});
    EXPECT_FALSE(mFXSend->GetRecord(0).mPAFLOn[1]);
    EXPECT_EQ(Values(*mView, SendPAFL(0, 1)), std::vector<int>({0}));
    EXPECT_EQ(Values(*mView, TwinPAFL(0, 1)), std::vector<int>({0}));
}
