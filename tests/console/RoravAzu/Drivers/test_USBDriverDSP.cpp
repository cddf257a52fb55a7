#include "TraceCapture.h"
#include "cCaptureUSBDevice.h"
#include "cUSBDriverDSP.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

TEST(USBDriverDSPTest, OneFrameCarriesOneCommandPerDSP)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cUSBDriverDSP driver(&manager, 3);
    EXPECT_FALSE(driver.CheckDSPCommandBuffers());
    driver.SetDSPCommand(0x11003344, 0x55667788, 1);
    ASSERT_TRUE(driver.CheckDSPCommandBuffers());
    const std::vector<UBYTE> expected = {0x00, 0x1A, 0x02, 0x00, 0x00, 0x00, 0x10, 0x03, 0x41, 0x00, 0, 0, 0,
                                         0,    0,    0,    0,    0,    0x11, 0x00, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    ASSERT_EQ(device.mPackets.size(), 1u);
    EXPECT_EQ(device.mPackets[0], expected);
    driver.ExtractDSPCommandBuffer();
    EXPECT_EQ(driver.Pending(1), 0);
    EXPECT_EQ(device.mReads, 0) << "no reply asked for";
}

TEST(USBDriverDSPTest, AReadBackCommandStoresTheReplyWord)
{
    cCaptureUSBDevice device;
    device.mScript.push_back({0xDE, 0xAD, 0xBE, 0xEF, 0, 0, 0, 0});
    cUSBManager manager("/dev/test", "v", &device);
    cUSBDriverDSP driver(&manager, 0);
    driver.SetDSPCommand(cUSBDriverDSP::READ_BACK_BIT, 0, 0);
    ASSERT_TRUE(driver.CheckDSPCommandBuffers());
    EXPECT_EQ(device.mPackets[0][8], 0x40) << "a reply is expected";
    driver.ExtractDSPCommandBuffer();
    EXPECT_EQ(driver.GetDSPData(0), 0xDEADBEEFu);
    EXPECT_EQ(driver.GetDSPData(2), 0u);
}

TEST(USBDriverDSPTest, AnUnknownDSPAndAFullRingAreRefused)
{
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "v");
    cUSBDriverDSP driver(&manager, 0);
    driver.SetDSPCommand(1, 1, 2);
    EXPECT_EQ(traces.Count("DSP command refused: DSP 2"), 1);
    for (int i = 0; i < cUSBDriverDSP::RING_SIZE; ++i)
        driver.SetDSPCommand(1, static_cast<ULONG>(i), 0);
    EXPECT_EQ(driver.Pending(0), cUSBDriverDSP::RING_SIZE - 1);
    EXPECT_EQ(traces.Count("DSP 0 command ring full"), 1);
    driver.SetOffline(true);
    EXPECT_TRUE(driver.CheckDSPCommandBuffers()) << "offline, it still drains what it holds";
}
