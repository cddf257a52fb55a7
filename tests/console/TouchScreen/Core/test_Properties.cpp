// The typed settings holders and the pre/post switch manager.
#include "NetTestSupport.h"
#include "cColourProperty.h"
#include "cIntProperty.h"
#include "cPrePostSwitchManager.h"
#include "cQQuickWidgetWithOwnContext.h"
#include "cQtBooleanSwitchDriver.h"
#include "cSystemBuilder.h"

#include <QSignalSpy>

namespace
{
class PropertyTest : public ::testing::Test
{
protected:
    cTraceCapture mTrace;
};

TEST_F(PropertyTest, AnIntPropertyFromTextThatIsNoNumberSetsZero)
{
    cIntProperty property("Threshold", 12, nullptr, 0, 10);
    EXPECT_EQ(property.GetType(), cProperty::Int);
    EXPECT_TRUE(property.IsEditable());
    EXPECT_EQ(property.GetIntValue(), 12); // not clamped to the maximum
    QSignalSpy before(&property, &cProperty::ValueAboutToChange);
    QSignalSpy after(&property, &cProperty::valueChanged);
    property.setValue(QStringLiteral("abc"));
    EXPECT_EQ(property.GetIntValue(), 0);
    EXPECT_EQ(before.count(), 1);
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(mTrace.Count("Error setting property int"), 1);
    property.setValue(QStringLiteral("abc"));
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(mTrace.Count("Error setting property int"), 2);
    property.setValue(QVariant(7));
    EXPECT_EQ(property.value().toInt(), 7);
    EXPECT_EQ(mTrace.Count("Error setting property int"), 2);
}

TEST_F(PropertyTest, AnIntPropertyReadsAsText)
{
    cIntProperty property("Offset", -5);
    EXPECT_EQ(property.stringValue(), "-5");
    EXPECT_EQ(property.property("stringValue").toString(), "-5");
    QSignalSpy after(&property, &cProperty::valueChanged);
    property.setStringValue("12");
    EXPECT_EQ(property.GetIntValue(), -5);
    EXPECT_EQ(after.count(), 0);
}

TEST_F(PropertyTest, AColourPropertyTakesOnlyValidNewColours)
{
    cColourProperty property("Band colour", QColor(Qt::red));
    EXPECT_EQ(property.GetType(), cProperty::Colour);
    QSignalSpy after(&property, &cProperty::valueChanged);
    property.setStringValue("nosuchcolour");
    property.setValue(QColor());
    property.setColourValue(QColor(Qt::red));
    property.setValue(QStringLiteral("nosuchcolour"));
    EXPECT_EQ(after.count(), 0);
    EXPECT_EQ(property.GetColour(), QColor(Qt::red));
    property.setStringValue("#00ff00");
    EXPECT_EQ(property.GetColour(), QColor(Qt::green));
    property.setValue(QColor(0, 0, 255, 128));
    EXPECT_EQ(property.stringValue(), "#800000ff");
    EXPECT_EQ(after.count(), 2);
    cColourProperty fixed("Fixed", QColor(Qt::red), nullptr, false);
    EXPECT_FALSE(fixed.IsEditable());
}

TEST_F(PropertyTest, VisibilityIsAnnouncedOnChange)
{
    cIntProperty property("Hidden", 0);
    QSignalSpy visible(&property, &cProperty::visibleChanged);
    EXPECT_TRUE(property.IsVisible());
    property.setVisible(true);
    property.setVisible(false);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.at(0).at(0).toBool());
}

TEST(ResolveUrl, ReadsResourcePaths)
{
    EXPECT_EQ(ResolveUrl("qrc:/Forms/IO/RowHeaderCell.qml"), QUrl("qrc:/Forms/IO/RowHeaderCell.qml"));
    const QUrl url("qrc:/x.qml");
    EXPECT_EQ(ResolveUrl(url), url);
}

class PrePostSwitchManagerTest : public NetTest
{
protected:
    void SetUp() override { InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true); }
};

TEST_F(PrePostSwitchManagerTest, FollowsTheSurfaceKey)
{
    cPrePostSwitchManager manager;
    EXPECT_EQ(manager.GetDriver()->netObjectName(), "Pre Switch Manager");
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "Control Surface Pre Post Switch");
    EXPECT_EQ(links[0].mSourceParam, 4096);
    EXPECT_STREQ(links[0].mDestinationPath, "Pre Switch Manager");
    EXPECT_EQ(links[0].mBidirect, 1);
    EXPECT_EQ(links[0].mSync, 1);
    QSignalSpy visible(&manager, &cPrePostSwitchManager::overlaysVisibleChanged);
    manager.GetDriver()->WriteSwitch(1);
    EXPECT_TRUE(manager.GetOverlaysVisible());
    ASSERT_EQ(visible.count(), 1);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    manager.DestroyDrivers();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Pre Switch Manager"), nullptr);
}
} // namespace
