// The input mixer's status block as scenes use it, and the solo-in-place safe list.
#include "InputMixerTestSupport.h"

namespace
{
class InputMixerStatusTest : public InputMixerTest
{
protected:
    cVQNetMessage Block()
    {
        const auto replies = Ask(*mSender, Id(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }
    // The offset of input i's entry in a block of the default configuration.
    static int Entry(int input) { return 12 + ENTRY * input; }
    // 39 bytes of main part, 10 mono groups, 10 mono auxes.
    static constexpr int ENTRY = 39 + 10 + 4 * 10;
    static constexpr int AUX_FIRST = 10; // mix number of the first mono aux
};
} // namespace

TEST_F(InputMixerStatusTest, TheDefaultBlockHasItsSizeAndRoundTripsSilently)
{
    Build();
    mMixer->SetMainGain(0, -300);
    mMixer->SetAuxGain(1, AUX_FIRST + 2, -700);
    const cVQNetMessage block = Block();
    ASSERT_EQ(block.GetLength(), 1 + 11 + 96 * ENTRY);
    EXPECT_EQ(block.GetLength(), 8556);
    EXPECT_EQ(block.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(block.GetDataBufferSWORD(Entry(0) + 10 + 40 + 3), -300) << "main gain in the main part";
    EXPECT_EQ(block.GetDataBufferSWORD(Entry(1) + 10 + 4 * 2 + 2), -700) << "aux gain of the third aux";

    SubscribeRange(*mView, SendParameter(0, 0), 56);
    Subscribe(*mView, cInputMixer::P_MAIN_GAIN);
    Subscribe(*mView, BusParameter(cInputMixer::P_AUX_GAIN, 1, AUX_FIRST + 2));
    Subscribe(*mView, cInputMixer::P_DIVERGENCE);
    mView->mReceived.clear();
    mWriter.Writes().clear();
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(mView->mReceived.empty());
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_EQ(Block().GetLength(), block.GetLength());
}

TEST_F(InputMixerStatusTest, AVersionMismatchOrAShortBlockChangesNothing)
{
    Build();
    cVQNetMessage block = Block();
    block.SetDataBufferSWORD(0, Entry(0) + 53);
    block.SetDataBufferSWORD(0, Entry(95) + 53);
    cVQNetMessage wrongVersion = block;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, wrongVersion);
    EXPECT_EQ(mTrace.Count("Version number mismatch"), 1);
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, cMixer::OFF);

    // One byte short of its own configuration's length: refused whole, the first input
    // included.
    cVQNetMessage shortBlock = block;
    shortBlock.SetLength(static_cast<UWORD>(block.GetLength() - 1));
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, cMixer::OFF);

    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, 0);
    EXPECT_EQ(mMixer->GetRecord(95)->mMainGain.mCurrent, 0);
}

TEST_F(InputMixerStatusTest, ARecallWithASendLevelFilterRestoresAuxOnButNotLevel)
{
    Build();
    const UBYTE aux = AUX_FIRST + 4;
    mMixer->SetAuxOnSwitch(2, aux, false);
    mMixer->SetAuxGain(2, aux, -1000);
    const cVQNetMessage scene = Block();
    mMixer->SetAuxOnSwitch(2, aux, true);
    mMixer->SetAuxGain(2, aux, 0);
    mRecall.GetInputFilterForChange(2)->mSendLevel[aux] = true;

    Subscribe(*mView, BusParameter(cInputMixer::P_AUX_ON, 2, aux));
    mView->mReceived.clear();
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    EXPECT_FALSE(mMixer->GetRecord(2)->mAuxOn[aux]);
    EXPECT_EQ(mMixer->GetRecord(2)->mAuxGain[aux].mCurrent, 0);
    ASSERT_EQ(mView->Received(BusParameter(cInputMixer::P_AUX_ON, 2, aux)).size(), 1u);

    // Method 10 ignores the filter.
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(mMixer->GetRecord(2)->mAuxGain[aux].mCurrent, -1000);
}

TEST_F(InputMixerStatusTest, AFollowingSendKeepsItsPanThroughARecall)
{
    sMixerConfigurationSettings configuration;
    configuration.mStereoAuxes = 1;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    mWithFollowPan = true;
    Build(&configuration);
    SendWord(*mSender, BusParameter(cInputMixer::P_AUX_PAN, 0, 0), 16);
    ASSERT_EQ(mMixer->GetRecord(0)->mAuxPan[0].mCurrent, 0x1000);
    const cVQNetMessage scene = Block();
    sFollowPanSetting follow;
    follow.mKey = sChannelStripKey(STEREO_AUX_CHANNEL, 0);
    follow.mFollow = true;
    mFollowPan.Set({follow});
    EXPECT_EQ(mMixer->GetRecord(0)->mAuxPan[0].mCurrent, 0x2500) << "follows the centred main pan";
    Forward(Id(), *mSender, M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(mMixer->GetRecord(0)->mAuxPan[0].mCurrent, 0x2500);
}

TEST_F(InputMixerStatusTest, TheSoloInPlaceSafeList)
{
    Build();
    Subscribe(*mView, cInputMixer::P_SIP_SAFE + 4);
    mView->mReceived.clear();
    cVQNetMessage list(97);
    list.SetDataBufferUBYTE(1, 0);
    list.SetDataBufferUBYTE(1, 1 + 4);
    cVQNetMessage wrongVersion = list;
    wrongVersion.SetDataBufferUBYTE(0, 0);
    Forward(Id(), *mSender, cInputMixer::M_SET_SIP_STATUS, wrongVersion);
    EXPECT_FALSE(mMixer->GetRecord(4)->mSIPSafe);
    EXPECT_EQ(mTrace.Count("Version number mismatch: 0"), 1);
    cVQNetMessage shortList = list;
    shortList.SetLength(96);
    Forward(Id(), *mSender, cInputMixer::M_SET_SIP_STATUS, shortList);
    EXPECT_FALSE(mMixer->GetRecord(4)->mSIPSafe);

    Forward(Id(), *mSender, cInputMixer::M_SET_SIP_STATUS, list);
    EXPECT_TRUE(mMixer->GetRecord(4)->mSIPSafe);
    ASSERT_EQ(mView->Received(cInputMixer::P_SIP_SAFE + 4).size(), 1u);

    const auto replies = Ask(*mSender, Id(), cInputMixer::M_GET_SIP_STATUS);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].GetLength(), 97);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1 + 4), 1);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1 + 5), 0);
}

TEST_F(InputMixerStatusTest, ASafeSetWhileSoloInPlaceIsActiveJoinsTheSolo)
{
    Build();
    mDCA.mState = SIP_STATE_ACTIVE;
    mDCA.mSIPBus = 0;
    Subscribe(*mView, cInputMixer::P_PAFL + 2 * 9 + 0);
    mView->mReceived.clear();
    SendSwitch(cInputMixer::P_SIP_SAFE + 9, true);
    EXPECT_TRUE(mMixer->GetRecord(9)->mSIPSafe);
    EXPECT_TRUE(mMixer->GetRecord(9)->mPAFLOn[0]);
    ASSERT_EQ(mView->Received(cInputMixer::P_PAFL + 18).size(), 1u);
    SendSwitch(cInputMixer::P_SIP_SAFE + 9, false);
    EXPECT_TRUE(mMixer->GetRecord(9)->mPAFLOn[0]) << "clearing the safe takes nothing out";

    // A solo-in-place bus that does not exist is refused, not indexed.
    mDCA.mSIPBus = 7;
    SendSwitch(cInputMixer::P_SIP_SAFE + 10, true);
    EXPECT_TRUE(mMixer->GetRecord(10)->mSIPSafe);
    EXPECT_FALSE(mMixer->GetRecord(10)->mPAFLOn[0]);
    EXPECT_FALSE(mMixer->GetRecord(10)->mPAFLOn[1]);
    EXPECT_EQ(mTrace.Count("solo-in-place bus 7 out of range"), 1);
}
