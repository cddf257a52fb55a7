#include "FrontEndRecorder.h"
#include "TraceCapture.h"
#include "cBiquadFunctions.h"
#include "cFPGADelayUnit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class FPGAFrontEndTest : public ::testing::Test
{
protected:
    // The one-word commands of a processor, address to word, the last of each.
    std::map<UWORD, ULONG> Words(eFPGAProcessors processor) const
    {
        std::map<UWORD, ULONG> words;
        for (const auto& write : mRecorder.Writes())
            if (write.mProcessor == processor && write.mWords.size() == 1)
                words[write.mAddress] = write.mWords[0];
        return words;
    }
    cFrontEndRecorder mRecorder;
};
} // namespace

TEST_F(FPGAFrontEndTest, AddressGettersFollowTheProcessorMaps)
{
    EXPECT_EQ(cFPGAInputProc::GetChannelBaseAddress(95), 12160);
    EXPECT_EQ(cFPGAInputProc::GetInputTrimCoefficientAddress(95), 12163);
    EXPECT_EQ(cFPGAInputProc::GetDirectOutTrimAddress(95), 12276);
    EXPECT_EQ(cFPGAMixProc::GetChannelBaseAddress(55), 14080);
    EXPECT_EQ(cFPGAMixProc::GetDirectOutCoefficientAddress(55), 14283);
    const auto* table = mRecorder.Dynamics().GetUnitAddressTable(31);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ((*table)[0], 8040);
    EXPECT_EQ((*table)[26], 7936);
    EXPECT_EQ((*table)[142], 8122);
    EXPECT_EQ(mRecorder.Dynamics().GetUnitAddressTable(32), nullptr);
    const auto compressor = cFPGAInputProc::GetCompParameterList(1);
    EXPECT_EQ(compressor[0], 128 + 65);
    EXPECT_EQ(compressor[24], 7) << "a plain value, not an address";
    const auto mixCompressor = cFPGAMixProc::GetCompParameterBase(1);
    EXPECT_EQ(mixCompressor[0], 256 + 175);
    EXPECT_EQ(mixCompressor[24], 2);
    EXPECT_EQ(mixCompressor[27], 256 + 193);
    EXPECT_EQ(cFPGAInputProc::GetPreAmpModelParameterList(0)[1], 8);
    EXPECT_EQ(cFPGAMonitorProc::GetSigGenParameterList(1)[4], 256 + 90);
}

TEST_F(FPGAFrontEndTest, AMixsDirectOutCoefficientLandsAtItsAddress)
{
    mRecorder.Mix().SetMixDirectOutCoefficient(55, 0x1234567F);
    const auto commands = mRecorder.Writes();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mProcessor, FPGA_MIX_PROCESSOR);
    EXPECT_EQ(commands[0].mWords, std::vector<ULONG>({0x12345670}));
    EXPECT_EQ(commands[0].mOperation, cFrontEndRecorder::RCW_MIX_DIRECT_OUT);
    EXPECT_EQ(commands[0].mAddress, 55) << "decoded back into the mix";
}

TEST_F(FPGAFrontEndTest, FlagWordsAreWrittenWholeFromTheShadow)
{
    cFPGAAudioProc& dynamics = mRecorder.Dynamics();
    dynamics.SetFlagMemory(3, 5, true);
    dynamics.SetFlagMemory(3, 1, true);
    dynamics.SetFlagMemory(3, 5, false);
    const auto commands = mRecorder.Writes();
    ASSERT_EQ(commands.size(), 3u);
    const ULONG expected[3] = {0x20, 0x22, 0x02};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(commands[i].mAddress, 0xE083);
        EXPECT_EQ(commands[i].mWords, std::vector<ULONG>({expected[i]}));
    }
}

TEST_F(FPGAFrontEndTest, AFlagWordOutsideTheShadowIsRefused)
{
    cTraceCapture traces;
    mRecorder.Input().SetFlagMemory(96, 0, true);
    mRecorder.Mix().SetFlagMemory(56, 0, true);
    mRecorder.Input().SetFlagMemory(0, 32, true);
    mRecorder.Monitor().SetFlagMemory(0, 0, true);
    EXPECT_TRUE(mRecorder.Writes().empty());
    EXPECT_EQ(traces.Count("No flag word"), 3);
}

TEST_F(FPGAFrontEndTest, CoefficientsAndBiquadsAreFramed)
{
    mRecorder.Input().WriteCoefficientMemory(12163, 0xFFFFFFFF);
    mRecorder.Input().WriteOneBiquad(0x50, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
    const auto commands = mRecorder.Writes();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].mAddress, 12163);
    EXPECT_EQ(commands[0].mWords, std::vector<ULONG>({0xFFFFFFF0}));
    EXPECT_EQ(commands[1].mWords, std::vector<ULONG>({0xFFFFFFF1, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0}));
}

TEST_F(FPGAFrontEndTest, TheMathsTableAndConstantsMatchTheirRules)
{
    EXPECT_EQ(cFPGAAudioProc::MathsTableEntry(0), 0u);
    EXPECT_EQ(cFPGAAudioProc::MathsTableEntry(16), 186065264u);
    EXPECT_EQ(cFPGAAudioProc::ToFixedPoint(-1.0), 0xF0000000u);
    EXPECT_EQ(0x008E38E0u, (static_cast<ULONG>(268435456 / 28.8)) & 0xFFFFFFF0);
}

TEST_F(FPGAFrontEndTest, ConstructionWritesEachProcessorsConstants)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cUSBDriverFDSP driver(&manager);
    cFPGAInputProc input(driver);
    cFPGADynProc dynamics(driver);
    cFPGAMonitorProc monitor(driver);
    cFrontEndRecorder reader(driver, mRecorder.Mixer());
    const auto inputWords = [&]() {
        std::map<ULONG, ULONG> words;
        for (const auto& write : reader.Writes())
            if (write.mWords.size() == 1)
                words[(ULONG(write.mProcessor) << 16) | write.mAddress] = write.mWords[0];
        return words;
    }();
    const auto at = [&](eFPGAProcessors p, UWORD address) {
        const auto it = inputWords.find((ULONG(p) << 16) | address);
        return it == inputWords.end() ? 0xDEADBEEFu : it->second;
    };
    EXPECT_EQ(at(FPGA_INPUT_PROCESSOR, 0xE03D), 0x00B17217u);
    EXPECT_EQ(at(FPGA_INPUT_PROCESSOR, 0xE010), 0x0FFBFB11u);
    EXPECT_EQ(at(FPGA_INPUT_PROCESSOR, 0xE110), 186065264u);
    EXPECT_EQ(at(FPGA_DYNAMICS_PROCESSOR, 0xE017), 0x008E38E0u);
    EXPECT_EQ(at(FPGA_DYNAMICS_PROCESSOR, 0xE11F), cFPGAAudioProc::MathsTableEntry(31));
    EXPECT_EQ(at(FPGA_MONITOR_PROCESSOR, 0xE009), 0x00100000u);
    // The input processor's high-pass section at 150.1 Hz, b2 first, each plus 8.
    double s[5];
    cBiquadFunctions::HPF(0.707106781187, 4.0 * std::pow(2.0, 24099 / 4608.0), 1.0, 1.0 / 96000, 96000, s[0], s[1],
                          s[2], s[3], s[4]);
    EXPECT_EQ(at(FPGA_INPUT_PROCESSOR, 0xE02D), cBiquadFunctions::ToCoefficientWord(s[2], 268435456.0));
    EXPECT_EQ(at(FPGA_INPUT_PROCESSOR, 0xE031), cBiquadFunctions::ToCoefficientWord(s[3], 268435456.0));
}

TEST_F(FPGAFrontEndTest, SendSourcePointsHaveTheirValues)
{
    cTraceCapture traces;
    mRecorder.Input().SetMixSendSourcePoint(2, 6);
    mRecorder.Input().SetMixSendSourcePoint(3, 8);
    mRecorder.Mix().SetMixSendSourcePoint(1, 4);
    mRecorder.Mix().SetMixSendSourcePoint(2, 6);
    const auto input = Words(FPGA_INPUT_PROCESSOR);
    const auto mix = Words(FPGA_MIX_PROCESSOR);
    EXPECT_EQ(input.at(0xE022), 1488u);
    EXPECT_EQ(input.at(0xE023), 0u);
    EXPECT_EQ(mix.at(0xE015), 2272u);
    EXPECT_EQ(mix.at(0xE016), 0u);
    EXPECT_EQ(traces.Count("Unknown Mix Send Source - Send 3"), 1);
    EXPECT_EQ(traces.Count("Unknown Mix Send Source - SendPoint 2"), 1);
}

TEST_F(FPGAFrontEndTest, DelayLinesHaveTheirAddressesAndLimits)
{
    cTraceCapture traces;
    cFPGADelayUnit delay(mRecorder.Driver());
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(100), 132);
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(159), 223);
    EXPECT_EQ(cFPGADelayUnit::GetChannelAddress(160), 256);
    delay.WriteDelayAmount(100, 65535);
    delay.WriteDelayAmount(10, 32768);
    delay.WriteDelayAmount(160, 1);
    const auto words = Words(FPGA_DELAY_PROCESSOR);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words.at(132), 65535u);
    EXPECT_EQ(traces.Count("Delay value too high"), 1);
    EXPECT_EQ(traces.Count("ChannelNumber out of range"), 1);
}
