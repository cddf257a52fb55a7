#include "TraceCapture.h"
#include "WidgetsTestSupport.h"
#include "cUISettings.h"
#include "cUserControlVisibilityManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class cNoConnectedLookSettings : public cUISettings
{
public:
    cNoConnectedLookSettings() { mEnableDisplayAsConnected = false; }
};

// Hides through the interface with a manager, as a screen's own visibility managers do.
class cManagedVisibility : public cUserControlVisibilityManagerInterface
{
public:
    cManagedVisibility(cExternalControllerManagerBase* manager, cUserControl* control)
        : cUserControlVisibilityManagerInterface(manager, nullptr), mControl(control)
    {
    }
    void SetState(UBYTE state) override { SetControlVisibilty(mControl, state != 0); }

    cUserControl* mControl;
};
} // namespace

TEST(UserControl, PositionPropertyClampsWithErrors)
{
    cTraceCapture trace;
    cTestUserControl control;
    control.setProperty("Position", 300);
    EXPECT_EQ(trace.Count("Pos 300 is greater than 255"), 1);
    EXPECT_FLOAT_EQ(control.GetCurrentPos(), 1.0f);
    control.setProperty("Position", -4);
    EXPECT_EQ(trace.Count("Pos -4 is negative"), 1);
    EXPECT_FLOAT_EQ(control.GetCurrentPos(), 0.0f);
    control.UpdateToPos(0.5f);
    EXPECT_EQ(control.property("Position").toInt(), 128);
}

TEST(UserControl, SetCurrentPosEmitsOnlyAChange)
{
    cTestUserControl control;
    QSignalSpy spy(&control, &cUserControl::PositionChanged);
    control.SetCurrentPos(0.0f);
    EXPECT_EQ(spy.count(), 0);
    control.SetCurrentPos(0.25f);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 0.25f);
}

TEST(UserControl, ConnectingTwiceReportsOnce)
{
    cTestUserControl control;
    QSignalSpy connection(&control, &cUserControl::ConnectionChanged);
    QSignalSpy look(&control, &cUserControl::DisplayAsConnected);
    control.ConnectedToExternalControl();
    control.ConnectedToExternalControl();
    ASSERT_EQ(connection.count(), 1);
    EXPECT_TRUE(connection.at(0).at(0).toBool());
    EXPECT_EQ(look.count(), 1);
    EXPECT_TRUE(control.property("ControlConnected").toBool());
    control.DisconnectedFromExternalControl();
    control.DisconnectedFromExternalControl();
    EXPECT_EQ(connection.count(), 2);
    EXPECT_EQ(look.count(), 2);
    EXPECT_FALSE(control.IsDisplayedAsConnected());
}

TEST(UserControl, SettingsCanForbidTheConnectedLook)
{
    cUISettings* saved = gUISettings;
    cNoConnectedLookSettings settings;
    gUISettings = &settings;
    cTestUserControl control;
    QSignalSpy connection(&control, &cUserControl::ConnectionChanged);
    QSignalSpy look(&control, &cUserControl::DisplayAsConnected);
    control.ConnectedToExternalControl();
    EXPECT_EQ(connection.count(), 1);
    EXPECT_EQ(look.count(), 0);
    gUISettings = saved;
}

TEST(UserControl, ConnectionRequestsFollowTheFlags)
{
    cTestUserControl control;
    QSignalSpy toggle(&control, &cUserControl::ToggleConnection);
    QSignalSpy disconnect(&control, &cUserControl::DisconnectionRequested);
    QSignalSpy request(&control, &cUserControl::ConnectionRequested);

    control.SetExternalControlSuspended(true); // not connected: nothing
    EXPECT_EQ(disconnect.count(), 0);
    control.PublicRequestConnection();
    EXPECT_EQ(request.count(), 0);
    control.SetExternalControlSuspended(false);

    control.ConnectedToExternalControl();
    control.SetDontToggleConnection(true);
    control.PublicToggleConnection();
    EXPECT_EQ(toggle.count(), 0);
    control.SetDontToggleConnection(false);
    control.PublicToggleConnection();
    EXPECT_EQ(toggle.count(), 1);
    control.SetExternalControlSuspended(true);
    EXPECT_EQ(disconnect.count(), 1);

    cTestUserControl cannot(cUserControl::DISPLAY_CONNECTED_WHILE_TOUCHED);
    QSignalSpy cannotRequest(&cannot, &cUserControl::ConnectionRequested);
    cannot.PublicRequestConnection();
    cannot.PublicToggleConnection();
    EXPECT_EQ(cannotRequest.count(), 0);
    EXPECT_FALSE(cannot.CanConnect());
}

TEST(UserControl, RedirectPropertiesAlwaysReadFalse)
{
    cTraceCapture trace;
    cTestUserControl control;
    control.setProperty("MousePressRedirect", true);
    control.setProperty("MouseReleaseRedirect", true);
    EXPECT_FALSE(control.property("MousePressRedirect").toBool());
    EXPECT_FALSE(control.property("MouseReleaseRedirect").toBool());
    EXPECT_EQ(control.GetTextDisplay(), nullptr);
    EXPECT_EQ(trace.Count("GetTextDisplay was not overloaded"), 1);
}

TEST(UserControl, HidingAConnectedControlQueuesItsRelease)
{
    cRecordingControllerManager manager;
    cTestUserControl connected;
    cTestUserControl disconnected;
    connected.show();
    disconnected.show();
    connected.ConnectedToExternalControl();

    cManagedVisibility hideConnected(&manager, &connected);
    cManagedVisibility hideDisconnected(&manager, &disconnected);
    hideConnected.SetState(0);
    hideDisconnected.SetState(0);
    EXPECT_FALSE(connected.isVisible());
    EXPECT_FALSE(disconnected.isVisible());
    EXPECT_TRUE(manager.mReleased.isEmpty()); // queued, not yet delivered
    QCoreApplication::processEvents();
    ASSERT_EQ(manager.mReleased.size(), 1);
    EXPECT_EQ(manager.mReleased.at(0), &connected);

    hideConnected.SetState(1);
    EXPECT_TRUE(connected.isVisible());
}

TEST(UserControl, VisibilityManagerWithoutAControlDoesNothing)
{
    cUserControlVisibilityManager manager(nullptr);
    manager.SetState(1);
    cTestUserControl control;
    manager.SetUserControl(&control);
    manager.SetState(1);
    EXPECT_TRUE(control.isVisible());
    manager.SetState(0);
    EXPECT_FALSE(control.isVisible());
}

TEST(UserControl, DeletionIsAnnouncedFirst)
{
    auto* control = new cTestUserControl();
    int announcements = 0;
    QObject::connect(control, &cUserControl::AboutToBeDeleted, [&] { ++announcements; });
    control->ThreadSafeShow();
    EXPECT_TRUE(control->isVisible());
    delete control;
    EXPECT_GE(announcements, 1);
}
