#include "cApplicationLauncher.h"

#include "DebugTrace.h"
#include "EditorGlobals.h"
#include "EditorVersion.h"
#include "Syscall.h"
#include "cApplication.h"
#include "cConnectionFormBackend.h"
#include "cEditorContextProperties.h"
#include "cEventLogger.h"
#include "cUIManagerHolder.h"
#include "cFileLocations.h"
#include "cNetworkConnection.h"
#include "cProcessingObjectCatalog.h"
#include "cShowRecallActivationManager.h"
#include "cSystemBuilderTKora.h"
#include "cSystemBusyStatusManager.h"
#include "cSystemBusyStatusNode.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextCodec>
#include <QUrl>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace
{
QByteArray FirstBytes(const QString& text, int count)
{
    QTextCodec* codec = QTextCodec::codecForLocale();
    return (codec ? codec->fromUnicode(text) : text.toLocal8Bit()).left(count);
}
} // namespace

cApplicationLauncher::cApplicationLauncher(QWidget* mainWidget, double scale, QObject* parent)
    : QObject(parent)
    , mConnectionFormBackend(nullptr)
    , mStartRequested(false)
    , mOffline(true)
    , mLocalObjects(ELO_ENABLE_LOCAL_OBJECTS)
    , mSystemBusyStatusManager(nullptr)
    , mShowRecallActivationManager(nullptr)
    , mStarted(false)
    , mMaxScaleFactor(std::ceil(scale * 10.0) / 10.0)
    , mMainWidget(mainWidget)
    , mStartTime(0)
{
    mSurfaceHostName[0] = '\0';
    CheckDataDirAndCreate();
    mConnectionFormBackend = new cConnectionFormBackend(this);
    connect(mConnectionFormBackend, &cConnectionFormBackend::connectToRemoteUnitSignal, this,
            &cApplicationLauncher::connectToRemoteUnitSlot);
    connect(mConnectionFormBackend, &cConnectionFormBackend::runOfflineSignal, this,
            &cApplicationLauncher::runOfflineSlot);
    connect(mConnectionFormBackend, &cConnectionFormBackend::disconnectFromRemoteUnitSignal, this,
            &cApplicationLauncher::disconnectFromRemoteUnitSlot);
    connect(this, &cApplicationLauncher::actionManageShowsToggled, this, [] { qDebug("actionManageShowsToggled"); });
    connect(this, &cApplicationLauncher::actionDisconnectTriggered, this, [] { qDebug("actionDisconnectTriggered"); });
    connect(this, &cApplicationLauncher::actionSelectUSBDriveTriggered, this,
            [] { qDebug("actionSelectUSBDriveTriggered"); });
    cUIManagerHolder::CreateInstance();
    cApplication::SetScreenScalingFactor();
}

cApplicationLauncher::~cApplicationLauncher()
{
    // An application object still running at exit is stopped in order.
    if (mStarted)
        Stop();
}

// ---- Requests ---------------------------------------------------------------------------

void cApplicationLauncher::connectToRemoteUnitSlot(QString UnitName, bool MirrorMode)
{
    HandleRequest(FirstBytes(UnitName, HOST_NAME_LENGTH), true, false,
                  MirrorMode ? ELO_NO_LOCAL_OBJECTS : ELO_ENABLE_LOCAL_OBJECTS);
}

void cApplicationLauncher::runOfflineSlot()
{
    HandleRequest(QByteArray(), true, true, ELO_ENABLE_LOCAL_OBJECTS);
}

void cApplicationLauncher::disconnectFromRemoteUnitSlot()
{
    HandleRequest(QByteArray(), false, false, ELO_NO_LOCAL_OBJECTS);
}

void cApplicationLauncher::HandleRequest(const QByteArray& hostName, bool startRequested, bool offline,
                                         eEnableLocalObjects localObjects)
{
    if (mStartRequested && NetworkGetNumberOfConnections() > 0)
    {
        if (cNetworkConnection* network = cNetworkConnection::GetCurrent())
            network->DisconnectFromHost(mSurfaceHostName);
    }
    memset(mSurfaceHostName, 0, sizeof(mSurfaceHostName));
    memcpy(mSurfaceHostName, hostName.constData(), static_cast<size_t>(qMin(hostName.size(), HOST_NAME_LENGTH)));
    WriteSurfaceHostNameToFile();
    RequestApplicationRestart(startRequested, offline, localObjects);
}

void cApplicationLauncher::RequestApplicationRestart(bool startRequested, bool offline,
                                                     eEnableLocalObjects localObjects)
{
    if (mStarted)
        Stop();
    mStartRequested = startRequested;
    mOffline = offline;
    mLocalObjects = localObjects;
    LazyDebug::mConnectionTimer.restart();
    if (mStartRequested)
        Start();
}

// ---- Start and stop ---------------------------------------------------------------------

void cApplicationLauncher::Start()
{
    mStarted = true;
    QElapsedTimer now;
    now.start();
    mStartTime = now.msecsSinceReference();
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cSyscallPollLocker lock;
        mSystemBusyStatusManager = new cSystemBusyStatusManager();
        gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
        SetSystemBuilder(new cSystemBuilderTKora(nullptr));
        mShowRecallActivationManager = new cShowRecallActivationManager(mSystemBusyStatusManager);
        cProcessingObjectCatalog::Add(cShowRecallActivationManager::OBJECT_NAME);
    }
    if (cNetworkConnection* network = cNetworkConnection::Instance())
        network->InitialiseLostComms();
    cApplication::CreateInstance(mSurfaceHostName, mMainWidget);
    emit applicationChanged();
    cApplication* application = cApplication::Instance();
    connect(application, &cApplication::connectedChanged, this, &cApplicationLauncher::ApplicationConnectedChanged,
            Qt::QueuedConnection);
    application->StartApplication(mOffline, mLocalObjects);
    ApplicationStarted();
}

void cApplicationLauncher::ApplicationStarted()
{
    qDebug("Booted in: %lldms", static_cast<long long>(gApplicationStartTime.isValid() ? gApplicationStartTime.elapsed() : 0));
    qDebug("Booted");
    DEBUG_DIAG("System Started");
    SyscallSetStartTicks(true);

    QElapsedTimer now;
    now.start();
    qDebug("Booted in: %lldms", static_cast<long long>(now.msecsSinceReference() - mStartTime));
    qDebug("Booted");
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent("System Started");
    SyscallSetStartTicks(true);
}

void cApplicationLauncher::Stop()
{
    SyscallSetStartTicks(false);
    cApplication* application = cApplication::Instance();
    if (application)
    {
        application->StopApplication();
        application->QuitSyscallAndWait();
    }
    if (cNetworkConnection* network = cNetworkConnection::GetCurrent())
        network->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    if (application)
    {
        cApplication::DeleteInstance();
        emit applicationChanged();
    }
    {
        cSyscallPollLocker lock;
        if (gSystemBusyStatusNode)
        {
            cSystemBusyStatusNode* node = gSystemBusyStatusNode;
            node->Unregister();
            delete node;
            gSystemBusyStatusNode = nullptr;
        }
        // Before the busy status manager it reads.
        if (mShowRecallActivationManager)
        {
            mShowRecallActivationManager->Unregister();
            delete mShowRecallActivationManager;
            mShowRecallActivationManager = nullptr;
            cProcessingObjectCatalog::Remove(cShowRecallActivationManager::OBJECT_NAME);
        }
        if (mSystemBusyStatusManager)
        {
            mSystemBusyStatusManager->Unregister();
            delete mSystemBusyStatusManager;
            mSystemBusyStatusManager = nullptr;
        }
    }
    UninitialiseSyscall();
    mStarted = false;
    // Back to the start page until a new start has made every link again.
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);
}

void cApplicationLauncher::ApplicationConnectedChanged(bool connected)
{
    if (connected)
        return;
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);
    emit lostComms();
    // Never from inside the application object's own call: the stop runs on the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (mStarted)
                Stop();
        },
        Qt::QueuedConnection);
}

cApplication* cApplicationLauncher::GetApplication() const
{
    return cApplication::Instance();
}

// ---- Host name file ---------------------------------------------------------------------

void cApplicationLauncher::WriteSurfaceHostNameToFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)
        || file.write(mSurfaceHostName, static_cast<qint64>(strlen(mSurfaceHostName))) < 0 || !file.commit())
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
    }
}

void cApplicationLauncher::ReadSurfaceNameFromFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return;
    }
    const QByteArray line = FirstBytes(QString::fromLocal8Bit(file.readLine()).remove('\n'), HOST_NAME_LENGTH);
    memset(mSurfaceHostName, 0, sizeof(mSurfaceHostName));
    memcpy(mSurfaceHostName, line.constData(), static_cast<size_t>(line.size()));
}

void cApplicationLauncher::LoadSurfaceHostName()
{
    SetTargetSurfaceHostName("127.0.0.1");
    if (QFileInfo::exists(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR)))
        ReadSurfaceNameFromFile();
}

void cApplicationLauncher::SetTargetSurfaceHostName(const char* hostName)
{
    memset(mSurfaceHostName, 0, sizeof(mSurfaceHostName));
    strncpy(mSurfaceHostName, hostName ? hostName : "", HOST_NAME_LENGTH);
    WriteSurfaceHostNameToFile();
}

// ---- Data folder, scale, about and help -------------------------------------------------

void cApplicationLauncher::CheckDataDirAndCreate()
{
    const QString dataDirectory = cFileLocations::DataDirectory();
    if (QFileInfo::exists(dataDirectory))
        return;
    const QString defaults = cFileLocations::DefaultDataLocation();
    if (!QFileInfo::exists(defaults))
        return;
    if (!QDir().mkpath(dataDirectory) || !QDir(dataDirectory).mkdir("SRAM"))
        return;
    for (const QString& name : cFileLocations::MemoryImageNames())
        QFile::copy(defaults + name, dataDirectory + name);
}

double cApplicationLauncher::GetScaleFactor() const
{
    return gScaleFactor;
}

void cApplicationLauncher::setScaleFactor(double ScaleFactor)
{
    if (qFuzzyCompare(ScaleFactor, gScaleFactor))
        return;
    gScaleFactor = ScaleFactor;
    // The window system's global scale follows here with the program's main window.
    emit scaleFactorChanged();
}

void cApplicationLauncher::refreshAfterResize()
{
    if (!mMainWidget)
        return;
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);
    const QSize size = mMainWidget->size();
    mMainWidget->resize(qRound(size.width() * 0.99), qRound(size.height() * 0.99));
    mMainWidget->resize(size);
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, false);
}

void cApplicationLauncher::openAboutDialog()
{
    static const QString title = QString("About %1").arg(nEditorVersion::APPLICATION_NAME);
    static const QString text = QString("%1 %2\n\nDesktop editor of the Kelvara mixing console.\nAll rights reserved.")
                                    .arg(nEditorVersion::APPLICATION_NAME, nEditorVersion::VERSION_TEXT);
    QMessageBox::about(nullptr, title, text);
}

void cApplicationLauncher::openHelpManual()
{
    const QUrl url(QStringLiteral("file:///") + cFileLocations::EditorHelpManual());
    if (QFileInfo::exists(url.toLocalFile()))
    {
        QDesktopServices::openUrl(url);
        return;
    }
    DEBUG_ERR("Help file does not exist%s", qPrintable(cFileLocations::EditorHelpManual()));
    QMessageBox::critical(nullptr, "Error", QString("Help file does not exist") + cFileLocations::EditorHelpManual(),
                          QMessageBox::Ok);
}
