#include "TraceCapture.h"
#include "cCaptureUSBDevice.h"
#include "cUSBDriverBase.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A driver that counts its calls and has `mWork` transfers to make.
class cCountingDriver : public cUSBDriverBase
{
public:
    cCountingDriver(cUSBManager* manager, UBYTE priority, UBYTE interval) : cUSBDriverBase(manager)
    {
        AddDriver(priority, interval);
    }
    ~cCountingDriver() override { RemoveDriver(); }
    bool USBSetup() override
    {
        ++mSetups;
        if (TakeKickDue())
            ++mKicks;
        if (mWork == 0)
            return false;
        --mWork;
        return true;
    }
    void USBReturn() override { ++mReturns; }

    int mSetups = 0;
    int mReturns = 0;
    int mKicks = 0;
    int mWork = 0;
};
} // namespace

TEST(USBManagerTest, ANewManagerHasItsPathAndNoDevice)
{
    cUSBManager unnamed(nullptr, "Version 1.0");
    EXPECT_STREQ(unnamed.GetDevicePath(), "Dummy");
    EXPECT_STREQ(unnamed.GetStatusText(), "No Device");
    cUSBManager rack("/dev/vq_tar_nell", "Version 1.2");
    EXPECT_STREQ(rack.GetDevicePath(), "/dev/vq_tar_nell");
    EXPECT_EQ(rack.GetDriverCount(), 0);
    EXPECT_EQ(rack.GetFault(), 0);
}

TEST(USBManagerTest, DriversStandByPriorityThenByRegistration)
{
    cUSBManager manager("/dev/test", "v");
    cCountingDriver a(&manager, 21, 0), b(&manager, 16, 0), c(&manager, 21, 0), d(&manager, 32, 0);
    ASSERT_EQ(manager.GetDriverCount(), 4);
    const std::vector<cUSBDriverBase*> order = {&b, &a, &c, &d};
    const std::vector<UBYTE> priorities = {16, 21, 21, 32};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(manager.GetDriver(i), order[i]) << i;
        EXPECT_EQ(manager.GetPriority(i), priorities[i]) << i;
    }
}

TEST(USBManagerTest, RemovingTheFirstDriverMovesTheOthersUp)
{
    cUSBManager manager("/dev/test", "v");
    auto first = std::make_unique<cCountingDriver>(&manager, 1, 0);
    cCountingDriver second(&manager, 2, 0), third(&manager, 3, 0);
    first.reset();
    EXPECT_EQ(manager.GetDriverCount(), 2);
    EXPECT_EQ(manager.GetDriver(0), &second);
    EXPECT_EQ(manager.GetDriver(1), &third);
    EXPECT_EQ(manager.GetDriver(2), nullptr);
    EXPECT_EQ(manager.GetPriority(2), cUSBManager::EMPTY_PRIORITY);
}

TEST(USBManagerTest, AFullTableAndAnUnknownDriverAreTracedAndChangeNothing)
{
    cTraceCapture traces;
    cUSBManager manager("/dev/test", "v");
    std::vector<std::unique_ptr<cCountingDriver>> drivers;
    for (int i = 0; i < cUSBManager::MAX_DRIVERS; ++i)
        drivers.push_back(std::make_unique<cCountingDriver>(&manager, 10, 0));
    cCountingDriver extra(&manager, 1, 0);
    EXPECT_EQ(manager.GetDriverCount(), cUSBManager::MAX_DRIVERS);
    EXPECT_EQ(manager.GetDriver(0), drivers[0].get());
    EXPECT_EQ(traces.Count("/dev/test - No room for USB Driver!"), 1);
    drivers.clear();
    EXPECT_EQ(manager.GetDriverCount(), 0);
    manager.RemoveDriver(&extra);
    EXPECT_EQ(traces.Count("/dev/test - USB Driver not in list!"), 1);
    EXPECT_EQ(manager.GetDriverCount(), 0);
}

TEST(USBManagerTest, WithoutADeviceNoCycleRunsAndPinsReadClear)
{
    cUSBManager manager("/dev/test", "v");
    cCountingDriver driver(&manager, 16, 1);
    driver.mWork = 3;
    manager.USBStart();
    manager.KickerTick();
    EXPECT_EQ(driver.mSetups, 0);
    for (UBYTE pin : {0, 8, 44, 255})
        EXPECT_FALSE(manager.USBGetPortPin(pin));
    manager.USBSetPortPin(8, true); // dropped: nothing to write to
}

TEST(USBManagerTest, WithADeviceAPinWriteIsOneFivebytePacket)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "Version 1.2", &device);
    EXPECT_STREQ(manager.GetStatusText(), "Version 1.2");
    EXPECT_TRUE(manager.USBGetPortPin(3));
    manager.USBSetPortPin(8, true);
    manager.USBSetPortPin(47, false);
    ASSERT_EQ(device.mPackets.size(), 2u);
    EXPECT_EQ(device.mPackets[0], std::vector<UBYTE>({0x00, 0x05, 0x0B, 0x08, 0x01}));
    EXPECT_EQ(device.mPackets[1], std::vector<UBYTE>({0x00, 0x05, 0x0B, 47, 0x00}));
}

TEST(USBManagerTest, AFailedPinWriteIsTraced)
{
    cTraceCapture traces;
    cCaptureUSBDevice device;
    device.mFailWrites = true;
    cUSBManager manager("/dev/test", "v", &device);
    manager.USBSetPortPin(8, true);
    EXPECT_EQ(traces.Count("/dev/test - Error Tx File - capture device"), 1);
}

TEST(USBManagerTest, ACycleServesDriversInOrderAndRestartsAfterWork)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cCountingDriver late(&manager, 32, 0), early(&manager, 16, 0);
    early.mWork = 2;
    late.mWork = 1;
    manager.USBStart();
    EXPECT_EQ(early.mReturns, 2);
    EXPECT_EQ(late.mReturns, 1);
    // early: two walks with work, then once in each of the two walks that reach late.
    EXPECT_EQ(early.mSetups, 4);
    EXPECT_EQ(late.mSetups, 2);
}

TEST(USBManagerTest, KickIntervalsCountTicks)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cCountingDriver never(&manager, 16, 0), every25(&manager, 21, 25);
    for (int tick = 1; tick <= 75; ++tick)
    {
        manager.KickerTick();
        EXPECT_EQ(every25.mKicks, tick / 25) << tick;
    }
    EXPECT_EQ(never.mKicks, 0);
}

TEST(USBManagerTest, AnOfflineManagerSkipsOnlyDriversThatAreOfflineThemselves)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);

    // Keeps its own offline flag clear until told to set it.
    class cLateOffline : public cCountingDriver
    {
    public:
        using cCountingDriver::cCountingDriver;
        void SetOffline(bool) override {}
        void GoOffline() { cUSBDriverBase::SetOffline(true); }
    } driver(&manager, 16, 0);
    manager.SetHardwareOffline(true);
    EXPECT_TRUE(manager.IsHardwareOffline());
    manager.USBStart();
    EXPECT_EQ(driver.mSetups, 1);
    driver.GoOffline();
    manager.USBStart();
    EXPECT_EQ(driver.mSetups, 1);
}
