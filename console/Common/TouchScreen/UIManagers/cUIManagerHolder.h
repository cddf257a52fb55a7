#pragma once
// The UI singleton (QML: "UI" of "UIManager" 1.0): the one object through which every
// screen, QML document and backend reaches the shared user-interface managers. Nearly
// every member is a lazy holder: the singleton decides when a manager may exist and with
// which constructor arguments, and the manager is built on first use. The managers are set
// up in two waves (after the units' enquiry, and after the first login and show recall)
// and unloaded around a show recall, on disconnection and on shutdown.
//
// Members whose classes do not exist yet are listed at their places in the member list
// below and join as their classes land.
//
// Thread rules: GUI thread. The configuration-change calls may come from the message
// thread (the rack discovery object): they queue themselves onto the GUI thread, since the
// models they change are read there. The instance pointer is guarded by its own mutex.
// Where the singleton creates net objects itself it holds the registry's poll lock.
#include "Lazy.h"
#include "TouchScreenPosition.h"
#include "VQTypes.h"
#include "cExternalControl.h"
#include "cFXRack.h"
#include "cChannel.h"
#include "cChannelManager.h"
#include "cNotificationPopupProxy.h"
#include "cPrePostSwitchManager.h"
#include "cQtBooleanSwitchDriver.h"
#include "cQtIntegerSwitchDriver.h"
#include "cSceneManagerIntermediateClient.h"
#include "cShowManagerClient.h"
#include "cSceneUpdateManager.h"
#include "cUIUserProfileManager.h"
#include "cUserInterfaceDialog.h"

#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>

class QJSEngine;
class QQmlEngine;


class cDateTimeNTPClient;
class cDynamicsRack;
class cLegacyWidgetManager;
class cSocketManager;
class cUINameColourManager;
class cVirtualSoundCheckRangeNetObject;

class cUIManagerHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cNotificationPopupProxy* notificationProxy READ GetNotificationProxy NOTIFY managersChanged)
    Q_PROPERTY(cQtIntegerSwitchDriver* virtualSoundCheckModeDriver READ GetVirtualSoundCheckModeDriver NOTIFY managersChanged)
    Q_PROPERTY(cQtBooleanSwitchDriver* surfaceLockDriver READ GetSurfaceLockDriver WRITE setSurfaceLockDriver NOTIFY managersChanged)
    Q_PROPERTY(bool shiftKeyPressed READ IsShiftKeyPressed WRITE setShiftKeyPressed NOTIFY shiftKeyPressedChanged)
    Q_PROPERTY(bool spillActive READ IsSpillActive WRITE SetSpillActive NOTIFY SpillActiveChanged)
    Q_PROPERTY(bool initialEnquiryComplete READ IsInitialEnquiryComplete WRITE setInitialEnquiryComplete NOTIFY initialEnquiryCompleteChanged)
    Q_PROPERTY(cUserInterfaceDialog* leftScreen READ GetLeftScreen NOTIFY userInterfaceDialogsChanged)
    Q_PROPERTY(cUserInterfaceDialog* rightScreen READ GetRightScreen NOTIFY userInterfaceDialogsChanged)
    Q_PROPERTY(bool isOfflineEditor READ IsOfflineEditor NOTIFY isOfflineEditorChanged)
    Q_PROPERTY(bool productionTestBuild READ IsProductionTestBuild CONSTANT)
    Q_PROPERTY(cExternalControl* leftExternalControl READ GetLeftExternalControl NOTIFY managersChanged)
    Q_PROPERTY(cExternalControl* rightExternalControl READ GetRightExternalControl NOTIFY managersChanged)
    Q_PROPERTY(cPrePostSwitchManager* prePostSwitchManager READ GetPrePostSwitchManager NOTIFY managersChanged)
    Q_PROPERTY(cChannelManager* channelManager READ GetChannelManager NOTIFY managersChanged)
    Q_PROPERTY(cAudioSendReceivePointManager* audioSendReceivePointManager READ GetAudioSendReceivePointManager NOTIFY managersChanged)
    Q_PROPERTY(cFXRack* fxRack READ GetFXRack NOTIFY managersChanged)
    Q_PROPERTY(cSocketManager* socketManager READ GetSocketManager NOTIFY managersChanged)
    Q_PROPERTY(cVirtualSoundCheckRangeNetObject* virtualSoundCheckManager READ GetVirtualSoundCheckManager NOTIFY managersChanged)
    Q_PROPERTY(cUIUserProfileManager* userProfileManager READ GetUserProfileManager NOTIFY managersChanged)
    Q_PROPERTY(cChannel* currentMix READ GetCurrentMixChannel NOTIFY MixChannelChanged)
    Q_PROPERTY(cChannel* currentSpill READ GetCurrentSpillChannel NOTIFY SpillChannelChanged)
    Q_PROPERTY(cSceneManagerIntermediateClient* sceneManager READ GetSceneManager NOTIFY managersChanged)
    Q_PROPERTY(cShowManagerClient* showManagerClient READ GetShowManagerClient NOTIFY managersChanged)
    Q_PROPERTY(cSceneUpdateManager* sceneUpdateManager READ GetSceneUpdateManager NOTIFY managersChanged)

public:
    static cUIManagerHolder* Instance();
    static void CreateInstance();
    static void DeleteInstance();
    static QObject* SingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The event-loop turn between the login wave and enabling the interface.
    void InitialEnquiryComplete();
    void InitialUserLoginComplete(QObject* showRecallActivationClient, QObject* systemBusyStatusClient);
    void NewMixerConfiguration(bool ShowRestore);
    void NewInputConfiguration();
    void RecreateImageCaches();
    void DestroyDrivers();

    // The application object hands over its position roots while it runs (null when it
    // stops) and its offline flag when it starts.
    void SetUserInterfaceDialogs(cUserInterfaceDialog* left, cUserInterfaceDialog* right);
    void SetOfflineEditor(bool offline);

    // Accessors; each resolves (builds) the member.
    cNotificationPopupProxy* GetNotificationProxy() { return mNotificationProxy.Resolve(); }
    cQtIntegerSwitchDriver* GetVirtualSoundCheckModeDriver() { return mVirtualSoundCheckModeDriver.Resolve(); }
    cQtBooleanSwitchDriver* GetSurfaceLockDriver() const { return mSurfaceLockDriver; }
    cDateTimeNTPClient* GetDateTimeClient() const { return mDateTimeClient; }
    cLegacyWidgetManager* GetLegacyWidgetManager() const { return mLegacyWidgetManager; }
    // Built on first use; the audio points then follow its names.
    cUINameColourManager* GetNameColourManager();
    // The manager when it is built; never builds it.
    cUINameColourManager* PeekNameColourManager() const { return mNameColourManager.Peek(); }
    cChannelManager* GetChannelManager();
    cAudioSendReceivePointManager* GetAudioSendReceivePointManager() { return mAudioSendReceivePointManager.Resolve(); }
    // Built in the login wave; null before it and after an unload.
    cFXRack* GetFXRack() const { return mFXRack.Peek(); }
    cDynamicsRack* GetDynamicsRack() const { return mDynamicsRack.Peek(); }
    cSocketManager* GetSocketManager() { return mSocketManager.Resolve(); }
    cVirtualSoundCheckRangeNetObject* GetVirtualSoundCheckManager() { return mVirtualSoundCheckManager.Resolve(); }
    cChannel* GetCurrentMixChannel() const { return mCurrentMixChannel; }
    cChannel* GetCurrentSpillChannel() const { return mCurrentSpillChannel; }
    // The right-hand half of a stereo pair stands for its left-hand half.
    void SetCurrentMixChannel(cChannel* channel);
    void SetCurrentSpillChannel(cChannel* channel);
    cUserInterfaceDialog* GetLeftScreen() const { return mLeftScreen; }
    cUserInterfaceDialog* GetRightScreen() const { return mRightScreen; }
    cExternalControl* GetLeftExternalControl() { return mLeftExternalControl.Resolve(); }
    cExternalControl* GetRightExternalControl() { return mRightExternalControl.Resolve(); }
    cPrePostSwitchManager* GetPrePostSwitchManager() { return mPrePostSwitchManager.Resolve(); }
    // Made at the enquiry wave; null before it and after an unload.
    cUIUserProfileManager* GetUserProfileManager() { return mUserProfileManager.Resolve(); }
    // The scene client is made at the enquiry wave, the update page's backend (over it) at
    // the login wave; both null before and after an unload.
    cSceneManagerIntermediateClient* GetSceneManager() { return mSceneManager.Resolve(); }
    cShowManagerClient* GetShowManagerClient() { return mShowManagerClient.Resolve(); }
    cSceneUpdateManager* GetSceneUpdateManager();

    bool IsShiftKeyPressed() const { return mShiftKeyPressed; }
    bool IsSpillActive() const { return mSpillActive; }
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    bool IsEnquiryWaveComplete() const { return mEnquiryComplete; }
    bool IsLoginWaveComplete() const { return mLoginWaveRan; }
    bool IsOfflineEditor() const { return mOfflineEditor; }
    bool isOnlineEditor() const { return !mOfflineEditor; }
    bool IsProductionTestBuild() const { return false; }

    void setSurfaceLockDriver(cQtBooleanSwitchDriver* driver);
    void setShiftKeyPressed(bool pressed);
    void setInitialEnquiryComplete(bool complete);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void EnableUIAndMetering();
    void RecallShowStarted();
    void RecallShowFinished();
    void Unload();
    void UnloadAll();
    void Reload();
    void SetSpillActive(bool spillActive);
    void SetTalkbackState(bool state);
    void ResolveBackends();
    void ClearMACAddressUDEVRule();

    cUserInterfaceDialog* userInterfaceDialog(nTouchScreen::ePosition position) const;
    cExternalControl* externalControl(nTouchScreen::ePosition position);
    UWORD applyDelta(SWORD Delta, UWORD Range, SWORD CurrentSignedDelta);
    void shutdown();
    void RestartApplication();
    void RestartSBC();

private slots:
    void PrivateShutDown();
    void PrivateRestart();
    void PrivateRestartSBC();

signals:
    void SpillActiveChanged(bool spillActive);
    void MixChannelChanged(cChannel* Channel);
    void SpillChannelChanged(cChannel* Channel);
    void ChannelManagerAboutToChange();
    void mixerConfigurationChanged(bool ShowRestore);
    void inputConfigurationChanged();
    void TalkbackStateChanged(bool);
    void CreateSquishObjectMap();
    void ShowHelpInContext();
    void IncreaseFontSizeAdjuster();
    void DecreaseFontSizeAdjuster();
    void TarnellNetworkConnectionCounterChanged();
    void SurfaceNetworkConnectionCounterChanged();
    void TarnellNetworkSettingsManagerChanged();
    void SurfaceNetworkSettingsManagerChanged();
    void ReloadQml();
    void managersChanged();
    void userInterfaceDialogsChanged();
    void initialEnquiryCompleteChanged(bool InitialEnquiryComplete);
    void isOfflineEditorChanged(bool);
    void shiftKeyPressedChanged();

private:
    cUIManagerHolder();
    ~cUIManagerHolder() override;
    void Init();
    // Takes down everything the login wave made; also before the queued enable ran.
    void UnloadLoginWave();
    bool QueuedToGuiThread(const std::function<void()>& call);

    static cUIManagerHolder* sInstance;
    static QMutex sMutex;

    // Members in declaration order. Image caches (AMM, FX, dynamics, rotary, preamp model)
    // join here once their classes exist.
    Lazy<cAudioSendReceivePointManager> mAudioSendReceivePointManager;
    Lazy<cFXRack> mFXRack;
    // The FX output model joins here once its class exists.
    Lazy<cDynamicsRack> mDynamicsRack;
    QPointer<cChannel> mCurrentMixChannel;
    QPointer<cChannel> mCurrentSpillChannel;
    Lazy<cChannelManager> mChannelManager;
    Lazy<cSceneManagerIntermediateClient> mSceneManager;
    // The channel proxy manager, channel strip manager, mix/spill listener, library client,
    // system-busy client and show-recall activation client join here once their classes
    // exist. The scene import client (login wave, after the scene client) joins with the
    // scene client once "Scene Import Manager" is built: its links would hold the system
    // builder for ever before.
    Lazy<cShowManagerClient> mShowManagerClient;
    Lazy<cUINameColourManager> mNameColourManager;
    // The bank switcher, custom rotary
    // manager, soft control manager, copy/paste/reset manager, safe/freeze switch managers
    // join here once their classes exist.
    Lazy<cPrePostSwitchManager> mPrePostSwitchManager;
    // The GEQ fader flip manager joins here once its class exists.
    Lazy<cUIUserProfileManager> mUserProfileManager;
    // The role manager, option card manager and network connection counter join here once
    // their classes exist.
    Lazy<cSocketManager> mSocketManager;
    // The notification state, custom meter manager, preferences, quick-name client and the
    // two system-status backends join here once their classes exist.
    Lazy<cNotificationPopupProxy> mNotificationProxy;
    // Listen manager joins here.
    cDateTimeNTPClient* mDateTimeClient;
    // Network settings manager, PAFL manager, expander status managers and IP controller
    // status manager join here.
    Lazy<cVirtualSoundCheckRangeNetObject> mVirtualSoundCheckManager;
    Lazy<cQtIntegerSwitchDriver> mVirtualSoundCheckModeDriver;
    Lazy<cSceneUpdateManager> mSceneUpdateManager;
    bool mSceneUpdateManagerPending = false;
    // Safes model and overlay managers, scene update manager, bank models, source selector,
    // AMM manager, utility switch manager, RTA meters, metering form, signal generator
    // settings, embedded surface controls, playback and chromatic meter join here.
    Lazy<cExternalControl> mLeftExternalControl;
    Lazy<cExternalControl> mRightExternalControl;
    // The east soft-rotary control, metering sources, overlay manager, mix output models and
    // external devices join here.
    cQtBooleanSwitchDriver* mSurfaceLockDriver;
    // Follow-pan and SIP settings join here.
    cLegacyWidgetManager* mLegacyWidgetManager;

    QPointer<cUserInterfaceDialog> mLeftScreen;
    QPointer<cUserInterfaceDialog> mRightScreen;
    bool mShiftKeyPressed;
    bool mSpillActive;
    bool mEnquiryComplete;
    bool mLoginWaveRan;
    bool mInitialEnquiryComplete;
    bool mOfflineEditor;
};
