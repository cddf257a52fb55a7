#include "cUIManagerHolder.h"

#include "cMeteringObjectNames.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "Syscall.h"
#include "cAudioSendReceivePointManager.h"
#include "cBaseEventLogger.h"
#include "cChannel.h"
#include "cChannelManager.h"
#include "cDateTimeNTPClient.h"
#include "cDynamicsRack.h"
#include "cFXGUIIdentity.h"
#include "cLegacyWidgetManager.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cQtSignalSlotContinuousControllerDriver.h"
#include "cSocketManager.h"
#include "cUINameColourManager.h"
#include "cUIUserProfileManager.h"
#include "cVirtualSoundCheckRangeNetObject.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QThread>

#include <string>

cUIManagerHolder* cUIManagerHolder::sInstance = nullptr;
QMutex cUIManagerHolder::sMutex;

namespace
{
const char* const DATE_TIME_CLIENT_NAME = "Touch ScreenDate Time NTP Client";
const char* const VIRTUAL_SOUND_CHECK_MODE_NAME = "TouchScreen Virtual Sound Check Mode Switch";
const char* const SURFACE_LOCK_NAME = "System Info Surface Lock Name";
const UWORD VIRTUAL_SOUND_CHECK_MODE_PARAMETER = 4198;
const UWORD SURFACE_LOCK_PARAMETER = 4101;
const int SWITCH_READ_DIVIDER = 50;

void SetEventLogTimeSource(cDateTimeInterface* source)
{
    if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
        logger->SetDateTimeInterface(source);
}
} // namespace

// ---- Singleton ----------------------------------------------------------------------------

cUIManagerHolder* cUIManagerHolder::Instance()
{
    QMutexLocker lock(&sMutex);
    return sInstance;
}

void cUIManagerHolder::CreateInstance()
{
    QMutexLocker lock(&sMutex);
    if (sInstance)
        return;
    sInstance = new cUIManagerHolder();
    QQmlEngine::setObjectOwnership(sInstance, QQmlEngine::CppOwnership);
    sInstance->Init();
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* holder = nullptr;
    {
        QMutexLocker lock(&sMutex);
        holder = sInstance;
        sInstance = nullptr;
    }
    delete holder;
}

QObject* cUIManagerHolder::SingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}

cUIManagerHolder::cUIManagerHolder()
    : QObject(nullptr)
    , mDateTimeClient(nullptr)
    , mSurfaceLockDriver(nullptr)
    , mLegacyWidgetManager(nullptr)
    , mShiftKeyPressed(false)
    , mSpillActive(false)
    , mEnquiryComplete(false)
    , mLoginWaveRan(false)
    , mInitialEnquiryComplete(false)
    , mOfflineEditor(false)
{
    setObjectName(QStringLiteral("UIManagerHolder"));
}

cUIManagerHolder::~cUIManagerHolder()
{
    mDynamicsRack.Clear();
    // The channel proxy manager, mix/spill listener and image caches are deleted here once
    // they exist.
    cProjectUIUtility::CleanUp();
    cFXGUIIdentity::CleanUp();
    SetEventLogTimeSource(nullptr);
    if (mInitialEnquiryComplete && mDateTimeClient)
    {
        cSyscallPollLocker lock;
        mDateTimeClient->DestroyDrivers();
        delete mDateTimeClient;
        mDateTimeClient = nullptr;
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void cUIManagerHolder::Init()
{
    cProjectUIUtility::Init();
    cFXGUIIdentity::Init();
    // The image manager is set up here once it exists.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    RecreateImageCaches();
    mLegacyWidgetManager = new cLegacyWidgetManager(this);
}

void cUIManagerHolder::RecreateImageCaches()
{
    // The AMM, FX, rotary, preamp-model and dynamics image caches are rebuilt here once
    // their classes exist.
}

bool cUIManagerHolder::QueuedToGuiThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
    return true;
}

// ---- Start-up waves -------------------------------------------------------------------------

void cUIManagerHolder::InitialEnquiryComplete()
{
    // The role manager and notification state are set up here once they exist.
    mNotificationProxy = MakeResolvedLazy<cNotificationPopupProxy, LazyQObject>(static_cast<QObject*>(this));
    mUserProfileManager = MakeLazy<cUIUserProfileManager, LazyQObjectWithScannedNetObjects>(
        static_cast<QObject*>(this), cMeteringObjectNames::SurfacePrefix(), cMeteringObjectNames::RackPrefix());
    mSceneManager = MakeLazy<cSceneManagerIntermediateClient, LazyQObjectWithScannedNetObjects>();
    // The surface unit's show file manager ("Show File Manager" with the surface's prefix).
    mShowManagerClient = MakeLazy<cShowManagerClient, LazyQObjectWithScannedNetObjects>(
        cShowManagerClient::HOLDER_CLIENT_NAME, false, static_cast<QObject*>(this));
    mEnquiryComplete = true;
}

void cUIManagerHolder::InitialUserLoginComplete(QObject*, QObject*)
{
    // A second login without an unload in between must not register a second set of the
    // login wave's net objects.
    if (mLoginWaveRan)
        UnloadLoginWave();
    const std::string rackPrefix = cMeteringObjectNames::RackPrefix();
    // The busy and show-recall activation clients are held and connected here once their
    // classes exist.
    {
        cSyscallPollLocker lock;
        mDateTimeClient = new cDateTimeNTPClient(DATE_TIME_CLIENT_NAME, rackPrefix.c_str(), false);
    }
    DEBUG_DIAG("Switching to Internal Clock");
    SetEventLogTimeSource(mDateTimeClient);

    // The metering sources join here once they exist.
    mNameColourManager = MakeLazy<cUINameColourManager, LazyQObjectWithScannedNetObjects>(
        cUINameColourManager::OBJECT_NAME, static_cast<QObject*>(this));
    // The range object's net object is registered under the poll lock.
    mVirtualSoundCheckManager = MakeLazy<cVirtualSoundCheckRangeNetObject, LazyQObjectWithScannedNetObjects>();
    mVirtualSoundCheckModeDriver = MakeLazy<cQtIntegerSwitchDriver, LazyQObjectWithNetObjects>(
        static_cast<QObject*>(this), VIRTUAL_SOUND_CHECK_MODE_NAME, static_cast<UBYTE>(SWITCH_READ_DIVIDER), true);
    // External devices, option cards and sockets join here once their classes exist; the
    // send/receive points are built with the channel model, which claims them.
    {
        // The channel model takes the rack's configurations of this moment; it is built on
        // first use (after the names and points it reads, see GetChannelManager).
        const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
        const sMixerConfigurationSettings mixer = source ? source->GetMixerConfiguration() : sMixerConfigurationSettings();
        const sInputConfigurationSettings inputs = source ? source->GetInputConfiguration() : sInputConfigurationSettings();
        mAudioSendReceivePointManager = MakeLazy<cAudioSendReceivePointManager, LazyQObjectWithScannedNetObjects>(
            cAudioSendReceivePointManager::OBJECT_NAME, static_cast<QObject*>(this));
        // The FX units claim their points of the manager (resolving it builds it first).
        mFXRack = MakeResolvedLazy<cFXRack, LazyQObjectWithScannedNetObjects>(GetAudioSendReceivePointManager());
        // Offline, the units link only when the rack engine built their far ends.
        const std::string firstFXManager = rackPrefix + "FX Manager 01";
        const std::string mapper = rackPrefix + "Channel Mapper";
        cFXRack* rack = mFXRack.Peek();
        if (rack && IsSoftControlLinkTarget(firstFXManager.c_str()) && IsSoftControlLinkTarget(mapper.c_str()))
            rack->CreateAssignments(rackPrefix.c_str());
        mChannelManager = MakeLazyFor<cChannelManager, LazyQObjectWithScannedNetObjects, cAudioSendReceivePointManager*,
                                      sMixerConfigurationSettings, sInputConfigurationSettings, QObject*>(
            GetAudioSendReceivePointManager(), mixer, inputs, static_cast<QObject*>(this));
    }
    // The dynamics rack needs the points, so it follows them.
    mDynamicsRack = MakeResolvedLazy<cDynamicsRack, LazyNetObject>(GetAudioSendReceivePointManager());
    if (cDynamicsRack* dynamics = mDynamicsRack.Peek())
        dynamics->SetTargetHostName(rackPrefix.c_str());
    // Every socket claims its point, so the point manager is built first.
    mSocketManager = MakeResolvedLazy<cSocketManager, LazyQObjectWithNetObjects>();
    // The channel proxy and strip managers, safes, scenes, banks, network settings, PAFL and
    // the mix/spill listener join here once their classes exist.
    mLeftExternalControl = MakeLazy<cExternalControl, LazyQObjectWithNetObjects>(
        nTouchScreen::Left, static_cast<QObject*>(this));
    mRightExternalControl = MakeLazy<cExternalControl, LazyQObjectWithNetObjects>(
        nTouchScreen::Right, static_cast<QObject*>(this));
    mPrePostSwitchManager = MakeLazy<cPrePostSwitchManager, LazyQObjectWithNetObjects>(static_cast<QObject*>(this));
    // Built on first use over the scene client (see GetSceneUpdateManager).
    mSceneUpdateManagerPending = true;
    // The remaining switch and client managers of the wave join here once their classes
    // exist.
    const std::string channelMapper = rackPrefix + "Channel Mapper";
    cQtIntegerSwitchDriver* soundCheckMode = mVirtualSoundCheckModeDriver.Resolve();
    if (soundCheckMode && IsSoftControlLinkTarget(channelMapper.c_str()))
        soundCheckMode->Link(channelMapper.c_str(), VIRTUAL_SOUND_CHECK_MODE_PARAMETER, 0, 1, true);
    // AMM, RTA, embedded surface controls, playback, chromatic meter, metering form,
    // signal generator and the expander status managers join here once their classes exist.
    if (cAudioSendReceivePointManager* points = GetAudioSendReceivePointManager())
        points->CreateAssignments();
    // The source selector and east soft rotaries join here once their classes exist.
    qDebug("%s Complete", Q_FUNC_INFO);
    mSurfaceLockDriver = new cQtBooleanSwitchDriver(this, SURFACE_LOCK_NAME, static_cast<UBYTE>(SWITCH_READ_DIVIDER), true);
    // Offline, only an object the in-process engines build may be linked: a link to one
    // that never appears would hold the system builder for ever.
    const std::string surfaceIdentification = cMeteringObjectNames::SurfacePrefix() + "Surface Identification";
    if (IsSoftControlLinkTarget(surfaceIdentification.c_str()))
        mSurfaceLockDriver->Link(surfaceIdentification.c_str(), SURFACE_LOCK_PARAMETER, 0, 1, true);
    // Follow-pan, SIP settings, mix output models and the network connection counter join
    // here once their classes exist.
    mLoginWaveRan = true;
    emit managersChanged();
    QMetaObject::invokeMethod(this, "EnableUIAndMetering", Qt::QueuedConnection);
}

cUINameColourManager* cUIManagerHolder::GetNameColourManager()
{
    const bool built = mNameColourManager.IsResolved();
    cUINameColourManager* names = mNameColourManager.Resolve();
    if (!built && names)
    {
        if (cAudioSendReceivePointManager* points = mAudioSendReceivePointManager.Peek())
            points->ListenToNames();
    }
    return names;
}

void cUIManagerHolder::EnableUIAndMetering()
{
    // An unload between the login wave and this turn cancels the enable.
    if (!mLoginWaveRan)
        return;
    // Metering is switched on through the show-recall activation client here once it
    // exists.
    if (mInitialEnquiryComplete)
        return;
    mInitialEnquiryComplete = true;
    emit initialEnquiryCompleteChanged(true);
}

// ---- Show recall, unloading ---------------------------------------------------------------

void cUIManagerHolder::RecallShowStarted()
{
    if (mLeftScreen)
        mLeftScreen->RecallShowStarted();
    if (mRightScreen)
        mRightScreen->RecallShowStarted();
    Unload();
    // The activation client is told the screen is ready here once it exists.
}

void cUIManagerHolder::RecallShowFinished()
{
    Reload();
    emit managersChanged();
    if (mLeftScreen)
        mLeftScreen->RecallShowComplete();
    if (mRightScreen)
        mRightScreen->RecallShowComplete();
}

void cUIManagerHolder::Unload()
{
    // The show-recall subset (custom rotaries through the east soft-rotary control) is
    // unloaded here once its classes exist.
}

void cUIManagerHolder::Reload()
{
    // The reload subset is resolved again here once its classes exist.
}

void cUIManagerHolder::UnloadAll()
{
    if (!mEnquiryComplete)
        return;
    mUserProfileManager.Clear();
    // The update page's backend refers to the scene client: it goes first.
    mSceneUpdateManager.Clear();
    mSceneUpdateManagerPending = false;
    mSceneManager.Clear();
    mShowManagerClient.Clear();
    // The enquiry wave's role manager is cleared here once it exists.
    if (!mLoginWaveRan)
        return;
    UnloadLoginWave();
    if (mInitialEnquiryComplete)
    {
        mInitialEnquiryComplete = false;
        emit initialEnquiryCompleteChanged(false);
    }
}

void cUIManagerHolder::UnloadLoginWave()
{
    // The login wave's managers are cleared here, in their order, once they exist.
    SetEventLogTimeSource(nullptr);
    if (mDateTimeClient)
    {
        mDateTimeClient->DestroyDrivers();
        mDateTimeClient->deleteLater();
        mDateTimeClient = nullptr;
    }
    mVirtualSoundCheckModeDriver.Clear();
    mSceneUpdateManager.Clear();
    mSceneUpdateManagerPending = false;
    mLeftExternalControl.Clear();
    mRightExternalControl.Clear();
    mPrePostSwitchManager.Clear();
    mDynamicsRack.Clear();
    // The sockets release their points: they go before the point manager.
    mSocketManager.Clear();
    mVirtualSoundCheckManager.Clear();
    mCurrentMixChannel = nullptr;
    mCurrentSpillChannel = nullptr;
    // Before the point manager: the units give their points back when they go.
    mFXRack.Clear();
    mChannelManager.Clear();
    mAudioSendReceivePointManager.Clear();
    mNameColourManager.Clear();
    if (mSurfaceLockDriver)
    {
        mSurfaceLockDriver->DestroyDriver();
        mSurfaceLockDriver->deleteLater();
        mSurfaceLockDriver = nullptr;
    }
    // The system-status backends' drivers are destroyed here once they exist.
    mLoginWaveRan = false;
}

void cUIManagerHolder::DestroyDrivers()
{
    if (!mInitialEnquiryComplete)
        return;
    mInitialEnquiryComplete = false;
    emit initialEnquiryCompleteChanged(false);
    if (mDateTimeClient)
        mDateTimeClient->DestroyDrivers();
    if (cQtIntegerSwitchDriver* driver = mVirtualSoundCheckModeDriver.Peek())
        driver->DestroyDriver();
    if (cExternalControl* control = mLeftExternalControl.Peek())
        control->DestroyDrivers();
    if (cExternalControl* control = mRightExternalControl.Peek())
        control->DestroyDrivers();
    if (cPrePostSwitchManager* manager = mPrePostSwitchManager.Peek())
        manager->DestroyDrivers();
    if (cFXRack* rack = mFXRack.Peek())
    {
        cSyscallPollLocker lock;
        rack->DestroyDrivers();
    }
    if (cDynamicsRack* dynamics = mDynamicsRack.Peek())
        dynamics->DestroyDrivers();
    if (cSocketManager* sockets = mSocketManager.Peek())
        sockets->DestroyDrivers();
    if (cChannelManager* channels = mChannelManager.Peek())
    {
        cSyscallPollLocker lock;
        channels->DestroyDrivers();
    }
    if (cUINameColourManager* names = mNameColourManager.Peek())
    {
        cSyscallPollLocker lock;
        names->DestroyDrivers();
    }
    if (mSurfaceLockDriver)
        mSurfaceLockDriver->DestroyDriver();
    if (cUIUserProfileManager* users = mUserProfileManager.Peek())
    {
        cSyscallPollLocker lock;
        users->DestroyDrivers();
    }
    if (cSceneManagerIntermediateClient* scenes = mSceneManager.Peek())
        scenes->DestroyDrivers();
}

// ---- Configuration changes -----------------------------------------------------------------

void cUIManagerHolder::NewMixerConfiguration(bool ShowRestore)
{
    if (QueuedToGuiThread([this, ShowRestore] { NewMixerConfiguration(ShowRestore); }))
        return;
    if (!mInitialEnquiryComplete)
        return;
    emit ChannelManagerAboutToChange();
    cProjectUIUtility::MixerConfigurationChanged();
    if (cAudioSendReceivePointManager* points = mAudioSendReceivePointManager.Peek())
        points->NewMixerConfiguration();
    if (cChannelManager* channels = mChannelManager.Peek())
    {
        const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
        if (source)
            channels->NewMixerConfiguration(source->GetMixerConfiguration(), source->GetInputConfiguration(), ShowRestore);
    }
    // The channel proxies, PAFL manager and source selector hear of it here once they exist.
    if (cFXRack* rack = mFXRack.Peek())
        rack->ReCheckIfDualMonoInsert();
    if (cDynamicsRack* dynamics = mDynamicsRack.Peek())
        dynamics->MixerConfigurationChanged(ShowRestore);
    emit mixerConfigurationChanged(ShowRestore);
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (QueuedToGuiThread([this] { NewInputConfiguration(); }))
        return;
    if (!mInitialEnquiryComplete)
        return;
    cProjectUIUtility::InputConfigurationChanged();
    if (cUINameColourManager* names = mNameColourManager.Peek())
        names->InputConfigurationChanged();
    if (cAudioSendReceivePointManager* points = mAudioSendReceivePointManager.Peek())
        points->NewInputConfiguration();
    if (cChannelManager* channels = mChannelManager.Peek())
        channels->NewInputConfiguration();
    if (cFXRack* rack = mFXRack.Peek())
        rack->ReCheckIfDualMonoInsert();
    if (cDynamicsRack* dynamics = mDynamicsRack.Peek())
        dynamics->InputConfigurationChanged();
    emit inputConfigurationChanged();
}

// ---- Application hand-over -----------------------------------------------------------------

void cUIManagerHolder::SetUserInterfaceDialogs(cUserInterfaceDialog* left, cUserInterfaceDialog* right)
{
    mLeftScreen = left;
    mRightScreen = right;
}

void cUIManagerHolder::SetOfflineEditor(bool offline)
{
    mOfflineEditor = offline;
    emit isOfflineEditorChanged(offline);
}

cUserInterfaceDialog* cUIManagerHolder::userInterfaceDialog(nTouchScreen::ePosition position) const
{
    if (position == nTouchScreen::Left)
        return mLeftScreen;
    if (position == nTouchScreen::Right)
        return mRightScreen;
    return nullptr;
}

cExternalControl* cUIManagerHolder::externalControl(nTouchScreen::ePosition position)
{
    if (position == nTouchScreen::Left)
        return mLeftExternalControl.Resolve();
    if (position == nTouchScreen::Right)
        return mRightExternalControl.Resolve();
    return nullptr;
}

// ---- Properties and small operations -------------------------------------------------------

void cUIManagerHolder::setSurfaceLockDriver(cQtBooleanSwitchDriver* driver)
{
    if (driver == mSurfaceLockDriver)
        return;
    mSurfaceLockDriver = driver;
    emit managersChanged();
}

void cUIManagerHolder::setShiftKeyPressed(bool pressed)
{
    if (pressed == mShiftKeyPressed)
        return;
    mShiftKeyPressed = pressed;
    emit shiftKeyPressedChanged();
}

void cUIManagerHolder::setInitialEnquiryComplete(bool complete)
{
    if (complete == mInitialEnquiryComplete)
        return;
    mInitialEnquiryComplete = complete;
    emit initialEnquiryCompleteChanged(complete);
}

namespace
{
cChannel* PairLeader(cChannel* channel)
{
    if (channel && channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        return channel->GetPairedChannel();
    return channel;
}
} // namespace

cSceneUpdateManager* cUIManagerHolder::GetSceneUpdateManager()
{
    if (!mSceneUpdateManager.IsResolved() && mSceneUpdateManagerPending)
    {
        // The UI scene safe manager joins here once its class exists.
        if (cSceneManagerIntermediateClient* client = GetSceneManager())
        {
            mSceneUpdateManager = MakeResolvedLazy<cSceneUpdateManager, LazyQObject>(
                client, static_cast<cUISceneSafeManager*>(nullptr), static_cast<QObject*>(this));
            mSceneUpdateManagerPending = false;
        }
    }
    return mSceneUpdateManager.Peek();
}

cChannelManager* cUIManagerHolder::GetChannelManager()
{
    // Its channels read names from the start: that manager is built first, outside the
    // channel model's own construction.
    if (!mChannelManager.IsResolved() && mLoginWaveRan)
        GetNameColourManager();
    return mChannelManager.Resolve();
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel* channel)
{
    channel = PairLeader(channel);
    if (channel == mCurrentMixChannel)
        return;
    mCurrentMixChannel = channel;
    emit MixChannelChanged(channel);
}

void cUIManagerHolder::SetCurrentSpillChannel(cChannel* channel)
{
    channel = PairLeader(channel);
    if (channel == mCurrentSpillChannel)
        return;
    mCurrentSpillChannel = channel;
    emit SpillChannelChanged(channel);
}

void cUIManagerHolder::SetSpillActive(bool spillActive)
{
    if (spillActive == mSpillActive)
        return;
    mSpillActive = spillActive;
    emit SpillActiveChanged(spillActive);
}

void cUIManagerHolder::SetTalkbackState(bool state)
{
    emit TalkbackStateChanged(state);
}

void cUIManagerHolder::ResolveBackends()
{
    // Resolves the metering form backend once it exists.
}

void cUIManagerHolder::ClearMACAddressUDEVRule()
{
}

UWORD cUIManagerHolder::applyDelta(SWORD Delta, UWORD Range, SWORD CurrentSignedDelta)
{
    const cQtSignalSlotContinuousControllerDriver::sDeltaResult result =
        cQtSignalSlotContinuousControllerDriver::ApplyDelta(Delta, Range, CurrentSignedDelta, true, true);
    return static_cast<UWORD>(result.mSteps);
}

void cUIManagerHolder::shutdown()
{
    if (mLegacyWidgetManager)
        mLegacyWidgetManager->SetShuttingDown();
    UnloadAll();
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUIManagerHolder::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUIManagerHolder::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

void cUIManagerHolder::PrivateShutDown()
{
}

void cUIManagerHolder::PrivateRestart()
{
}

void cUIManagerHolder::PrivateRestartSBC()
{
}

bool cUIManagerHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Shift)
        {
            mShiftKeyPressed = event->type() == QEvent::KeyPress;
            emit shiftKeyPressedChanged();
            return true;
        }
        if (key->key() == Qt::Key_F12 && event->type() == QEvent::KeyRelease)
            return true;
    }
    return QObject::eventFilter(watched, event);
}
