// "FX Send Mixer": the coefficient words at the worked levels and the cut-off, the total
// level with its DCAs (saturating), the short send, the message set with its echoes, MIDI
// reports and length checks, and the MIDI entry points.
#include "FXSendMixerTestSupport.h"

TEST(FXSendMixerDriverTest, CoefficientWordsAtTheWorkedLevelsAndTheCutOff)
{
    struct sCase
    {
        const char* mWhat;
        SWORD mLevel;
        ULONG mWord;
    };
    const SWORD offset = cFXSendMixerDriver::SEND_OFFSET;
    const sCase cases[] = {
        {"0 dB is sent 12.04 dB down", 0, COEFF_LOOKUP.GetCoeffS3d24(-offset, 0, 0)},
        {"+10 dB", 2560, COEFF_LOOKUP.GetCoeffS3d24(2560 - offset, 0, 0)},
        {"-20 dB", -5120, COEFF_LOOKUP.GetCoeffS3d24(-5120 - offset, 0, 0)},
        {"the lowest level heard gives the word of off", -29685, 0},
        {"just above it", -29684, COEFF_LOOKUP.GetCoeffS3d24(-32766, 0, 0)},
        {"just below it", -29686, 0},
        {"off", cFXSendMixer::OFF, 0},
        {"the top does not wrap", 32767, COEFF_LOOKUP.GetCoeffS3d24(32767 - offset, 0, 0)},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cFXSendMixerDriver::LevelToCoefficient(c.mLevel), c.mWord) << c.mWhat;
    EXPECT_NE(cFXSendMixerDriver::LevelToCoefficient(-29684), 0u);
    // 0 dB at 12.04 dB down: a quarter of the 3.24 unit.
    EXPECT_NEAR(static_cast<double>(cFXSendMixerDriver::LevelToCoefficient(0)), 0x10000000 / 4.0, 0x10000000 / 400.0);
    EXPECT_EQ(cFXSendMixerDriver::FixedSendCoefficient(), COEFF_LOOKUP.GetCoeffS3d24(-offset, 0, 0));
}

TEST_F(FXSendMixerTest, AFreshImageHasEverySendOffAndWritesTheOffWord)
{
    mWriter.Mixer();
    ClearWrites();
    BuildFXSends();
    EXPECT_STREQ(mFXSend->GetName(), "FX Send Mixer");
    EXPECT_EQ(mFXSend->GetNumberOfParameters(), 528);
    for (UBYTE n = 0; n < cFXSendMixer::NUMBER_OF_FX_SENDS; ++n)
    {
        const cFXSendMixer::sFXSendAttributes& r = mFXSend->GetRecord(n);
        EXPECT_EQ(r.mGain.mCurrent, cFXSendMixer::OFF);
        EXPECT_FALSE(r.mMute || r.mPAFLOn[0] || r.mPAFLOn[1] || r.mWedgeOn || r.mIEMOn);
        EXPECT_EQ(FXWord(n, SEND_LEFT), 0) << int(n);
        EXPECT_EQ(FXWord(n, SEND_RIGHT), 0) << int(n);
        EXPECT_EQ(FXWord(n, PAFL_1), 0) << int(n);
        EXPECT_EQ(FXWord(n, PAFL_2), 0) << int(n);
    }
}

TEST_F(FXSendMixerTest, ALevelMessageWritesBothSidesEchoesAndTellsMIDI)
{
    BuildFXSends();
    SubscribeFXSend(*mSender, Level(3));
    SubscribeFXSend(*mView, Level(3));
    ClearWrites();
    ToFXSend(Level(3), Gain(-4 * DB));
    EXPECT_EQ(mFXSend->GetRecord(3).mGain.mCurrent, -4 * DB);
    EXPECT_EQ(mFXSend->GetRecord(3).mGain.mTarget, -4 * DB);
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(-4 * DB));
    EXPECT_EQ(FXWord(3, SEND_RIGHT), SendWord(-4 * DB));
    EXPECT_EQ(FXWord(4, SEND_LEFT), -1) << "only send 3 is written";
    EXPECT_EQ(Values(*mView, Level(3)), std::vector<int>({GainToUWORD(-4 * DB)}));
    EXPECT_TRUE(mSender->Received(Level(3)).empty()) << "not echoed to its sender";
    EXPECT_EQ(mFXMIDI.mCalls, std::vector<std::string>({"gain 3 = " + std::to_string(GainToUWORD(-4 * DB))}));

    ToFXSend(Mute(3), {1});
    EXPECT_TRUE(mFXSend->GetRecord(3).mMute);
    EXPECT_EQ(FXWord(3, SEND_LEFT), 0) << "a muted send is off";
    ToFXSend(Mute(3), {0});
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(-4 * DB));
    EXPECT_EQ(mFXMIDI.mCalls.back(), "mute 3 = 0");
}

TEST_F(FXSendMixerTest, AnOffOrMutedDCAWritesTheOffWordUntilTheSendIsUnassigned)
{
    BuildFXSends();
    ToFXSend(Level(2), Gain(0));
    ToDCA(cDCALevelsAndMutes::P_LEVEL + 4, Gain(OFF));
    SubscribeFXSend(*mView, cFXSendMixer::P_MUTED_BY_DCA + 2);
    ToFXSend(Assign(4, 2), {1});
    EXPECT_EQ(FXWord(2, SEND_LEFT), 0) << "assigned to a DCA that is off";
    EXPECT_EQ(mFXMIDI.mCalls.back(), "dca 2/4 = 1");
    ToFXSend(Assign(4, 2), {0});
    EXPECT_EQ(FXWord(2, SEND_LEFT), SendWord(0));

    ToDCA(cDCALevelsAndMutes::P_LEVEL + 4, Gain(-6 * DB));
    ToFXSend(Assign(4, 2), {1});
    EXPECT_EQ(FXWord(2, SEND_LEFT), SendWord(-6 * DB)) << "the DCA level adds";
    mView->mReceived.clear();
    ToDCA(cDCALevelsAndMutes::P_MUTE + 4, {1});
    EXPECT_TRUE(mFXSend->IsChannelMutedByDCA(2));
    EXPECT_EQ(FXWord(2, SEND_LEFT), 0) << "a muted DCA";
    EXPECT_EQ(Values(*mView, cFXSendMixer::P_MUTED_BY_DCA + 2), std::vector<int>({1}));
    ToFXSend(Assign(4, 2), {0});
    EXPECT_EQ(FXWord(2, SEND_LEFT), SendWord(0));
    EXPECT_FALSE(mFXSend->IsChannelMutedByDCA(2));
}

TEST_F(FXSendMixerTest, ALoudSendWithALoudDCASaturatesInsteadOfWrapping)
{
    BuildFXSends();
    ToFXSend(Level(1), Word(0xFFFF));
    ToDCA(cDCALevelsAndMutes::P_LEVEL + 0, Gain(10 * DB));
    ToFXSend(Assign(0, 1), {1});
    EXPECT_EQ(mFXSend->CalculateTotalMainGain(1), 32767);
    EXPECT_EQ(FXWord(1, SEND_LEFT), SendWord(32767));
    EXPECT_NE(FXWord(1, SEND_LEFT), 0);
}

TEST_F(FXSendMixerTest, WithTheShortSendOffAnyLevelWritesTheBusAt0dBAndThePAFLWordsAre0)
{
    BuildFXSends();
    ToFXSend(Level(3), Gain(-4 * DB));
    ToFXSend(SendPAFL(3, 0), {1});
    ASSERT_NE(FXWord(3, PAFL_1), 0);
    ClearWrites();
    mFXSendDriver->TurnOnShortSend(3, false);
    EXPECT_FALSE(mFXSendDriver->IsShortSendOn(3));
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(0));
    EXPECT_EQ(FXWord(3, SEND_RIGHT), SendWord(0));
    EXPECT_EQ(FXWord(3, PAFL_1), 0);
    EXPECT_EQ(FXWord(3, PAFL_2), 0);
    EXPECT_EQ(FXWord(4, SEND_LEFT), -1) << "other sends are not touched";

    ToFXSend(Level(3), Gain(-20 * DB));
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(0)) << "settings change, the word stays";
    EXPECT_EQ(FXWord(3, PAFL_1), 0);
    ClearWrites();
    mFXSendDriver->TurnOnShortSend(3, false);
    EXPECT_TRUE(FXWords().empty()) << "an unchanged flag does nothing";

    mFXSendDriver->TurnOnShortSend(3, true);
    EXPECT_EQ(FXWord(3, SEND_LEFT), SendWord(-20 * DB));
    EXPECT_EQ(FXWord(3, PAFL_1), SendWord(-20 * DB)) << "AFL follows the level again";
}

TEST_F(FXSendMixerTest, ShortOrEmptyMessagesAreRefusedBeforeTheyAreRead)
{
    BuildFXSends();
    SubscribeFXSend(*mView, Level(5));
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } messages[] = {
        {Level(5), {0x80}}, {Mute(5), {}}, {SendPAFL(5, 0), {}}, {TwinPAFL(5, 0), {}},
        {Assign(3, 5), {}}, {cFXSendMixer::P_WEDGE + 5, {}}, {cFXSendMixer::P_IEM + 5, {}},
    };
    for (const auto& m : messages)
        ToFXSend(m.mMethod, m.mPayload);
    const cFXSendMixer::sFXSendAttributes& r = mFXSend->GetRecord(5);
    EXPECT_EQ(r.mGain.mCurrent, cFXSendMixer::OFF);
    EXPECT_FALSE(r.mMute || r.mPAFLOn[0] || r.mDCAAssign[3] || r.mWedgeOn || r.mIEMOn);
    EXPECT_TRUE(mView->Received(Level(5)).empty());
    EXPECT_TRUE(mFXMIDI.mCalls.empty());
    EXPECT_GE(mTrace.Count("FX Send Mixer"), 1);
}

TEST_F(FXSendMixerTest, WedgeAndIEMAreStoredTrackedAndEchoed)
{
    BuildFXSends();
    SubscribeFXSend(*mView, cFXSendMixer::P_IEM + 7);
    ToFXSend(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    ToFXSend(cFXSendMixer::P_WEDGE + 7, {2});
    ToFXSend(cFXSendMixer::P_IEM + 7, {1});
    EXPECT_TRUE(mFXSend->GetRecord(7).mWedgeOn);
    EXPECT_TRUE(mFXSend->GetRecord(7).mIEMOn);
    EXPECT_TRUE(mFXSend->GetFXSendSceneSafeRecallFilter(true, 7).mEngineerOns);
    EXPECT_EQ(Values(*mView, cFXSendMixer::P_IEM + 7), std::vector<int>({1}));
    ToFXSend(cFXSendMixer::P_MUTED_BY_DCA + 7, {1});
    EXPECT_FALSE(mFXSend->IsChannelMutedByDCA(7)) << "announced only";
}

TEST_F(FXSendMixerTest, MIDIChangesAreAnnouncedToEverySubscriberAndNotReportedBack)
{
    BuildFXSends();
    SubscribeFXSend(*mView, Level(9));
    SubscribeFXSend(*mView, Mute(9));
    SubscribeFXSend(*mView, Assign(2, 9));
    mFXSend->MIDISetMainGain(9, GainToUWORD(-10 * DB));
    mFXSend->MIDISetMainMute(9, true);
    mFXSend->MIDISetDCAGroupAssign(2, 9, true);
    Pump();
    EXPECT_EQ(mFXSend->GetRecord(9).mGain.mTarget, -10 * DB);
    EXPECT_TRUE(mFXSend->GetRecord(9).mMute);
    EXPECT_TRUE(mFXSend->GetRecord(9).mDCAAssign[2]);
    EXPECT_EQ(Values(*mView, Level(9)), std::vector<int>({GainToUWORD(-10 * DB)}));
    EXPECT_EQ(Values(*mView, Mute(9)), std::vector<int>({1}));
    EXPECT_EQ(Values(*mView, Assign(2, 9)), std::vector<int>({1}));
    EXPECT_TRUE(mFXMIDI.mCalls.empty());
    mFXSend->MIDISetMainGain(16, GainToUWORD(0));
    EXPECT_GE(mTrace.Count("FX send 16 out of range"), 1);
}

TEST_F(FXSendMixerTest, ANewSubscriberGetsTheCurrentValue)
{
    BuildFXSends();
    ToFXSend(Level(4), Gain(-3 * DB));
    ToFXSend(Assign(1, 4), {1});
    Post(Subscription(mFXSend->GetHandle(), mView->GetHandle(), 100, Level(4), true));
    Post(Subscription(mFXSend->GetHandle(), mView->GetHandle(), 101, Assign(1, 4), true));
    Post(Subscription(mFXSend->GetHandle(), mView->GetHandle(), cFXSendMixer::P_MUTED_BY_DCA + 4,
                      cFXSendMixer::P_MUTED_BY_DCA + 4, true));
    Pump();
    EXPECT_EQ(Values(*mView, 100), std::vector<int>({GainToUWORD(-3 * DB)}));
    EXPECT_EQ(Values(*mView, 101), std::vector<int>({1}));
    EXPECT_EQ(Values(*mView, cFXSendMixer::P_MUTED_BY_DCA + 4), std::vector<int>({0}));
}
