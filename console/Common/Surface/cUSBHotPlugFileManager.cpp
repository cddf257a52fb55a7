#include "cUSBHotPlugFileManager.h"

#include "ApplicationSettings.h"
#include "DebugTrace.h"
#include "SettingsKeys.h"
#include "Syscall.h"
#include "cFileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QTimerEvent>
#include <QUrl>

cUSBHotPlugFileManager::cUSBHotPlugFileManager(QObject* parent)
    : QObject(parent)
    , cNetObject("USB Hotplug File Manager", 1, false, false)
    , mPresent(false)
    , mTimerId(0)
{
    const auto settings = nApplicationSettings::CreateApplicationSettings();
    const QUrl url = settings->value(nSettingsKeys::USB_DRIVE).toUrl();
    if (url.isValid())
    {
        const QString path = url.toLocalFile();
        SetUSBFileLocations(path, path);
        return;
    }
    const QString defaultPath = cFileLocations::USBDriveDirectory();
    QDir().mkdir(defaultPath); // one level only; a failure leaves the drive absent
    SetUSBFileLocations(defaultPath, defaultPath);
}

cUSBHotPlugFileManager::~cUSBHotPlugFileManager()
{
    if (mTimerId != 0)
        killTimer(mTimerId);
    cSyscallPollLocker lock;
    Unregister();
}

void cUSBHotPlugFileManager::SetUSBFileLocations(QString filePath, QString directory)
{
    if (filePath.isEmpty() || directory.isEmpty())
    {
        {
            QMutexLocker lock(&mMutex);
            mUSBDirectory.clear();
            mWatchedPath.clear();
            mPresent = false;
        }
        if (mTimerId != 0)
            killTimer(mTimerId);
        mTimerId = 0;
        NotifyUSBChangedMessage();
        return;
    }
    if (!directory.endsWith(QDir::separator()))
        directory += QDir::separator();
    {
        QMutexLocker lock(&mMutex);
        mUSBDirectory = directory;
        mWatchedPath = filePath;
        mPresent = false;
    }
    if (mTimerId == 0)
        mTimerId = startTimer(POLL_PERIOD_MS, Qt::CoarseTimer);
}

void cUSBHotPlugFileManager::DisconnectUSB()
{
    SetUSBFileLocations(QString(), QString());
}

void cUSBHotPlugFileManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == mTimerId)
        Poll();
}

void cUSBHotPlugFileManager::Poll()
{
    QString watched;
    bool present;
    {
        QMutexLocker lock(&mMutex);
        watched = mWatchedPath;
        present = mPresent;
    }
    if (watched.isEmpty() || QFileInfo::exists(watched) == present)
        return;
    {
        QMutexLocker lock(&mMutex);
        mPresent = QFileInfo::exists(watched);
    }
    NotifyUSBChangedMessage();
}

void cUSBHotPlugFileManager::NotifyUSBChangedMessage()
{
    const bool present = GetUSBPresent();
    emit USBHotplugChanged(present);

    cVQNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUBYTE(present ? 1 : 0, 0);
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cUSBHotPlugFileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = destinationMethod;
    if (sourceMethod != PARAMETER_BASE)
    {
        DEBUG_ERR("Method undefined at this level");
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(GetUSBPresent() ? 1 : 0, 0);
    SyscallSendMessage(mReplyMessage);
}

QString cUSBHotPlugFileManager::GetUSBDirectory() const
{
    QMutexLocker lock(&mMutex);
    return mUSBDirectory;
}

bool cUSBHotPlugFileManager::GetUSBPresent() const
{
    QMutexLocker lock(&mMutex);
    return mPresent;
}
