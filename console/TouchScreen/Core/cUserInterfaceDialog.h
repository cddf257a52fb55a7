#pragma once
// The root of one touch-screen position: its screen context (the dialog is itself the
// cControlData its backends receive), the main tab bar with the channel-driven tab rules,
// the selected channel under the channel-select permission, screen states, help, and the
// reaction to show recall, surface lock, lost communications and a failed connection.
// It holds no engine state of its own.
//
// The form backends of the screen areas, the channel-select listener, the help viewer,
// the legacy form holders and the channel kinds (DCA, monitor, MIDI, FX) join at their
// marked places once their classes exist.
//
// Thread rules: GUI thread only. RecallShowStarted blocks the GUI thread, sleeping 1 ms at
// a time, until the system builder is idle or the links' connect time-out has passed.
#include "TouchScreenPosition.h"
#include "TouchScreenTypes.h"
#include "cControlData.h"
#include "cScreen.h"
#include "cTabModel.h"
#include "UserPermissions.h"
#include "cUnconnectedRootFormBackend.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;
class cChannel;
class cHelpItemBackend;

class cUserInterfaceDialog : public QObject, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(nTouchScreen::ePosition position READ GetPosition CONSTANT)
    Q_PROPERTY(bool ready READ IsReady WRITE setReady NOTIFY menuHandlersChanged)
    Q_PROPERTY(bool helpActive READ IsHelpActive WRITE setHelpActive NOTIFY helpActiveChanged)
    Q_PROPERTY(bool listenActive READ IsListenActive WRITE setListenActive NOTIFY listenActiveChanged)
    Q_PROPERTY(bool setupActive READ IsSetupActive WRITE setSetupActive NOTIFY setupActiveChanged)
    Q_PROPERTY(bool libActive READ IsLibActive WRITE setLibActive NOTIFY libActiveChanged)
    Q_PROPERTY(cTabModel* mainTabModel READ GetMainTabModel CONSTANT)
    Q_PROPERTY(int cachedTabId READ GetCachedTabId NOTIFY cachedTabIdChanged)
    Q_PROPERTY(cHelpItemBackend* helpItemBackend READ GetHelpItemBackend CONSTANT)
    Q_PROPERTY(bool showRecalling READ IsShowRecalling NOTIFY showRecallingChanged)
    Q_PROPERTY(bool connectionFailed READ IsConnectionFailed WRITE setConnectionFailed NOTIFY connectionFailedChanged)
    Q_PROPERTY(bool showAMMInputAssign READ GetShowAMMInputAssign WRITE setShowAMMInputAssign NOTIFY showAMMInputAssignChanged)
    Q_PROPERTY(cUnconnectedRootFormBackend* unconnectedRootFormBackend READ GetUnconnectedRootFormBackend NOTIFY connectionFailedChanged)

public:
    enum eTFTSwitchStates
    {
        TFT_STATE_RADIO_SWITCH_PROCESSING = 0,
        TFT_STATE_RADIO_SWITCH_METERS = 1,
        TFT_STATE_RADIO_SWITCH_FX = 2,
        TFT_STATE_RADIO_SWITCH_IO = 3,
        TFT_STATE_RADIO_SWITCH_SCENES = 4,
        TFT_STATE_RADIO_SWITCH_GANGING = 5,
        TFT_STATE_RADIO_SWITCH_SETUP = 6,
        TFT_STATE_RADIO_SWITCH_UTILITY = 7,
        TFT_STATE_RADIO_SWITCH_ROUTING = 8,
        TFT_STATE_RADIO_SWITCH_NONE = 9,
    };
    Q_ENUM(eTFTSwitchStates)

    enum eFormPosition
    {
        FORM_POSITION_0 = 0,
        FORM_POSITION_1 = 1,
        FORM_POSITION_2 = 2,
        FORM_POSITION_3 = 3,
        FORM_POSITION_4 = 4,
        NUMBER_OF_FORM_POSITIONS = 5,
    };

    static const int POPUP_TIME_MS = 2000;

    // Until the screens' user profile manager exists, the application object answers the
    // channel-select permission and shows the "Permission denied!" notice.
    using tPermissionCheck = std::function<bool(nPermissions::eUserPermissions)>;
    using tPermissionBlocked = std::function<void()>;
    static void SetPermissionHandlers(tPermissionCheck check, tPermissionBlocked blocked);
    // The logged-in user's permission as the handler answers it; true without a handler.
    static bool CurrentUserPermission(nPermissions::eUserPermissions permission);

    cUserInterfaceDialog(nTouchScreen::ePosition position, cControlData::eControlFlags flags, QObject* parent);
    ~cUserInterfaceDialog() override;

    nTouchScreen::ePosition GetPosition() const { return mPosition; }
    bool IsReady() const { return mReady; }
    bool IsHelpActive() const { return mHelpActive; }
    bool IsListenActive() const { return mListenActive; }
    bool IsSetupActive() const { return mSetupActive; }
    bool IsLibActive() const { return mLibActive; }
    cTabModel* GetMainTabModel() const { return mMainTabModel; }
    int GetCachedTabId() const { return mCachedTabValid ? mCachedTabId : -1; }
    cHelpItemBackend* GetHelpItemBackend() const { return mHelpItemBackend; }
    bool IsShowRecalling() const { return mShowRecalling; }
    bool IsConnectionFailed() const { return mConnectionFailed; }
    bool GetShowAMMInputAssign() const { return mShowAMMInputAssign; }
    cUnconnectedRootFormBackend* GetUnconnectedRootFormBackend() const { return mUnconnectedRootFormBackend; }
    bool IsLostComms() const { return mLostComms; }
    bool IsScreenTransitionDisabled() const { return mScreenTransitionDisabled; }
    eTFTSwitchStates GetCurrentTFTSwitchState() const { return mCurrentTFTSwitchState; }
    eTFTSwitchStates GetPendingTFTSwitchState() const { return mPendingTFTSwitchState; }
    bool IsTabChangePending() const { return mTabChangePending; }
    QWidget* GetFormInSlot(int position) const;

    // Channels (the channel model's objects; their kinds are read once it exists).
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    cChannel* GetRequestedChannel() const { return mRequestedChannel; }
    void RequestChannelChange(cChannel* channel);
    void ChangeChannel(cChannel* channel);
    void PermissionChanged(bool granted, nPermissions::eUserPermissions permission);

    static bool IsSelDriven(eTFTSwitchStates state);
    static bool CanShowTab(cChannel* channel, eTFTSwitchStates state);
    static QString CantShowTabReason(cChannel* channel, eTFTSwitchStates state);
    int GetTFTState() const;
    void SetTFTState(eTFTSwitchStates state);

    // Forms in the five slots (the form holders of the menu handlers).
    virtual void ShowForm(QWidget* holder, eFormPosition position);
    void HideForm(eFormPosition position);

    void DisableScreenTransition(bool disable, bool disconnectWidget);
    void DestroyDrivers();
    void CreateBackends();
    void ResolveBackends();

    // Help.
    void UpdateHelpBubbles();
    QStringList HelpPath() const;
    void PushOverrideHelpTag(const QString& tag);
    void PopOverrideHelpTag();
    bool ClearUserEventLogs();

    // Connection.
    void ShowCancelConnectionScreen();
    void ShowConnectingToTarnellScreen();
    void TransitionToUnconnected();
    void ShowLostCommsScreen(bool, bool, bool);
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ClearUI();
    void PublicRemoveFromGlobalLayer(QWidget* widget);

public slots:
    void showHomeScreen();
    void showSceneUpdate(nTouchScreen::ePosition position);
    void setScreenState(cScreen::eScreenState state);
    void InitialEnquiryComplete();
    virtual void UserProfileInquiryComplete();
    void TabChanged(cTabInfo* tab);
    void TFTSwitchStateChanged(cUserInterfaceDialog::eTFTSwitchStates state);
    void UpdateHelpBubblesVisible();
    void UpdateHelpPath();
    void HideHelp();
    void setReady(bool ready);
    void setHelpActive(bool active);
    void setListenActive(bool active);
    void setSetupActive(bool active);
    void setLibActive(bool active);
    void setConnectionFailed(bool failed);
    void cancelCachedTabId();
    void RecallShowStarted();
    void RecallShowComplete();
    void setShowAMMInputAssign(bool show);

private slots:
    void RemovingFromGlobalLayer(QWidget* widget);
    void HardwareHelpSwitchPressed(bool pressed);
    void SurfaceLockChanged(bool locked);
    void TurnHelpSwitchOff();

signals:
    void RemoveFromGlobalLayer(QWidget* widget);
    void RemoteConnectionStateChanging();
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void helpActiveChanged(bool);
    void listenActiveChanged(bool);
    void setupActiveChanged(bool);
    void libActiveChanged(bool);
    void cachedTabIdChanged();
    void showRecallingChanged(bool);
    void menuHandlersChanged();
    void connectionFailedChanged();
    void showAMMInputAssignChanged(bool);

private:
    void CreateUserInterface();
    void ConnectHelpHideSignals();
    void UnloadBackends();
    void RecordTFTState(eTFTSwitchStates state);
    void CacheTab(int tabId);
    void ClearCachedTab();
    void SetMainTab(int tabId);
    bool MaySelect(cChannel* channel) const;
    void Reselect(cChannel* channel);
    void WaitForBuilderIdle();

    nTouchScreen::ePosition mPosition;
    bool mUserInterfaceCreated;
    cChannel* mSelectedChannel;
    cChannel* mRequestedChannel;
    cUnconnectedRootFormBackend* mUnconnectedRootFormBackend;
    bool mConnectionFailed;
    bool mShowRecalling;
    bool mSurfaceLocked;
    bool mLostComms;
    QVector<QPointer<QWidget>> mFormHolders;
    cTabModel* mMainTabModel;
    int mCachedTabId;
    bool mCachedTabValid;
    bool mTabChangePending;
    bool mScreenTransitionDisabled;
    eTFTSwitchStates mCurrentTFTSwitchState;
    eTFTSwitchStates mPendingTFTSwitchState;
    bool mInitialEnquiryComplete;
    bool mReady;
    bool mHelpActive;
    bool mListenActive;
    bool mSetupActive;
    bool mLibActive;
    cHelpItemBackend* mHelpItemBackend;
    bool mShowAMMInputAssign;
};
