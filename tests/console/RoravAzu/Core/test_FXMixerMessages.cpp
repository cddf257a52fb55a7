// "FX Return Mixer" messages beyond the settings themselves: what goes to the MIDI manager
// and what comes from it, refused pans and LCR modes, the solo-in-place safes and their
// list, and the answers to new subscribers.
#include "FXMixerTestSupport.h"

namespace
{
// Buses: 0-1 and 2-3 stereo auxes, then the mains and one PAFL pair.
sMixerConfigurationSettings StereoAuxConfiguration()
{
    sMixerConfigurationSettings configuration;
    configuration.mStereoAuxes = 2;
    configuration.mStereoMatrices = 1;
    configuration.mStereoPAFLs = 1;
    configuration.UpdateCache();
    return configuration;
}

UWORD Bus(UWORD base, int channel, int bus)
{
    return static_cast<UWORD>(base + 56 * channel + bus);
}
} // namespace

class FXMixerMessagesTest : public FXMixerTest
{
protected:
    void BuildWithMIDI()
    {
        BuildFX();
        mFX->SetMIDIManager(&mMIDI);
    }

    cRecordingFXMIDIReporter mMIDI;
};

TEST_F(FXMixerMessagesTest, MessagesReportTheirValuesToTheMIDIManagerByFXReturnNumber)
{
    BuildWithMIDI();
    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 4, Word(MINUS_4_DB));
    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 5, Word(ZERO_DB));
    SendFX(*mSender, cFXMixer::P_MUTE + 6, {1});
    SendFX(*mSender, cFXMixer::P_MAIN_ON + 6, {1});
    SendFX(*mSender, Bus(cFXMixer::P_AUX_GAIN, 8, 3), Word(MINUS_4_DB));
    SendFX(*mSender, cFXMixer::P_DCA_ASSIGN + 24 * 10 + 7, {1});
    // No MIDI form: nothing reported.
    SendFX(*mSender, cFXMixer::P_MAIN_MONO_ON + 6, {1});
    SendFX(*mSender, Bus(cFXMixer::P_MATRIX_GAIN, 8, 3), Word(MINUS_4_DB));
    const std::vector<std::string> reported = {
        "gain 2 = " + std::to_string(MINUS_4_DB), "gain 2 = " + std::to_string(ZERO_DB), "mute 3 = 1",
        "main on 3 = 1", "send gain 4/3 = " + std::to_string(MINUS_4_DB), "dca 5/7 = 1"};
    EXPECT_EQ(mMIDI.mCalls, reported);
    EXPECT_EQ(mFX->GetRecord(4)->mMainGain.mCurrent, -1024) << "the right channel's message leaves the left";
    EXPECT_EQ(mFX->GetRecord(5)->mMainGain.mCurrent, 0);
}

TEST_F(FXMixerMessagesTest, MIDIEntryPointsActOnTheLeftChannelAnnounceToAllAndReportNothing)
{
    BuildWithMIDI();
    SubscribeFX(*mView, cFXMixer::P_MAIN_GAIN + 4);
    SubscribeFX(*mView, cFXMixer::P_MUTE + 4);
    SubscribeFX(*mView, cFXMixer::P_MAIN_ON + 4);
    SubscribeFX(*mView, Bus(cFXMixer::P_AUX_GAIN, 4, 10));
    SubscribeFX(*mView, cFXMixer::P_DCA_ASSIGN + 24 * 5 + 3);

    mFX->MIDISetMainGain(5, MINUS_4_DB);
    mFX->MIDISetMainMute(5, true);
    mFX->MIDISetMainOnSwitch(5, true);
    mFX->MIDISetAuxGain(5, 10, MINUS_4_DB);
    mFX->MIDISetDCAGroupAssign(3, 5, true);
    Pump();
    for (UBYTE channel : {4, 5})
    {
        const cMixer::sInputAttributes& r = *mFX->GetRecord(channel);
        EXPECT_EQ(r.mMainGain.mCurrent, -1024) << int(channel);
        EXPECT_TRUE(r.mMute) << int(channel);
        EXPECT_TRUE(r.mMainOn) << int(channel);
        EXPECT_EQ(r.mAuxGain[10].mCurrent, -1024) << int(channel);
    }
    EXPECT_TRUE(mFX->GetRecord(5)->mDCAAssign[3]) << "the DCA assignment names its channel";
    EXPECT_FALSE(mFX->GetRecord(4)->mDCAAssign[3]);
    EXPECT_EQ(Values(*mView, cFXMixer::P_MAIN_GAIN + 4), (std::vector<std::vector<UBYTE>>{Word(MINUS_4_DB)}));
    EXPECT_EQ(Values(*mView, Bus(cFXMixer::P_AUX_GAIN, 4, 10)),
              (std::vector<std::vector<UBYTE>>{Word(MINUS_4_DB)}));
    EXPECT_FALSE(mView->Received(cFXMixer::P_MUTE + 4).empty());
    EXPECT_EQ(mView->Received(cFXMixer::P_MAIN_ON + 4).size(), 1u);
    EXPECT_EQ(mView->Received(cFXMixer::P_DCA_ASSIGN + 24 * 5 + 3).size(), 1u);
    EXPECT_TRUE(mMIDI.mCalls.empty()) << "nothing goes back to the MIDI manager";

    mFX->MIDISetDCAGroupAssign(24, 5, true);
    mFX->MIDISetMainGain(32, ZERO_DB);
    EXPECT_EQ(mFX->GetRecord(4)->mMainGain.mCurrent, -1024) << "out of range: nothing changes";
}

TEST_F(FXMixerMessagesTest, ARefusedPanOrLCRModeAnnouncesTheStoredValueToTheSenderToo)
{
    BuildFX();
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mRequest;
        std::vector<UBYTE> mStored;
    };
    const sCase cases[] = {
        {cFXMixer::P_IMAGE_CONTROL_1 + 2, {0, 75}, {0, 37}},
        {cFXMixer::P_IMAGE_CONTROL_2 + 2, {0, 200}, {0, 0}},
        {cFXMixer::P_DIVERGENCE + 2, {0, 75}, {0, 74}},
        // A ramp whose position now is no position.
        {cFXMixer::P_IMAGE_CONTROL_1 + 2, {0, 80, 0, 10, 0, 4}, {0, 37}},
        {cFXMixer::P_LCR_MODE + 2, {3}, {0}},
        {Bus(cFXMixer::P_AUX_PAN, 2, 0), {0, 75}, {0, 37}},
        {Bus(cFXMixer::P_MATRIX_PAN, 2, 0), {0, 75}, {0, 37}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        SubscribeFX(*mSender, c.mMethod);
        SubscribeFX(*mView, c.mMethod);
        mSender->mReceived.clear();
        mView->mReceived.clear();
        SendFX(*mSender, c.mMethod, c.mRequest);
        for (cRecordingObject* who : {mSender.get(), mView.get()})
            EXPECT_EQ(Values(*who, c.mMethod), std::vector<std::vector<UBYTE>>{c.mStored}) << who->GetName();
    }
    const cMixer::sInputAttributes& r = *mFX->GetRecord(2);
    EXPECT_EQ(r.mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(r.mLCRMode, LCR_MODE_L_R);
}

TEST_F(FXMixerMessagesTest, ASendPanOnAFollowingMixIsAnsweredWithTheStoredPanAndNotEchoed)
{
    const sMixerConfigurationSettings configuration = StereoAuxConfiguration();
    ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
    mWithFollowPan = true;
    BuildFX();
    sFollowPanSetting follow;
    follow.mKey = sChannelStripKey(STEREO_AUX_CHANNEL, 0);
    follow.mFollow = true;
    mFollowPan.Set({follow});
    const UWORD pan = Bus(cFXMixer::P_AUX_PAN, 2, 0);
    SubscribeFX(*mSender, pan);
    SubscribeFX(*mView, pan);
    mSender->mReceived.clear();
    mView->mReceived.clear();

    SendFX(*mSender, pan, Word(5));
    EXPECT_EQ(mFX->GetRecord(2)->mAuxPan[0].mCurrent, 0x2500);
    for (cRecordingObject* who : {mSender.get(), mView.get()})
    {
        const auto answers = who->Received(pan);
        ASSERT_EQ(answers.size(), 1u) << who->GetName();
        EXPECT_EQ(answers[0].GetDataBufferUWORD(0), 37) << who->GetName();
    }
    // A mix that does not follow takes the pan, echoed to the other view only.
    mSender->mReceived.clear();
    SendFX(*mSender, Bus(cFXMixer::P_AUX_PAN, 2, 2), Word(5));
    EXPECT_EQ(mFX->GetRecord(2)->mAuxPan[2].mCurrent, 5 << 8);
}

TEST_F(FXMixerMessagesTest, TheSoloInPlaceSafeIsSetByParameterAndByList)
{
    BuildFX();
    SubscribeFX(*mView, cFXMixer::P_SIP_SAFE + 6);
    SendFX(*mSender, cFXMixer::P_SIP_SAFE + 6, {1});
    EXPECT_TRUE(mFX->GetRecord(6)->mSIPSafe);
    EXPECT_TRUE(mFX->GetRecord(7)->mSIPSafe) << "the left channel carries its pair";
    EXPECT_EQ(mView->Received(cFXMixer::P_SIP_SAFE + 6).size(), 1u);

    // The list: version 1 and one byte per channel.
    SendFX(*mSender, cMixer::M_GET_SIP_STATUS, {});
    auto replies = mSender->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> list = Bytes(replies[0]);
    ASSERT_EQ(list.size(), 33u);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1 + 6], 1);
    EXPECT_EQ(list[1 + 7], 1);
    EXPECT_EQ(list[1 + 8], 0);

    mView->mReceived.clear();
    SubscribeFX(*mView, cFXMixer::P_SIP_SAFE + 20);
    list[1 + 20] = 1;
    list[1 + 6] = 0;
    std::vector<UBYTE> wrongVersion = list;
    wrongVersion[0] = 2;
    SendFX(*mSender, cMixer::M_SET_SIP_STATUS, wrongVersion);
    EXPECT_FALSE(mFX->GetRecord(20)->mSIPSafe);
    SendFX(*mSender, cMixer::M_SET_SIP_STATUS, std::vector<UBYTE>(list.begin(), list.begin() + 32));
    EXPECT_FALSE(mFX->GetRecord(20)->mSIPSafe) << "a short list changes nothing";
    SendFX(*mSender, cMixer::M_SET_SIP_STATUS, list);
    EXPECT_TRUE(mFX->GetRecord(20)->mSIPSafe);
    EXPECT_FALSE(mFX->GetRecord(6)->mSIPSafe);
    EXPECT_EQ(Values(*mView, cFXMixer::P_SIP_SAFE + 20), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(Values(*mView, cFXMixer::P_SIP_SAFE + 6), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(FXMixerMessagesTest, ASafeSetWhileSoloInPlaceIsActiveJoinsTheSolo)
{
    BuildFX();
    mDCA.mState = SIP_STATE_ACTIVE;
    mDCA.mSIPBus = 0;
    SubscribeFX(*mView, cFXMixer::P_PAFL + 2 * 6 + 0);
    SendFX(*mSender, cFXMixer::P_SIP_SAFE + 6, {1});
    EXPECT_TRUE(mFX->GetRecord(6)->mPAFLOn[0]);
    EXPECT_EQ(Values(*mView, cFXMixer::P_PAFL + 2 * 6), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST_F(FXMixerMessagesTest, ANewSubscriberIsAnsweredWithTheStoredValue)
{
    BuildFX();
    SendFX(*mSender, cFXMixer::P_MAIN_ON + 2, {1});
    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 2, Word(MINUS_4_DB));
    SendFX(*mSender, cFXMixer::P_LCR_MODE + 2, {1});
    SendFX(*mSender, cFXMixer::P_IMAGE_CONTROL_1 + 2, Word(10));
    SendFX(*mSender, cFXMixer::P_WEDGE + 3, {1});
    SendFX(*mSender, Bus(cFXMixer::P_MATRIX_GAIN, 2, 12), Word(MINUS_4_DB));
    SendFX(*mSender, Bus(cFXMixer::P_MATRIX_ON, 2, 12), {1});
    SendFX(*mSender, Bus(cFXMixer::P_AUX_ON, 2, 12), {1});
    SendFX(*mSender, cFXMixer::P_PAFL + 2 * 2 + 0, {1});
    SendFX(*mSender, cFXMixer::P_SIP_SAFE + 2, {1});
    const UBYTE main = mFX->GetStartOfMainsBusNumber();
    const UWORD mainSend = GainToUWORD(mFX->GetRawGain(2, main));
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mValue;
    };
    const sCase cases[] = {
        {cFXMixer::P_MAIN_GAIN + 2, Word(MINUS_4_DB)},
        {cFXMixer::P_MAIN_GAIN + 3, Word(MINUS_4_DB)},
        {cFXMixer::P_MAIN_ON + 2, {1}},
        {cFXMixer::P_MUTE + 2, {0}},
        {cFXMixer::P_LCR_MODE + 2, {1}},
        {cFXMixer::P_IMAGE_CONTROL_1 + 2, {0, 10}},
        {cFXMixer::P_WEDGE + 3, {1}},
        {Bus(cFXMixer::P_SEND_GAIN, 2, main), Word(mainSend)},
        {Bus(cFXMixer::P_MATRIX_GAIN, 2, 12), Word(MINUS_4_DB)},
        {Bus(cFXMixer::P_MATRIX_ON, 2, 12), {1}},
        {Bus(cFXMixer::P_MATRIX_PAN, 2, 12), {0, 37}},
        {Bus(cFXMixer::P_AUX_ON, 2, 12), {1}},
        {cFXMixer::P_PAFL + 2 * 2, {1}},
        {cFXMixer::P_PAFL_SECOND_VIEW + 2 * 2, {1}},
        {cFXMixer::P_DCA_ASSIGN + 24 * 2 + 4, {0}},
        {cFXMixer::P_MUTED_BY_DCA_OR_SIP + 2, {0}},
        {cFXMixer::P_SIP_SAFE + 2, {1}},
        {cFXMixer::P_SIP_SAFE + 31, {0}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mMethod);
        mView->mReceived.clear();
        SubscribeFX(*mView, c.mMethod, true);
        EXPECT_EQ(Values(*mView, c.mMethod), std::vector<std::vector<UBYTE>>{c.mValue});
    }
}

TEST_F(FXMixerMessagesTest, ADirectSendGainIsWrittenWhenItDiffersAndEchoedOnce)
{
    BuildFX();
    const UWORD send = Bus(cFXMixer::P_SEND_GAIN, 6, 3);
    SubscribeFX(*mSender, send);
    SubscribeFX(*mView, send);
    mWriter.Writes().clear();
    SendFX(*mSender, send, Word(MINUS_4_DB));
    EXPECT_EQ(mFX->GetRawGain(6, 3), -1024);
    EXPECT_EQ(mFX->GetRawGain(7, 3), cMixer::OFF) << "no recomputation, no partner";
    EXPECT_EQ(FXWords().count(std::make_pair(6, 3)), 1u);
    EXPECT_EQ(Values(*mView, send), (std::vector<std::vector<UBYTE>>{Word(MINUS_4_DB)}));
    EXPECT_TRUE(mSender->Received(send).empty()) << "nothing goes back to the sender";

    mWriter.Writes().clear();
    SendFX(*mSender, send, Word(MINUS_4_DB));
    EXPECT_TRUE(FXWords().empty()) << "an unchanged gain is not written again";
}
