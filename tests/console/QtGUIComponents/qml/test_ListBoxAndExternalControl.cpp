// The list-box backend base (descriptions against values, the current entry, links) and
// the external control of a screen position (names, the LED link, the LED rule).
#include "NetTestSupport.h"
#include "QQmlVariantListModel.h"
#include "cExternalControl.h"
#include "cExternalControllerManagerBase.h"
#include "cQtBooleanSwitchDriver.h"
#include "cQtListBoxBackendBase.h"
#include "cQtSignalSlotListBoxDriver.h"
#include "cSystemBuilder.h"

#include <QSignalSpy>

namespace
{
// The least typed backend: its data is the current value.
class cTestListBox : public cQtListBoxBackendBase
{
public:
    using cQtListBoxBackendBase::cQtListBoxBackendBase;
    QVariant data() const override { return value(); }
    QVariant dataAt(int Index) override { return Index; }
};

class cTestControllerManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Test External Control"; }
    void InitialEnquiryComplete() override {}
};

class ListBoxTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
    static std::vector<sParameterLinkingCommand> Links() { return gSystemBuilder->GetPendingLinks(); }
};

TEST_F(ListBoxTest, DescriptionsFollowTheValues)
{
    cTestListBox box("Le Units", {"ms", "ft", "m"}, {4, 7, 9});
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.descriptions()->get(1).toString(), "ft");
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.currentDescription(), "ms");
    QSignalSpy changed(&box, &cQtListBoxBackendBase::currentIndexChanged);
    box.setCurrentIndex(2);
    EXPECT_EQ(box.value(), 9);
    EXPECT_EQ(box.currentDescription(), "m");
    box.setValue(static_cast<UBYTE>(7));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(box.property("data").toInt(), 7);
}

TEST_F(ListBoxTest, AppendItemNumbersTheNewEntry)
{
    cTestListBox box("Le Units", {"ms", "ft", "m"}, {0, 1, 2});
    box.AppendItem("samples");
    EXPECT_EQ(box.count(), 4);
    box.setCurrentIndex(3);
    EXPECT_EQ(box.value(), 3);
    EXPECT_EQ(box.currentDescription(), "samples");
    box.AddItem(20, "beats");
    box.setValue(static_cast<UBYTE>(20));
    EXPECT_EQ(box.currentIndex(), 4);
    box.Clear();
    EXPECT_EQ(box.count(), 0);
}

TEST_F(ListBoxTest, AValueOutsideTheListShowsNothingWithoutATrace)
{
    cTestListBox box("Le Units", {"ms", "ft"}, {0, 1});
    box.GetDriver()->WriteSwitch(5);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentDescription(), "");
    EXPECT_EQ(mTrace.Count("List box index out of range"), 0);
}

TEST_F(ListBoxTest, AnIndexPastTheDescriptionsIsTraced)
{
    // More values than descriptions: the value list is the driver's, the texts the box's.
    cTestListBox box("Le Units", {"ms"}, {0, 1});
    box.setCurrentIndex(1);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.currentDescription(), "");
    EXPECT_EQ(mTrace.Count("List box index out of range"), 1);
}

TEST_F(ListBoxTest, LinksAreAlwaysBidirectional)
{
    cTestListBox box("Le Units", {"ms"}, {0});
    box.Link("Delay 1", 4100, 0, 1);
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_STREQ(Links()[0].mSourcePath, "Delay 1");
    EXPECT_EQ(Links()[0].mSourceParam, 4100);
    EXPECT_STREQ(Links()[0].mDestinationPath, "Le Units");
    EXPECT_EQ(Links()[0].mDestParam, 4096);
    EXPECT_EQ(Links()[0].mBidirect, 1);
    box.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Units"), nullptr);
}

TEST_F(ListBoxTest, ExternalControlsAndTheirLEDs)
{
    cExternalControl left(nTouchScreen::Left);
    cExternalControl right(nTouchScreen::Right);
    EXPECT_EQ(left.netObjectName(), "Left External Control");
    EXPECT_EQ(right.netObjectName(), "Right External Control");
    EXPECT_EQ(left.GetMin(), 0);
    EXPECT_EQ(left.GetMax(), 65535);
    EXPECT_EQ(left.GetLEDDriver()->netObjectName(), "Left External Control LED Driver");
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_STREQ(Links()[0].mSourcePath, "Left External Control LED Driver");
    EXPECT_EQ(Links()[0].mSourceParam, 4096);
    EXPECT_STREQ(Links()[0].mDestinationPath, "Control Surface Left Screen TFT LED");
    EXPECT_EQ(Links()[0].mDestParam, 4096);
    EXPECT_EQ(Links()[0].mBidirect, 1);
    EXPECT_EQ(Links()[0].mSync, 1);
    EXPECT_EQ(Links()[0].mRemove, 0);
    EXPECT_STREQ(Links()[1].mDestinationPath, "Control Surface Right Screen TFT LED");

    // The LED shows whether the screen's manager holds a widget; the connect slots change
    // nothing.
    cTestControllerManager manager;
    left.SetExternalControllerManager(&manager);
    EXPECT_FALSE(left.GetLEDDriver()->GetValue());
    QObject widget;
    manager.ConnectWidget(&widget, "Le Gain", 4096, 4098, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    left.connectControl(1, 0, 10, false, QJSValue());
    left.updateLED();
    EXPECT_TRUE(left.GetLEDDriver()->GetValue());
    left.disconnectControl();
    EXPECT_TRUE(left.GetLEDDriver()->GetValue());
    manager.DisconnectWidget(&widget);
    left.updateLED();
    EXPECT_FALSE(left.GetLEDDriver()->GetValue());

    left.DestroyDrivers();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Left External Control"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Left External Control LED Driver"), nullptr);
}
} // namespace
