// The automatic mic mixer's input assignment: the channel table, the number of AMMs, the
// active, solo and chair states and the inputs that become stereo pairs.
#include "AutoMicMixerTestSupport.h"

#include "TraceCapture.h"

namespace
{
using tHeard = std::vector<std::vector<UBYTE>>;
const tHeard TRUE_ONCE{{1}};
const tHeard FALSE_ONCE{{0}};
} // namespace

TEST_F(AutoMicMixerTest, ATableAssignsAnInputToItsSlotsAMMAndMakesItActive)
{
    Build();
    WatchAll({cAutoMicMixer::P_INPUT_ACTIVE + 5, cAutoMicMixer::P_CHANNEL_TABLE});
    SendTable({{3, 5}});
    EXPECT_EQ(Live().mAMMChannels[3], 5);
    EXPECT_EQ(Live().mInputChannelIndex[5], 3);
    EXPECT_EQ(Live().mInputAMMNumber[5], AMM_NUMBER_1);
    EXPECT_TRUE(Live().IsActive(5));
    EXPECT_EQ(Live().mNumberOfActiveInputs[0], 1);
    EXPECT_EQ(Live().mNumberOfInputsToProcess[0], 1);
    EXPECT_EQ(Live().mInputsToProcess[0], 5);
    EXPECT_TRUE(Live().mAnyAMMActive);
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 5), TRUE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE).size(), 1u) << "echoed";
    EXPECT_TRUE(mMixer->IsChanged());

    mB->mReceived.clear();
    SendTable({{3, 5}});
    EXPECT_TRUE(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 5).empty());
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE).size(), 1u) << "the same table is simply echoed";

    // Input 5 moves to slot 40 (AMM 1): it leaves AMM 0 and comes back active in AMM 1.
    SendTable({{40, 5}});
    EXPECT_EQ(Live().mAMMChannels[3], 0xFFFF);
    EXPECT_EQ(Live().mInputAMMNumber[5], AMM_NUMBER_2);
    EXPECT_EQ(Live().mNumberOfActiveInputs[0], 0);
    EXPECT_EQ(Live().mNumberOfActiveInputs[1], 1);
    EXPECT_EQ(Live().mInputsToProcess[32], 5);
}

TEST_F(AutoMicMixerTest, AnInputTwiceInATableIsKeptOnceAndTheSenderIsToldTheRealTable)
{
    Build();
    WatchAll({cAutoMicMixer::P_CHANNEL_TABLE});
    SendTable({{2, 7}, {9, 7}, {10, 8}});
    EXPECT_EQ(Live().mAMMChannels[2], 7);
    EXPECT_EQ(Live().mAMMChannels[9], 0xFFFF);
    EXPECT_EQ(Live().mAMMChannels[10], 8);
    const auto heard = Heard(cAutoMicMixer::P_CHANNEL_TABLE);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Table({{2, 7}, {10, 8}}));
}

TEST_F(AutoMicMixerTest, ATableWithAWordThatNamesNoInputIsRefusedWhole)
{
    Build();
    SendTable({{0, 1}});
    WatchAll({cAutoMicMixer::P_CHANNEL_TABLE});
    cTraceCapture traces;
    SendTable({{0, 2}, {5, 96}});
    EXPECT_EQ(traces.Count("Invalid input number: 96"), 1);
    EXPECT_EQ(Live().mAMMChannels[0], 1) << "nothing of the table is taken";
    EXPECT_EQ(Live().mInputChannelIndex[2], 255);
    const auto heard = Heard(cAutoMicMixer::P_CHANNEL_TABLE);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Table({{0, 1}}));
}

TEST_F(AutoMicMixerTest, AnInputOfAStereoPairIsNeverAssignedOrActivated)
{
    mPairs.mInputPairIsStereo[2] = 1;
    Build();
    WatchAll({cAutoMicMixer::P_CHANNEL_TABLE, cAutoMicMixer::P_INPUT_ACTIVE + 4});
    SendTable({{0, 4}});
    EXPECT_EQ(Live().mInputChannelIndex[4], 255);
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE), tHeard{Table({})});
    SendBool(cAutoMicMixer::P_INPUT_ACTIVE + 4, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 4), FALSE_ONCE);
    EXPECT_FALSE(Live().IsActive(4));
}

TEST_F(AutoMicMixerTest, GoingFromTwoToFourAMMsAndBackMovesAndRemovesSlots)
{
    Build();
    // Inputs at slots 0, 15 (AMM 0, kept), 16 (beyond AMM 0's new 16), 32, 47 (AMM 1,
    // moved to 16..31) and 48 (beyond AMM 1's new 16).
    SendTable({{0, 10}, {15, 11}, {16, 12}, {32, 13}, {47, 14}, {48, 15}});
    WatchAll({cAutoMicMixer::P_INPUT_ACTIVE + 12, cAutoMicMixer::P_GLOBAL_BYPASS + 2, cAutoMicMixer::P_BEST_MIC_ON + 3,
              cAutoMicMixer::P_CHANNEL_TABLE, cAutoMicMixer::P_NUMBER_OF_AMMS});
    Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {4});
    const sAMMCrossThreadMembers& live = Live();
    EXPECT_EQ(*live.mNumberOfAMMs, 4);
    EXPECT_EQ(live.ChannelsPerAMM(), 16);
    EXPECT_EQ(live.mAMMChannels[0], 10);
    EXPECT_EQ(live.mAMMChannels[15], 11);
    EXPECT_EQ(live.mAMMChannels[16], 13);
    EXPECT_EQ(live.mAMMChannels[31], 14);
    for (int s : {32, 47, 48})
        EXPECT_EQ(live.mAMMChannels[s], 0xFFFF) << s;
    EXPECT_EQ(live.mInputChannelIndex[13], 16);
    EXPECT_EQ(live.mInputAMMNumber[13], AMM_NUMBER_2);
    EXPECT_EQ(live.mInputChannelIndex[12], 255);
    EXPECT_EQ(live.mInputChannelIndex[15], 255);
    EXPECT_FALSE(live.IsActive(12));
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 12), FALSE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_GLOBAL_BYPASS + 2), FALSE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_BEST_MIC_ON + 3), TRUE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_NUMBER_OF_AMMS), tHeard{{4}});
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE), tHeard{Table({{0, 10}, {15, 11}, {16, 13}, {31, 14}})});
    EXPECT_EQ(live.mNumberOfInputsToProcess[0], 2);
    EXPECT_EQ(live.mNumberOfInputsToProcess[1], 2);
    EXPECT_EQ(live.mNumberOfInputsToProcess[2], 0);

    SendTable({{0, 10}, {15, 11}, {16, 13}, {31, 14}, {33, 20}, {50, 21}});
    mB->mReceived.clear();
    Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {2});
    EXPECT_EQ(live.ChannelsPerAMM(), 32);
    EXPECT_EQ(live.mAMMChannels[0], 10);
    EXPECT_EQ(live.mAMMChannels[15], 11);
    EXPECT_EQ(live.mAMMChannels[32], 13);
    EXPECT_EQ(live.mAMMChannels[47], 14);
    EXPECT_EQ(live.mInputAMMNumber[14], AMM_NUMBER_2);
    EXPECT_EQ(live.mInputChannelIndex[20], 255);
    EXPECT_EQ(live.mInputChannelIndex[21], 255);
    EXPECT_TRUE(live.IsBypassed(2));
    EXPECT_FALSE(live.IsBestMicOn(3));
    EXPECT_EQ(Heard(cAutoMicMixer::P_GLOBAL_BYPASS + 2), TRUE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_BEST_MIC_ON + 3), FALSE_ONCE);
}

TEST_F(AutoMicMixerTest, OnlyOneTwoOrFourAMMsAreTaken)
{
    Build();
    WatchAll({cAutoMicMixer::P_NUMBER_OF_AMMS});
    for (UBYTE n : {0, 3, 5, 255})
    {
        cTraceCapture traces;
        Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {n});
        EXPECT_EQ(traces.Count("Invalid number of AMMs: " + std::to_string(n)), 1);
        EXPECT_EQ(*Live().mNumberOfAMMs, 2);
    }
    Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {2});
    EXPECT_TRUE(Heard(cAutoMicMixer::P_NUMBER_OF_AMMS).empty()) << "neither refused nor equal counts are echoed";
    Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {1});
    EXPECT_EQ(Live().ChannelsPerAMM(), 64);
}

TEST_F(AutoMicMixerTest, RemovingAnInputClearsItsSoloChairActiveAndPriorityWithInforms)
{
    Build();
    SendTable({{1, 9}});
    SendBool(cAutoMicMixer::P_SOLO + 9, true);
    SendBool(cAutoMicMixer::P_CHAIR + 9, true);
    SendGain(cAutoMicMixer::P_PRIORITY + 9, -1024);
    ASSERT_EQ(Live().mSoloChannel[0], 9);
    ASSERT_TRUE(Live().IsChair(9));
    WatchAll({cAutoMicMixer::P_SOLO + 9, cAutoMicMixer::P_CHAIR + 9, cAutoMicMixer::P_INPUT_ACTIVE + 9,
              cAutoMicMixer::P_PRIORITY + 9});
    SendTable({});
    EXPECT_EQ(Live().mSoloChannel[0], -1);
    EXPECT_FALSE(Live().IsChair(9));
    EXPECT_FALSE(Live().IsActive(9));
    EXPECT_EQ(Live().mPriorityLevel[9], 0);
    EXPECT_EQ(Live().mNumberOfActiveInputs[0], 0);
    EXPECT_EQ(Heard(cAutoMicMixer::P_SOLO + 9).back(), std::vector<UBYTE>{0});
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHAIR + 9).back(), std::vector<UBYTE>{0});
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 9).back(), std::vector<UBYTE>{0});
    EXPECT_EQ(Heard(cAutoMicMixer::P_PRIORITY + 9), tHeard{Word(0x8000)});
}

TEST_F(AutoMicMixerTest, OneSoloPerAMMAndOnlyOfActiveInputs)
{
    Build();
    SendTable({{0, 2}, {1, 9}, {2, 4}});
    SendBool(cAutoMicMixer::P_INPUT_ACTIVE + 4, false);
    SendBool(cAutoMicMixer::P_SOLO + 2, true);
    WatchAll({cAutoMicMixer::P_SOLO + 2, cAutoMicMixer::P_SOLO + 9, cAutoMicMixer::P_SOLO + 4});
    SendBool(cAutoMicMixer::P_SOLO + 9, true);
    EXPECT_EQ(Live().mSoloChannel[0], 9);
    EXPECT_EQ(Heard(cAutoMicMixer::P_SOLO + 2), FALSE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_SOLO + 9), TRUE_ONCE) << "accepted: echoed";
    SendBool(cAutoMicMixer::P_SOLO + 4, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_SOLO + 4), FALSE_ONCE);
    EXPECT_EQ(Live().mSoloChannel[0], 9);

    // Deactivating a soloed chair input clears both, each with an inform.
    SendBool(cAutoMicMixer::P_CHAIR + 9, true);
    WatchAll({cAutoMicMixer::P_CHAIR + 9});
    mB->mReceived.clear();
    SendBool(cAutoMicMixer::P_INPUT_ACTIVE + 9, false);
    EXPECT_EQ(Live().mSoloChannel[0], -1);
    EXPECT_FALSE(Live().IsChair(9));
    EXPECT_EQ(Heard(cAutoMicMixer::P_SOLO + 9), FALSE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHAIR + 9), FALSE_ONCE);
}

TEST_F(AutoMicMixerTest, AChairNeedsAnActiveInputAndActivationCountsPerAMM)
{
    Build();
    SendTable({{33, 6}});
    EXPECT_EQ(Live().mNumberOfActiveInputs[1], 1);
    SendBool(cAutoMicMixer::P_INPUT_ACTIVE + 6, false);
    EXPECT_EQ(Live().mNumberOfActiveInputs[1], 0);
    WatchAll({cAutoMicMixer::P_CHAIR + 6, cAutoMicMixer::P_INPUT_ACTIVE + 50});
    SendBool(cAutoMicMixer::P_CHAIR + 6, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHAIR + 6), FALSE_ONCE);
    EXPECT_FALSE(Live().IsChair(6));
    SendBool(cAutoMicMixer::P_INPUT_ACTIVE + 50, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 50), FALSE_ONCE) << "not assigned";
}

TEST_F(AutoMicMixerTest, APairTurningStereoRemovesBothInputsAndInformsTheTable)
{
    Build();
    SendTable({{0, 10}, {1, 11}, {2, 12}});
    WatchAll({cAutoMicMixer::P_CHANNEL_TABLE, cAutoMicMixer::P_INPUT_ACTIVE + 10, cAutoMicMixer::P_INPUT_ACTIVE + 11});
    mPairs.mInputPairIsStereo[5] = 1;
    mMixer->NewInputStereoConfiguration();
    Pump();
    EXPECT_EQ(Live().mInputChannelIndex[10], 255);
    EXPECT_EQ(Live().mInputChannelIndex[11], 255);
    EXPECT_EQ(Live().mInputChannelIndex[12], 2);
    EXPECT_EQ(Live().mNumberOfInputsToProcess[0], 1);
    EXPECT_EQ(Live().mNumberOfActiveInputs[0], 1);
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE), tHeard{Table({{2, 12}})});
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 10), FALSE_ONCE);
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 11), FALSE_ONCE);

    // A stereo input found in the kept image at the next start leaves silently.
    mPairs.mInputPairIsStereo[5] = 0;
    SendTable({{0, 10}, {2, 12}});
    mPairs.mInputPairIsStereo[5] = 1;
    Rebuild();
    EXPECT_EQ(Live().mInputChannelIndex[10], 255);
    EXPECT_EQ(Live().mAMMChannels[0], 0xFFFF);
    EXPECT_EQ(Live().mNumberOfActiveInputs[0], 1);
}
