#include "TraceCapture.h"
#include "cCaptureUSBDevice.h"
#include "cFPGALoader.h"
#include "cFPGARouterUSBDriver.h"
#include "cTarnellFPGAProgramming.h"
#include "cTarnellHardwareDiscovery.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
cFPGALoader::sSetup SPISetup(size_t length, bool header)
{
    cFPGALoader::sSetup setup;
    setup.mLength = length;
    setup.mImagePresent = false;
    setup.mHeader = header;
    setup.mSPIMode = true;
    setup.mWriteSetting = 0x17;
    setup.mReadSetting = 0x0B;
    setup.mWriteLength = 1;
    setup.mReadLength = 2;
    setup.mProgram = 0x01;
    setup.mInit = 0x01;
    setup.mDone = 0x02;
    setup.mDeviceWord = 0x1400;
    return setup;
}
} // namespace

TEST(FPGALoaderTest, ChunksAre512BytesAndTheFirstIs511WithAHeader)
{
    cUSBManager noDevice("/dev/test", "v");
    struct sCase
    {
        bool mHeader;
        std::vector<size_t> mChunks;
    };
    for (const sCase& c : {sCase{true, {511, 512, 0}}, sCase{false, {512, 511, 0}}})
    {
        cFPGALoader loader(&noDevice, SPISetup(1023, c.mHeader));
        EXPECT_FALSE(loader.IsProgrammed()) << "no device: no cycle ran";
        for (size_t chunk : c.mChunks)
            EXPECT_EQ(loader.SendFPGAData(), chunk);
        EXPECT_EQ(loader.GetRemaining(), 0u);
    }
    EXPECT_EQ(noDevice.GetDriverCount(), 0) << "each loader unregistered";
}

TEST(FPGALoaderTest, AnEmptyImagePassesTheSendingStateInOneStep)
{
    cCaptureUSBDevice device(0xFF);
    cUSBManager manager("/dev/test", "v", &device);
    cFPGALoader loader(&manager, SPISetup(0, false));
    EXPECT_TRUE(loader.IsProgrammed());
    EXPECT_EQ(loader.GetState(), 6);
    // Program low, release, INIT read, the empty image step (nothing sent), DONE read.
    ASSERT_EQ(device.mPackets.size(), 4u);
    EXPECT_EQ(device.mPackets[0], std::vector<UBYTE>({0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 0x17, 0x15, 0x00, 0xFE}));
    EXPECT_EQ(device.mPackets[1].back(), 0xFF);
    EXPECT_EQ(device.mPackets[2], std::vector<UBYTE>({0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x0B, 0x14, 0x00, 0x00, 0x00}));
}

TEST(FPGALoaderTest, AnFPGAThatNeverRaisesInitFailsInsteadOfSpinning)
{
    cTraceCapture traces;
    cCaptureUSBDevice device(0x00);
    cUSBManager manager("/dev/test", "v", &device);
    cFPGALoader loader(&manager, SPISetup(100, false));
    EXPECT_FALSE(loader.IsProgrammed());
    EXPECT_EQ(device.mReads, cFPGALoader::MAX_INIT_POLLS);
    EXPECT_EQ(traces.Count("INIT never set"), 1);
}

TEST(FPGALoaderTest, PinModeProgramsThroughPortPins)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cFPGALoader::sSetup setup = SPISetup(1000, false);
    setup.mSPIMode = false;
    setup.mProgram = 8;
    cFPGALoader loader(&manager, setup);
    EXPECT_TRUE(loader.IsProgrammed());
    EXPECT_EQ(loader.GetRemaining(), 0u);
    ASSERT_EQ(device.mPackets.size(), 2u) << "the stand-in image is not written";
    EXPECT_EQ(device.mPackets[0], std::vector<UBYTE>({0x00, 0x05, 0x0B, 8, 0}));
    EXPECT_EQ(device.mPackets[1], std::vector<UBYTE>({0x00, 0x05, 0x0B, 8, 1}));
}

TEST(TarnellProgrammingTest, RepliesOfZeroStopAtTheWJFPGA)
{
    cTraceCapture traces;
    cCaptureUSBDevice device(0x00);
    cUSBManager manager("/dev/test", "v", &device);
    cTarnellFPGAProgramming programming(&manager);
    EXPECT_EQ(programming.GetErrorCode(), cTarnellFPGAProgramming::FPE_WJ_FPGA);
    EXPECT_EQ(traces.Count("Mix FPGA Programming failed"), 1);
    EXPECT_EQ(traces.Count("WJ FPGA Programming failed"), 1);
    EXPECT_EQ(traces.Count("DSP Fx FPGA Programming failed"), 0);
    EXPECT_EQ(programming.GetFXBoardType(), 2);
}

TEST(TarnellProgrammingTest, RepliesOfAllOnesProgramEveryFPGA)
{
    cCaptureUSBDevice device(0xFF);
    cUSBManager manager("/dev/test", "v", &device);
    {
        cTarnellFPGAProgramming programming(&manager);
        EXPECT_EQ(programming.GetErrorCode(), 0);
        EXPECT_EQ(programming.GetStep(), 5);
        EXPECT_EQ(manager.GetDriverCount(), 0);
    }
    EXPECT_EQ(manager.GetDriverCount(), 0);
    // The pins first: 8 high, 47 low, 13 low.
    ASSERT_GE(device.mPackets.size(), 3u);
    EXPECT_EQ(device.mPackets[0], std::vector<UBYTE>({0x00, 0x05, 0x0B, 8, 1}));
    EXPECT_EQ(device.mPackets[1], std::vector<UBYTE>({0x00, 0x05, 0x0B, 47, 0}));
    EXPECT_EQ(device.mPackets[2], std::vector<UBYTE>({0x00, 0x05, 0x0B, 13, 0}));
}

TEST(TarnellProgrammingTest, HardwareDiscoveryLeavesNothingBehind)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cTarnellHardwareDiscovery discovery(&manager);
    EXPECT_FALSE(discovery.IsDiscovered());
    EXPECT_EQ(manager.GetDriverCount(), 0);
}

TEST(FPGARouterTest, AChannelMapIndexOutOfRangeIsTraced)
{
    cTraceCapture traces;
    cUSBManager noDevice("/dev/test", "v");
    cFPGARouterUSBDriver router(&noDevice, 64, 1, 2, 3, true, 4);
    EXPECT_EQ(router.GetHeaderLength(), 5);
    EXPECT_EQ(noDevice.GetPriority(0), 32);
    router.WriteChannelMap(63, 1);
    router.WriteChannelMap(64, 1);
    EXPECT_EQ(traces.Count("WriteChannelMap Index 64 out of range."), 1);
    EXPECT_EQ(router.UpdateSequenceRAM(std::vector<UWORD>(253)), 1u);
    EXPECT_EQ(router.UpdateSequenceRAM(std::vector<UWORD>(254)), 2u);
}
