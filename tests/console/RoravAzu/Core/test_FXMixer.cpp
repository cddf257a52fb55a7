// "FX Return Mixer" and its driver: sixteen stereo returns on a fresh image, the message
// set's own numbering, and the short return that silences a return in every mix.
#include "FXMixerTestSupport.h"

TEST_F(FXMixerTest, AFreshImageGivesSixteenStereoReturns)
{
    BuildFX();
    EXPECT_STREQ(mFX->GetName(), "FX Return Mixer");
    ASSERT_EQ(mFX->GetNumberOfInputs(), 32);
    for (UBYTE channel = 0; channel < 32; ++channel)
    {
        const cMixer::sInputAttributes& r = *mFX->GetRecord(channel);
        EXPECT_TRUE(r.mStereo) << int(channel);
        EXPECT_EQ(r.mLeft, channel % 2 == 0) << int(channel);
        EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_LEFT], 0) << int(channel);
        EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_RIGHT], 0) << int(channel);
        EXPECT_EQ(r.mMainPanGain[cMixer::MAIN_GAIN_CENTRE], cMixer::OFF) << int(channel);
        EXPECT_EQ(r.mGroupPanGainL, 0);
        EXPECT_EQ(r.mGroupPanGainR, 0);
        EXPECT_EQ(r.mLCRMode, LCR_MODE_L_R);
        for (UBYTE bus = 0; bus < cMixer::NUMBER_OF_MIXES; ++bus)
        {
            EXPECT_EQ(r.mAuxPanGainL[bus], 0);
            EXPECT_EQ(r.mMatrixPanGainR[bus], 0);
        }
    }
}

TEST_F(FXMixerTest, AMainGainOnTheLeftChannelSetsThePairAndOnTheRightOnlyThatChannel)
{
    BuildFX();
    SubscribeFX(*mView, cFXMixer::P_MAIN_GAIN + 4);
    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 4, Word(MINUS_4_DB));
    EXPECT_EQ(mFX->GetRecord(4)->mMainGain.mCurrent, -1024);
    EXPECT_EQ(mFX->GetRecord(5)->mMainGain.mCurrent, -1024);
    EXPECT_EQ(mView->Received(cFXMixer::P_MAIN_GAIN + 4).size(), 1u) << "echoed to the other view";

    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 5, Word(ZERO_DB));
    EXPECT_EQ(mFX->GetRecord(4)->mMainGain.mCurrent, -1024);
    EXPECT_EQ(mFX->GetRecord(5)->mMainGain.mCurrent, 0);
}

TEST_F(FXMixerTest, ShortMessagesAreDroppedBeforeTheyAreRead)
{
    BuildFX();
    const UWORD methods[] = {cFXMixer::P_MAIN_GAIN + 2, cFXMixer::P_MUTE + 2, cFXMixer::P_AUX_GAIN + 56 * 2 + 4,
                             cFXMixer::P_DCA_ASSIGN + 24 * 2 + 1, cFXMixer::P_MATRIX_GAIN + 56 * 2 + 3,
                             cFXMixer::P_IMAGE_CONTROL_1 + 2, cFXMixer::P_SEND_GAIN + 5};
    for (UWORD method : methods)
        SendFX(*mSender, method, {});
    const cMixer::sInputAttributes& r = *mFX->GetRecord(2);
    EXPECT_EQ(r.mMainGain.mCurrent, cMixer::OFF);
    EXPECT_FALSE(r.mMute);
    EXPECT_FALSE(r.mDCAAssign[1]);
}

TEST_F(FXMixerTest, MatrixSendsAreTheMixersOwnParameters)
{
    BuildFX();
    SendFX(*mSender, cFXMixer::P_MATRIX_ON + 56 * 6 + 10, {1});
    SendFX(*mSender, cFXMixer::P_MATRIX_GAIN + 56 * 6 + 10, Word(MINUS_4_DB));
    EXPECT_TRUE(mFX->GetRecord(6)->mMatrixOn[10]);
    EXPECT_TRUE(mFX->GetRecord(7)->mMatrixOn[10]);
    EXPECT_EQ(mFX->GetRecord(6)->mMatrixGain[10].mCurrent, -1024);
}

TEST_F(FXMixerTest, ASwitchedOffShortReturnIsSilentInEveryMixAndComesBackWhenOn)
{
    BuildFX();
    OpenReturn(3);
    OpenReturn(4);
    const std::map<std::pair<int, int>, ULONG> open = FXWords();
    int heard = 0;
    for (const auto& entry : open)
        if ((entry.first.first == 6 || entry.first.first == 7) && entry.second != 0)
            ++heard;
    ASSERT_GT(heard, 0) << "return 3 reaches its mains";
    const int mixes = mWriter.Mixer().GetMixCount();
    ASSERT_GT(mixes, 0);
    mWriter.Writes().clear();

    mFXDriver->TurnOnShortReturn(3, false);
    std::map<std::pair<int, int>, ULONG> words = FXWords();
    for (int channel = 6; channel <= 7; ++channel)
        for (int mix = 0; mix < mixes; ++mix)
        {
            ASSERT_EQ(words.count(std::make_pair(channel, mix)), 1u) << channel << "/" << mix;
            EXPECT_EQ(words[std::make_pair(channel, mix)], 0u) << channel << "/" << mix;
        }
    EXPECT_EQ(words.size(), static_cast<size_t>(2 * mixes)) << "return 4 is not touched";

    // Settings still change, but the return stays silent.
    mWriter.Writes().clear();
    SendFX(*mSender, cFXMixer::P_MAIN_GAIN + 6, Word(MINUS_4_DB));
    EXPECT_EQ(mFX->GetRecord(6)->mMainGain.mCurrent, -1024);
    for (const auto& entry : FXWords())
        EXPECT_EQ(entry.second, 0u);

    mWriter.Writes().clear();
    mFXDriver->TurnOnShortReturn(3, true);
    words = FXWords();
    for (const auto& entry : open)
        if (entry.first.first == 6 || entry.first.first == 7)
        {
            const ULONG expected = entry.second == 0 ? 0 : cFXMixerDriver::GainToCoefficient(
                                                               mFX->GetRawGain(entry.first.first, entry.first.second));
            const ULONG written = words.count(entry.first) ? words[entry.first] : 0u;
            EXPECT_EQ(written, expected);
        }
    int restored = 0;
    for (const auto& entry : words)
        if (entry.second != 0)
            ++restored;
    EXPECT_GT(restored, 0);
    mWriter.Writes().clear();
    mFXDriver->TurnOnShortReturn(3, true);
    EXPECT_TRUE(FXWords().empty()) << "an unchanged flag does nothing";
}

TEST_F(FXMixerTest, DriverWordsStopAtTheFloorEvenWithTheShortReturnOn)
{
    EXPECT_EQ(cFXMixerDriver::GainToCoefficient(-26604), 0u);
    EXPECT_EQ(cFXMixerDriver::GainToCoefficient(cMixer::OFF), 0u);
    EXPECT_EQ(cFXMixerDriver::GainToCoefficient(-26603), ExpectedWord(-26603));
    EXPECT_EQ(cFXMixerDriver::GainToCoefficient(0), 1u << 23);
}

TEST_F(FXMixerTest, ThePAFLSelectIsToldOnTheOtherView)
{
    BuildFX();
    SubscribeFX(*mView, cFXMixer::P_PAFL_SECOND_VIEW + 2 * 4 + 0);
    SendFX(*mSender, cFXMixer::P_PAFL + 2 * 4 + 0, {1});
    EXPECT_TRUE(mFX->GetRecord(4)->mPAFLOn[0]);
    ASSERT_EQ(mView->Received(cFXMixer::P_PAFL_SECOND_VIEW + 8).size(), 1u);
    EXPECT_EQ(mView->Received(cFXMixer::P_PAFL_SECOND_VIEW + 8).back().GetDataBufferUBYTE(0), 1);
}
