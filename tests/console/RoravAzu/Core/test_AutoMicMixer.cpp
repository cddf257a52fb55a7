// The automatic mic mixer object: a fresh image's defaults and status block, its links, the
// settings with simple handlers, the side-chain filter and input gains it writes, the kept
// image, and the blocks and messages it refuses whole.
#include "AutoMicMixerTestSupport.h"

#include "TraceCapture.h"

#include <cmath>
#include <cstdio>

namespace
{
const int NUMBER_OF_AMMS_AT = 105;
const int TABLE_AT = 106;
const int CHAIR_THRESHOLD_AT = 538;

std::vector<UBYTE> DefaultBlock()
{
    std::vector<UBYTE> block(cAutoMicMixer::STATUS_LENGTH, 0);
    block[0] = 1;
    for (int a = 0; a < 4; ++a)
    {
        block[97 + 2 * a] = 0xFF;
        block[98 + 2 * a] = 0xFF;
        block[534 + a] = 1;
    }
    block[105] = 2;
    for (int s = 0; s < 64; ++s)
        block[106 + 2 * s] = block[107 + 2 * s] = 0xFF;
    block[234] = 1;
    block[235] = 10699 >> 8;
    block[236] = 10699 & 0xFF;
    block[237] = 56622 >> 8;
    block[238] = 56622 & 0xFF;
    const UWORD gateDepth = GainToUWORD(-10240);
    block[239] = gateDepth >> 8;
    block[240] = gateDepth & 0xFF;
    block[241] = 300 >> 8;
    block[242] = 300 & 0xFF;
    for (int i = 0; i < 96; ++i)
        block[244 + 2 * i] = 0x80; // 0 dB
    const UWORD duck = GainToUWORD(-2560);
    block[532] = duck >> 8;
    block[533] = duck & 0xFF;
    block[538] = 0x80;
    block[539] = 0x50;
    block[544] = 1;
    return block;
}

void PutWord(std::vector<UBYTE>& block, size_t at, UWORD value)
{
    block[at] = static_cast<UBYTE>(value >> 8);
    block[at + 1] = static_cast<UBYTE>(value);
}
} // namespace

TEST_F(AutoMicMixerTest, AFreshImageGivesTheDefaultsAndA545ByteStatusBlock)
{
    Build();
    EXPECT_STREQ(mMixer->GetName(), "AutoMicMixer");
    EXPECT_EQ(mMixer->GetNumberOfParameters(), 886);
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 545u);
    EXPECT_EQ(status, DefaultBlock());

    const sAMMCrossThreadMembers& live = Live();
    EXPECT_EQ(*live.mNumberOfAMMs, 2);
    EXPECT_EQ(live.ChannelsPerAMM(), 32);
    EXPECT_EQ(live.mChairThresholdLevel, -10240) << "sensitivity 5 is -40 dB";
    EXPECT_FALSE(live.mAnyAMMActive);
    for (int i = 0; i < 96; ++i)
    {
        EXPECT_EQ(live.mInputChannelIndex[i], 255);
        EXPECT_EQ(live.mInputAMMNumber[i], AMM_NUMBER_NONE);
    }
    EXPECT_EQ(mMixer->GetPAFLSourcePoint(), 0);
    EXPECT_FALSE(mMixer->IsChanged());

    // Sync-up answers: hold 150 reported as 300, sensitivity 5 as 0x8050.
    WatchAll({});
    Subscribe(*mMixer, *mB, cAutoMicMixer::P_HOLD_TIME, true);
    Subscribe(*mMixer, *mB, cAutoMicMixer::P_CHAIR_SENSITIVITY, true);
    Subscribe(*mMixer, *mB, cAutoMicMixer::P_BEST_MIC_ON + 3, true);
    ASSERT_EQ(Heard(cAutoMicMixer::P_HOLD_TIME).size(), 1u);
    EXPECT_EQ(WordAt(Heard(cAutoMicMixer::P_HOLD_TIME)[0], 0), 300);
    EXPECT_EQ(WordAt(Heard(cAutoMicMixer::P_CHAIR_SENSITIVITY)[0], 0), 0x8050);
    EXPECT_EQ(Heard(cAutoMicMixer::P_BEST_MIC_ON + 3)[0], std::vector<UBYTE>{1});
}

TEST_F(AutoMicMixerTest, ConstructionWritesUnityOutputGainsTheInputGainsAndTheSideChainFilter)
{
    mWriter.Input();
    mWriter.Writes().clear();
    Build();
    const auto outputs = OutputGainWords();
    ASSERT_EQ(outputs.size(), 96u);
    for (const auto& entry : outputs)
        EXPECT_EQ(entry.second, 0x10000000u) << entry.first;
    // Follow fader on, unmuted, fader 0 dB at start.
    const auto inputs = InputGainWords();
    ASSERT_EQ(inputs.size(), 96u);
    EXPECT_EQ(inputs.at(0), WrittenLevelWord(0));

    double hp[5];
    double lp[5];
    cBiquadFunctions::HPF(0.707106781187, UWORDToFreq(10699), 1.0, PERIOD, RATE, hp[0], hp[1], hp[2], hp[3], hp[4]);
    cBiquadFunctions::LPF(0.707106781187, UWORDToFreq(56622), 1.0, PERIOD, RATE, lp[0], lp[1], lp[2], lp[3], lp[4]);
    std::map<int, ULONG> constants;
    for (const auto& write : mWriter.Commands())
        if (write.mProcessor == FPGA_INPUT_PROCESSOR && write.mAddress >= 0xE000 + 45 && write.mAddress <= 0xE000 + 54)
            constants[write.mAddress - 0xE000] = write.mWord;
    ASSERT_EQ(constants.size(), 10u);
    const int order[5] = {2, 1, 0, 4, 3};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(constants[45 + k], static_cast<ULONG>(static_cast<SLONG>(std::trunc(hp[order[k]] * SCALE_2_28)) + 8))
            << k;
        EXPECT_EQ(constants[50 + k], static_cast<ULONG>(static_cast<SLONG>(std::trunc(lp[order[k]] * SCALE_2_28)) + 8))
            << k;
    }
}

TEST_F(AutoMicMixerTest, TheObjectQueuesThe288StaticLinksFromTheInputMixer)
{
    Build();
    std::vector<sParameterLinkingCommand> links;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        if (std::string(command.mDestinationPath) == "AutoMicMixer")
            links.push_back(command);
    ASSERT_EQ(links.size(), 288u);
    for (int n = 0; n < 96; ++n)
    {
        const struct
        {
            UWORD mSource;
            UWORD mDestination;
        } expected[3] = {{static_cast<UWORD>(9760 + n), static_cast<UWORD>(4884 + n)},
                         {static_cast<UWORD>(40456 + n), static_cast<UWORD>(4692 + n)},
                         {static_cast<UWORD>(40000 + n), static_cast<UWORD>(4788 + n)}};
        for (int k = 0; k < 3; ++k)
        {
            const sParameterLinkingCommand& link = links[3 * n + k];
            EXPECT_STREQ(link.mSourcePath, "Input Mixer");
            EXPECT_EQ(link.mSourceParam, expected[k].mSource) << n;
            EXPECT_EQ(link.mDestParam, expected[k].mDestination) << n;
            EXPECT_EQ(link.mSync, 1);
            EXPECT_EQ(link.mBidirect, 0);
            EXPECT_EQ(link.mRemove, 0);
        }
    }
}

TEST_F(AutoMicMixerTest, SimpleSettingsAreStoredEchoedAndMarkedAsChanges)
{
    Build();
    WatchAll({cAutoMicMixer::P_HOLD_TIME, cAutoMicMixer::P_PRIORITY + 4, cAutoMicMixer::P_OFF_ATTENUATION});
    SendWord(cAutoMicMixer::P_HOLD_TIME, 301);
    EXPECT_EQ(*Live().mHoldTime, 150) << "301 is stored as 150";
    EXPECT_FALSE(mMixer->IsChanged()) << "150 was already stored";
    EXPECT_EQ(Heard(cAutoMicMixer::P_HOLD_TIME).size(), 1u) << "an equal value is still echoed";
    SendWord(cAutoMicMixer::P_HOLD_TIME, 40);
    EXPECT_EQ(*Live().mHoldTime, 20);
    EXPECT_TRUE(mMixer->IsChanged());
    EXPECT_EQ(Status()[241], 0);
    EXPECT_EQ(Status()[242], 40);

    const struct
    {
        SWORD mSent;
        SWORD mStored;
    } priorities[] = {{-51, 0}, {51, 0}, {-52, -52}, {52, 52}, {0, 0}};
    for (const auto& p : priorities)
    {
        SendGain(cAutoMicMixer::P_PRIORITY + 4, p.mSent);
        EXPECT_EQ(Live().mPriorityLevel[4], p.mStored) << p.mSent;
    }
    SendGain(cAutoMicMixer::P_OFF_ATTENUATION, -5120);
    EXPECT_EQ(*Live().mGateDepth, -5120);
    EXPECT_EQ(Heard(cAutoMicMixer::P_OFF_ATTENUATION).size(), 1u);
}

TEST_F(AutoMicMixerTest, ChairSensitivitySelectsItsLevelAndAnIndexWithoutOneIsRefused)
{
    Build();
    WatchAll({cAutoMicMixer::P_CHAIR_SENSITIVITY});
    SendWord(cAutoMicMixer::P_CHAIR_SENSITIVITY, 0x8000 + 16 * 8);
    EXPECT_EQ(*Live().mChairThreshold, 8);
    EXPECT_EQ(Live().mChairThresholdLevel, -15360);
    for (UWORD word : {UWORD(0x8000), UWORD(0x8000 + 16 * 11), UWORD(0x7FF0), UWORD(0)})
    {
        SCOPED_TRACE(word);
        cTraceCapture traces;
        mB->mReceived.clear();
        SendWord(cAutoMicMixer::P_CHAIR_SENSITIVITY, word);
        EXPECT_EQ(traces.Count("Invalid chair sensitivity"), 1);
        EXPECT_EQ(*Live().mChairThreshold, 8);
        EXPECT_EQ(Live().mChairThresholdLevel, -15360);
        const auto heard = Heard(cAutoMicMixer::P_CHAIR_SENSITIVITY);
        ASSERT_EQ(heard.size(), 1u) << "the subscribers are told what stays";
        EXPECT_EQ(WordAt(heard[0], 0), 0x8000 + 16 * 8);
    }
}

TEST_F(AutoMicMixerTest, TheSideChainLowPassIsComputedAtNoLessThan40Hz)
{
    Build();
    mWriter.Writes().clear();
    SendWord(cAutoMicMixer::P_SC_LPF, 0x3000);
    ASSERT_LT(UWORDToFreq(0x3000), 40.0);
    EXPECT_EQ(mMixer->GetSideChainLPFWord(), 0x3000) << "the stored word stays as sent";
    double lp[5];
    cBiquadFunctions::LPF(0.707106781187, 40.0, 1.0, PERIOD, RATE, lp[0], lp[1], lp[2], lp[3], lp[4]);
    ULONG firstLPFWord = 0;
    for (const auto& write : mWriter.Commands())
        if (write.mProcessor == FPGA_INPUT_PROCESSOR && write.mAddress == 0xE000 + 50)
            firstLPFWord = write.mWord;
    EXPECT_EQ(firstLPFWord, static_cast<ULONG>(static_cast<SLONG>(std::trunc(lp[2] * SCALE_2_28)) + 8));
}

TEST_F(AutoMicMixerTest, InputGainsFollowTheFaderUnlessMutedOrFollowFaderIsOff)
{
    Build();
    SendTable({{0, 3}});
    mWriter.Writes().clear();
    SendGain(cAutoMicMixer::P_FADER_GAIN + 3, -110 * 256);
    EXPECT_EQ(InputGainWords().at(3), 0u) << "below -103.9 dB the detector hears nothing";
    SendGain(cAutoMicMixer::P_FADER_GAIN + 3, -2560);
    EXPECT_EQ(InputGainWords().at(3), WrittenLevelWord(-2560));
    SendBool(cAutoMicMixer::P_FOLLOW_FADER, false);
    EXPECT_EQ(InputGainWords().at(3), WrittenLevelWord(0));
    WatchAll({cAutoMicMixer::P_MUTE_STATE + 3});
    SendBool(cAutoMicMixer::P_MUTE_SOURCE_A + 3, true);
    EXPECT_EQ(InputGainWords().at(3), WrittenLevelWord(-24576));
    EXPECT_EQ(Heard(cAutoMicMixer::P_MUTE_STATE + 3), std::vector<std::vector<UBYTE>>{{1}});
    SendBool(cAutoMicMixer::P_FOLLOW_FADER, true);
    EXPECT_EQ(InputGainWords().at(3), WrittenLevelWord(-24576));
}

TEST_F(AutoMicMixerTest, AMuteFromOneSourceWhileTheOtherHoldsChangesNothing)
{
    Build();
    WatchAll({cAutoMicMixer::P_MUTE_STATE + 6});
    SendBool(cAutoMicMixer::P_MUTE_SOURCE_B + 6, true);
    EXPECT_TRUE(Live().IsMuted(6));
    mB->mReceived.clear();
    SendBool(cAutoMicMixer::P_MUTE_SOURCE_A + 6, true);
    SendBool(cAutoMicMixer::P_MUTE_SOURCE_A + 6, false);
    EXPECT_TRUE(Live().IsMuted(6));
    EXPECT_TRUE(Heard(cAutoMicMixer::P_MUTE_STATE + 6).empty());
}

TEST_F(AutoMicMixerTest, BestMicOnAndBypassOfAnAMMThatDoesNotExistAreAnsweredWithTheStoredValue)
{
    Build();
    WatchAll({cAutoMicMixer::P_BEST_MIC_ON + 3, cAutoMicMixer::P_GLOBAL_BYPASS + 3});
    SendBool(cAutoMicMixer::P_BEST_MIC_ON + 3, false);
    EXPECT_TRUE(Live().IsBestMicOn(3));
    EXPECT_EQ(Heard(cAutoMicMixer::P_BEST_MIC_ON + 3), std::vector<std::vector<UBYTE>>{{1}});
    mB->mReceived.clear();
    SendBool(cAutoMicMixer::P_BEST_MIC_ON + 3, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_BEST_MIC_ON + 3), std::vector<std::vector<UBYTE>>{{1}}) << "echoed";
    SendBool(cAutoMicMixer::P_GLOBAL_BYPASS + 3, true);
    EXPECT_EQ(Heard(cAutoMicMixer::P_GLOBAL_BYPASS + 3), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_FALSE(Live().IsBypassed(3));
}

TEST_F(AutoMicMixerTest, OnlyTheFourPAFLSourcePointsAreTaken)
{
    Build();
    WatchAll({cAutoMicMixer::P_PAFL_SOURCE_POINT});
    for (UBYTE point : {3, 4, 7, 0})
    {
        Send(cAutoMicMixer::P_PAFL_SOURCE_POINT, {point});
        EXPECT_EQ(mMixer->GetPAFLSourcePoint(), point);
    }
    EXPECT_EQ(Heard(cAutoMicMixer::P_PAFL_SOURCE_POINT).size(), 4u);
    cTraceCapture traces;
    Send(cAutoMicMixer::P_PAFL_SOURCE_POINT, {5});
    EXPECT_EQ(traces.Count("Unhandled PAFL Source Point 5"), 1);
    EXPECT_EQ(mMixer->GetPAFLSourcePoint(), 0);
}

TEST_F(AutoMicMixerTest, SettingsSurviveARestartOnTheKeptImage)
{
    Build();
    Send(cAutoMicMixer::P_NUMBER_OF_AMMS, {4});
    SendTable({{0, 5}, {17, 9}});
    SendGain(cAutoMicMixer::P_OFF_ATTENUATION, -6000);
    SendBool(cAutoMicMixer::P_CHAIR + 9, true);
    const std::vector<UBYTE> before = Status();
    Rebuild();
    EXPECT_EQ(Status(), before);
    EXPECT_EQ(Live().mInputChannelIndex[9], 17);
    EXPECT_EQ(Live().mInputAMMNumber[9], AMM_NUMBER_2);
    EXPECT_EQ(Live().mNumberOfActiveInputs[1], 1);
    EXPECT_TRUE(Live().mAnyAMMActive);
}

TEST_F(AutoMicMixerTest, AKeptImageTheMixerCouldNotHaveWrittenIsReplacedByTheDefaults)
{
    const struct
    {
        const char* mName;
        void (*mCorrupt)(sAMMCrossThreadMembers&);
    } cases[] = {
        {"three AMMs", [](sAMMCrossThreadMembers& r) { *r.mNumberOfAMMs = 3; }},
        {"no AMM", [](sAMMCrossThreadMembers& r) { *r.mNumberOfAMMs = 0; }},
        {"input 96", [](sAMMCrossThreadMembers& r) { r.mAMMChannels[4] = 96; }},
        {"input twice", [](sAMMCrossThreadMembers& r) { r.mAMMChannels[4] = r.mAMMChannels[5] = 2; }},
        {"chair index 0", [](sAMMCrossThreadMembers& r) { *r.mChairThreshold = 0; }},
        {"chair index 11", [](sAMMCrossThreadMembers& r) { *r.mChairThreshold = 11; }},
        {"solo 200", [](sAMMCrossThreadMembers& r) { r.mSoloChannel[1] = 200; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        OpenImage();
        Build();
        SendTable({{0, 1}});
        // What a damaged image holds: written behind the mixer's back.
        c.mCorrupt(const_cast<sAMMCrossThreadMembers&>(Live()));
        mMixer.reset();
        OpenImage();
        cTraceCapture traces;
        Build();
        EXPECT_EQ(traces.Count("kept settings are corrupt"), 1);
        EXPECT_EQ(Status(), DefaultBlock());
        mMixer.reset();
        mStore.reset();
        std::remove(mFolder->FilePath("Processing SRAM").toStdString().c_str());
    }
}

TEST_F(AutoMicMixerTest, KeptBoolBytesAreReadAsBools)
{
    Build();
    SendTable({{0, 1}});
    sAMMCrossThreadMembers& live = const_cast<sAMMCrossThreadMembers&>(Live());
    live.mInputActive[1] = 0x5A;
    live.mBestMicOn[0] = 0x80;
    *live.mNOMMode = 0xFE;
    Rebuild();
    EXPECT_EQ(Live().mInputActive[1], 1);
    EXPECT_EQ(Live().mBestMicOn[0], 1);
    EXPECT_EQ(*Live().mNOMMode, 1);
    EXPECT_EQ(Status()[2], 1);
}

TEST_F(AutoMicMixerTest, AStatusBlockIsAppliedWholeAndInformsEveryParameter)
{
    Build();
    WatchAll({cAutoMicMixer::P_STATUS_BLOCK, cAutoMicMixer::P_INPUT_ACTIVE + 12, cAutoMicMixer::P_CHANNEL_TABLE,
              cAutoMicMixer::P_FOLLOW_FADER});
    std::vector<UBYTE> block = DefaultBlock();
    block[NUMBER_OF_AMMS_AT] = 4;
    PutWord(block, TABLE_AT + 2 * 20, 12);
    block[1 + 12] = 1;
    block[544] = 0;
    Send(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(Status(), block);
    EXPECT_EQ(Live().mInputAMMNumber[12], AMM_NUMBER_2);
    EXPECT_EQ(Live().mNumberOfActiveInputs[1], 1);
    EXPECT_EQ(Live().mNumberOfInputsToProcess[1], 1);
    EXPECT_EQ(Live().mInputsToProcess[16], 12);
    EXPECT_EQ(Heard(cAutoMicMixer::P_STATUS_BLOCK).size(), 1u);
    EXPECT_EQ(Heard(cAutoMicMixer::P_INPUT_ACTIVE + 12), std::vector<std::vector<UBYTE>>{{1}});
    EXPECT_EQ(Heard(cAutoMicMixer::P_CHANNEL_TABLE).size(), 1u);
    EXPECT_EQ(Heard(cAutoMicMixer::P_FOLLOW_FADER), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_FALSE(mMixer->IsChanged()) << "a status block is not a change";

    // As parameter 4980 it is applied without informing 4980.
    mB->mReceived.clear();
    block[544] = 1;
    Send(cAutoMicMixer::P_STATUS_BLOCK, block);
    EXPECT_TRUE(Live().IsFollowFaderMode());
    EXPECT_TRUE(Heard(cAutoMicMixer::P_STATUS_BLOCK).empty());

    // By method 14 with the recall filter set it is ignored.
    mMixer->SetRecallFilter(true);
    block[544] = 0;
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_TRUE(Live().IsFollowFaderMode());
}

TEST_F(AutoMicMixerTest, AStatusBlockThatCouldIndexPastTheTablesIsRefusedWhole)
{
    const struct
    {
        const char* mName;
        void (*mBreak)(std::vector<UBYTE>&);
        const char* mTrace;
    } cases[] = {
        {"wrong version", [](std::vector<UBYTE>& b) { b[0] = 2; }, "AMM - Mismatch version numbers"},
        {"no AMM", [](std::vector<UBYTE>& b) { b[NUMBER_OF_AMMS_AT] = 0; }, "invalid number of AMMs: 0"},
        {"three AMMs", [](std::vector<UBYTE>& b) { b[NUMBER_OF_AMMS_AT] = 3; }, "invalid number of AMMs: 3"},
        {"input 96", [](std::vector<UBYTE>& b) { PutWord(b, TABLE_AT + 2, 96); }, "invalid or repeated input"},
        {"input twice",
         [](std::vector<UBYTE>& b) {
             PutWord(b, TABLE_AT + 2, 7);
             PutWord(b, TABLE_AT + 40, 7);
         },
         "invalid or repeated input number 7 in slot 20"},
        {"solo 96", [](std::vector<UBYTE>& b) { PutWord(b, 97, 96); }, "invalid solo channel 96"},
        {"chair index 0", [](std::vector<UBYTE>& b) { PutWord(b, CHAIR_THRESHOLD_AT, 0x8000); }, "chair sensitivity 0"},
        {"chair index 11", [](std::vector<UBYTE>& b) { PutWord(b, CHAIR_THRESHOLD_AT, 0x80B0); },
         "chair sensitivity 11"},
    };
    Build();
    SendTable({{3, 8}});
    SendGain(cAutoMicMixer::P_OFF_ATTENUATION, -3000);
    const std::vector<UBYTE> before = Status();
    WatchAll({cAutoMicMixer::P_STATUS_BLOCK, cAutoMicMixer::P_CHANNEL_TABLE});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<UBYTE> block = DefaultBlock();
        c.mBreak(block);
        cTraceCapture traces;
        Send(M_ALL_SET_CURRENT_STORE, block);
        EXPECT_EQ(traces.Count(c.mTrace), 1);
        EXPECT_EQ(Status(), before);
        EXPECT_TRUE(mB->mReceived.empty());
    }
    cTraceCapture traces;
    std::vector<UBYTE> shortBlock = DefaultBlock();
    shortBlock.pop_back();
    Send(M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(Status(), before);
}

TEST_F(AutoMicMixerTest, MethodTwelveIsNotTheMixers)
{
    Build();
    SendGain(cAutoMicMixer::P_OFF_ATTENUATION, -3000);
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(*Live().mGateDepth, -3000);
}
