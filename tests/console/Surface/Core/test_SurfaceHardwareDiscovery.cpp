#include "cCaptureUSBDevice.h"
#include "cSurfaceHardwareDiscovery.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Another driver on the same board: counts how often the pass asks it for work.
class cIdleDriver : public cUSBDriverBase
{
public:
    cIdleDriver(cUSBManager* manager, UBYTE priority) : cUSBDriverBase(manager) { AddDriver(priority, 0); }
    ~cIdleDriver() override { RemoveDriver(); }
    bool USBSetup() override
    {
        ++mSetups;
        return false;
    }
    int mSetups = 0;
};

void ExpectSurfaceLayout(const cSurfaceHardwareDiscoveryBase& layout)
{
    EXPECT_EQ(layout.GetUnitType(), UNIT_TYPE_ZORVEL);
    EXPECT_EQ(layout.GetNumberOfBanks(), 2);
    EXPECT_EQ(layout.GetNumberOfChannelStrips(), 24);
    EXPECT_EQ(layout.GetBanks(), (std::vector<eBank>{BANK_LEFT, BANK_RIGHT}));
    ASSERT_NE(layout.GetLayout(), nullptr);
    EXPECT_EQ(layout.GetLayout()[1].mFirstStrip, 12);
    EXPECT_EQ(layout.GetLayout()[1].mNumberOfFaders, 12);
}
} // namespace

TEST(SurfaceHardwareDiscovery, WithoutADeviceStillSelectsTheSurfaceLayout)
{
    cUSBManager manager("Processing Board", "1.0");
    cIdleDriver other(&manager, 40);
    cSurfaceHardwareDiscovery discovery(&manager);
    ExpectSurfaceLayout(discovery);
    EXPECT_FALSE(discovery.HasReply());
    EXPECT_EQ(other.mSetups, 0);
    EXPECT_EQ(manager.GetDriverCount(), 1);
    EXPECT_EQ(manager.GetDriver(0), &other);
}

TEST(SurfaceHardwareDiscovery, WithoutAManagerStillSelectsTheSurfaceLayout)
{
    cSurfaceHardwareDiscovery discovery(nullptr);
    ExpectSurfaceLayout(discovery);
    EXPECT_FALSE(discovery.HasReply());
}

TEST(SurfaceHardwareDiscovery, WithADeviceOneTransactionHappensAndTheDriverLeaves)
{
    cCaptureUSBDevice device;
    cUSBManager manager("Processing Board", "1.0", &device);
    cIdleDriver earlier(&manager, 10);
    cIdleDriver later(&manager, 40);
    cSurfaceHardwareDiscovery discovery(&manager);
    ExpectSurfaceLayout(discovery);
    EXPECT_TRUE(discovery.HasReply());
    // The first walk stops at the discovery's transaction; the second finds no work anywhere.
    EXPECT_EQ(earlier.mSetups, 2);
    EXPECT_EQ(later.mSetups, 1);
    EXPECT_TRUE(device.mPackets.empty());
    EXPECT_EQ(device.mReads, 0);
    ASSERT_EQ(manager.GetDriverCount(), 2);
    EXPECT_EQ(manager.GetDriver(0), &earlier);
    EXPECT_EQ(manager.GetDriver(1), &later);
    // A later pass no longer reaches the discovery.
    manager.USBStart();
    EXPECT_EQ(later.mSetups, 2);
}

TEST(SurfaceHardwareDiscoveryBase, StartsWithoutATypeAndListsEachBankOnceAfterRepeatedTypes)
{
    cSurfaceHardwareDiscoveryBase layout;
    EXPECT_EQ(layout.GetUnitType(), UNIT_TYPE_NONE);
    EXPECT_TRUE(layout.GetBanks().empty());
    layout.SetUnitType(UNIT_TYPE_ZORVEL);
    layout.SetUnitType(UNIT_TYPE_ZORVEL);
    ExpectSurfaceLayout(layout);
}
