#include "cUSBDriveSelector.h"

#include "ApplicationSettings.h"
#include "DebugTrace.h"
#include "SettingsKeys.h"
#include "cApplication.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QUrl StoredDrive()
{
    return nApplicationSettings::CreateApplicationSettings()->value(nSettingsKeys::USB_DRIVE).toUrl();
}
} // namespace

cUSBDriveSelector::cUSBDriveSelector(QObject* parent)
    : QObject(parent)
{
    cApplication* application = cApplication::Instance();
    if (!application || !application->GetUSBHotPlugFileManager())
    {
        DEBUG_ERR("USB drive selector created without a running application");
        return;
    }
    connect(application->GetUSBHotPlugFileManager(), &cUSBHotPlugFileManager::USBHotplugChanged, this,
            &cUSBDriveSelector::currentDriveChanged);
}

void cUSBDriveSelector::setUSBLocation(QUrl URI)
{
    nApplicationSettings::CreateApplicationSettings()->setValue(nSettingsKeys::USB_DRIVE, URI);
    cApplication* application = cApplication::Instance();
    if (application && application->GetUSBHotPlugFileManager())
        application->GetUSBHotPlugFileManager()->SetUSBFileLocations(URI.toLocalFile(), URI.toLocalFile());
    emit currentDriveChanged();
}

QUrl cUSBDriveSelector::currentDrive() const
{
    const QUrl url = StoredDrive();
    return url.isValid() ? url : QUrl::fromLocalFile(QDir::homePath());
}

QString cUSBDriveSelector::currentDrivePath() const
{
    const QUrl url = StoredDrive();
    const QString path = url.isValid() ? url.toLocalFile() : QString();
    if (url.isValid() && QFileInfo::exists(path))
        return path;
    return path + " (Unplugged)";
}
