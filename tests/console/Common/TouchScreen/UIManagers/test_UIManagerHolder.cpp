// The UI singleton: members before and after each start-up wave, enabling one event-loop
// turn after the login wave, unloading (also before the enable), reconnection, and the
// configuration changes that arrive from the message thread.
#include "UIManagersTestSupport.h"
#include "TestWait.h"
#include "cDateTimeNTPClient.h"
#include "cExternalControl.h"
#include "cPrePostSwitchManager.h"
#include "cLegacyWidgetManager.h"
#include "cNotificationPopupProxy.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QThread>

#include <thread>
#include <vector>

namespace
{
QObject* Member(QObject* holder, const char* property)
{
    return holder->property(property).value<QObject*>();
}

const char* const LOGIN_MEMBERS[] = {"virtualSoundCheckModeDriver", "surfaceLockDriver", "leftExternalControl",
                                     "rightExternalControl", "prePostSwitchManager"};
} // namespace

TEST_F(UIManagersTest, MembersReadNullBeforeTheEnquiry)
{
    for (const char* property : {"notificationProxy", "virtualSoundCheckModeDriver", "surfaceLockDriver", "leftScreen",
                                 "rightScreen"})
        EXPECT_EQ(Member(mHolder, property), nullptr) << property;
    EXPECT_EQ(mHolder->GetDateTimeClient(), nullptr);
    EXPECT_FALSE(mHolder->property("initialEnquiryComplete").toBool());
    EXPECT_FALSE(mHolder->property("productionTestBuild").toBool());
    EXPECT_NE(mHolder->GetLegacyWidgetManager(), nullptr);
    EXPECT_EQ(mHolder->objectName(), "UIManagerHolder");
    // Nothing to unload yet.
    QSignalSpy enabled(mHolder, &cUIManagerHolder::initialEnquiryCompleteChanged);
    mHolder->UnloadAll();
    EXPECT_EQ(enabled.count(), 0);
}

TEST_F(UIManagersTest, EnquiryWaveBuildsTheNotificationProxyOnly)
{
    mHolder->InitialEnquiryComplete();
    auto* proxy = qobject_cast<cNotificationPopupProxy*>(Member(mHolder, "notificationProxy"));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->parent(), mHolder);
    for (const char* property : LOGIN_MEMBERS)
        EXPECT_EQ(Member(mHolder, property), nullptr) << property;
}

TEST_F(UIManagersTest, LoginWaveEmitsOnceAndEnablesOneTurnLater)
{
    mHolder->InitialEnquiryComplete();
    QSignalSpy managers(mHolder, &cUIManagerHolder::managersChanged);
    QSignalSpy enabled(mHolder, &cUIManagerHolder::initialEnquiryCompleteChanged);
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    EXPECT_EQ(managers.count(), 1);
    EXPECT_FALSE(mHolder->IsInitialEnquiryComplete());
    EXPECT_EQ(enabled.count(), 0);
    EXPECT_TRUE(IsRegistered("Touch ScreenDate Time NTP Client"));
    EXPECT_TRUE(IsRegistered("TouchScreen Virtual Sound Check Mode Switch"));
    EXPECT_TRUE(IsRegistered("System Info Surface Lock Name"));
    for (const char* property : LOGIN_MEMBERS)
        EXPECT_NE(Member(mHolder, property), nullptr) << property;
    EXPECT_EQ(mTrace.Count("Switching to Internal Clock"), 1);

    QCoreApplication::processEvents();
    EXPECT_TRUE(mHolder->IsInitialEnquiryComplete());
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled.at(0).at(0).toBool());
    EXPECT_EQ(managers.count(), 1);
}

TEST_F(UIManagersTest, UnloadAllReturnsTheRegistryToItsEarlierCount)
{
    mHolder->InitialEnquiryComplete();
    const int before = RegisteredObjects();
    for (bool enableFirst : {false, true})
    {
        SCOPED_TRACE(enableFirst ? "after the enable" : "before the enable");
        mHolder->InitialUserLoginComplete(nullptr, nullptr);
        EXPECT_GT(RegisteredObjects(), before);
        if (enableFirst)
        {
            QCoreApplication::processEvents();
            ASSERT_TRUE(mHolder->IsInitialEnquiryComplete());
        }
        QSignalSpy enabled(mHolder, &cUIManagerHolder::initialEnquiryCompleteChanged);
        mHolder->UnloadAll();
        EXPECT_EQ(RegisteredObjects(), before);
        EXPECT_EQ(mHolder->GetDateTimeClient(), nullptr);
        for (const char* property : LOGIN_MEMBERS)
            EXPECT_EQ(Member(mHolder, property), nullptr) << property;
        // The queued enable of an unloaded wave does nothing.
        QCoreApplication::processEvents();
        DeleteLaterNow();
        EXPECT_FALSE(mHolder->IsInitialEnquiryComplete());
        EXPECT_EQ(enabled.count(), enableFirst ? 1 : 0);
        // The notification proxy stays: the next connection's enquiry makes a new one.
        EXPECT_NE(Member(mHolder, "notificationProxy"), nullptr);
    }
}

TEST_F(UIManagersTest, AReconnectionRegistersNoSecondObjects)
{
    mHolder->InitialEnquiryComplete();
    const int before = RegisteredObjects();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    const int afterLogin = RegisteredObjects();
    // A second login without an unload in between replaces the first wave's objects.
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    EXPECT_EQ(RegisteredObjects(), afterLogin);
    mHolder->UnloadAll();
    DeleteLaterNow();
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(RegisteredObjects(), afterLogin);
    EXPECT_TRUE(mHolder->IsInitialEnquiryComplete());
    mHolder->UnloadAll();
    EXPECT_EQ(RegisteredObjects(), before);
}

TEST_F(UIManagersTest, MixerConfigurationFromAnotherThreadArrivesOnTheGuiThread)
{
    std::vector<std::pair<QString, bool>> received;
    QObject::connect(mHolder, &cUIManagerHolder::ChannelManagerAboutToChange, [&] {
        received.emplace_back(QStringLiteral("about"), QThread::currentThread() == qApp->thread());
    });
    QObject::connect(mHolder, &cUIManagerHolder::mixerConfigurationChanged, [&](bool showRestore) {
        received.emplace_back(showRestore ? QStringLiteral("changed true") : QStringLiteral("changed false"),
                              QThread::currentThread() == qApp->thread());
    });
    QSignalSpy inputs(mHolder, &cUIManagerHolder::inputConfigurationChanged);

    // Disabled: dropped, no signal at all.
    std::thread([this] {
        mHolder->NewMixerConfiguration(true);
        mHolder->NewInputConfiguration();
    }).join();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(inputs.count(), 0);

    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(mHolder->IsInitialEnquiryComplete());
    std::thread([this] {
        mHolder->NewMixerConfiguration(true);
        mHolder->NewInputConfiguration();
    }).join();
    EXPECT_TRUE(received.empty()); // queued, not run on the calling thread
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 2 && inputs.count() == 1; }));
    EXPECT_EQ(received.at(0), std::make_pair(QStringLiteral("about"), true));
    EXPECT_EQ(received.at(1), std::make_pair(QStringLiteral("changed true"), true));
}

TEST_F(UIManagersTest, ShutdownDisablesAndStopsPlacingWidgets)
{
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    QCoreApplication::processEvents();
    mHolder->shutdown();
    EXPECT_FALSE(mHolder->IsInitialEnquiryComplete());
    EXPECT_TRUE(mHolder->GetLegacyWidgetManager()->IsShuttingDown());
}

TEST_F(UIManagersTest, ShiftKeyIsFollowedAndConsumed)
{
    QSignalSpy shift(mHolder, &cUIManagerHolder::shiftKeyPressedChanged);
    QObject target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(mHolder->eventFilter(&target, &press));
    EXPECT_TRUE(mHolder->IsShiftKeyPressed());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_TRUE(mHolder->eventFilter(&target, &release));
    EXPECT_FALSE(mHolder->IsShiftKeyPressed());
    EXPECT_EQ(shift.count(), 2);
    QKeyEvent f12(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
    EXPECT_TRUE(mHolder->eventFilter(&target, &f12));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    EXPECT_FALSE(mHolder->eventFilter(&target, &other));
}

TEST_F(UIManagersTest, UserInterfaceDialogByPosition)
{
    EXPECT_EQ(mHolder->userInterfaceDialog(nTouchScreen::Left), nullptr);
    cUserInterfaceDialog left(nTouchScreen::Left, cControlData::EDITOR_CONTROL, nullptr);
    cUserInterfaceDialog right(nTouchScreen::Right, cControlData::EDITOR_CONTROL, nullptr);
    mHolder->SetUserInterfaceDialogs(&left, &right);
    EXPECT_EQ(mHolder->userInterfaceDialog(nTouchScreen::Left), &left);
    EXPECT_EQ(mHolder->userInterfaceDialog(nTouchScreen::Right), &right);
    EXPECT_EQ(mHolder->userInterfaceDialog(nTouchScreen::Other), nullptr);
    EXPECT_EQ(Member(mHolder, "leftScreen"), &left);
    mHolder->SetUserInterfaceDialogs(nullptr, nullptr);
}

TEST_F(UIManagersTest, ExternalControlsAndThePrePostManagerComeWithTheLoginWave)
{
    EXPECT_EQ(mHolder->externalControl(nTouchScreen::Left), nullptr);
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    cExternalControl* left = mHolder->externalControl(nTouchScreen::Left);
    cExternalControl* right = mHolder->externalControl(nTouchScreen::Right);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left, mHolder->GetLeftExternalControl());
    EXPECT_EQ(left->GetPosition(), nTouchScreen::Left);
    EXPECT_EQ(right->GetPosition(), nTouchScreen::Right);
    EXPECT_EQ(left->parent(), mHolder);
    EXPECT_EQ(mHolder->externalControl(static_cast<nTouchScreen::ePosition>(2)), nullptr);
    EXPECT_TRUE(IsRegistered("Left External Control"));
    EXPECT_TRUE(IsRegistered("Right External Control LED Driver"));
    cPrePostSwitchManager* prePost = mHolder->GetPrePostSwitchManager();
    ASSERT_NE(prePost, nullptr);
    EXPECT_EQ(prePost->parent(), mHolder);
    EXPECT_TRUE(IsRegistered("Pre Switch Manager"));

    QCoreApplication::processEvents();
    ASSERT_TRUE(mHolder->IsInitialEnquiryComplete());
    mHolder->DestroyDrivers();
    EXPECT_FALSE(IsRegistered("Left External Control"));
    EXPECT_FALSE(IsRegistered("Left External Control LED Driver"));
    EXPECT_FALSE(IsRegistered("Right External Control"));
    EXPECT_FALSE(IsRegistered("Pre Switch Manager"));
}
