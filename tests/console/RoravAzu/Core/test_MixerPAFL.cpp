#include "MixerTestSupport.h"

TEST_F(MixerTest, PFLSendsAtUnityWhateverTheFaderAndCancelsTheBusFirst)
{
    mMixer->SetStereoPairs({0, 1});
    EXPECT_TRUE(mMixer->SetPAFLState(2, 0, true));
    ASSERT_EQ(mDCA.mCancelled.size(), 1u);
    EXPECT_EQ(mDCA.mCancelled[0], 0);
    EXPECT_TRUE(mMixer->GetRecord(3)->mPAFLOn[0]) << "the partner of a stereo left input follows";
    EXPECT_EQ(mMixer->GetRawGain(2, 10), 0);
    EXPECT_EQ(mMixer->GetRawGain(2, 11), cMixer::OFF);
    EXPECT_EQ(mMixer->GetRawGain(3, 11), 0);
    EXPECT_FALSE(mMixer->SetPAFLState(2, 0, true)) << "an unchanged value does nothing";
}

TEST_F(MixerTest, AFLFollowsTheTotal)
{
    mMixer->SetMainGainNow(0, -256);
    mMixer->SetAFLMode(true, 0);
    mMixer->SetPAFLState(0, 0, true);
    EXPECT_EQ(mMixer->GetRawGain(0, 10), -256 - 1024);
    mMixer->Record(0).mMute = true;
    mMixer->SetThisInputsGains(0);
    EXPECT_EQ(mMixer->GetRawGain(0, 10), cMixer::OFF);
}

TEST_F(MixerTest, PAFLRequestsForBusesThatDoNotExistAreReannounced)
{
    mConfiguration.mStereoPAFLs = 1;
    Build();
    cRecordingObject listener("Listener");
    Post(Subscription(mMixer->GetHandle(), listener.GetHandle(), 5001, 10432 + 2 * 4 + 1));
    Pump();
    EXPECT_FALSE(mMixer->SetPAFLState(4, 1, true));
    EXPECT_FALSE(mMixer->SetPAFLState(4, 7, true));
    EXPECT_FALSE(mMixer->SetPAFLState(99, 0, true));
    Pump();
    const auto informs = listener.Received(5001);
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].GetDataBufferUBYTE(0), 0);
    EXPECT_FALSE(mMixer->GetRecord(4)->mPAFLOn[1]);
}

TEST_F(MixerTest, SoloInPlaceMutesEveryoneButTheSoloAndTheSafe)
{
    mDCA.mState = SIP_STATE_ENABLED;
    mDCA.mSIPBus = 1;
    for (UBYTE input = 0; input < INPUTS; ++input)
        mMixer->SetMainGainNow(input, 0);
    mMixer->Record(6).mSIPSafe = true;
    EXPECT_TRUE(mMixer->SetPAFLState(5, 1, true));
    EXPECT_EQ(mDCA.mState, SIP_STATE_ACTIVE);
    EXPECT_EQ(mMixer->GetRawGain(5, 8), -1024);
    EXPECT_EQ(mMixer->GetRawGain(6, 8), -1024);
    EXPECT_TRUE(mMixer->GetRecord(6)->mPAFLOn[1]);
    for (UBYTE input : {0, 1, 2, 3, 4, 7})
    {
        EXPECT_EQ(mMixer->GetRawGain(input, 8), cMixer::OFF) << int(input);
        EXPECT_TRUE(mMixer->IsChannelMutedByDCAOrSIP(input));
    }
    EXPECT_EQ(mMixer->GetRawGain(5, 12), cMixer::OFF) << "the solo bus itself carries nothing";
    EXPECT_TRUE(mMixer->SetPAFLState(5, 1, false));
    EXPECT_EQ(mDCA.mState, SIP_STATE_ENABLED);
    EXPECT_FALSE(mMixer->GetRecord(6)->mPAFLOn[1]);
    for (UBYTE input = 0; input < INPUTS; ++input)
        EXPECT_EQ(mMixer->GetRawGain(input, 8), -1024) << int(input);
}

TEST_F(MixerTest, StateChangeInformsEveryInputsPAFL)
{
    cRecordingObject listener("Listener");
    for (UBYTE input = 0; input < INPUTS; ++input)
        Post(Subscription(mMixer->GetHandle(), listener.GetHandle(), 6000 + input, 10432 + 2 * input + 1));
    Pump();
    mDCA.mState = SIP_STATE_ENABLED;
    mMixer->SoloInPlaceStateChanged();
    Pump();
    int informs = 0;
    for (const cVQNetMessage& message : listener.mReceived)
        informs += message.mMethod >= 6000 && message.mMethod < 6000 + INPUTS;
    EXPECT_EQ(informs, INPUTS);
}

TEST_F(MixerTest, MuteCancelAndAFLModeOnlyActOnExistingBuses)
{
    mConfiguration.mStereoPAFLs = 1;
    Build();
    mMixer->SetPAFLState(0, 0, true);
    EXPECT_EQ(mMixer->GetRawGain(0, 10), 0);
    mDriver->mWrites.clear();
    mMixer->MutePAFLBuss(true, 1);
    mMixer->SetAFLMode(true, 1);
    EXPECT_TRUE(mDriver->mWrites.empty());
    mMixer->MutePAFLBuss(true, 0);
    EXPECT_EQ(mDriver->mWrites.size(), 2u) << "only the two sends that were not off yet";
    mMixer->MutePAFLBuss(true, 0);
    EXPECT_EQ(mDriver->mWrites.size(), 2u);
    mMixer->MutePAFLBuss(false, 0);
    mMixer->CancelPAFLs(0, false, false);
    EXPECT_FALSE(mMixer->GetRecord(0)->mPAFLOn[0]);
    EXPECT_EQ(mMixer->GetRawGain(0, 10), cMixer::OFF);
}

TEST_F(MixerTest, DCAPAFLAndQueries)
{
    mMixer->Record(4).mDCAAssign[2] = true;
    EXPECT_FALSE(mMixer->GetGlobalPAFLActive(0));
    mMixer->SetDCAGroupPAFLState(2, 0, true);
    EXPECT_TRUE(mMixer->IsPAFLActive(4, 0));
    EXPECT_TRUE(mMixer->GetGlobalPAFLActive(0));
    EXPECT_EQ(mMixer->GetRawGain(4, 10), 0);
    mMixer->SetDCAGroupPAFLState(30, 0, true);
    mMixer->CancelPAFLs(1, false, true);
    EXPECT_FALSE(mMixer->IsPAFLActive(4, 0)) << "a cancel clears the DCA PAFLs of both buses";
}
