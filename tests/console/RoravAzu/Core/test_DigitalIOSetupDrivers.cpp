// The digital input and output set-up drivers take part in the hardware manager's start-up
// loop: the input driver answers twice, the output driver once, and both then stay silent.
// Without a device the loop never runs.
#include "cCaptureUSBDevice.h"
#include "cDigitalInputSetupDriver.h"
#include "cDigitalOutputSetupDriver.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Stands first in the manager's list, so it is asked once per pass of the set-up loop.
class cPassCounter : public cUSBDriverBase
{
public:
    explicit cPassCounter(cUSBManager* manager) : cUSBDriverBase(manager) { AddDriver(0, 0); }
    ~cPassCounter() override { RemoveDriver(); }
    bool USBSetup() override
    {
        ++mPasses;
        return false;
    }
    int mPasses = 0;
};
} // namespace

TEST(DigitalIOSetupDriverTest, WithADeviceTheInputDriverIsAskedThreeTimesAndTheOutputDriverTwice)
{
    cCaptureUSBDevice device;
    cUSBManager manager("/dev/test", "v", &device);
    cPassCounter counter(&manager);

    cDigitalInputSetupDriver input(&manager);
    EXPECT_EQ(counter.mPasses, 3); // true, true, false
    EXPECT_TRUE(input.IsDone());

    counter.mPasses = 0;
    cDigitalOutputSetupDriver output(&manager);
    EXPECT_EQ(counter.mPasses, 2); // true, false (the input driver stays silent)
    EXPECT_TRUE(output.IsDone());

    EXPECT_FALSE(input.USBSetup());
    EXPECT_FALSE(output.USBSetup());
    EXPECT_TRUE(device.mPackets.empty());
}

TEST(DigitalIOSetupDriverTest, WithoutADeviceTheSetUpLoopNeverAsksThem)
{
    cUSBManager manager("/dev/test", "v");
    cPassCounter counter(&manager);
    cDigitalInputSetupDriver input(&manager);
    cDigitalOutputSetupDriver output(&manager);
    EXPECT_EQ(counter.mPasses, 0);
    EXPECT_FALSE(input.IsDone());
    EXPECT_FALSE(output.IsDone());
    EXPECT_EQ(manager.GetDriverCount(), 3);
}
