#include "cUserInterfaceDialog.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cChannel.h"
#include "cHelpItemBackend.h"
#include "cLegacyWidgetManager.h"
#include "cNetworkSettings.h"
#include "cNotificationPopupProxy.h"
#include "cScreenScaling.h"
#include "cSystemBuilder.h"
#include "cUIManagerHolder.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <utility>

namespace
{
cUserInterfaceDialog::tPermissionCheck& PermissionCheck()
{
    static cUserInterfaceDialog::tPermissionCheck check;
    return check;
}

cUserInterfaceDialog::tPermissionBlocked& PermissionBlocked()
{
    static cUserInterfaceDialog::tPermissionBlocked blocked;
    return blocked;
}

struct sTabEntry
{
    const char* mName;
    cUserInterfaceDialog::eTFTSwitchStates mId;
};

const sTabEntry MAIN_TABS[] = {
    {"Bank", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_NONE},
    {"Processing", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_PROCESSING},
    {"Routing", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_ROUTING},
    {"I/O", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_IO},
    {"Ganging", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_GANGING},
    {"Meters", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_METERS},
    {"FX", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_FX},
    {"Scenes", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_SCENES},
    {"Setup", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_SETUP},
    {"Utility", cUserInterfaceDialog::TFT_STATE_RADIO_SWITCH_UTILITY},
};

// Where ShowForm puts each slot, in design pixels; slot 4 is not scaled.
const int FORM_PLACES[cUserInterfaceDialog::NUMBER_OF_FORM_POSITIONS][2] = {
    {1340, 0}, {180, 892}, {0, 0}, {180, 0}, {0, 0}};

const char* HelpRoot(nTouchScreen::ePosition position)
{
    switch (position)
    {
    case nTouchScreen::Left:
        return "LeftScreen";
    case nTouchScreen::Right:
        return "RightScreen";
    default:
        return "Other";
    }
}
} // namespace

void cUserInterfaceDialog::SetPermissionHandlers(tPermissionCheck check, tPermissionBlocked blocked)
{
    PermissionCheck() = std::move(check);
    PermissionBlocked() = std::move(blocked);
}

bool cUserInterfaceDialog::CurrentUserPermission(nPermissions::eUserPermissions permission)
{
    const tPermissionCheck& check = PermissionCheck();
    return !check || check(permission);
}

cUserInterfaceDialog::cUserInterfaceDialog(nTouchScreen::ePosition position, cControlData::eControlFlags flags,
                                           QObject* parent)
    : QObject(parent)
    , mPosition(position)
    , mUserInterfaceCreated(false)
    , mSelectedChannel(nullptr)
    , mRequestedChannel(nullptr)
    , mUnconnectedRootFormBackend(nullptr)
    , mConnectionFailed(false)
    , mShowRecalling(false)
    , mSurfaceLocked(false)
    , mLostComms(false)
    , mFormHolders(NUMBER_OF_FORM_POSITIONS)
    , mMainTabModel(nullptr)
    , mCachedTabId(0)
    , mCachedTabValid(false)
    , mTabChangePending(false)
    , mScreenTransitionDisabled(false)
    , mCurrentTFTSwitchState(TFT_STATE_RADIO_SWITCH_NONE)
    , mPendingTFTSwitchState(TFT_STATE_RADIO_SWITCH_PROCESSING)
    , mInitialEnquiryComplete(false)
    , mReady(false)
    , mHelpActive(true)
    , mListenActive(false)
    , mSetupActive(false)
    , mLibActive(false)
    , mHelpItemBackend(nullptr)
    , mShowAMMInputAssign(false)
{
    // The screen's external-controller and setup-switch managers join the shared context
    // here once their classes exist.
    static_cast<cControlData&>(*this) = cControlData::Create(nullptr, flags, position, nullptr, this);
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    mHelpItemBackend = new cHelpItemBackend(this);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    mMainTabModel = new cTabModel(this);
    for (const sTabEntry& entry : MAIN_TABS)
        mMainTabModel->appendTab(new cTabInfo(QString::fromLatin1(entry.mName), entry.mId, true, true, QVariant()));
    connect(mMainTabModel, &cTabModel::currentTabChanged, this, &cUserInterfaceDialog::TabChanged);
    // The help viewer is created here once it exists.
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    UnloadBackends();
    mReady = false;
    emit menuHandlersChanged();
    // The event-log and system-status backends, channel-select listener, TFT soft-rotary
    // manager and mouse-redirecting manager are deleted here once they exist.
    DestroyControlData();
}

// ---- Start-up ---------------------------------------------------------------------------------

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    // The external-controller manager hears of it here once it exists.
    mInitialEnquiryComplete = true;
    // The channel-select listener ("UI Channel Select Listener %01d") is created here once
    // its class exists.
    mUserInterfaceCreated = false;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder)
    {
        // The utility switch manager's help switch is connected here once it exists.
        if (cQtBooleanSwitchDriver* lock = holder->GetSurfaceLockDriver())
            connect(lock, &cQtBooleanSwitchDriver::valueChanged, this, &cUserInterfaceDialog::SurfaceLockChanged,
                    Qt::UniqueConnection);
    }
    // Without the screens' user profile manager there is no inquiry to wait for.
    UserProfileInquiryComplete();
    // The five legacy form holders are created and registered here once the forms exist.
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserInterfaceCreated || !mInitialEnquiryComplete)
        return;
    mUserInterfaceCreated = true;
    SyscallSetStartTicks(true);
    CreateUserInterface();
}

void cUserInterfaceDialog::CreateUserInterface()
{
    CreateBackends();
    ConnectHelpHideSignals();
    // The scene manager client's update switch is connected here once it exists.
    qDebug("UID Complete");
}

void cUserInterfaceDialog::CreateBackends()
{
    qDebug("%s on thread 0x%llX", "void cUserInterfaceDialog::CreateBackends()",
           static_cast<unsigned long long>(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    // The form backends' factories, the system-status backend handed to the UI singleton
    // and the TFT soft-rotary manager are made here once their classes exist.
    mReady = true;
    emit menuHandlersChanged();
}

void cUserInterfaceDialog::ResolveBackends()
{
    // Resolves the form backends once they exist.
}

void cUserInterfaceDialog::UnloadBackends()
{
    // The backend unload sequence (processing to south) runs here once the backends exist.
}

void cUserInterfaceDialog::ConnectHelpHideSignals()
{
    // The setup-switch manager's state and, on the left, the selection and the bank
    // switcher are connected here once they exist.
}

void cUserInterfaceDialog::DestroyDrivers()
{
    if (mInitialEnquiryComplete)
    {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cLegacyWidgetManager* legacy = holder ? holder->GetLegacyWidgetManager() : nullptr;
        if (legacy)
        {
            for (int id = cLegacyWidgetManager::InsertAForm; id <= cLegacyWidgetManager::AMMForm; ++id)
                legacy->UnregisterWidget(mPosition, static_cast<cLegacyWidgetManager::eLegacyWidgetID>(id));
        }
    }
    UnloadBackends();
}

// ---- Channel selection ------------------------------------------------------------------------

bool cUserInterfaceDialog::MaySelect(cChannel* channel) const
{
    if (!channel)
        return true;
    return CurrentUserPermission(nPermissions::CHANNEL_SELECT);
}

void cUserInterfaceDialog::RequestChannelChange(cChannel* channel)
{
    if (!MaySelect(channel))
    {
        if (PermissionBlocked())
            PermissionBlocked()();
        return;
    }
    // The channel-select listener is told here once it exists.
    ChangeChannel(channel);
}

void cUserInterfaceDialog::ChangeChannel(cChannel* channel)
{
    if (mLostComms)
        return;
    mRequestedChannel = channel;
    if (mShowRecalling || mSurfaceLocked)
        return;
    mSelectedChannel = channel;
    cTabInfo* current = mMainTabModel->GetCurrentTab();
    if (current)
    {
        const auto state = static_cast<eTFTSwitchStates>(current->GetTabId());
        if (!CanShowTab(channel, state))
        {
            CacheTab(current->GetTabId());
            SetMainTab(TFT_STATE_RADIO_SWITCH_NONE);
        }
        else if (mCachedTabValid && state == TFT_STATE_RADIO_SWITCH_NONE &&
                 CanShowTab(channel, static_cast<eTFTSwitchStates>(mCachedTabId)))
        {
            const int cached = mCachedTabId;
            SetMainTab(cached);
            ClearCachedTab();
        }
    }
    // On the right, the FX form follows a selected FX send or return here once the FX rack
    // exists.
}

void cUserInterfaceDialog::PermissionChanged(bool granted, nPermissions::eUserPermissions permission)
{
    if (granted || permission != nPermissions::CHANNEL_SELECT)
        return;
    ChangeChannel(nullptr);
}

void cUserInterfaceDialog::Reselect(cChannel* channel)
{
    if (MaySelect(channel))
    {
        ChangeChannel(channel);
    }
    else if (PermissionBlocked())
    {
        PermissionBlocked()();
    }
}

// ---- Tabs -------------------------------------------------------------------------------------

bool cUserInterfaceDialog::IsSelDriven(eTFTSwitchStates state)
{
    return state == TFT_STATE_RADIO_SWITCH_PROCESSING || state == TFT_STATE_RADIO_SWITCH_ROUTING;
}

bool cUserInterfaceDialog::CanShowTab(cChannel* channel, eTFTSwitchStates state)
{
    return CantShowTabReason(channel, state).isEmpty() && static_cast<unsigned>(state) <= TFT_STATE_RADIO_SWITCH_NONE;
}

QString cUserInterfaceDialog::CantShowTabReason(cChannel* channel, eTFTSwitchStates state)
{
    if (!IsSelDriven(state))
        return QString();
    if (!channel)
        return tr("No Selected Channel");
    if (state == TFT_STATE_RADIO_SWITCH_PROCESSING && (channel->isDCA() || channel->isMonitor()))
        return tr("No Processing on Selected Channel");
    if (state == TFT_STATE_RADIO_SWITCH_ROUTING && channel->isMIDI())
        return tr("No Routing on Selected Channel");
    return QString();
}

int cUserInterfaceDialog::GetTFTState() const
{
    cTabInfo* tab = mMainTabModel ? mMainTabModel->GetCurrentTab() : nullptr;
    return tab ? tab->GetTabId() : TFT_STATE_RADIO_SWITCH_NONE;
}

void cUserInterfaceDialog::SetTFTState(eTFTSwitchStates state)
{
    SetMainTab(state);
}

void cUserInterfaceDialog::SetMainTab(int tabId)
{
    mMainTabModel->setCurrentTabId(tabId);
}

void cUserInterfaceDialog::CacheTab(int tabId)
{
    mCachedTabId = tabId;
    mCachedTabValid = true;
    emit cachedTabIdChanged();
}

void cUserInterfaceDialog::ClearCachedTab()
{
    mCachedTabValid = false;
    emit cachedTabIdChanged();
}

void cUserInterfaceDialog::cancelCachedTabId()
{
    if (mCachedTabValid)
        ClearCachedTab();
}

void cUserInterfaceDialog::RecordTFTState(eTFTSwitchStates state)
{
    if (mScreenTransitionDisabled)
    {
        mTabChangePending = true;
        mPendingTFTSwitchState = state;
    }
    else
    {
        mCurrentTFTSwitchState = state;
    }
}

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates state)
{
    if (mScreenTransitionDisabled)
        mPendingTFTSwitchState = state;
    else
        mCurrentTFTSwitchState = state;
}

void cUserInterfaceDialog::TabChanged(cTabInfo* tab)
{
    if (!tab)
        return;
    const int id = tab->GetTabId();
    const auto state = static_cast<eTFTSwitchStates>(id);
    if (!CanShowTab(mSelectedChannel, state))
    {
        CacheTab(id);
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        if (cNotificationPopupProxy* proxy = holder ? holder->GetNotificationProxy() : nullptr)
            emit proxy->newTimedPopup(CantShowTabReason(mSelectedChannel, state), POPUP_TIME_MS, 0,
                                      mPosition == nTouchScreen::Left ? cNotificationPopupProxy::Left
                                                                      : cNotificationPopupProxy::Right);
        SetMainTab(TFT_STATE_RADIO_SWITCH_NONE);
        RecordTFTState(TFT_STATE_RADIO_SWITCH_NONE);
        return;
    }
    if (mCachedTabValid)
    {
        const bool swapped = (state == TFT_STATE_RADIO_SWITCH_ROUTING && mCachedTabId == TFT_STATE_RADIO_SWITCH_PROCESSING) ||
                             (state == TFT_STATE_RADIO_SWITCH_PROCESSING && mCachedTabId == TFT_STATE_RADIO_SWITCH_ROUTING);
        if (swapped)
            ClearCachedTab();
        if (mCachedTabValid && !IsSelDriven(state) && state != TFT_STATE_RADIO_SWITCH_NONE)
            ClearCachedTab();
    }
    RecordTFTState(state);
    if (mHelpActive)
        UpdateHelpBubblesVisible();
}

void cUserInterfaceDialog::DisableScreenTransition(bool disable, bool disconnectWidget)
{
    if (disable == mScreenTransitionDisabled)
        return;
    mScreenTransitionDisabled = disable;
    // With disconnectWidget the external-controller manager lets go of its widget here once
    // it exists.
    Q_UNUSED(disconnectWidget);
    if (!disable && mTabChangePending)
    {
        mTabChangePending = false;
        if (cTabInfo* tab = mMainTabModel->TabWithId(mPendingTFTSwitchState))
            TabChanged(tab);
    }
}

// ---- Screens ----------------------------------------------------------------------------------

void cUserInterfaceDialog::setScreenState(cScreen::eScreenState state)
{
    // The setup backend's backlight brightness control is connected here for
    // TFT_BRIGHTNESS_SCREEN_STATE (also while transitions are disabled) once it exists.
    if (mScreenTransitionDisabled)
        return;
    // The setup, utility, I/O and scenes backends receive the state here once they exist.
    switch (state)
    {
    case cScreen::USB_AUDIO_SCREEN_STATE:
        break;
    case cScreen::TFT_BRIGHTNESS_SCREEN_STATE:
    case cScreen::SURFACE_STRIP_ASSIGNS_STATE:
    case cScreen::TARNELL_AUDIO_SYNC_STATE:
    case cScreen::SURFACE_SOFT_KEY_STATE:
    case cScreen::TARNELL_CONFIG_EXTERNAL_DEVICES_STATE:
    case cScreen::SIP_SETUP_STATE:
        SetMainTab(TFT_STATE_RADIO_SWITCH_SETUP);
        break;
    case cScreen::EVENT_LOG_STATE:
    case cScreen::EVENT_LOG_RORAVAZU_ERROR_STATE:
    case cScreen::EVENT_LOG_SURFACE_ERROR_STATE:
    case cScreen::EVENT_LOG_TOUCHSCREEN_ERROR_STATE:
    case cScreen::HOME_SCREEN_STATE:
        SetMainTab(TFT_STATE_RADIO_SWITCH_UTILITY);
        break;
    case cScreen::USB_OUTPUT_STATE:
    case cScreen::USB_INPUT_STATE:
    case cScreen::VIRTUAL_SOUNDCHECK_IO_STATE:
        SetMainTab(TFT_STATE_RADIO_SWITCH_IO);
        break;
    case cScreen::SCENES_CUE_LIST_EDITOR_STATE:
    case cScreen::SCENES_UPDATE_STATE:
    case cScreen::SCENES_FORM_STATE:
        SetMainTab(TFT_STATE_RADIO_SWITCH_SCENES);
        break;
    default:
        DEBUG_ERR("Unknown screen state %d", static_cast<int>(state));
        break;
    }
}

void cUserInterfaceDialog::showHomeScreen()
{
    if (mScreenTransitionDisabled)
        return;
    // The utility backend shows its home screen here once it exists.
    SetMainTab(TFT_STATE_RADIO_SWITCH_UTILITY);
}

void cUserInterfaceDialog::showSceneUpdate(nTouchScreen::ePosition position)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (position != mPosition || (holder && holder->isOnlineEditor()))
        return;
    HideHelp();
    if (mScreenTransitionDisabled)
        return;
    // The scenes backend shows its update screen here once it exists.
    SetMainTab(TFT_STATE_RADIO_SWITCH_SCENES);
}

QWidget* cUserInterfaceDialog::GetFormInSlot(int position) const
{
    return (position >= 0 && position < mFormHolders.size()) ? mFormHolders.at(position).data() : nullptr;
}

void cUserInterfaceDialog::ShowForm(QWidget* holder, eFormPosition position)
{
    if (mLostComms)
        return;
    if (position < FORM_POSITION_0 || position >= NUMBER_OF_FORM_POSITIONS)
    {
        DEBUG_ERR("Unhandled SetFormPosition");
        return;
    }
    // The form holders' hide and show notices are called here once the holders exist.
    if (QWidget* previous = mFormHolders.at(position))
        previous->hide();
    HideHelp();
    mFormHolders[position] = holder;
    if (!holder)
        return;
    const double scale = position == FORM_POSITION_4 ? 1.0 : cScreenScaling::GetScalingFactor();
    holder->move(static_cast<int>(FORM_PLACES[position][0] * scale), static_cast<int>(FORM_PLACES[position][1] * scale));
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (mLostComms)
        return;
    if (position < FORM_POSITION_0 || position >= NUMBER_OF_FORM_POSITIONS)
    {
        DEBUG_ERR("Unhandled SetFormPosition");
        return;
    }
    if (QWidget* form = mFormHolders.at(position))
        form->hide();
    HideHelp();
}

void cUserInterfaceDialog::setShowAMMInputAssign(bool show)
{
    if (show == mShowAMMInputAssign)
        return;
    mShowAMMInputAssign = show;
    emit showAMMInputAssignChanged(show);
}

bool cUserInterfaceDialog::ClearUserEventLogs()
{
    // The event-log backend clears the user logs here once it exists.
    return false;
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    emit RemoveFromGlobalLayer(widget);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget*)
{
    // Nothing installs the global-layer layout yet.
    DEBUG_ERR("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
}

// ---- Flags ------------------------------------------------------------------------------------

void cUserInterfaceDialog::setReady(bool ready)
{
    if (ready == mReady)
        return;
    mReady = ready;
    emit menuHandlersChanged();
}

void cUserInterfaceDialog::setHelpActive(bool active)
{
    if (active == mHelpActive)
        return;
    mHelpActive = active;
    emit helpActiveChanged(active);
}

void cUserInterfaceDialog::setListenActive(bool active)
{
    if (active == mListenActive)
        return;
    mListenActive = active;
    emit listenActiveChanged(active);
}

void cUserInterfaceDialog::setSetupActive(bool active)
{
    if (active == mSetupActive)
        return;
    mSetupActive = active;
    emit setupActiveChanged(active);
}

void cUserInterfaceDialog::setLibActive(bool active)
{
    if (active == mLibActive)
        return;
    mLibActive = active;
    emit libActiveChanged(active);
}

void cUserInterfaceDialog::setConnectionFailed(bool failed)
{
    if (failed == mConnectionFailed)
        return;
    mConnectionFailed = failed;
    emit connectionFailedChanged();
}

// ---- Help -------------------------------------------------------------------------------------

void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool)
{
    // Shows or hides the help viewer once it exists; without one the utility switch
    // manager's help switch is reset here once that manager exists.
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    // The utility switch manager's help switch is released here once it exists.
}

void cUserInterfaceDialog::HideHelp()
{
    // The help viewer is hidden here once it exists.
    mHelpItemBackend->ClearHelpTagList();
}

void cUserInterfaceDialog::UpdateHelpBubbles()
{
    if (mHelpActive)
        UpdateHelpBubblesVisible();
}

void cUserInterfaceDialog::UpdateHelpBubblesVisible()
{
    // With a help viewer and the help switch on, the viewer is re-shown on the new path
    // here once both exist.
}

QStringList cUserInterfaceDialog::HelpPath() const
{
    QStringList path;
    path << QString::fromLatin1(HelpRoot(mPosition));
    path << mHelpItemBackend->GetHelpTagList();
    return path;
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    // The help viewer is given HelpPath() here once it exists.
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString&)
{
    // The help viewer's override-tag stack lives with the viewer once it exists.
}

void cUserInterfaceDialog::PopOverrideHelpTag()
{
}

// ---- Show recall, surface lock, connection ----------------------------------------------------

void cUserInterfaceDialog::WaitForBuilderIdle()
{
    // Bounded: a link that never completes must not hang the interface.
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = cNetworkSettings::GetConnectTimeoutMs();
    while (gSystemBuilder && gSystemBuilder->IsBusy())
    {
        if (waited.elapsed() >= limit)
        {
            DEBUG_ERR("Show recall started while the system builder is still busy after %lld ms; going on",
                      static_cast<long long>(waited.elapsed()));
            return;
        }
        QThread::msleep(1);
    }
}

void cUserInterfaceDialog::RecallShowStarted()
{
    mShowRecalling = true;
    emit showRecallingChanged(true);
    // The setup-switch manager leaves any setup state and the external-controller manager
    // lets go of its widget here once they exist.
    WaitForBuilderIdle();
    ChangeChannel(nullptr);
    DisableScreenTransition(true, false);
    HideHelp();
    UnloadBackends();
    setReady(false);
    emit menuHandlersChanged();
    mRequestedChannel = nullptr;
    mSelectedChannel = nullptr;
    for (QPointer<QWidget>& slot : mFormHolders)
        slot.clear();
    SetMainTab(TFT_STATE_RADIO_SWITCH_NONE);
}

void cUserInterfaceDialog::RecallShowComplete()
{
    if (!mShowRecalling)
        return;
    // The utility backend hears of it here once it exists.
    mShowRecalling = false;
    emit showRecallingChanged(false);
    if (mScreenTransitionDisabled)
        DisableScreenTransition(false, true);
    Reselect(mRequestedChannel);
    mReady = true;
    emit menuHandlersChanged();
}

void cUserInterfaceDialog::SurfaceLockChanged(bool locked)
{
    if (locked == mSurfaceLocked)
        return;
    if (locked)
    {
        mRequestedChannel = mSelectedChannel;
        mSurfaceLocked = true;
        return;
    }
    mSurfaceLocked = false;
    HideForm(FORM_POSITION_4);
    Reselect(mRequestedChannel);
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    if (mInitialEnquiryComplete)
        ClearUI();
}

void cUserInterfaceDialog::ShowConnectingToTarnellScreen()
{
    if (mInitialEnquiryComplete)
        ClearUI();
}

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mInitialEnquiryComplete)
        ClearUI();
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool, bool, bool)
{
    mLostComms = true;
    if (mInitialEnquiryComplete)
        ClearUI();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    if (mInitialEnquiryComplete)
        ClearUI();
    mUnconnectedRootFormBackend = new cUnconnectedRootFormBackend(subType, *this, this);
    mConnectionFailed = true;
    emit connectionFailedChanged();
}

void cUserInterfaceDialog::ClearUI()
{
    if (gSystemBuilder)
        gSystemBuilder->AbortAllLinksAndExitbusy();
    cSyscallPollLocker lock;
    if (mUnconnectedRootFormBackend)
    {
        mUnconnectedRootFormBackend->deleteLater();
        mUnconnectedRootFormBackend = nullptr;
    }
    UnloadBackends();
    mReady = false;
    emit menuHandlersChanged();
    // The global-layer layout and the help viewer are deleted here once they exist.
}
