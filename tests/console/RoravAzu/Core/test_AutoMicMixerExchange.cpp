// The automatic mic mixer's crossing between the message thread and the processing side,
// stepped by hand on one thread: what a fetch carries, what waits, and what the output
// buffer publishes. (The threaded run is in ThreadSanitizer/.)
#include "AutoMicMixerTestSupport.h"

TEST_F(AutoMicMixerTest, TheFirstFetchWritesEveryAMMGainWhileNoInputTakesPart)
{
    Build();
    mWriter.Writes().clear();
    EXPECT_FALSE(mMixer->USBSetup()) << "not due: nothing";
    EXPECT_TRUE(OutputGainWords().empty());
    Fetch();
    const auto words = OutputGainWords();
    ASSERT_EQ(words.size(), 96u);
    for (const auto& entry : words)
        EXPECT_EQ(entry.second, 0x10000000u) << entry.first;
    EXPECT_FALSE(Processing().mSendGainsChanged);
    EXPECT_FALSE(mMixer->GetExchange().IsFlushRequested());
}

TEST_F(AutoMicMixerTest, ASettingWaitsInTheLiveRecordWhileNoInputIsActive)
{
    Build();
    Fetch();
    SendGain(cAutoMicMixer::P_OFF_ATTENUATION, -5000);
    Fetch();
    EXPECT_EQ(*Processing().mGateDepth, -10240) << "no AMM active: nothing is carried";
    SendTable({{0, 3}});
    Fetch();
    EXPECT_EQ(*Processing().mGateDepth, -5000);
    EXPECT_TRUE(Processing().IsActive(3));
    EXPECT_EQ(Processing().mInputAMMNumber[3], AMM_NUMBER_1);
    EXPECT_EQ(Processing().mNumberOfInputsToProcess[0], 1);
}

TEST_F(AutoMicMixerTest, TwoChangesOfOneSectionBeforeAFetchCrossOnceWithTheNewestContents)
{
    Build();
    SendTable({{0, 3}, {1, 4}});
    Fetch();
    SendGain(cAutoMicMixer::P_PRIORITY + 3, -1000);
    SendGain(cAutoMicMixer::P_PRIORITY + 4, 2000);
    SendGain(cAutoMicMixer::P_PRIORITY + 3, -1200);
    EXPECT_TRUE(mMixer->GetExchange().IsFlushRequested());
    Fetch();
    EXPECT_EQ(Processing().mPriorityLevel[3], -1200);
    EXPECT_EQ(Processing().mPriorityLevel[4], 2000);
    EXPECT_TRUE(Processing().mPriorityLevelDirty);
    EXPECT_FALSE(mMixer->GetExchange().IsFlushRequested());
}

TEST_F(AutoMicMixerTest, ANewGainsSubscriberGetsTheNewestBufferAndTheNextTickSendsNothing)
{
    Build();
    WatchAll({cAutoMicMixer::P_AMM_GAINS});
    mMixer->ActionTick();
    Pump();
    ASSERT_EQ(PublishedGains().size(), 96u) << "the construction buffer is published on the first tick";
    mMixer->ActionTick();
    Pump();
    EXPECT_EQ(Heard(cAutoMicMixer::P_AMM_GAINS).size(), 1u);

    SendTable({{0, 3}});
    SendBool(cAutoMicMixer::P_BEST_MIC_ON, false);
    Pass(Levels({{3, -9 * 256}}), Levels({{3, -20 * 256}}));
    cRecordingObject late("Late", 200);
    Post(Subscription(mMixer->GetHandle(), late.GetHandle(), cAutoMicMixer::P_AMM_GAINS,
                      cAutoMicMixer::P_AMM_GAINS, true));
    Pump();
    const auto answers = late.Received(cAutoMicMixer::P_AMM_GAINS);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].GetLength(), 192);
    EXPECT_EQ(answers[0].GetDataBufferUWORD(2 * 3), 0) << "input 3 open alone: 0 dB";
    late.mReceived.clear();
    mB->mReceived.clear();
    mMixer->ActionTick();
    Pump();
    EXPECT_TRUE(late.Received(cAutoMicMixer::P_AMM_GAINS).empty());
    EXPECT_TRUE(Heard(cAutoMicMixer::P_AMM_GAINS).empty());
}

TEST(AutoMicMixerRecord, AGainFlagWithoutTheSendGroupFlagStaysBehindButItsWriteRequestCrosses)
{
    sAMMCrossThreadMembers live(false);
    sAMMCrossThreadMembers working(live);
    working.SetSendGain(5, -100);
    EXPECT_TRUE(working.mSendGainDirty[5]);
    EXPECT_FALSE(working.mSendGainGroupDirty);
    live.GetDirtyMembers(working);
    EXPECT_EQ(live.mSendGain[5], 0);
    EXPECT_TRUE(live.mWriteRequest[5]);
    EXPECT_FALSE(working.mWriteRequest[5]);
    EXPECT_TRUE(live.mSendGainsChanged);
    EXPECT_TRUE(working.mSendGainDirty[5]) << "it stays where it is";

    working.mSendGainGroupDirty = true;
    live.GetDirtyMembers(working);
    EXPECT_EQ(live.mSendGain[5], -100);
    EXPECT_TRUE(live.mSendGainGroupDirty);
    EXPECT_FALSE(working.mSendGainDirty[5]);
}

TEST(AutoMicMixerRecord, AWorkingRecordIsAFullCopyWithMemoryOfItsOwn)
{
    sAMMCrossThreadMembers live(false);
    live.mAMMChannels[7] = 12;
    live.mInputActiveDirty = true;
    live.mWriteRequest[2] = true;
    sAMMCrossThreadMembers working(live);
    EXPECT_NE(working.mAMMChannels, live.mAMMChannels);
    EXPECT_EQ(working.mAMMChannels[7], 12);
    EXPECT_TRUE(working.mInputActiveDirty);
    EXPECT_TRUE(working.mWriteRequest[2]);
    EXPECT_FALSE(working.mUsesExternalMemory);
    working.mAMMChannels[7] = 13;
    EXPECT_EQ(live.mAMMChannels[7], 12);
}
