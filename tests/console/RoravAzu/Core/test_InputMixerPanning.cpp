// Input panning as the sends see it: the pan law on the mains, LCR, follow pan, and pans
// that are refused or left alone.
#include "InputMixerTestSupport.h"

namespace
{
// Buses: 0-1 and 2-3 stereo auxes, then the mains and one PAFL pair.
sMixerConfigurationSettings Configuration(UBYTE mode)
{
    sMixerConfigurationSettings configuration;
    configuration.mStereoAuxes = 2;
    configuration.mStereoMatrices = 1;
    configuration.mStereoPAFLs = 1;
    configuration.mMainMixMode = mode;
    configuration.UpdateCache();
    return configuration;
}

sFollowPanSetting Follow(eChannelStripType type, UBYTE number, bool invert)
{
    sFollowPanSetting setting;
    setting.mKey = sChannelStripKey(type, number);
    setting.mFollow = true;
    setting.mInvert = invert;
    return setting;
}

class InputPanningTest : public InputMixerTest
{
protected:
    UWORD AuxPan(int input, int bus) const { return BusParameter(cInputMixer::P_AUX_PAN, input, bus); }
};
} // namespace

TEST_F(InputPanningTest, MainPanPositionsGiveTheLawsSendWords)
{
    // Mains at 20 and 21; the pan law: 0 dB at 0, -0.59 dB at 10, -4 dB at the centre,
    // -10.35 dB at 64, off at 74.
    struct sCase
    {
        UWORD mPosition;
        SWORD mLeft;
        SWORD mRight;
    } cases[] = {{0, 0, cMixer::OFF}, {10, -152, -2649}, {37, -1024, -1024}};
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mPosition);
        SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1, c.mPosition);
        const auto words = MatrixWords();
        const ULONG left = words.count({0, 20}) ? words.at({0, 20}) : 0;
        const ULONG right = words.count({0, 21}) ? words.at({0, 21}) : 0;
        EXPECT_EQ(left, ExpectedWord(c.mLeft));
        EXPECT_EQ(right, c.mRight == cMixer::OFF ? 0u : ExpectedWord(c.mRight));
    }
}

TEST_F(InputPanningTest, LCRModeSendsAFreshInputToTheCentre)
{
    const sMixerConfigurationSettings configuration = Configuration(nMixerConfig::LCR);
    Build(&configuration);
    const UBYTE main = mMixer->GetStartOfMainsBusNumber();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN + 3, ZERO_DB);
    const auto words = MatrixWords();
    EXPECT_EQ(words.count({3, main}), 0u) << "left";
    EXPECT_EQ(words.count({3, main + 1}), 0u) << "right";
    ASSERT_EQ(words.count({3, main + 2}), 1u);
    EXPECT_EQ(words.at({3, main + 2}), ExpectedWord(0));

    // "L C R" at the exact centre takes the centre-right half at its position 0.
    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 3, 37);
    EXPECT_EQ(mMixer->GetRecord(3)->mMainPanGain[cMixer::MAIN_GAIN_CENTRE], 0);
    EXPECT_EQ(mMixer->GetRecord(3)->mMainPanGain[cMixer::MAIN_GAIN_LEFT], cMixer::OFF);
}

TEST_F(InputPanningTest, FollowPanTakesTheMainPanMirroredWhenInverted)
{
    const sMixerConfigurationSettings configuration = Configuration(nMixerConfig::LR);
    mWithFollowPan = true;
    Build(&configuration);
    mFollowPan.Set({Follow(STEREO_AUX_CHANNEL, 0, true), Follow(STEREO_AUX_CHANNEL, 1, false)});
    Subscribe(*mView, AuxPan(2, 0));
    Subscribe(*mView, AuxPan(2, 2));
    mView->mReceived.clear();

    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 2, 10);
    EXPECT_EQ(mMixer->GetRecord(2)->mAuxPan[0].mCurrent, 64 << 8) << "inverted";
    EXPECT_EQ(mMixer->GetRecord(2)->mAuxPan[2].mCurrent, 10 << 8);
    ASSERT_EQ(mView->Received(AuxPan(2, 0)).size(), 1u);
    EXPECT_EQ(mView->Received(AuxPan(2, 0))[0].GetDataBufferUWORD(0), 64);
    ASSERT_EQ(mView->Received(AuxPan(2, 2)).size(), 1u);
    EXPECT_EQ(mView->Received(AuxPan(2, 2))[0].GetDataBufferUWORD(0), 10);
    // The stereo send's gains follow: the inverted pan sits right of centre.
    EXPECT_LT(mMixer->GetRecord(2)->mAuxPanGainL[0], mMixer->GetRecord(2)->mAuxPanGainR[1]);
}

TEST_F(InputPanningTest, AnAuxPanOnAFollowingMixIsAnsweredWithTheStoredPan)
{
    const sMixerConfigurationSettings configuration = Configuration(nMixerConfig::LR);
    mWithFollowPan = true;
    Build(&configuration);
    mFollowPan.Set({Follow(STEREO_AUX_CHANNEL, 0, false)});
    Subscribe(*mSender, AuxPan(1, 0));
    Subscribe(*mView, AuxPan(1, 0));
    mSender->mReceived.clear();
    mView->mReceived.clear();

    SendWord(*mSender, AuxPan(1, 0), 5);
    EXPECT_EQ(mMixer->GetRecord(1)->mAuxPan[0].mCurrent, 0x2500);
    for (cRecordingObject* who : {mSender.get(), mView.get()})
    {
        const auto answers = who->Received(AuxPan(1, 0));
        ASSERT_EQ(answers.size(), 1u) << who->GetName();
        EXPECT_EQ(answers[0].GetDataBufferUWORD(0), 37);
    }
    // A mix that does not follow takes the pan.
    SendWord(*mSender, AuxPan(1, 2), 5);
    EXPECT_EQ(mMixer->GetRecord(1)->mAuxPan[2].mCurrent, 5 << 8);
}

TEST_F(InputPanningTest, PanMessagesForTheRightHalfOfAPairChangeNoPan)
{
    Build(nullptr, {3}); // inputs 6 and 7
    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 7, 0);
    EXPECT_EQ(mMixer->GetRecord(7)->mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(mMixer->GetRecord(6)->mImageControl1.mCurrent, 0x2500);
    SendWord(*mSender, cInputMixer::P_IMAGE_CONTROL_1 + 6, 0);
    EXPECT_EQ(mMixer->GetRecord(7)->mImageControl1.mCurrent, 0);
}

TEST_F(InputPanningTest, ASixByteMainPanStartsARampThatTheTickMoves)
{
    Build();
    SendWord(*mSender, cInputMixer::P_MAIN_GAIN, ZERO_DB);
    Send(*mSender, cInputMixer::P_IMAGE_CONTROL_1, {0, 37, 0, 0, 0, 8});
    EXPECT_EQ(mMixer->GetRecord(0)->mImageControl1.mCurrent, 0x2500);
    EXPECT_EQ(mMixer->GetRecord(0)->mImageControl1.mTarget, 0);
    for (int tick = 0; tick < 200 && mMixer->AreRampsActive(); ++tick)
        mMixer->ActionTick();
    EXPECT_EQ(mMixer->GetRecord(0)->mImageControl1.mCurrent, 0);
    EXPECT_EQ(MatrixWords().at({0, 20}), ExpectedWord(0));
}

TEST_F(InputPanningTest, SurroundRearsUseTheFrontBackLawAtItsDefault)
{
    const sMixerConfigurationSettings configuration = Configuration(nMixerConfig::SURR_5P1);
    Build(&configuration);
    mMixer->SetMainNonLFELevel(0, 0);
    const cMixer::sInputAttributes& record = *mMixer->GetRecord(0);
    // Image control 2 at 0: front at 0 dB, rear at the law's right-hand gain of 0 (off).
    EXPECT_EQ(record.mMainPanGain[cMixer::MAIN_GAIN_LEFT_SURROUND], cMixer::OFF);
    EXPECT_EQ(record.mMainPanGain[cMixer::MAIN_GAIN_RIGHT_SURROUND], cMixer::OFF);
    EXPECT_EQ(record.mMainPanGain[cMixer::MAIN_GAIN_CENTRE], 0) << "L C R at the centre";
}
