#include "MixerTestSupport.h"

namespace
{
SWORD AddGainsForTest(SWORD level) { return cMixer::AddGains(level, cMixer::DEFAULT_PAN_GAIN); }
} // namespace

#include "VQConvert.h"

TEST_F(MixerTest, RampsMoveOnEveryFourthTickAndStopAfterTheTarget)
{
    mMixer->StartMainRamp(0, 0, 20);
    ASSERT_TRUE(mMixer->AreRampsActive());
    const SWORD expected[] = {-14748, -11064, -7380, -3696, -12, 0};
    for (SWORD value : expected)
    {
        const size_t writes = mDriver->mWrites.size();
        for (int tick = 0; tick < 3; ++tick)
            mMixer->ActionTick();
        EXPECT_EQ(mDriver->mWrites.size(), writes);
        mMixer->ActionTick();
        EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, value);
        EXPECT_EQ(mMixer->GetRawGain(0, 8), AddGainsForTest(value));
    }
    EXPECT_TRUE(mMixer->AreRampsActive());
    for (int tick = 0; tick < 4; ++tick)
        mMixer->ActionTick();
    EXPECT_FALSE(mMixer->AreRampsActive());
}

TEST_F(MixerTest, TheRightSideOfAPairFollowsTheLeftRamp)
{
    mMixer->SetStereoPairs({1});
    mMixer->StartMainRamp(0, -2000, 4);
    mMixer->Record(1).mMainGain.mTarget = 5000;
    for (int tick = 0; tick < 40; ++tick)
        mMixer->ActionTick();
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, -2000);
    EXPECT_EQ(mMixer->GetRecord(1)->mMainGain.mCurrent, -2000);
}

TEST_F(MixerTest, APanRampInformsThePositionAsItMoves)
{
    cRecordingObject listener("Listener");
    Post(Subscription(mMixer->GetHandle(), listener.GetHandle(), 7000, 9856 + 2));
    Pump();
    cTestMixer::sInputAttributes& r = mMixer->Record(2);
    r.mImageControl1.mTarget = 0x0000;
    r.mImageControl1.CalculateFrameDelta(8);
    mMixer->StartMainRamp(2, cMixer::OFF, 1);
    for (int tick = 0; tick < 4 * 10; ++tick)
        mMixer->ActionTick();
    Pump();
    const auto informs = listener.Received(7000);
    ASSERT_GE(informs.size(), 2u);
    EXPECT_EQ(informs.back().GetLength(), 2);
    EXPECT_EQ(informs.back().GetDataBufferUWORD(0), 0);
    EXPECT_EQ(mMixer->GetRecord(2)->mMainPanGain[cMixer::MAIN_GAIN_LEFT], 0);
}

TEST_F(MixerTest, PanInformsCarryTwoOrSixBytes)
{
    cRecordingObject listener("Listener");
    Post(Subscription(mMixer->GetHandle(), listener.GetHandle(), 7001, 9952 + 1));
    Pump();
    sPanXFade pan{0x1000, 0x3000, 0};
    mMixer->InformObjectsOfNewImageControl2Setting(1, pan, 0);
    mMixer->InformObjectsOfNewImageControl2Setting(1, pan, 48);
    Pump();
    const auto informs = listener.Received(7001);
    ASSERT_EQ(informs.size(), 2u);
    EXPECT_EQ(informs[0].GetLength(), 2);
    ASSERT_EQ(informs[1].GetLength(), 6);
    EXPECT_EQ(informs[1].GetDataBufferUWORD(0), 0x10);
    EXPECT_EQ(informs[1].GetDataBufferUWORD(2), 0x30);
    EXPECT_EQ(informs[1].GetDataBufferUWORD(4), 48);
}

TEST_F(MixerTest, AChangeIsEchoedToEveryoneButItsSender)
{
    cRecordingObject sender("Sender");
    cRecordingObject other("Other");
    Post(Subscription(mMixer->GetHandle(), sender.GetHandle(), 8000, 9472 + 3));
    Post(Subscription(mMixer->GetHandle(), other.GetHandle(), 8000, 9472 + 3));
    Pump();
    cVQNetMessage message = Message(mMixer->GetHandle(), sender.GetHandle(), 9472 + 3, 2);
    message.SetDataBufferUWORD(GainToUWORD(-512), 0);
    Post(message);
    Pump();
    EXPECT_TRUE(sender.Received(8000).empty());
    ASSERT_EQ(other.Received(8000).size(), 1u);
    EXPECT_EQ(mMixer->GetRecord(3)->mMainGain.mCurrent, -512);
    // The mixer's own announcements reach every subscriber.
    mMixer->InformObjectsOfNewMainGainSetting(3, -600);
    Pump();
    EXPECT_EQ(sender.Received(8000).size(), 1u);
    EXPECT_EQ(other.Received(8000).size(), 2u);
}
