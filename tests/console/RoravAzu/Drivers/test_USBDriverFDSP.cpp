#include "SuppliedDataFolder.h"
#include "TraceCapture.h"
#include "cCaptureUSBDevice.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class FDSPTest : public ::testing::Test
{
protected:
    void Write(eFPGAProcessors processor, UWORD address, UBYTE count = 1, ULONG first = 0)
    {
        ULONG words[6] = {first, 1, 2, 3, 4, 5};
        mDriver.SetDSPCommand(processor, address, words, count);
    }
    cFDSPCommandBuffer& Ring(eFPGAProcessors processor) { return *mDriver.GetCommandBuffer(processor); }

    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/test", "Version 1.2", &mDevice};
    cUSBDriverFDSP mDriver{&mManager};
};
} // namespace

TEST(FDSPOfflineTest, WithoutADeviceOrOfflineARingStaysUnchanged)
{
    cUSBManager noDevice("/dev/test", "v");
    cUSBDriverFDSP dropping(&noDevice);
    const ULONG word = 5;
    dropping.SetDSPCommand(FPGA_INPUT_PROCESSOR, 3, &word, 1);
    EXPECT_FALSE(dropping.GetCommandBuffer(FPGA_INPUT_PROCESSOR)->BufferNotEmpty());
    EXPECT_TRUE(dropping.CheckDSPProgramCode(FPGA_DELAY_PROCESSOR, nullptr));

    cCaptureUSBDevice device;
    cUSBManager withDevice("/dev/test", "v", &device);
    cUSBDriverFDSP offline(&withDevice);
    offline.SetOffline(true);
    offline.SetDSPCommand(FPGA_INPUT_PROCESSOR, 3, &word, 1);
    EXPECT_FALSE(offline.GetCommandBuffer(FPGA_INPUT_PROCESSOR)->BufferNotEmpty());
    // Still served by the cycle until its rings are found empty.
    EXPECT_FALSE(offline.IsOffline());
    EXPECT_FALSE(offline.CheckDSPCommandBuffers());
    EXPECT_TRUE(offline.IsOffline());
    offline.SetOffline(false);
    EXPECT_FALSE(offline.IsOffline());
    EXPECT_TRUE(offline.IsOnline());
}

TEST_F(FDSPTest, TheDriverRegistersAtPriority16)
{
    ASSERT_EQ(mManager.GetDriverCount(), 1);
    EXPECT_EQ(mManager.GetDriver(0), &mDriver);
    EXPECT_EQ(mManager.GetPriority(0), 16);
}

TEST_F(FDSPTest, CommandsComeBackInOrderAsTheRingFramedThem)
{
    Write(FPGA_MIX_PROCESSOR, 10, 1, 100);
    Write(FPGA_MIX_PROCESSOR, 20, 5, 200);
    Write(FPGA_MIX_PROCESSOR, 30, 6, 300);
    cFDSPCommandBuffer& ring = Ring(FPGA_MIX_PROCESSOR);
    EXPECT_EQ(ring.TotalCommands(), 3);
    const UWORD addresses[3] = {10, 20, 30};
    const UBYTE counts[3] = {1, 5, 6};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(ring.BufferNotEmpty());
        EXPECT_EQ(ring.GetOutFDSPCommandAddress(), addresses[i]);
        EXPECT_EQ(ring.GetOutFDSPCommandNumSequentialDataWrites(), counts[i]);
        EXPECT_EQ(ring.GetOutFDSPCommandData(0), ULONG(100 * (i + 1)));
        ring.OutFDSPCommandSent();
    }
    EXPECT_FALSE(ring.BufferNotEmpty());
}

TEST_F(FDSPTest, TheWriteIndexWrapsAtTheCapacity)
{
    cFDSPCommandBuffer& ring = Ring(FPGA_MIX_PROCESSOR);
    for (int i = 0; i < 16383; ++i)
    {
        Write(FPGA_MIX_PROCESSOR, 1);
        ring.OutFDSPCommandSent();
    }
    EXPECT_EQ(ring.GetWriteIndex(), 16383);
    Write(FPGA_MIX_PROCESSOR, 7);
    EXPECT_EQ(ring.GetWriteIndex(), 0);
    EXPECT_EQ(ring.GetOutFDSPCommandAddress(), 7);
}

TEST_F(FDSPTest, AFullRingRefusesTheNewCommandInsteadOfOverwriting)
{
    cTraceCapture traces;
    cFDSPCommandBuffer& ring = Ring(FPGA_DELAY_PROCESSOR);
    for (UWORD i = 0; i < 511; ++i)
        Write(FPGA_DELAY_PROCESSOR, i);
    EXPECT_EQ(ring.TotalCommands(), 511);
    Write(FPGA_DELAY_PROCESSOR, 999);
    Write(FPGA_DELAY_PROCESSOR, 998);
    EXPECT_EQ(ring.TotalCommands(), 511);
    EXPECT_EQ(ring.GetRefusedCommands(), 2u);
    EXPECT_EQ(traces.Count("Command buffer full, FPGAProcessor = 4"), 1) << "once per overflow";
    EXPECT_EQ(ring.GetOutFDSPCommandAddress(), 0) << "the oldest unread command is still there";
    ring.OutFDSPCommandSent();
    Write(FPGA_DELAY_PROCESSOR, 997);
    Write(FPGA_DELAY_PROCESSOR, 996);
    EXPECT_EQ(ring.GetRefusedCommands(), 3u);
    EXPECT_EQ(traces.Count("Command buffer full, FPGAProcessor = 4"), 2);
}

TEST_F(FDSPTest, AProcessorAbove7OrMoreThanSixWordsIsRefused)
{
    cTraceCapture traces;
    ULONG words[7] = {};
    mDriver.SetDSPCommand(static_cast<eFPGAProcessors>(8), 1, words, 1);
    mDriver.SetDSPCommand(FPGA_INPUT_PROCESSOR, 1, words, 7);
    EXPECT_EQ(traces.Count("DSP command refused"), 2);
    for (UBYTE p = 0; p < 8; ++p)
        EXPECT_FALSE(Ring(static_cast<eFPGAProcessors>(p)).BufferNotEmpty());
}

TEST_F(FDSPTest, BatchesAreBoundedAt483Units)
{
    struct sCase
    {
        UBYTE mWords;
        int mCommands;
        std::vector<UWORD> mBatches;
    };
    const sCase cases[] = {{1, 100, {81, 19}}, {5, 20, {17, 3}}, {6, 30, {14, 14, 2}}};
    for (const sCase& c : cases)
    {
        for (int i = 0; i < c.mCommands; ++i)
            Write(FPGA_INPUT_PROCESSOR, 0, c.mWords);
        for (UWORD batch : c.mBatches)
            EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_INPUT_PROCESSOR), batch) << int(c.mWords);
        EXPECT_FALSE(Ring(FPGA_INPUT_PROCESSOR).BufferNotEmpty());
    }
}

TEST_F(FDSPTest, TheSecondDelayRegionIsNeverDrained)
{
    cTraceCapture traces;
    Write(FPGA_DELAY_SECOND_REGION, 1);
    EXPECT_TRUE(mDriver.CheckDSPCommandBuffers());
    EXPECT_EQ(traces.Count("Unhandled command buffer, FPGAProcessor =  5"), 1);
    EXPECT_EQ(Ring(FPGA_DELAY_SECOND_REGION).TotalCommands(), 1);
    EXPECT_EQ(mDriver.SendAtomicTransaction(FPGA_DELAY_SECOND_REGION), 0);
}

TEST_F(FDSPTest, ProgramCodeGoesOutInChunksOf84Words)
{
    std::vector<uint64_t> program(1024);
    for (size_t i = 0; i < program.size(); ++i)
        program[i] = 0xAB0000000000ULL + i;
    mDriver.LoadDSPProgramCode(FPGA_MIXING_MATRIX, program.data());
    ASSERT_EQ(mDevice.mPackets.size(), 13u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(mDevice.mPackets[i].size(), 518u) << i;
    const std::vector<UBYTE>& last = mDevice.mPackets[12];
    ASSERT_EQ(last.size(), 110u);
    const std::vector<UBYTE> head = {0x00, 0x6E, 0x02, 0x00, 0x00, 0x00, 0x64, 0x3E, 0x01, 0x00, 0x15, 0x00, 0x83, 0xF0};
    EXPECT_EQ(std::vector<UBYTE>(last.begin(), last.begin() + 14), head);
    // Word 1008 as its low 48 bits, most significant first.
    EXPECT_EQ(std::vector<UBYTE>(last.begin() + 14, last.begin() + 20),
              std::vector<UBYTE>({0xAB, 0x00, 0x00, 0x00, 0x03, 0xF0}));
}

TEST_F(FDSPTest, ProgramLoadsRefuseANullProgramAndAnUnknownProcessor)
{
    cTraceCapture traces;
    mDriver.LoadDSPProgramCode(FPGA_INPUT_PROCESSOR, nullptr);
    std::vector<uint64_t> program(512);
    mDriver.LoadDSPProgramCode(static_cast<eFPGAProcessors>(8), program.data());
    EXPECT_TRUE(mDevice.mPackets.empty());
    EXPECT_EQ(traces.Count("Pointer to the program code for the mixer must be passed into LoadDSPProgramCode"), 1);
    EXPECT_EQ(traces.Count("Unhandled FPGAProcessor = 8"), 1);
}

TEST_F(FDSPTest, ReadBackComparesTheDelayUnitsProgram)
{
    cTraceCapture traces;
    std::vector<uint64_t> program(1472, 0);
    EXPECT_FALSE(mDriver.CheckDSPProgramCode(FPGA_MIX_PROCESSOR, program.data()));
    EXPECT_EQ(traces.Count("Selected FPGAProcessor 2 does not support read back"), 1);
    // The capture device answers zeros: a zero program matches, any other word does not.
    EXPECT_TRUE(mDriver.CheckDSPProgramCode(FPGA_DELAY_SECOND_REGION, program.data()));
    ASSERT_EQ(mDevice.mPackets.size(), 2u) << "64 words: chunks of 56 and 8";
    EXPECT_EQ(mDevice.mPackets[0].size(), 16u + 9 * 56);
    EXPECT_EQ(mDevice.mPackets[0][10], 0x54);
    program[70] = 1;
    EXPECT_FALSE(mDriver.CheckDSPProgramCode(FPGA_DELAY_PROCESSOR, program.data()));
}

TEST_F(FDSPTest, MicroCodeIsSentOnlyWhenSupplied)
{
    cTraceCapture traces;
    {
        cSuppliedDataFolder folder;
        mDriver.WriteMixerMicroCode();
        mDriver.WriteAudioProcessorMicroCode(FPGA_FX_CHANNEL_PROCESSOR);
        EXPECT_TRUE(mDevice.mPackets.empty()) << "the zeros that stand in are never sent";

        folder.Write(cUSBDriverFDSP::MIXER_MICROCODE_NAME, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5});
        folder.Write(cUSBDriverFDSP::AUDIO_MICROCODE_NAME, std::vector<UBYTE>(52, 0x5A));
        mDriver.WriteMixerMicroCode();
        mDriver.WriteAudioProcessorMicroCode(FPGA_FX_CHANNEL_PROCESSOR);
        mDriver.WriteAudioProcessorMicroCode(FPGA_DELAY_PROCESSOR);
    }
    ASSERT_EQ(mDevice.mPackets.size(), 2u);
    EXPECT_EQ(mDevice.mPackets[0], std::vector<UBYTE>({0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x09, 0x3E, 0x01, 0x00, 0x01,
                                                       0x00, 0xC0, 0x00, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}));
    const std::vector<UBYTE>& audio = mDevice.mPackets[1];
    ASSERT_EQ(audio.size(), 66u);
    EXPECT_EQ(std::vector<UBYTE>(audio.begin(), audio.begin() + 14),
              std::vector<UBYTE>({0x00, 0x42, 0x02, 0x00, 0x00, 0x00, 0x38, 0x3E, 0x01, 0x00, 0x05, 0xFF, 0xC0, 0x00}));
    EXPECT_EQ(traces.Count("Unhandled Audio FPGAProcessor = 4"), 1);
}
