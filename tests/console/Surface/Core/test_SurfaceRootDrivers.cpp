// The surface root's rotary, display and brightness drivers: built in the root's order and
// entered in the catalog of built objects (so the links held back for them are queued),
// the screen rotaries lighting their screens' LEDs, the displays reaching the banks, the
// lock and the recall filter reaching them, and a clean teardown.
#include "SurfaceStripTestSupport.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cDisplayADriver.h"
#include "cLEDBaseDriver.h"
#include "cLEDBrightnessNetObject.h"
#include "cLEDBrightnessUSBDriver.h"
#include "cLEDObject.h"
#include "cRegistryRouter.h"
#include "cRotaryUSBDriver.h"
#include "cRotaryWithDeltaAndInformWatchDriver.h"
#include "cSurface.h"
#include "cSurfaceChannels.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

namespace
{
class SurfaceRootDriversTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // Only what the root builds counts as built here.
        cProcessingObjectCatalog::Clear();
    }
    void TearDown() override
    {
        Destroy();
        StripTest::TearDown();
    }
    cSurface& Build()
    {
        cSurface::sSetup setup;
        setup.mImagePath = mDir.filePath("Surface SRAM");
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cSurface>(setup);
        return *mSurface;
    }
    void Destroy()
    {
        cSyscallPollLocker lock;
        mListener.reset();
        mSurface.reset();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cSurface> mSurface;
    std::unique_ptr<cRecordingObject> mListener;
};
} // namespace

TEST_F(SurfaceRootDriversTest, TheRotaryDisplayAndBrightnessObjectsAreBuiltAndCatalogued)
{
    cSurface& surface = Build();
    ASSERT_NE(surface.GetRotaryDriver(), nullptr);
    EXPECT_EQ(surface.GetRotaryDriver()->GetNumberOfChannelRotaries(), 24);
    ASSERT_EQ(surface.GetNumberOfDisplayDrivers(), 24);
    EXPECT_STREQ(surface.GetDisplayDriver(23)->GetName(), "LCD Driver NetObject 23");
    EXPECT_EQ(surface.GetDisplayDriver(24), nullptr);
    ASSERT_NE(surface.GetLEDBrightnessDriver(), nullptr);
    for (const char* name :
         {"LCD Driver NetObject 0", "LCD Driver NetObject 23", "LED Brightness", "Control Surface Channel Rotary 24",
          "Control Surface Channel Rotary 01 - Child 03", "Control Surface Right TFT Rotary",
          "Control Surface Soft Rotary 06"})
    {
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    }
    // The processor board's drivers in their order: key/LED board, rotaries, brightness.
    cUSBManager* processor = surface.GetProcessorManager();
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(processor->GetDriverCount(), 3);
    // The root's own two links: each screen rotary's watch lights its screen's LED.
    for (const char* side : {"Left", "Right"})
    {
        const std::string rotary = std::string("Control Surface ") + side + " TFT Rotary";
        const auto links = LinksFrom(rotary, cContinuousControllerWithDeltaAndInformWatch::P_WATCH);
        ASSERT_EQ(links.size(), 1u) << side;
        EXPECT_EQ(std::string(links[0].mDestinationPath), std::string("Control Surface ") + side + " Screen TFT LED");
        EXPECT_EQ(links[0].mDestParam, PARAMETER_BASE);
        EXPECT_EQ(links[0].mSync, 0);
        EXPECT_EQ(links[0].mBidirect, 0);
    }
}

TEST_F(SurfaceRootDriversTest, ASubscriberOnTheLeftScreenRotaryLightsTheLeftScreensLED)
{
    cSurface& surface = Build();
    Settle();
    cLEDBaseDriver* led = surface.GetSwitchLEDDriver()->FindLEDDriver("Control Surface Left Screen TFT LED");
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->GetLEDObject()->GetState(), 0);
    {
        cSyscallPollLocker lock;
        mListener = std::make_unique<cRecordingObject>("Test Screen Control", 8);
    }
    SubscribeTo(*surface.GetRotaryDriver()->GetScreenRotary(false)->GetAudioObject(), *mListener,
                M_CONTINUOUS_CONTROLLER_DELTA);
    for (int i = 0; i < 3; ++i)
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    EXPECT_EQ(led->GetLEDObject()->GetState(), 1);
    cLEDBaseDriver* right = surface.GetSwitchLEDDriver()->FindLEDDriver("Control Surface Right Screen TFT LED");
    EXPECT_EQ(right->GetLEDObject()->GetState(), 0);
}

TEST_F(SurfaceRootDriversTest, TheBanksShowTheirStripsOnTheDisplaysAndThePEQControlsAreBuilt)
{
    cProcessingObjectCatalog::Add("");
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    // The left bank's first strip shows input 1, the right bank's first strip its first aux.
    EXPECT_EQ(surface.GetDisplayDriver(0)->GetChannelStrip(), sChannelStripKey(INPUT_CHANNEL, 0));
    EXPECT_EQ(surface.GetDisplayDriver(12)->GetChannelStrip(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
    for (const char* name : {"PEQ Band Control 0", "PEQ Band Control 11", "PEQ Band Control 12", "PEQ Band Control 23"})
    {
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
        cProcessingObjectCatalog::Remove("");
        EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
        cProcessingObjectCatalog::Add("");
    }
    EXPECT_NE(surface.GetSurfaceChannels()->GetChannel(MONO_WEDGE_CHANNEL, 0), nullptr);
    EXPECT_NE(surface.GetSurfaceChannels()->GetChannel(STEREO_IEM_CHANNEL, 0), nullptr);
    EXPECT_EQ(mTrace.Count("took more than"), 0);
}

TEST_F(SurfaceRootDriversTest, TheLockAndTheIlluminationFilterReachTheirDrivers)
{
    cSurface& surface = Build();
    surface.SetSurfaceLock(true);
    EXPECT_TRUE(surface.GetRotaryDriver()->GetSurfaceLock());
    surface.SetSurfaceLock(false);
    EXPECT_FALSE(surface.GetRotaryDriver()->GetSurfaceLock());
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::SURFACE_ILLUMINATION] = true;
    surface.SetRecallFiltersAndRoleID(filter, 0);
    EXPECT_TRUE(surface.GetLEDBrightnessDriver()->GetNetObject()->GetRecallFilter());
    surface.SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter(), 0);
    EXPECT_FALSE(surface.GetLEDBrightnessDriver()->GetNetObject()->GetRecallFilter());
}

TEST_F(SurfaceRootDriversTest, DeletingTheRootTakesItsObjectsOutOfTheRegistryAndTheCatalog)
{
    const int before = CountRegisteredObjects();
    cProcessingObjectCatalog::Add("");
    Build().InitialEnquiryComplete(mRack.get());
    Settle();
    cProcessingObjectCatalog::Remove("");
    Destroy();
    EXPECT_EQ(CountRegisteredObjects(), before);
    for (const char* name : {"LCD Driver NetObject 0", "LED Brightness", "Control Surface Channel Rotary 01",
                             "Control Surface Left TFT Rotary", "PEQ Band Control 0"})
        EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt(name)) << name;
}

TEST_F(SurfaceRootDriversTest, TheBankRotariesLinksHeldBackForTheChannelRotariesAreQueuedAndMade)
{
    // The rack's role and user managers, which the root links to whatever the catalog says.
    std::unique_ptr<cRecordingObject> roles;
    std::unique_ptr<cRecordingObject> users;
    {
        cSyscallPollLocker lock;
        roles = std::make_unique<cRecordingObject>("Role Manager", 8);
        users = std::make_unique<cRecordingObject>("User Profile Manager", 40);
    }
    cSurface& surface = Build();
    Settle();
    surface.InitialEnquiryComplete(mRack.get());
    size_t toChildren = 0;
    for (const sParameterLinkingCommand& link : Links())
        toChildren += std::string(link.mDestinationPath).rfind("Control Surface Channel Rotary ", 0) == 0 ? 1 : 0;
    // Two banks of 12 strips, six functions each, range and value.
    EXPECT_EQ(toChildren, 2u * 12u * 6u * 2u);
    Settle();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    cNetObject* child = gRegistryRouter->FindObjectByName("Control Surface Channel Rotary 13 - Child 02");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetNumberOfInformListItems(PARAMETER_BASE), 1);
    Destroy();
    cSyscallPollLocker lock;
    users.reset();
    roles.reset();
}
