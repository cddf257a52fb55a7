#include "NetTestSupport.h"
#include "SoftLEDTestSupport.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"
#include "cSoftControlAssignmentHelpers.h"
#include "cSoftControlFactoryBase.h"

#include <memory>
#include <utility>
#include <vector>

namespace
{
class SoftControlBaseTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>("Helpers", "", "", "Metering Repeater", "MIDI",
                                                                   "Scenes", sMixerConfigurationSettings(),
                                                                   sInputConfigurationSettings());
    }
    void TearDown() override
    {
        mHelpers.reset();
        NetTest::TearDown();
    }
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    cSoftControlFactoryBase mFactory;
    cRecordingLEDs mLEDs;
};
} // namespace

TEST_F(SoftControlBaseTest, LEDIsSetOnceAndDarkenedOnceWhenTheControlGoes)
{
    cSpillsSoftSetting setting(RGB_LED_MAGENTA);
    auto control = std::make_unique<cUnusedSoftControl>("LED 4", &setting, 4, true, &mLEDs);
    control->SetLEDState(true);
    control->SetLEDState(true);
    ASSERT_EQ(mLEDs.mCalls.size(), 1u);
    EXPECT_EQ(mLEDs.mCalls[0], std::make_pair(UWORD(4), RGB_LED_MAGENTA));
    control.reset();
    ASSERT_EQ(mLEDs.mCalls.size(), 2u);
    EXPECT_EQ(mLEDs.mCalls[1], std::make_pair(UWORD(4), RGB_LED_OFF));

    auto dark = std::make_unique<cUnusedSoftControl>("LED 5", &setting, 5, true, &mLEDs);
    dark.reset();
    EXPECT_EQ(mLEDs.mCalls.size(), 2u);
    cUnusedSoftControl noCallback("Switch 1", &setting, 1, false, nullptr);
    noCallback.SetLEDState(true);
    EXPECT_FALSE(noCallback.GetLEDState());
}

TEST_F(SoftControlBaseTest, CommonFactoryNamesAndFallsBackToTheUnusedControl)
{
    cSelSoftSetting sel(sChannelStripKey(INPUT_CHANNEL, 0), false, false, RGB_LED_GREEN);
    std::unique_ptr<cSoftControl> control(mFactory.FromSoftSetting(&sel, 2, false, nullptr, "Surface", mHelpers.get()));
    ASSERT_NE(control, nullptr);
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(control.get()), nullptr);
    EXPECT_STREQ(control->GetName(), "Surface Soft Switch Control 2 : Function ID 33");
    EXPECT_EQ(mTrace.Count("Unhandled soft funtion: 33"), 1);
    EXPECT_TRUE(*control->GetSetting() == sel);

    EXPECT_EQ(mFactory.FromSoftSetting(nullptr, 0, false, nullptr, "Surface", mHelpers.get()), nullptr);
    EXPECT_EQ(mTrace.Count("SoftSetting cannot be NULL"), 1);
    EXPECT_EQ(mFactory.FromSoftSetting(&sel, 0, false, nullptr, "Surface", nullptr), nullptr);
    EXPECT_EQ(mTrace.Count("SoftSetting Assignement"), 0);
    EXPECT_EQ(mTrace.Count("SoftControlAssignmentHelpers cannot be NULL"), 1);
}
