// "Input Mixer" as its views see it: a fader move's sends, announcements and echoes,
// stereo pairs, mutes, the stereo-aux send rule, refused messages and new subscribers.
#include "InputMixerTestSupport.h"

#include <cmath>

namespace
{
// Buses: 0-1 mono groups, 2-3 stereo group, 4-5 mono auxes, 6-7 stereo aux, 8-9 mains,
// 10-11 PAFL.
sMixerConfigurationSettings SmallConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mMonoGroups = 2;
    configuration.mStereoGroups = 1;
    configuration.mMonoAuxes = 2;
    configuration.mStereoAuxes = 1;
    configuration.mStereoPAFLs = 1;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    return configuration;
}
} // namespace

TEST_F(InputMixerTest, FaderAtZeroDecibelsOnAFreshImageFeedsTheMainsOnly)
{
    Build();
    EXPECT_TRUE(mWriter.Writes().empty()) << "every send starts off, so start-up writes nothing";
    SubscribeRange(*mView, SendParameter(0, 0), 56);
    Subscribe(*mView, cInputMixer::P_TOTAL_GAIN);

    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);

    const std::map<int, UWORD> expected = {{20, MINUS_4_DB}, {21, MINUS_4_DB}};
    EXPECT_EQ(RawGainAnnouncements(*mView, 0), expected);
    EXPECT_EQ(mView->Received(4116).size(), 1u);
    EXPECT_EQ(mView->Received(4117).size(), 1u);
    const auto total = mView->Received(cInputMixer::P_TOTAL_GAIN);
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].GetDataBufferUWORD(0), ZERO_DB);

    ASSERT_EQ(mWriter.Writes().size(), 2u);
    const ULONG word = ExpectedWord(-1024);
    // -4 dB in the matrix's form, where unity is 2^23.
    EXPECT_NEAR(static_cast<double>(word), std::pow(10.0, -4.0 / 20.0) * (1 << 23), 0.005 * (1 << 23));
    for (int i = 0; i < 2; ++i)
    {
        const auto& write = mWriter.Writes()[i];
        EXPECT_EQ(write.mOperation, cFrontEndRecorder::RCW_INPUT_MIX);
        EXPECT_EQ(write.mAddress, 0);
        EXPECT_EQ(write.mDestination, 20 + i);
        EXPECT_EQ(write.mWord, word);
        EXPECT_EQ(write.mSendSourceIndex, static_cast<ULONG>(IMSSI_POST_DELAY));
        // As the mixing matrix's ring holds it: the mains' row 4, slots 0 and 1.
        EXPECT_EQ(write.mProcessor, FPGA_MIXING_MATRIX);
        EXPECT_EQ(write.mCommandAddress, 3072 + i);
        EXPECT_EQ(write.mWords, std::vector<ULONG>({0x050C3353}));
    }

    // The same value again changes no send: nothing written, nothing announced.
    mWriter.Writes().clear();
    mView->mReceived.clear();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(RawGainAnnouncements(*mView, 0).empty());
}

TEST_F(InputMixerTest, TheSenderGetsTheAnnouncementButNoEchoOfItsOwnChange)
{
    Build();
    Subscribe(*mSender, cInputMixer::P_MAIN_GAIN);
    Subscribe(*mSender, 4116);
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN);

    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);

    EXPECT_TRUE(mSender->Received(cInputMixer::P_MAIN_GAIN).empty());
    const auto announced = mSender->Received(4116);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetDataBufferUWORD(0), MINUS_4_DB);
    const auto echo = mView->Received(cInputMixer::P_MAIN_GAIN);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].GetDataBufferUWORD(0), ZERO_DB);
    EXPECT_EQ(echo[0].mSource, Id());
}

TEST_F(InputMixerTest, AStereoPairFeedsEachMainFromItsOwnSide)
{
    Build(nullptr, {0});
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);

    EXPECT_EQ(mMixer->GetRecord(1)->mMainGain.mCurrent, 0) << "the right input follows its left";
    struct sCase
    {
        int mInput;
        int mBus;
        bool mFed;
    };
    const sCase cases[] = {{0, 20, true}, {0, 21, false}, {1, 20, false}, {1, 21, true}};
    for (const sCase& c : cases)
        EXPECT_EQ(mMixer->GetRawGain(c.mInput, c.mBus) != cMixer::OFF, c.mFed) << c.mInput << " to " << c.mBus;
    const auto words = MatrixWords();
    EXPECT_EQ(words.count({0, 21}), 0u);
    EXPECT_EQ(words.count({1, 20}), 0u);
    EXPECT_NE(words.at({0, 20}), 0u);
    EXPECT_NE(words.at({1, 21}), 0u);

    // A message for the right input changes that input alone.
    SendGain(cInputMixer::P_MAIN_GAIN + 1, -2560);
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetRecord(1)->mMainGain.mCurrent, -2560);
    EXPECT_EQ(mMixer->GetRawGain(1, 21), -2560);
    EXPECT_EQ(mMixer->GetRawGain(0, 20), 0);
}

TEST_F(InputMixerTest, MuteAndDCAMuteTurnEverySendOffPreFaderAuxesIncluded)
{
    struct sCase
    {
        const char* mName;
        bool mDCA;
    };
    for (const sCase& c : {sCase{"channel mute", false}, sCase{"DCA mute", true}})
    {
        SCOPED_TRACE(c.mName);
        mDriver.reset();
        Build();
        SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
        SendSwitch(BusParameter(cInputMixer::P_GROUP_ON, 0, 0), true);
        SendSwitch(BusParameter(cInputMixer::P_AUX_PRE, 0, 10), true);
        SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 0, 10), -2560);
        SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 0, 11), 0);
        const int fed[] = {0, 10, 11, 20, 21};
        for (int bus : fed)
            ASSERT_NE(mMixer->GetRawGain(0, bus), cMixer::OFF) << bus;
        EXPECT_EQ(mMixer->GetRawGain(0, 10), -2560) << "pre-fader";

        mWriter.Writes().clear();
        if (c.mDCA)
        {
            SendSwitch(cInputMixer::P_DCA_ASSIGN + 3, true);
            mMixer->SetDCAGroupGain(3, 0);
            mMixer->SetDCAGroupMute(3, true);
        }
        else
            SendSwitch(cInputMixer::P_MUTE, true);

        for (int bus = 0; bus < 56; ++bus)
            EXPECT_EQ(mMixer->GetRawGain(0, bus), cMixer::OFF) << bus;
        const auto words = MatrixWords();
        for (int bus : fed)
            EXPECT_EQ(words.at({0, bus}), 0u) << bus;
    }
}

TEST_F(InputMixerTest, AStereoAuxPostFaderSendIsOffWhenEitherTermIsOff)
{
    const sMixerConfigurationSettings configuration = SmallConfiguration();
    Build(&configuration);
    struct sCase
    {
        SWORD mFader;
        SWORD mSend;
        bool mFed;
    };
    const sCase cases[] = {
        {cMixer::OFF, 0, false}, {0, cMixer::OFF, false}, {cMixer::OFF, cMixer::OFF, false}, {0, 0, true}, {-2560, 0, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fader " << c.mFader << " send " << c.mSend);
        SendGain(cInputMixer::P_MAIN_GAIN, c.mFader);
        SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 0, 6), c.mSend);
        EXPECT_EQ(mMixer->GetRecord(0)->mAuxGain[7].mCurrent, c.mSend) << "the right leg takes the send level";
        for (int bus : {6, 7})
        {
            const SWORD gain = mMixer->GetRawGain(0, bus);
            EXPECT_EQ(gain != cMixer::OFF, c.mFed) << bus;
            if (c.mFed)
            {
                EXPECT_EQ(gain, c.mFader + c.mSend - 1024) << bus;
            }
        }
    }
}

TEST_F(InputMixerTest, ShortAndOutOfRangeMessagesAreRefusedBeforeAnythingIsApplied)
{
    Build();
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        bool mReannounced; // the stored value told to every view
    };
    const sCase cases[] = {
        {cInputMixer::P_MAIN_GAIN, {0x80}, false},
        {cInputMixer::P_MUTE, {}, false},
        {cInputMixer::P_MAIN_ON, {}, false},
        {cInputMixer::P_LFE_SEND, {0x80}, false},
        {BusParameter(cInputMixer::P_AUX_GAIN, 0, 10), {0x80}, false},
        {BusParameter(cInputMixer::P_GROUP_ON, 0, 0), {}, false},
        {SendParameter(0, 20), {0x80}, false},
        {cInputMixer::P_DCA_ASSIGN, {}, false},
        {cInputMixer::P_ALL_AUX_ON + 10, {}, false},
        {cInputMixer::P_PAFL, {}, false},
        {cInputMixer::P_IMAGE_CONTROL_1, {0x00}, false},
        {cInputMixer::P_IMAGE_CONTROL_1, {0x00, 75}, true},
        {cInputMixer::P_IMAGE_CONTROL_1, {0x00, 10, 0x00, 80, 0x00, 8}, true},
        {cInputMixer::P_DIVERGENCE, {0x01, 0x00}, true},
        {cInputMixer::P_LCR_MODE, {3}, true},
        {BusParameter(cInputMixer::P_AUX_PAN, 0, 10), {0x00, 200}, true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        Subscribe(*mView, c.mMethod);
        mView->mReceived.clear();
        mWriter.Writes().clear();
        const int errors = mTrace.Count("ERROR");
        Send(*mSender, c.mMethod, c.mPayload);
        EXPECT_TRUE(mWriter.Writes().empty());
        EXPECT_GT(mTrace.Count("ERROR"), errors);
        const auto told = mView->Received(c.mMethod);
        if (!c.mReannounced)
        {
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(told.size(), 1u);
        ASSERT_TRUE(told[0].GetLength() >= 1);
        if (c.mMethod == cInputMixer::P_LCR_MODE)
        {
            EXPECT_EQ(told[0].GetDataBufferUBYTE(0), 1);
        }
        else
        {
            EXPECT_EQ(told[0].GetDataBufferUWORD(0), c.mMethod == cInputMixer::P_DIVERGENCE ? 74 : 37);
        }
    }
    const cMixer::sInputAttributes& record = *mMixer->GetRecord(0);
    EXPECT_EQ(record.mMainGain.mCurrent, cMixer::OFF);
    EXPECT_FALSE(record.mMute);
    EXPECT_EQ(record.mImageControl1.mCurrent, sPanXFade::CENTRE);
    EXPECT_EQ(record.mLCRMode, LCR_MODE_L_C_R);
}

TEST_F(InputMixerTest, ANewSubscriberIsBroughtUpToDate)
{
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    SendSwitch(cInputMixer::P_MUTE + 1, true);
    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 2, 10);
    SendSwitch(cInputMixer::P_WEDGE + 3, true);
    SendGain(BusParameter(cInputMixer::P_AUX_GAIN, 4, 12), -2560);
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mValue;
    };
    const sCase cases[] = {
        {cInputMixer::P_MAIN_GAIN, {0x80, 0x00}},
        {4116, {0x7C, 0x00}},
        {4118, {0x00, 0x00}},
        {cInputMixer::P_TOTAL_GAIN, {0x80, 0x00}},
        {cInputMixer::P_MUTE + 1, {1}},
        {cInputMixer::P_MUTE, {0}},
        {cInputMixer::P_IMAGE_CONTROL_1 + 2, {0, 10}},
        {cInputMixer::P_DIVERGENCE, {0, 74}},
        {cInputMixer::P_LCR_MODE, {1}},
        {cInputMixer::P_WEDGE + 3, {1}},
        {BusParameter(cInputMixer::P_AUX_GAIN, 4, 12), {0x76, 0x00}},
        {BusParameter(cInputMixer::P_AUX_ON, 4, 12), {1}},
        {BusParameter(cInputMixer::P_AUX_PAN, 4, 12), {0, 37}},
        {cInputMixer::P_PAFL_SECOND_VIEW + 1, {0}},
        {cInputMixer::P_MUTED_BY_DCA_OR_SIP, {0}},
        {cInputMixer::P_SIP_SAFE + 95, {0}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mView->mReceived.clear();
        Subscribe(*mView, c.mMethod, true);
        const auto told = mView->Received(c.mMethod);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(Bytes(told[0]), c.mValue);
    }
}

TEST_F(InputMixerTest, APAFLSelectOnABusThatDoesNotExistChangesNothingAndTellsTheViews)
{
    Build();
    Subscribe(*mView, cInputMixer::P_PAFL + 1);
    Subscribe(*mView, cInputMixer::P_PAFL_SECOND_VIEW + 1);
    SendSwitch(cInputMixer::P_PAFL + 1, true);
    EXPECT_FALSE(mMixer->GetRecord(0)->mPAFLOn[1]);
    for (UWORD method : {UWORD(cInputMixer::P_PAFL + 1), UWORD(cInputMixer::P_PAFL_SECOND_VIEW + 1)})
    {
        const auto told = mView->Received(method);
        ASSERT_EQ(told.size(), 1u) << method;
        EXPECT_EQ(Bytes(told[0]), std::vector<UBYTE>{0}) << method;
    }
    EXPECT_TRUE(mWriter.Writes().empty());
}

TEST_F(InputMixerTest, ASetAllSwitchChangesAndAnnouncesOnlyTheInputsThatDiffer)
{
    Build();
    SendSwitch(BusParameter(cInputMixer::P_AUX_ON, 5, 12), false);
    SendSwitch(BusParameter(cInputMixer::P_AUX_ON, 9, 12), false);
    for (int input = 0; input < 12; ++input)
        Subscribe(*mView, BusParameter(cInputMixer::P_AUX_ON, input, 12));
    Subscribe(*mView, cInputMixer::P_ALL_AUX_ON + 12);
    Subscribe(*mSender, cInputMixer::P_ALL_AUX_ON + 12);

    SendSwitch(cInputMixer::P_ALL_AUX_ON + 12, true);

    for (int input = 0; input < 12; ++input)
        EXPECT_EQ(mView->Received(BusParameter(cInputMixer::P_AUX_ON, input, 12)).size(),
                  (input == 5 || input == 9) ? 1u : 0u)
            << input;
    for (int input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        EXPECT_TRUE(mMixer->GetRecord(input)->mAuxOn[12]);
    EXPECT_EQ(mView->Received(cInputMixer::P_ALL_AUX_ON + 12).size(), 1u);
    EXPECT_TRUE(mSender->Received(cInputMixer::P_ALL_AUX_ON + 12).empty());
}

TEST_F(InputMixerTest, WedgeAndIEMChangesRecomputeNoSend)
{
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    mWriter.Writes().clear();
    SendSwitch(cInputMixer::P_WEDGE, true);
    SendSwitch(cInputMixer::P_IEM, true);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mMixer->GetRecord(0)->mWedgeOn);
    EXPECT_TRUE(mMixer->GetRecord(0)->mIEMOn);
}

TEST_F(InputMixerTest, ANewStereoConfigurationPairsTheInputsAndRecomputesTheirSends)
{
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    ASSERT_EQ(mMixer->GetRawGain(0, 21), -1024) << "mono: both mains, -4 dB each";

    cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
    sInputConfigurationSettings settings;
    settings.mInputPairIsStereo[0] = 1;
    message.SetDataBufferUBYTE(cKZIdentification::NO_SCENE_RESCAN, settings.PackVQNetMessage(message, 0));
    gKZIdentification->SetInputStereoConfiguration(message, false);
    mDriver->NewInputStereoConfiguration();

    EXPECT_TRUE(mMixer->GetRecord(0)->mStereo && mMixer->GetRecord(0)->mLeft);
    EXPECT_TRUE(mMixer->GetRecord(1)->mStereo && !mMixer->GetRecord(1)->mLeft);
    EXPECT_EQ(mMixer->GetRawGain(0, 21), cMixer::OFF) << "the left input leaves the right main";
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    EXPECT_EQ(mMixer->GetRawGain(0, 20), 0);
    EXPECT_EQ(mMixer->GetRawGain(1, 21), 0);
    EXPECT_EQ(MatrixWords().at({0, 21}), 0u);
}
