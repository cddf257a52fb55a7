#pragma once
// The editor's application object: one per start, created and deleted by the launcher.
// It owns what exists only while the editor is connected or runs offline (offline engines,
// message thread, tick driver, event log server, TCP server, USB watch, the start-up
// chain's objects), implements the discovery callbacks and runs the two connection state
// machines (surface and touch screen).
//
// Thread rules: created, started, stopped and deleted on the main thread. The discovery
// callbacks run on the message thread and the loss slots on the connection table's thread:
// they only set plain fields and request states through queued signals, so both state
// machines and the start-up chain run on the main thread. Net objects created or deleted
// from the main thread are handled under the poll lock.
#include "DiscoveryTypes.h"
#include "SurfaceTypes.h"
#include "cControlData.h"
#include "TouchScreenTypes.h"
#include "cApplicationBase.h"
#include "cApplicationRoravazuInterface.h"
#include "cApplicationSurfaceInterface.h"
#include "cSurfaceIdentificationOwner.h"
#include "cFileLocations.h"
#include "VQTypes.h"

#include <QAbstractSocket>
#include <QMutex>
#include <QString>

#include <memory>
#include <string>

class cBankSwitcherManager;
class cChannelSelectorManager;
class cPreAmpOptionManager;
class cQV7300ChannelMapperDiscovery;
class cRoravAzuDiscoveryObject;
class cEditorSurfaceControls;
class cKZBox;
class cLibraryFileManager;
class cShowFileManager;
class cSurface;
class cSurfacePermissionSource;
class cNonVolatileStorageManager;
class cSurfaceSoftControlManager;
class cTouchScreenMeteringRepeater;
class cUserInterfaceDialog;
class cUSBHotPlugFileManager;
class cUserIdentification;
class cVQNetTCPServer;

class cApplication : public cApplicationBase,
                     public cApplicationRoravazuInterface,
                     public cApplicationSurfaceInterface,
                     public cSurfaceIdentificationOwner
{
    Q_OBJECT
    Q_PROPERTY(bool connectionFailed READ IsConnectionFailed NOTIFY stateChanged)
    Q_PROPERTY(QString stateString READ GetStateString NOTIFY stateChanged)
    Q_PROPERTY(QString detailStateString READ GetDetailStateString NOTIFY stateChanged)
    Q_PROPERTY(QString titleStateString READ GetTitleStateString NOTIFY stateChanged)
    Q_PROPERTY(bool connected READ IsConnected WRITE SetConnected NOTIFY connectedChanged)
    Q_PROPERTY(bool runningOffline READ IsRunningOffline CONSTANT)

public:
    // The name the start page and the failure texts give the console.
    static const char* const PRODUCT_NAME;

    static void CreateInstance(const char* surfaceHostName, QWidget* mainWidget);
    static cApplication* Instance();
    static void DeleteInstance();

    void StartApplication(bool offline, eEnableLocalObjects localObjects);
    void StopApplication();
    // The editor's own screen context (no managers, position Other).
    const cControlData& GetControlData() const { return mControlData; }
    void CheckFirmwareVersionCompatibility();

    // Permissions: offline and online with local objects from the user identification in
    // use (none yet: nothing is granted); in mirror mode everything is granted.
    bool GetCurrentUserPermission(int permission) const;
    void NotifyPermissionBlocked();
    int GetCurrentRoleID() const { return 0; }

    cKZBox* GetRoravAzuEngine() const { return mKZBox; }
    // The offline surface engine; null online.
    cSurface* GetSurfaceEngine() const { return mSurface; }
    cShowFileManager* GetOnlineShowFileManager() const { return mShowFileManager; }
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() const { return mUSBHotPlugFileManager; }
    cUserIdentification* GetUserIdentification() const { return mUserIdentification; }
    // The editor's own copy of the surface's soft keys (online with local objects), or null.
    cSurfaceSoftControlManager* GetSurfaceSoftControls() const { return mSurfaceSoftControls; }
    // Online: the editor's own bank switcher manager (none offline, where the surface root has it).
    cBankSwitcherManager* GetSurfaceSideBankSwitcherManager() const { return mSurfaceBankSwitcherManager.get(); }
    cQV7300ChannelMapperDiscovery* GetSurfaceSideChannelMapper() const { return mSurfaceChannelMapper.get(); }
    cChannelSelectorManager* GetSurfaceSideChannelSelectorManager() const { return mSurfaceSelectorManager.get(); }
    cUserInterfaceDialog* GetUserInterfaceDialog(int position) const;
    cVQNetTCPServer* GetTCPServer() const { return mTCPServer; }
    // The editor's own repeater (online with local objects, after the show recall); null
    // otherwise.
    cTouchScreenMeteringRepeater* GetMeteringRepeater() const { return mMeteringRepeater.get(); }
    // The editor's own identification, key board, mode keys and port-B copies (online
    // with local objects, after the show recall); null otherwise.
    cEditorSurfaceControls* GetSurfaceControls() const { return mSurfaceControls.get(); }

    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceApplicationState; }
    eTouchScreenApplicationState GetTouchScreenApplicationState() const { return mTouchScreenApplicationState; }
    eTouchScreenConnectionFailedSubTypes GetConnectionFailedSubType() const { return mConnectionFailedSubType; }
    UWORD GetSurfaceConnectionId() const { return mSurfaceConnectionId; }
    UWORD GetRoravAzuConnectionId() const { return mRoravAzuConnectionId; }
    bool IsConnectionFailed() const { return mTouchScreenApplicationState == TSAS_CONNECTION_FAILED; }
    QString GetStateString() const;
    QString GetDetailStateString() const;
    QString GetTitleStateString() const;
    bool IsConnected() const { return mConnected; }
    void SetConnected(bool connected);
    bool IsRunningOffline() const { return mOffline; }
    const QString& GetCurrentApplicationStateDescription() const;

    // Discovery callbacks (message thread).
    void NewMixerConfiguration(bool showRecall, bool changed) override;
    void NewInputConfiguration() override;
    void RoravAzuInitialEnquiryComplete() override;
    void RoravAzuConnectionTimeout(cDiscoveryObjectBase* discovery) override;
    void RoravAzuVersionMissmatch(cDiscoveryObjectBase* discovery) override;
    void RoravAzuUnitTypeInvalid(cDiscoveryObjectBase* discovery) override;
    void SurfaceConnectionTimeout(cDiscoveryObjectBase* discovery) override;
    void SurfaceUnitTypeInvalid(cDiscoveryObjectBase* discovery) override;
    void SurfaceVersionMissmatch(cDiscoveryObjectBase* discovery) override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SurfacePAFLNumberChanged(UBYTE number) override;
    void TickEvent() override {}

    // Requests of the offline surface's identification object (message thread).
    void SurfaceShutDownRequested(bool quit) override;
    void SurfaceRoravazuConnectionCancelRequested() override;
    cSurfaceEngineInterface* GetSurfaceEngineInterface() const override;

    void ShutDownRequested(bool quit);
    void SetTSASConnectionState(eTouchScreenApplicationState state);
    // Stops everything at a unit's request; the object is deleted once the handler that
    // asked has returned.
    static void SafeShutDown(bool quit);

    Q_INVOKABLE void uploadShowFile() {}
    // The mixer configuration the engines run, as the released start page shows it; the
    // argument only lets a binding read it again.
    Q_INVOKABLE QString runningConfiguration(bool reread = false) const;
    // A folder dialog; the chosen folder becomes the USB drive (UseUSBDrive).
    Q_INVOKABLE void selectUSBDrive();
    // Hands a chosen folder to the USB drive selector; an empty choice (cancelled) changes
    // nothing.
    static void UseUSBDrive(const QString& folder);

    // Touch-screen scaling. `screenHeight` in pixels; PRIMARY_SCREEN takes the primary
    // screen's full height.
    static const int PRIMARY_SCREEN = -1;
    static const int DEFAULT_IO_SCREEN_CELL_SIZE = 80;
    struct sScreenScaling
    {
        float mFactor;  // in steps of 0.02, never rounded up
        int mCellSize;  // the I/O screen's cell size in pixels
    };
    static sScreenScaling ComputeScreenScaling(int screenHeight);
    // Called once by the launcher before any screen is built.
    static void SetScreenScalingFactor();
    // The last SetScreenScalingFactor's result; factor 1 and cell size 80 before it.
    static sScreenScaling GetCurrentScreenScaling();
    // The primary screen's full height; 1080 when the process has no screen (no GUI).
    static int GetPrimaryScreenAvailableHeight();
    static float GetScreenScalingFactor(int screenHeight = PRIMARY_SCREEN);
    static float GetRequiredTouchScreenHeight(int screenHeight = PRIMARY_SCREEN);
    static float MapScreenScalingToTouchScreenSizeFraction(float scaling, int screenHeight = PRIMARY_SCREEN);
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction, int screenHeight = PRIMARY_SCREEN);

signals:
    void SetSurfaceApplicationState(int applicationState, int connectionFailedSubType = 0);
    void SetTouchscreenApplicationState(int applicationState, int connectionFailedSubType = 0);
    void SurfacePAFLNumberChangedSignal(UBYTE PAFLNumber);
    void connectedChanged(bool connected);
    void stateChanged();
    void promptForUserLogin();
    void promptForShowRecall();
    // The editor interface may be built: every pending link has been made.
    void userInterfaceAllowed();

public slots:
    void userLoggedIn();
    void continueConnection(bool recallShow, QObject* showToRecall = nullptr, bool remote = false, bool legacy = false);

protected slots:
    void SurfaceApplicationStateSlot(int applicationState, int connectionFailedSubType = 0);
    void TouchscreenApplicationStateSlot(int applicationState, int connectionFailedSubType = 0);
    void AllowUI();

private slots:
    void LostComms(UWORD connectionId, std::string hostName);
    void ConnectionDisconnected(UWORD connectionId, std::string hostName, bool errorOccured,
                                QAbstractSocket::SocketError error);
    void CloseApplication();
    void ReportLinksStillPending();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    cApplication(eAppType appType, const char* surfaceHostName, QWidget* mainWidget);
    ~cApplication() override;
    void DestroyControlData();
    void DestroyOnlineShowFileManager();
    void CreateUserInterfaceDialogs();
    void DeleteUserInterfaceDialogs();

    void TouchscreenActionStateChange(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType);
    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType);
    void InitialEnquiryComplete();
    void InitialUserLoginComplete();
    // Records the first loss report of a unit; true when it was the first of its kind.
    bool RecordLoss(bool lostComms, UWORD connectionId, const std::string& hostName, bool errorOccured,
                    QAbstractSocket::SocketError error);
    void RequestStates(int surfaceState, int surfaceSubType, int touchScreenState, int touchScreenSubType);
    void RequestTouchScreenState(int state, int subType);
    void ClearConnected();
    void DeleteOfflineEngines();
    void CreateOfflineSurfaceEngine();
    void DeleteOfflineSurfaceEngine();
    // The editor's own user identification (online).
    void CreateUserIdentification();
    void DeleteUserIdentification();
    // Online with local objects, after the show recall: the surface-side objects a surface
    // unit runs, built inside the editor on a memory image of its own.
    void InitialShowRecallComplete();
    void DeleteSurfaceSideObjects();
    // The copy of the rack's patch, the preamp options and the selector manager on them.
    void BuildSurfaceSideChannelSelectors(const cRoravAzuDiscoveryObject* rack);
    void DeleteSurfaceSideChannelSelectors();
    bool UserIdentificationPermission(int permission) const;
    // What the surface-side objects ask about the user's permissions; made on first use.
    cSurfacePermissionSource* SurfacePermissions();
    void UserIdentificationPermissionBlocked();

    static cApplication* sInstance;
    static QMutex sInstanceMutex;

    cVQNetTCPServer* mTCPServer;
    eSurfaceApplicationState mSurfaceApplicationState;
    eTouchScreenApplicationState mTouchScreenApplicationState;
    bool mQuitAtSafeShutdown;
    eTouchScreenConnectionFailedSubTypes mConnectionFailedSubType;
    eAppType mAppType;
    UWORD mSurfaceConnectionId;
    std::string mSurfaceHostNameAtLoss;
    bool mSurfaceLostReported;
    bool mSurfaceDisconnectionReported;
    bool mSurfaceErrorOccurred;
    QAbstractSocket::SocketError mSurfaceSocketError;
    UWORD mRoravAzuConnectionId;
    std::string mRoravAzuHostNameAtLoss;
    bool mRoravAzuLostReported;
    bool mRoravAzuDisconnectionReported;
    bool mRoravAzuErrorOccurred;
    QAbstractSocket::SocketError mRoravAzuSocketError;
    cKZBox* mKZBox;
    // Offline: the surface engine, created after the rack engine and deleted before it.
    cSurface* mSurface;
    std::unique_ptr<cSurfacePermissionSource> mSurfacePermissions;
    cUserIdentification* mUserIdentification;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager;
    // Online: made once the user has logged in (offline the surface engine owns its own).
    std::unique_ptr<cLibraryFileManager> mLibraryFileManager;
    // Online only: the lists and transfers of the editor's own disk. Taken down with
    // DestroyDrivers, then deleted later on the event loop.
    cShowFileManager* mShowFileManager = nullptr;
    eEnableLocalObjects mLocalObjects;
    bool mConnected;
    const char* mSurfaceHostName;
    int mLinkWaitTimerId;
    bool mOffline;
    QWidget* mMainWidget;
    bool mInitialEnquiryObjectsBuilt;
    bool mLoginObjectsBuilt;
    bool mSurfaceSideObjectsBuilt;
    // The editor's own memory image, its repeater and its copy of the surface's soft keys.
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceSideStore;
    // The editor's copy of the rack's patch, and its own selectors 01 and 02 on it (the
    // metering repeater's and the soft keys'), reaching the rack's objects by its prefix.
    std::unique_ptr<cQV7300ChannelMapperDiscovery> mSurfaceChannelMapper;
    std::unique_ptr<cPreAmpOptionManager> mSurfacePreAmpOptions;
    std::unique_ptr<cChannelSelectorManager> mSurfaceSelectorManager;
    std::unique_ptr<cTouchScreenMeteringRepeater> mMeteringRepeater;
    std::unique_ptr<cEditorSurfaceControls> mSurfaceControls;
    cSurfaceSoftControlManager* mSurfaceSoftControls;
    std::unique_ptr<cBankSwitcherManager> mSurfaceBankSwitcherManager;
    cControlData mControlData;
    // The left and right position roots while the application runs.
    cUserInterfaceDialog* mUserInterfaceDialogs[2];
    bool mUserInterfaceLoginDone;
};
