// The position root: its main tabs and the channel-driven tab rule, pending tab changes
// while transitions are disabled, screen states, form slots, show recall, lost
// communications, the connection-failed screen and the help path.
#include "UIManagersTestSupport.h"
#include "cChannel.h"
#include "cHelpItemBackend.h"
#include "cNetworkSettings.h"
#include "cSystemBuilder.h"
#include "cNotificationPopupProxy.h"
#include "cUserInterfaceDialog.h"

#include <QSignalSpy>

#include <memory>

namespace
{
// Standalone channels of the model (no name manager, no links): an input, a DCA, a monitor
// and a MIDI strip.
cChannel* gChannels[4] = {};
cChannel* MakeChannel(cChannel::eChannelType category)
{
    return new cChannel(category, 0, nullptr, sMixerConfigurationSettings(), sInputConfigurationSettings(), false, nullptr);
}
cChannel* ChannelA()
{
    return gChannels[0];
}
cChannel* ChannelB()
{
    return gChannels[1];
}

class UserInterfaceDialogTest : public UIManagersTest
{
protected:
    void SetUp() override
    {
        UIManagersTest::SetUp();
        const cChannel::eChannelType categories[] = {cChannel::INPUT_CATEGORY, cChannel::MIX_CATEGORY,
                                                     cChannel::DCA_CATEGORY, cChannel::MIDI_CATEGORY};
        for (int i = 0; i < 4; ++i)
            gChannels[i] = MakeChannel(categories[i]);
        mHolder->InitialEnquiryComplete();
        mDialog = std::make_unique<cUserInterfaceDialog>(nTouchScreen::Left, cControlData::EDITOR_CONTROL, nullptr);
    }
    void TearDown() override
    {
        cUserInterfaceDialog::SetPermissionHandlers(nullptr, nullptr);
        mDialog.reset();
        for (cChannel*& channel : gChannels)
        {
            channel->DestroyDrivers();
            delete channel;
            channel = nullptr;
        }
        UIManagersTest::TearDown();
    }
    int CurrentTab() const { return mDialog->GetTFTState(); }
    void PressTab(int id) { mDialog->GetMainTabModel()->setCurrentTabId(id); }

    std::unique_ptr<cUserInterfaceDialog> mDialog;
};
} // namespace

TEST_F(UserInterfaceDialogTest, MainTabsAndNoCachedTab)
{
    cTabModel* tabs = mDialog->GetMainTabModel();
    QList<int> ids;
    QStringList names;
    for (int row = 0; row < tabs->GetTabs()->count(); ++row)
    {
        ids << tabs->GetTabs()->at(row)->GetTabId();
        names << tabs->GetTabs()->at(row)->GetName();
        EXPECT_TRUE(tabs->GetTabs()->at(row)->IsEnabled());
        EXPECT_TRUE(tabs->GetTabs()->at(row)->IsVisible());
    }
    EXPECT_EQ(ids, (QList<int>{9, 0, 8, 3, 5, 1, 2, 4, 6, 7}));
    EXPECT_EQ(names, (QStringList{"Bank", "Processing", "Routing", "I/O", "Ganging", "Meters", "FX", "Scenes", "Setup",
                                  "Utility"}));
    EXPECT_EQ(mDialog->property("cachedTabId").toInt(), -1);
    EXPECT_EQ(CurrentTab(), 9);
    EXPECT_EQ(mDialog->objectName(), "UserInterfaceDialog");
    EXPECT_TRUE(mDialog->IsHelpActive());
    EXPECT_FALSE(mDialog->IsReady());
}

TEST_F(UserInterfaceDialogTest, ProcessingWithoutAChannelPopsUpAndShowsBank)
{
    cNotificationPopupProxy* proxy = mHolder->GetNotificationProxy();
    ASSERT_NE(proxy, nullptr);
    qRegisterMetaType<cNotificationPopupProxy::ePopupScreen>("cNotificationPopupProxy::ePopupScreen");
    QSignalSpy popups(proxy, &cNotificationPopupProxy::newTimedPopup);
    QSignalSpy cached(mDialog.get(), &cUserInterfaceDialog::cachedTabIdChanged);
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING);
    ASSERT_EQ(popups.count(), 1);
    EXPECT_EQ(popups.at(0).at(0).toString(), "No Selected Channel");
    EXPECT_EQ(popups.at(0).at(1).toInt(), 2000);
    EXPECT_EQ(popups.at(0).at(2).toInt(), 0);
    EXPECT_EQ(popups.at(0).at(3).value<cNotificationPopupProxy::ePopupScreen>(), cNotificationPopupProxy::Left);
    EXPECT_EQ(CurrentTab(), 9);
    EXPECT_EQ(mDialog->GetCurrentTFTSwitchState(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_NONE);
    EXPECT_EQ(mDialog->GetCachedTabId(), 0);
    EXPECT_GE(cached.count(), 1);

    // The right screen's popup goes to the right.
    cUserInterfaceDialog right(nTouchScreen::Right, cControlData::EDITOR_CONTROL, nullptr);
    right.GetMainTabModel()->setCurrentTabId(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_ROUTING);
    ASSERT_EQ(popups.count(), 2);
    EXPECT_EQ(popups.at(1).at(3).value<cNotificationPopupProxy::ePopupScreen>(), cNotificationPopupProxy::Right);
}

TEST_F(UserInterfaceDialogTest, ACachedTabReturnsWithAChannelAndIsDroppedByOtherTabs)
{
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING);
    ASSERT_EQ(mDialog->GetCachedTabId(), 0);
    mDialog->ChangeChannel(ChannelA());
    EXPECT_EQ(CurrentTab(), 0);
    EXPECT_EQ(mDialog->GetCachedTabId(), -1);

    mDialog->ChangeChannel(nullptr);
    EXPECT_EQ(CurrentTab(), 9);
    EXPECT_EQ(mDialog->GetCachedTabId(), 0);
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_METERS);
    EXPECT_EQ(mDialog->GetCachedTabId(), -1);
}

TEST_F(UserInterfaceDialogTest, ATabPressedWhileTransitionsAreDisabledIsAppliedOnEnable)
{
    mDialog->DisableScreenTransition(true, false);
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_IO);
    EXPECT_EQ(mDialog->GetCurrentTFTSwitchState(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_NONE);
    EXPECT_TRUE(mDialog->IsTabChangePending());
    EXPECT_EQ(mDialog->GetPendingTFTSwitchState(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_IO);
    mDialog->DisableScreenTransition(false, false);
    EXPECT_FALSE(mDialog->IsTabChangePending());
    EXPECT_EQ(mDialog->GetCurrentTFTSwitchState(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_IO);
}

TEST_F(UserInterfaceDialogTest, ScreenStatesChooseTheirTab)
{
    struct sCase
    {
        cScreen::eScreenState mState;
        int mTab;
    };
    const sCase cases[] = {
        {cScreen::TFT_BRIGHTNESS_SCREEN_STATE, 6}, {cScreen::SIP_SETUP_STATE, 6},       {cScreen::EVENT_LOG_STATE, 7},
        {cScreen::HOME_SCREEN_STATE, 7},           {cScreen::USB_INPUT_STATE, 3},       {cScreen::VIRTUAL_SOUNDCHECK_IO_STATE, 3},
        {cScreen::SCENES_UPDATE_STATE, 4},         {cScreen::SCENES_FORM_STATE, 4},
    };
    for (const sCase& test : cases)
    {
        PressTab(9);
        mDialog->setScreenState(test.mState);
        EXPECT_EQ(CurrentTab(), test.mTab) << test.mState;
    }
    PressTab(5);
    mDialog->setScreenState(cScreen::USB_AUDIO_SCREEN_STATE);
    EXPECT_EQ(CurrentTab(), 5);
    mDialog->DisableScreenTransition(true, false);
    mDialog->setScreenState(cScreen::HOME_SCREEN_STATE);
    EXPECT_EQ(CurrentTab(), 5);
}

TEST_F(UserInterfaceDialogTest, UnknownScreenStateAndFormPositionAreLogged)
{
    mDialog->setScreenState(static_cast<cScreen::eScreenState>(18));
    EXPECT_EQ(mTrace.Count("Unknown screen state 18"), 1);
    mDialog->ShowForm(nullptr, static_cast<cUserInterfaceDialog::eFormPosition>(5));
    EXPECT_EQ(mTrace.Count("Unhandled SetFormPosition"), 1);
    mDialog->HideForm(static_cast<cUserInterfaceDialog::eFormPosition>(-1));
    EXPECT_EQ(mTrace.Count("Unhandled SetFormPosition"), 2);
}

TEST_F(UserInterfaceDialogTest, AfterLostCommunicationsChannelChangesAreIgnored)
{
    mDialog->ChangeChannel(ChannelA());
    ASSERT_EQ(mDialog->GetSelectedChannel(), ChannelA());
    mDialog->ShowLostCommsScreen(false, false, false);
    EXPECT_TRUE(mDialog->IsLostComms());
    mDialog->ChangeChannel(ChannelB());
    mDialog->RequestChannelChange(nullptr);
    EXPECT_EQ(mDialog->GetSelectedChannel(), ChannelA());
    EXPECT_EQ(mDialog->GetRequestedChannel(), ChannelA());
}

TEST_F(UserInterfaceDialogTest, HelpPathIsThePositionThenTheTags)
{
    cHelpItemBackend* help = mDialog->GetHelpItemBackend();
    help->addHelpTag("Fader");
    help->addHelpTag("");
    help->addHelpTag("Mute");
    help->addHelpTag("Fader");
    EXPECT_EQ(mDialog->HelpPath(), (QStringList{"LeftScreen", "Fader", "Mute"}));
    help->removeHelpTag("Fader");
    EXPECT_EQ(mDialog->HelpPath(), (QStringList{"LeftScreen", "Mute"}));
    mDialog->HideHelp();
    EXPECT_EQ(mDialog->HelpPath(), QStringList{"LeftScreen"});
    cUserInterfaceDialog right(nTouchScreen::Right, cControlData::EDITOR_CONTROL, nullptr);
    EXPECT_EQ(right.HelpPath(), QStringList{"RightScreen"});
}

TEST_F(UserInterfaceDialogTest, EnquiryBuildsTheInterfaceAtOnceWithoutAProfileManager)
{
    QSignalSpy handlers(mDialog.get(), &cUserInterfaceDialog::menuHandlersChanged);
    mDialog->InitialEnquiryComplete();
    EXPECT_TRUE(mDialog->IsReady());
    EXPECT_EQ(handlers.count(), 1);
    // Only the first inquiry builds it.
    mDialog->UserProfileInquiryComplete();
    EXPECT_EQ(handlers.count(), 1);
}

TEST_F(UserInterfaceDialogTest, ShowRecallHoldsTheSelectionUntilItCompletes)
{
    mDialog->InitialEnquiryComplete();
    mDialog->ChangeChannel(ChannelA());
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_FX);
    QSignalSpy recalling(mDialog.get(), &cUserInterfaceDialog::showRecallingChanged);
    mDialog->RecallShowStarted();
    EXPECT_TRUE(mDialog->IsShowRecalling());
    EXPECT_FALSE(mDialog->IsReady());
    EXPECT_EQ(CurrentTab(), 9);
    EXPECT_EQ(mDialog->GetSelectedChannel(), nullptr);
    mDialog->ChangeChannel(ChannelB());
    EXPECT_EQ(mDialog->GetSelectedChannel(), nullptr);
    mDialog->RecallShowComplete();
    EXPECT_FALSE(mDialog->IsShowRecalling());
    EXPECT_TRUE(mDialog->IsReady());
    EXPECT_FALSE(mDialog->IsScreenTransitionDisabled());
    EXPECT_EQ(mDialog->GetSelectedChannel(), ChannelB());
    EXPECT_EQ(recalling.count(), 2);
    // A second completion does nothing.
    mDialog->RecallShowComplete();
    EXPECT_EQ(recalling.count(), 2);
}

TEST_F(UserInterfaceDialogTest, ChannelSelectionNeedsThePermission)
{
    int blocked = 0;
    cUserInterfaceDialog::SetPermissionHandlers([](nPermissions::eUserPermissions) { return false; },
                                                [&blocked] { ++blocked; });
    mDialog->RequestChannelChange(ChannelA());
    EXPECT_EQ(mDialog->GetSelectedChannel(), nullptr);
    EXPECT_EQ(blocked, 1);
    // Deselecting is always allowed.
    mDialog->RequestChannelChange(nullptr);
    EXPECT_EQ(blocked, 1);
}

TEST_F(UserInterfaceDialogTest, ConnectionFailedKeepsTheUnconnectedBackend)
{
    QSignalSpy failed(mDialog.get(), &cUserInterfaceDialog::connectionFailedChanged);
    mDialog->ShowConnectionFailedScreen(static_cast<eTouchScreenConnectionFailedSubTypes>(1));
    EXPECT_TRUE(mDialog->IsConnectionFailed());
    ASSERT_NE(mDialog->GetUnconnectedRootFormBackend(), nullptr);
    EXPECT_EQ(mDialog->GetUnconnectedRootFormBackend()->GetSubType(), 1);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(UserInterfaceDialogTest, RecallWaitsForABusyBuilderOnlyUpToTheConnectTimeout)
{
    const int savedTimeout = cNetworkSettings::GetConnectTimeoutMs();
    cNetworkSettings::SetConnectTimeoutMs(50);
    ASSERT_NE(gSystemBuilder, nullptr);
    gSystemBuilder->EnterBusy();
    mDialog->RecallShowStarted();
    EXPECT_TRUE(mDialog->IsShowRecalling());
    EXPECT_EQ(mTrace.Count("system builder is still busy"), 1);
    gSystemBuilder->ExitBusy();
    cNetworkSettings::SetConnectTimeoutMs(savedTimeout);
}

TEST_F(UserInterfaceDialogTest, ProcessingNeedsAChannelWithProcessingAndRoutingOneWithAudio)
{
    cChannel* dca = gChannels[2];
    cChannel* midi = gChannels[3];
    EXPECT_EQ(cUserInterfaceDialog::CantShowTabReason(dca, cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING),
              "No Processing on Selected Channel");
    EXPECT_TRUE(cUserInterfaceDialog::CanShowTab(dca, cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_ROUTING));
    EXPECT_EQ(cUserInterfaceDialog::CantShowTabReason(midi, cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_ROUTING),
              "No Routing on Selected Channel");
    EXPECT_TRUE(cUserInterfaceDialog::CanShowTab(midi, cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING));

    // A DCA selected on Processing shows Bank with Processing cached; an input brings it back.
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING);
    mDialog->ChangeChannel(ChannelA());
    EXPECT_EQ(CurrentTab(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING);
    mDialog->ChangeChannel(dca);
    EXPECT_EQ(CurrentTab(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_NONE);
    EXPECT_EQ(mDialog->property("cachedTabId").toInt(), 0);
    mDialog->ChangeChannel(ChannelA());
    EXPECT_EQ(CurrentTab(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING);
    EXPECT_EQ(mDialog->property("cachedTabId").toInt(), -1);

    // Routing with a MIDI strip: the reason for 2000 ms on the dialog's screen, and Bank.
    cNotificationPopupProxy* proxy = mHolder->GetNotificationProxy();
    qRegisterMetaType<cNotificationPopupProxy::ePopupScreen>("cNotificationPopupProxy::ePopupScreen");
    QSignalSpy popups(proxy, &cNotificationPopupProxy::newTimedPopup);
    mDialog->ChangeChannel(midi);
    PressTab(cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_ROUTING);
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0][0].toString(), "No Routing on Selected Channel");
    EXPECT_EQ(popups[0][1].toInt(), 2000);
    EXPECT_EQ(CurrentTab(), cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_NONE);
}
