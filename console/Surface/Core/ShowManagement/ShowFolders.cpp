#include "ShowFolders.h"

#include "DebugTrace.h"
#include "cArchiveManager.h"
#include "cFileLocations.h"
#include "cUSBHotPlugFileManager.h"

#include <QByteArray>

namespace nShowFolders
{
QString GetShowDirectory(eShowLocation location, const cUSBHotPlugFileManager* usb)
{
    switch (location)
    {
    case FACTORY_SHOWS: return cFileLocations::FactoryShowDirectory();
    case USER_SHOWS: return cFileLocations::UserShowDirectory();
    case USB_SHOWS:
    {
        const QString drive = usb && usb->GetUSBPresent() ? usb->GetUSBDirectory() : QString();
        if (drive.isEmpty())
        {
            DEBUG_ERR("No USB drive: the USB show location has no folder");
            return QString();
        }
        return drive + cFileLocations::USBShowDirectory();
    }
    case INTERNAL_SHOWS: return cFileLocations::InternalShowDirectory();
    case INVALID_SHOW_LOCATION: DEBUG_ERR("Invalid Show Location"); return QString();
    default: DEBUG_ERR("Unhandled Show Location %d", static_cast<int>(location)); return QString();
    }
}

QString ShowArchiveSuffix()
{
    return cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP);
}

QString GetShowFilePath(eShowLocation location, const QString& name, const cUSBHotPlugFileManager* usb)
{
    const QString folder = GetShowDirectory(location, usb);
    if (folder.isEmpty())
        return QString();
    return QString("%1%2.%3").arg(folder, name, ShowArchiveSuffix());
}

QString StagingFolder()
{
    return cFileLocations::TempShowDirectory() + SHOW_FOLDER;
}

bool IsValidShowName(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.isEmpty() || bytes.size() > MAX_NAME_BYTES || bytes.startsWith('.'))
        return false;
    for (const char byte : bytes)
    {
        const unsigned char value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value == 0x7F || byte == '/' || byte == '\\')
            return false;
    }
    return true;
}
} // namespace nShowFolders
