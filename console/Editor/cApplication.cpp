#include "cChannelSelectorManager.h"
#include "cPreAmpOptionManager.h"
#include "cQV7300ChannelMapperDiscovery.h"
#include "cApplication.h"

#include "cBankSwitcherManager.h"

#include "DebugTrace.h"
#include "EditorVersion.h"
#include "Syscall.h"
#include "cDiscovery.h"
#include "cKZBox.h"
#include "cSurface.h"
#include "cSurfaceIdentification.h"
#include "cEditorSurfaceControls.h"
#include "cSurfacePermissionSource.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceSoftControlManager.h"
#include "cNetworkConnection.h"
#include "cSurfaceDiscovery.h"
#include "cUIManagerHolder.h"
#include "cUserInterfaceDialog.h"
#include "cLibraryFileManager.h"
#include "cShowFileManager.h"
#include "cUSBHotPlugFileManager.h"
#include "cVQNetTCPServer.h"
#include "cNonVolatileStorageManager.h"
#include "cTouchScreenMeteringRepeater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

cApplication* cApplication::sInstance = nullptr;
QMutex cApplication::sInstanceMutex;
const char* const cApplication::PRODUCT_NAME = "Kelvara";

void cApplication::CreateInstance(const char* surfaceHostName, QWidget* mainWidget)
{
    if (sInstance)
    {
        DEBUG_ERR("Application already created!");
        return;
    }
    QMutexLocker lock(&sInstanceMutex);
    if (!sInstance)
        sInstance = new cApplication(APP_TYPE_TAVRENOR, surfaceHostName, mainWidget);
}

cApplication* cApplication::Instance()
{
    return sInstance;
}

void cApplication::DeleteInstance()
{
    cApplication* application;
    {
        QMutexLocker lock(&sInstanceMutex);
        application = sInstance;
        sInstance = nullptr;
    }
    delete application;
}

cApplication::cApplication(eAppType appType, const char* surfaceHostName, QWidget* mainWidget)
    : mTCPServer(nullptr)
    , mSurfaceApplicationState(SAS_INITIALISING)
    , mTouchScreenApplicationState(TSAS_INITIALISING)
    , mQuitAtSafeShutdown(false)
    , mConnectionFailedSubType(TSCFST_INVALID_STATE)
    , mAppType(appType)
    , mSurfaceConnectionId(INVALID_CONNECTION_ID)
    , mSurfaceLostReported(false)
    , mSurfaceDisconnectionReported(false)
    , mSurfaceErrorOccurred(false)
    , mSurfaceSocketError(QAbstractSocket::UnknownSocketError)
    , mRoravAzuConnectionId(INVALID_CONNECTION_ID)
    , mRoravAzuLostReported(false)
    , mRoravAzuDisconnectionReported(false)
    , mRoravAzuErrorOccurred(false)
    , mRoravAzuSocketError(QAbstractSocket::UnknownSocketError)
    , mKZBox(nullptr)
    , mSurface(nullptr)
    , mUserIdentification(nullptr)
    , mUSBHotPlugFileManager(nullptr)
    , mLocalObjects(ELO_ENABLE_LOCAL_OBJECTS)
    , mConnected(false)
    , mSurfaceHostName(surfaceHostName)
    , mLinkWaitTimerId(0)
    , mOffline(false)
    , mMainWidget(mainWidget)
    , mInitialEnquiryObjectsBuilt(false)
    , mLoginObjectsBuilt(false)
    , mSurfaceSideObjectsBuilt(false)
    , mSurfaceSoftControls(nullptr)
    , mControlData(cControlData::Create(nullptr, cControlData::EDITOR_CONTROL, nTouchScreen::Other, nullptr, nullptr))
    , mUserInterfaceDialogs{nullptr, nullptr}
    , mUserInterfaceLoginDone(false)
{
    // State changes may be requested from any thread; they run one after the other here.
    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this,
            &cApplication::TouchscreenApplicationStateSlot, Qt::QueuedConnection);
    if (cNetworkConnection* network = cNetworkConnection::GetCurrent())
    {
        connect(network, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::DirectConnection);
        connect(network, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::DirectConnection);
    }
}

void cApplication::StartApplication(bool offline, eEnableLocalObjects localObjects)
{
    mLocalObjects = localObjects;
    SyscallMessagesPollLock();
    mOffline = offline;
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->SetOfflineEditor(offline);
    if (offline)
    {
        mKZBox = new cKZBox(this);
        CreateOfflineSurfaceEngine();
        cDiscovery::Instance()->Connect(FLC_FORCE_LOCAL_CONNECTION, "", this, true, localObjects);
        cSurfaceDiscovery::Instance()->Connect("", this, localObjects);
    }
    CreateEventLogServer();
    CheckFirmwareVersionCompatibility();
    CreateSyscallThread();
    mTCPServer = new cVQNetTCPServer(this);
    CreateActionTickDriver();
    SyscallMessagesPollUnLock();
    StartSyscall();
    StartActionTicks();

    mUSBHotPlugFileManager = new cUSBHotPlugFileManager(nullptr);
    CreateUserInterfaceDialogs();
    TouchscreenApplicationStateSlot(TSAS_CONNECTING_TO_SURFACE, TSCFST_INVALID_STATE);
    DEBUG_DIAG("Application Started - %s", nEditorVersion::VERSION_TEXT);
}

void cApplication::StopApplication()
{
    DeleteUserInterfaceDialogs();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->UnloadAll();
    if (mLoginObjectsBuilt)
    {
        // The library manager, clients and backends go here once they exist.
        DestroyOnlineShowFileManager();
    }
    if (mInitialEnquiryObjectsBuilt && mUserIdentification)
    {
        cSyscallPollLocker lock;
        DeleteUserIdentification();
    }
    DeleteSurfaceSideObjects();
    DestroyControlData();
}

void cApplication::DestroyControlData()
{
    mControlData.DestroyControlData();
    mControlData = cControlData();
}

void cApplication::DestroyOnlineShowFileManager()
{
    if (!mShowFileManager)
        return;
    {
        cSyscallPollLocker lock;
        mShowFileManager->DestroyDrivers();
    }
    mShowFileManager->deleteLater();
    mShowFileManager = nullptr;
}

cApplication::~cApplication()
{
    DestroyControlData();
    // A manager not yet deleted by the event loop goes with this object, its parent.
    DestroyOnlineShowFileManager();
    if (mLinkWaitTimerId != 0)
        killTimer(mLinkWaitTimerId);
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mTCPServer;
    mTCPServer = nullptr;
    // The library file managers ask the USB watcher: they go before it.
    if (mLibraryFileManager)
    {
        cSyscallPollLocker lock;
        mLibraryFileManager.reset();
    }
    // The surface's strips, offline and the editor's own online, read the rack's discovery
    // object: they go before it.
    DeleteOfflineSurfaceEngine();
    delete mUSBHotPlugFileManager;
    mUSBHotPlugFileManager = nullptr;
    DeleteSurfaceSideObjects();
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    if (mUserIdentification)
    {
        cSyscallPollLocker lock;
        DeleteUserIdentification();
    }
    DeleteOfflineEngines();
    DeleteSyscallThread();
}

void cApplication::DeleteOfflineEngines()
{
    // The surface engine goes first: its strips are subscribed to the rack engine's objects.
    DeleteOfflineSurfaceEngine();
    if (!mKZBox)
        return;
    mKZBox->DestroyTCPMIDIServerThread();
    cSyscallPollLocker lock;
    delete mKZBox;
    mKZBox = nullptr;
}

void cApplication::CheckFirmwareVersionCompatibility()
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
    {
        DEBUG_ERR("Couldn't open firmware history: %s", qPrintable(file.errorString()));
        return;
    }
    QByteArray contents = file.readAll();
    const int nul = contents.indexOf('\0');
    if (nul >= 0)
        contents.truncate(nul);
    const QByteArray version(nEditorVersion::VERSION_TEXT);
    if (contents != version)
    {
        file.seek(0);
        file.write(version);
        file.resize(version.size());
    }
    file.close();
}

bool cApplication::GetCurrentUserPermission(int permission) const
{
    if (!mOffline && mLocalObjects == ELO_NO_LOCAL_OBJECTS)
        return true;
    return UserIdentificationPermission(permission);
}

void cApplication::NotifyPermissionBlocked()
{
    if (!mOffline && mLocalObjects == ELO_NO_LOCAL_OBJECTS)
        return;
    UserIdentificationPermissionBlocked();
}

cUserInterfaceDialog* cApplication::GetUserInterfaceDialog(int position) const
{
    // Position 2 and above never has one.
    return (position == nTouchScreen::Left || position == nTouchScreen::Right) ? mUserInterfaceDialogs[position]
                                                                                : nullptr;
}

void cApplication::CreateUserInterfaceDialogs()
{
    for (int position : {nTouchScreen::Left, nTouchScreen::Right})
        mUserInterfaceDialogs[position] = new cUserInterfaceDialog(static_cast<nTouchScreen::ePosition>(position),
                                                                   cControlData::EDITOR_CONTROL, this);
    cUserInterfaceDialog::SetPermissionHandlers(
        [this](nPermissions::eUserPermissions permission) { return GetCurrentUserPermission(permission); },
        [this] { NotifyPermissionBlocked(); });
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->SetUserInterfaceDialogs(mUserInterfaceDialogs[nTouchScreen::Left], mUserInterfaceDialogs[nTouchScreen::Right]);
}

void cApplication::DeleteUserInterfaceDialogs()
{
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->SetUserInterfaceDialogs(nullptr, nullptr);
    cUserInterfaceDialog::SetPermissionHandlers(nullptr, nullptr);
    for (cUserInterfaceDialog*& dialog : mUserInterfaceDialogs)
    {
        if (!dialog)
            continue;
        dialog->DestroyDrivers();
        dialog->deleteLater();
        dialog = nullptr;
    }
}

const QString& cApplication::GetCurrentApplicationStateDescription() const
{
    static const QString notImplemented = QStringLiteral("NYI");
    return notImplemented;
}

void cApplication::NewMixerConfiguration(bool showRecall, bool changed)
{
    if (mSurface)
        mSurface->NewMixerConfiguration(showRecall, changed);
    if (mSurfaceChannelMapper && changed)
        mSurfaceChannelMapper->NewMixerConfiguration();
    if (mSurfaceBankSwitcherManager && changed)
        mSurfaceBankSwitcherManager->NewMixerConfiguration(showRecall);
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(showRecall);
    // The histogram manager and surface-side managers hear of a new mixer configuration
    // here once they exist. The holder moves the call
    // to the GUI thread itself.
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->NewMixerConfiguration(showRecall);
}

void cApplication::NewInputConfiguration()
{
    if (mSurface)
        mSurface->NewInputConfiguration();
    if (mSurfaceChannelMapper)
        mSurfaceChannelMapper->NewInputStereoConfiguration();
    if (mSurfaceBankSwitcherManager)
        mSurfaceBankSwitcherManager->NewInputConfiguration();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        holder->NewInputConfiguration();
}

void cApplication::SurfacePAFLNumberChanged(UBYTE number)
{
    emit SurfacePAFLNumberChangedSignal(number);
}

void cApplication::CloseApplication()
{
    QCoreApplication::quit();
}

void cApplication::SetConnected(bool connected)
{
    if (mConnected == connected)
        return;
    mConnected = connected;
    emit connectedChanged(connected);
}

void cApplication::ClearConnected()
{
    SetConnected(false);
}

namespace
{
// The surface engine asks the application about the logged-in user's permissions.
class cApplicationSurfacePermissions : public cSurfacePermissionSource
{
public:
    explicit cApplicationSurfacePermissions(cApplication* application) : mApplication(application) {}
    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const override
    {
        return mApplication->GetCurrentUserPermission(permission);
    }
    void NotifyPermissionBlocked() override { mApplication->NotifyPermissionBlocked(); }

private:
    cApplication* mApplication;
};
} // namespace

cSurfacePermissionSource* cApplication::SurfacePermissions()
{
    if (!mSurfacePermissions)
        mSurfacePermissions = std::make_unique<cApplicationSurfacePermissions>(this);
    return mSurfacePermissions.get();
}

void cApplication::CreateOfflineSurfaceEngine()
{
    // Called under the poll lock, right after the rack engine.
    cSurface::sSetup setup;
    setup.mOwner = this;
    setup.mImagePath = cFileLocations::SurfaceSRAMFilePath();
    setup.mPermissions = SurfacePermissions();
    setup.mUSBHotPlug = mUSBHotPlugFileManager;
    mSurface = new cSurface(setup);
    if (cSurfaceIdentification* identification = mSurface->GetIdentification())
        identification->SetBootStatus(HF_HARDWARE_OK);
}

void cApplication::DeleteOfflineSurfaceEngine()
{
    if (!mSurface)
        return;
    cSyscallPollLocker lock;
    delete mSurface;
    mSurface = nullptr;
}

void cApplication::SurfaceShutDownRequested(bool quit)
{
    SafeShutDown(quit);
}

void cApplication::SurfaceRoravazuConnectionCancelRequested()
{
    // The editor finds its rack itself: a network client cannot cancel that search.
}

cSurfaceEngineInterface* cApplication::GetSurfaceEngineInterface() const
{
    return mSurface;
}
