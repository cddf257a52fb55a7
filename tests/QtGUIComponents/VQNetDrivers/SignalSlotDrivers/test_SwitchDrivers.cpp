#include "DriverTestSupport.h"
#include "cQtBooleanSwitchDriver.h"
#include "cQtIntegerSwitchDriver.h"
#include "cQtSignalSlotListBoxDriver.h"
#include "cQtSignalSlotSwitchDriver.h"
#include "cSwitchObject.h"

#include <QSignalSpy>

namespace
{
class SwitchDriverTest : public DriverTest
{
};

TEST_F(SwitchDriverTest, BooleanDriverSignalsChangesOnce)
{
    cQtBooleanSwitchDriver driver("Le Mute", 50, true);
    QSignalSpy changed(&driver, &cQtBooleanSwitchDriver::valueChanged);
    QSignalSpy property(&driver, &cQtBooleanSwitchDriver::ValuePropertyChanged);
    EXPECT_FALSE(driver.GetValue());
    driver.setValue(true);
    driver.setValue(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(property.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
}

TEST_F(SwitchDriverTest, BooleanDriverReportsABadByteAndReadsTrue)
{
    cQtBooleanSwitchDriver driver("Le Mute", 50, true);
    QSignalSpy changed(&driver, &cQtBooleanSwitchDriver::valueChanged);
    driver.WriteSwitch(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_TRUE(driver.GetValue());
    EXPECT_EQ(mTrace.Count("Bad conversion to boolean for UBYTE with value 0x2"), 1);
}

TEST_F(SwitchDriverTest, IntegerDriverComparesTheWholeInt)
{
    cQtIntegerSwitchDriver driver("Le Mode", 50, true);
    QSignalSpy changed(&driver, &cQtIntegerSwitchDriver::ValueChanged);
    driver.SetValue(3);
    driver.SetValue(259);
    EXPECT_EQ(driver.GetIntegerValue(), 3);
    driver.setValue(259);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 259);
}

TEST_F(SwitchDriverTest, SignalSlotDriverNotifiesBothProperties)
{
    cQtSignalSlotSwitchDriver driver("Le Both", 50, true);
    QSignalSpy boolProperty(&driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy intProperty(&driver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    QSignalSpy intValue(&driver, static_cast<void (cQtSignalSlotSwitchDriver::*)(int)>(
                                     &cQtSignalSlotSwitchDriver::ValueChanged));
    driver.setValue(true);
    EXPECT_EQ(boolProperty.count(), 1);
    EXPECT_EQ(intProperty.count(), 1);
    EXPECT_EQ(intValue.count(), 0);
    driver.WriteSwitch(4);
    EXPECT_EQ(intValue.count(), 1);
    EXPECT_EQ(driver.GetIntegerValue(), 4);
    EXPECT_EQ(intProperty.count(), 2);
}

TEST_F(SwitchDriverTest, PolledDriverSendsAtTheTickAndUnpolledNever)
{
    cQtBooleanSwitchDriver polled("Le Polled", 50, true);
    cQtBooleanSwitchDriver unpolled("Le Unpolled", 50, false);
    cRecordingObject engine("Engine");
    Subscribe(*polled.GetAudioObject(), engine, M_SWITCH_STATE);
    Subscribe(*unpolled.GetAudioObject(), engine, M_SWITCH_STATE);
    Tick();
    polled.setValue(true);
    unpolled.setValue(true);
    Tick();
    ASSERT_EQ(engine.Received(M_SWITCH_STATE).size(), 1u);
    EXPECT_EQ(engine.Received(M_SWITCH_STATE)[0].mSource, polled.GetAudioObject()->GetHandle());
    Post(Byte(*unpolled.GetAudioObject(), engine, M_SWITCH_STATE, 0));
    Pump();
    EXPECT_FALSE(unpolled.GetValue());
}

TEST_F(SwitchDriverTest, ReadDividerAndSecondName)
{
    cQtIntegerSwitchDriver driver("Le Mode", 50, true);
    QSignalSpy reads(&driver, &cQtIntegerSwitchDriver::SwitchRead);
    for (int i = 0; i < 100; ++i)
        driver.ReadSwitch();
    EXPECT_EQ(reads.count(), 2);
    driver.setNetObjectName("Le Other", true);
    EXPECT_EQ(mTrace.Count("Driver already has a net object"), 1);
    EXPECT_EQ(driver.netObjectName(), "Le Mode");
}

TEST_F(SwitchDriverTest, LinksNeedASwitchObject)
{
    cQtBooleanSwitchDriver nameless(nullptr, 50, true);
    nameless.Link("Input Mixer", 4099, 0, 1, true);
    EXPECT_TRUE(Links().empty());
    cQtBooleanSwitchDriver driver("Le Mute", 50, true);
    driver.ReverseLink("Input Mixer", 4099, 1, 0, false);
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_STREQ(Links()[0].mSourcePath, "Le Mute");
    EXPECT_EQ(Links()[0].mRemove, 1);
    driver.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Mute"), nullptr);
}

TEST_F(SwitchDriverTest, ListBoxSelections)
{
    cQtSignalSlotListBoxDriver driver(nullptr, "Le List", {4, 7, 9}, 50);
    EXPECT_EQ(driver.GetIntegerValue(), 4);
    QSignalSpy index(&driver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    QSignalSpy value(&driver, &cQtSignalSlotListBoxDriver::ValueChanged);
    driver.SetCurrentIndex(2);
    EXPECT_EQ(driver.GetIntegerValue(), 9);
    EXPECT_EQ(index.count(), 1);
    driver.SetValue(5);
    EXPECT_EQ(driver.GetIntegerValue(), 9);
    EXPECT_EQ(value.count(), 0);
    driver.WriteSwitch(5);
    EXPECT_EQ(driver.GetIntegerValue(), 5);
    EXPECT_EQ(driver.GetCurrentIndex(), -1);
    EXPECT_EQ(value.count(), 1);
    EXPECT_EQ(index.count(), 2);
}

TEST_F(SwitchDriverTest, ListBoxDeltas)
{
    cQtSignalSlotListBoxDriver driver(nullptr, "Le List", {4, 7, 9}, 50);
    driver.WriteSwitchDelta(1);
    EXPECT_EQ(driver.GetFinePosition(), 6);
    EXPECT_EQ(driver.GetCurrentIndex(), 0);
    driver.WriteSwitchDelta(43);
    EXPECT_EQ(driver.GetIntegerValue(), 7);
    EXPECT_EQ(driver.GetFinePosition(), 256);
    // A large delta is clamped to the ends instead of wrapping.
    driver.WriteSwitchDelta(32767);
    EXPECT_EQ(driver.GetIntegerValue(), 9);
    driver.WriteSwitchDelta(-32768);
    EXPECT_EQ(driver.GetIntegerValue(), 4);
    EXPECT_EQ(driver.GetFinePosition(), 0);
}

TEST_F(SwitchDriverTest, EmptyListIgnoresDeltas)
{
    cQtSignalSlotListBoxDriver driver(nullptr, "Le List", {}, 50);
    QSignalSpy index(&driver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    driver.WriteSwitchDelta(5);
    driver.WriteSwitchDelta(-5);
    EXPECT_EQ(index.count(), 0);
    EXPECT_EQ(driver.GetIntegerValue(), 0);
    driver.AddValue(3);
    driver.AddValue(8);
    driver.SetCurrentIndex(1);
    EXPECT_EQ(driver.GetIntegerValue(), 8);
    driver.ClearValues();
    EXPECT_EQ(driver.GetCurrentIndex(), -1);
}

TEST_F(SwitchDriverTest, ListBoxDeltaArrivesThroughTheSwitchObject)
{
    cQtSignalSlotListBoxDriver driver(nullptr, "Le List", {4, 7, 9}, 50);
    cRecordingObject encoder("Encoder");
    cVQNetMessage message = Message(driver.GetAudioObject()->GetHandle(), encoder.GetHandle(), M_SWITCH_DELTA, 2);
    message.SetDataBufferSWORD(100, 0);
    Post(message);
    Pump();
    EXPECT_EQ(driver.GetIntegerValue(), 9);
}
} // namespace
