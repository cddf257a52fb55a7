// Panning on the mix side: the LCR, LCR+ and 5.1 laws, divergence and non-LFE level, image
// crossfades, send pans with follow pan, and output balance, down to the coefficient words.
#include "MixMixerTestSupport.h"

#include "cFollowPanSettingsListener.h"
#include "cFollowPanSettingsSource.h"
#include "cPanLookup.h"

#include <list>

namespace
{
const SWORD OFF = cMixMixer::OFF;
const SWORD DB = 256;
const SWORD* PAN = cPanLookup::PAN_CURVE;
const SWORD* BALANCE = cPanLookup::BALANCE_CURVE;

class MixPanTest : public MixMixerTest
{
protected:
    static sMixerConfigurationSettings Mode(nMixerConfig::eMainMixMode mode, bool stereo = false)
    {
        sMixerConfigurationSettings configuration = WorkedConfiguration();
        configuration.mMainMixMode = mode;
        configuration.mMainStereo = stereo;
        configuration.UpdateCache();
        return configuration;
    }
    sMixAttributes* Records() { return const_cast<sMixAttributes*>(mMixer->GetRecord(0)); }
    const SWORD* Main(UBYTE mix) { return mMixer->GetRecord(mix)->mMainPanGain; }
    void SendPosition(UWORD method, UWORD position)
    {
        Send(*mSender, method, {static_cast<UBYTE>(position >> 8), static_cast<UBYTE>(position)});
    }
    void BuildWithFollowPan(const sMixerConfigurationSettings& configuration)
    {
        ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
        mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, nullptr, mWriter.Mixer(), mWriter.Mix(), &mFollow);
        mMixer = mDriver->GetMixMixer();
        Pump();
    }
    cListFollowPanSettings mFollow;
};
using G = sMixAttributes;
} // namespace

TEST_F(MixPanTest, InLCRAMonoGroupAtTheCentreFeedsTheCentreOnly)
{
    Build(Mode(nMixerConfig::LCR));
    const int mainL = mMixer->GetFirstMain();
    mMixer->SetImageControl(Records(), MONO_GROUP, false, 0x2500, 0);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_CENTRE], PAN[0]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT], OFF);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_RIGHT], OFF);
    mMixer->SetImageControl(Records(), MONO_GROUP, false, 0x24FF, 0);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT], PAN[73]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_CENTRE], PAN[1]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_RIGHT], OFF);

    // By message, down to the coefficient words: master 0 dB, main on, pan at the centre.
    mMixer->SetMixGain(MONO_GROUP, 0);
    mMixer->SetMainOnSwitch(MONO_GROUP, true);
    SendPosition(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, 37);
    auto words = MatrixWords();
    // L, R, C in the LCR main mode's order.
    EXPECT_EQ(words[std::make_pair(int(MONO_GROUP), mainL + 2)], MatrixWord(PAN[0]));
    EXPECT_EQ(words[std::make_pair(int(MONO_GROUP), mainL)], 0u);
    EXPECT_EQ(words[std::make_pair(int(MONO_GROUP), mainL + 1)], 0u);
    SendPosition(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, 0);
    words = MatrixWords();
    EXPECT_EQ(words[std::make_pair(int(MONO_GROUP), mainL)], MatrixWord(PAN[0]));
    EXPECT_EQ(words[std::make_pair(int(MONO_GROUP), mainL + 2)], MatrixWord(PAN[74]));
}

TEST_F(MixPanTest, TheSurroundLawSplitsFrontAndBack)
{
    Build(Mode(nMixerConfig::SURR_5P1));
    // Front: the back share is the far end of the table.
    mMixer->SetImageControl(Records(), MONO_GROUP, true, 0, 0);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT_SURROUND], OFF);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_RIGHT_SURROUND], OFF);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_CENTRE], PAN[0] + PAN[0]);
    // Back: the front is off.
    mMixer->SetImageControl(Records(), MONO_GROUP, true, 0x4A00, 0);
    for (int c : {G::MAIN_GAIN_LEFT, G::MAIN_GAIN_RIGHT, G::MAIN_GAIN_CENTRE})
        EXPECT_EQ(Main(MONO_GROUP)[c], OFF) << c;
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT_SURROUND], PAN[37] + PAN[0]);

    // A non-LFE level of -6 dB lowers all five by 6 dB.
    mMixer->SetImageControl(Records(), MONO_GROUP, true, 0x2500, 0);
    mMixer->SetImageControl(Records(), MONO_GROUP, false, 0x1000, 0);
    SWORD before[5];
    std::copy(Main(MONO_GROUP), Main(MONO_GROUP) + 5, before);
    SendGain(cMixMixer::P_NON_LFE_LEVEL + MONO_GROUP, -6 * DB);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Main(MONO_GROUP)[c], before[c] <= OFF ? OFF : before[c] - 6 * DB) << c;
}

TEST_F(MixPanTest, TheNonLFELevelChangesNoPanOutsideSurround)
{
    Build(Mode(nMixerConfig::LR));
    SWORD before[5];
    std::copy(Main(MONO_GROUP), Main(MONO_GROUP) + 5, before);
    SendGain(cMixMixer::P_NON_LFE_LEVEL + MONO_GROUP, -6 * DB);
    EXPECT_TRUE(std::equal(before, before + 5, Main(MONO_GROUP)));
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mNonLFELevel, -6 * DB);
}

TEST_F(MixPanTest, LCRPlusAddsTheDivergenceShareToLeftAndRight)
{
    Build(Mode(nMixerConfig::LCR_PLUS));
    Send(*mSender, cMixMixer::P_LCR_MODE + MONO_GROUP, {LCR_MODE_L_C_R_PLUS});
    // The default divergence (74): centre off, the sides at full share.
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_CENTRE], PAN[74]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT], PAN[37] + PAN[0]);
    SendPosition(cMixMixer::P_DIVERGENCE + MONO_GROUP, 20);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_CENTRE], PAN[20]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT], PAN[37] + PAN[54]);
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_RIGHT], PAN[37] + PAN[54]);
    // The PAFL pans take the sides without the divergence share.
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mPAFLPanGainL, PAN[37]);
}

TEST_F(MixPanTest, ASixByteImageMessageStartsARampAndGangMembersJump)
{
    Build(Mode(nMixerConfig::LR));
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, {0, 37, 0, 10, 0, 50});
    const sPanXFade& pan = mMixer->GetRecord(MONO_GROUP)->mImageControl1;
    EXPECT_EQ(pan.mCurrent, 0x2500);
    EXPECT_EQ(pan.mTarget, 0x0A00);
    EXPECT_NE(pan.mStep, 0);
    EXPECT_TRUE(mMixer->IsCrossFadeActive());
    EXPECT_EQ(Main(MONO_GROUP)[G::MAIN_GAIN_LEFT], PAN[37]);
    // A position beyond the table is refused.
    SendPosition(cMixMixer::P_IMAGE_CONTROL_2 + MONO_GROUP, 75);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mImageControl2.mTarget, 0);
}

TEST_F(MixPanTest, AStereoGroupsAuxPanUsesTheBalanceLawOnBothDestinationHalves)
{
    Build(Mode(nMixerConfig::LR, true));
    mMixer->SetMixGain(STEREO_GROUP, 0);
    mMixer->SetAuxGain(STEREO_GROUP, STEREO_AUX, 0);
    SendPosition(SendParameter(cMixMixer::P_AUX_PAN, STEREO_GROUP, STEREO_AUX), 60);
    EXPECT_EQ(mMixer->GetRecord(STEREO_GROUP)->mAuxPanGainL[STEREO_AUX], BALANCE[60]);
    EXPECT_EQ(mMixer->GetRecord(STEREO_GROUP + 1)->mAuxPanGainR[STEREO_AUX + 1], BALANCE[14]);
    EXPECT_EQ(mMixer->GetRawGain(STEREO_GROUP, STEREO_AUX), BALANCE[60]);
    EXPECT_EQ(mMixer->GetRawGain(STEREO_GROUP + 1, STEREO_AUX + 1), BALANCE[14]);
    // A mono group pans with the pan law; the right half reads its own entry.
    mMixer->SetMixGain(MONO_GROUP, 0);
    mMixer->SetAuxGain(MONO_GROUP, STEREO_AUX, 0);
    SendPosition(SendParameter(cMixMixer::P_AUX_PAN, MONO_GROUP, STEREO_AUX), 10);
    EXPECT_EQ(mMixer->GetRawGain(MONO_GROUP, STEREO_AUX), PAN[10]);
    EXPECT_EQ(mMixer->GetRawGain(MONO_GROUP, STEREO_AUX + 1), PAN[64]);
}

TEST_F(MixPanTest, AFollowedSendRefusesAGroupsPanButTakesAnAuxs)
{
    sMixerConfigurationSettings configuration = Mode(nMixerConfig::LR, true);
    configuration.mMonoMatrices = 0;
    configuration.mStereoMatrices = 1;
    configuration.UpdateCache();
    mFollow.mSettings.push_back({sChannelStripKey(STEREO_AUX_CHANNEL, 0), true, false});
    BuildWithFollowPan(configuration);
    ASSERT_EQ(mFollow.mListener, mMixer);
    const UWORD groupPan = SendParameter(cMixMixer::P_AUX_PAN, MONO_GROUP, STEREO_AUX);
    Subscribe(*mSender, groupPan);
    Subscribe(*mView, groupPan);
    mSender->mReceived.clear();
    mView->mReceived.clear();
    SendPosition(groupPan, 10);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].mTarget, 0x2500);
    ASSERT_EQ(mSender->Received(groupPan).size(), 1u);
    EXPECT_EQ(mSender->Received(groupPan)[0].GetDataBufferUWORD(0), 37);
    ASSERT_EQ(mView->Received(groupPan).size(), 1u);

    // The group's main pan drives the send; an aux's own pan is taken.
    SendPosition(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, 20);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].mCurrent, 20 << 8);
    const UWORD matrixPan = SendParameter(cMixMixer::P_MATRIX_PAN, MONO_AUX, mMixer->GetFirstMonoMatrix());
    SendPosition(matrixPan, 30);
    EXPECT_EQ(mMixer->GetRecord(MONO_AUX)->mMatrixPan[mMixer->GetFirstMonoMatrix()].mCurrent, 30 << 8);

    // Inverted: a main pan at 10 gives the send 64.
    mFollow.mSettings.front().mInvert = true;
    SendPosition(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, 10);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].mCurrent, 64 << 8);
}

TEST_F(MixPanTest, OutputBalanceTurnsTheFarSideOffAndIsRefusedOffALeftHalf)
{
    Build(Mode(nMixerConfig::LR, true));
    mMixer->SetMixGain(STEREO_AUX, 0);
    Subscribe(*mSender, cMixMixer::P_BALANCE + MONO_AUX);
    Subscribe(*mView, cMixMixer::P_BALANCE + STEREO_AUX);
    mView->mReceived.clear();
    SendPosition(cMixMixer::P_BALANCE + STEREO_AUX, 74);
    EXPECT_EQ(mMixer->GetRecord(STEREO_AUX)->mBalanceGainL, BALANCE[74]);
    EXPECT_EQ(mMixer->GetRecord(STEREO_AUX + 1)->mBalanceGainR, BALANCE[0]);
    EXPECT_EQ(BALANCE[74], OFF);
    auto outputs = OutputWords();
    EXPECT_EQ(outputs[STEREO_AUX], 0u);
    EXPECT_EQ(outputs[STEREO_AUX + 1], OutputWord(0));
    EXPECT_EQ(mView->Received(cMixMixer::P_BALANCE + STEREO_AUX).size(), 1u);

    // A mono mix, a right half and the last mix number have no next half to write.
    mSender->mReceived.clear();
    const SWORD nextBefore = mMixer->GetRecord(MONO_AUX + 1)->mBalanceGainR;
    SendPosition(cMixMixer::P_BALANCE + MONO_AUX, 10);
    EXPECT_EQ(mMixer->GetRecord(MONO_AUX + 1)->mBalanceGainR, nextBefore);
    ASSERT_EQ(mSender->Received(cMixMixer::P_BALANCE + MONO_AUX).size(), 1u);
    EXPECT_EQ(mSender->Received(cMixMixer::P_BALANCE + MONO_AUX)[0].GetDataBufferUWORD(0),
              mMixer->GetRecord(MONO_AUX)->mBalance);
    SendPosition(cMixMixer::P_BALANCE + STEREO_AUX + 1, 10);
    EXPECT_EQ(mMixer->GetRecord(STEREO_AUX + 1)->mBalance, sMixAttributes::CENTRE_BALANCE);
    SendPosition(cMixMixer::P_BALANCE + 55, 10);
    EXPECT_EQ(mMixer->GetRecord(55)->mBalance, sMixAttributes::CENTRE_BALANCE);
}
