// The library file manager's lists and files; its message handling is in
// cLibraryFileManagerMessages.cpp.
#include "cLibraryFileManager.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "cAudioDriver.h"
#include "cFileLocations.h"
#include "cLibraryUploadSeekObject.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>
#include <QFileInfo>

namespace
{
const QString VERSION_START = QStringLiteral("{START_VQ_VERSION}");
const QString VERSION_END = QStringLiteral("{END_VQ_VERSION}");
} // namespace

cLibraryFileManager::cLibraryFileManager(cUSBHotPlugFileManager* usb)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mUSB(usb), mClosed{false, false, false}
{
    mFiles[nLibrary::FACTORY_LIBRARIES] = std::make_unique<QFile>(cFileLocations::FactoryLibraryFilePath());
    mFiles[nLibrary::LOCAL_LIBRARIES] = std::make_unique<QFile>(cFileLocations::UserLibraryFilePath());
    if (mUSB)
        cAudioDriver::AddLinkCommand(USB_HOTPLUG_NAME, PARAMETER_BASE, OBJECT_NAME, P_USB_STATE, 0, 1, false);
    ValidateVersionString(nLibrary::FACTORY_LIBRARIES);
    ValidateVersionString(nLibrary::LOCAL_LIBRARIES);
    ValidateVersionString(nLibrary::USB_LIBRARIES);
}

cLibraryFileManager::~cLibraryFileManager()
{
    Unregister();
    for (int location = 0; location < nLibrary::NUMBER_OF_LOCATIONS; ++location)
        RemoveLibrariesByLocation(static_cast<nLibrary::eLocation>(location));
}

QList<cLibraryData*>* cLibraryFileManager::List(nLibrary::eLocation location)
{
    if (location < 0 || location >= nLibrary::NUMBER_OF_LOCATIONS)
        return nullptr;
    return &mLists[location];
}

const QList<cLibraryData*>* cLibraryFileManager::GetLibrariesList(nLibrary::eLocation location) const
{
    return const_cast<cLibraryFileManager*>(this)->List(location);
}

bool cLibraryFileManager::IsLocationClosed(nLibrary::eLocation location) const
{
    return location >= 0 && location < nLibrary::NUMBER_OF_LOCATIONS && mClosed[location];
}

cLibraryData* cLibraryFileManager::GetLibraryData(const sLibraryKey& key) const
{
    const QList<cLibraryData*>* list = GetLibrariesList(key.mLocation);
    if (!list)
        return nullptr;
    for (cLibraryData* item : *list)
        if (item->GetKey() == key)
            return item;
    return nullptr;
}

bool cLibraryFileManager::CheckLibraryIsUnique(const sLibraryKey& key) const
{
    return GetLibraryData(key) == nullptr;
}

bool cLibraryFileManager::AddLibrary(cLibraryData* item)
{
    QList<cLibraryData*>* list = List(item->GetKey().mLocation);
    if (!list || !CheckLibraryIsUnique(item->GetKey()))
        return false;
    list->append(item);
    return true;
}

void cLibraryFileManager::RemoveLibrariesByLocation(nLibrary::eLocation location)
{
    QList<cLibraryData*>* list = List(location);
    if (!list)
        return;
    while (!list->isEmpty())
        delete list->takeFirst();
}

void cLibraryFileManager::LogNotUnique(const sLibraryKey& key) const
{
    DEBUG_ERR("Library not unique. Name: \"%s\"  Loc: %d  Type: \"%s\"", qPrintable(key.mName),
              static_cast<int>(key.mLocation), qPrintable(nLibrary::TypeName(key.mType)));
}

void cLibraryFileManager::ValidateVersionString(nLibrary::eLocation location)
{
    QFile* file = mFiles[location].get();
    if (!file)
        return;
    mClosed[location] = false;
    const QFileInfo info(file->fileName());
    if (info.exists() && info.size() > 0)
    {
        if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
        {
            DEBUG_ERR("Could not open file %s", qPrintable(file->fileName()));
            mClosed[location] = true;
            return;
        }
        QTextStream in(file);
        in.setCodec("UTF-8");
        if (!LoadFromTextStreamByVersionString(in, location))
            mClosed[location] = true;
        file->close();
        return;
    }
    UpdateLibraryFile(location);
}

int cLibraryFileManager::ReadVersion(QTextStream& in)
{
    QString line = in.readLine().trimmed();
    if (line.startsWith(VERSION_START) && line.endsWith(VERSION_END))
        line = line.mid(VERSION_START.size(), line.size() - VERSION_START.size() - VERSION_END.size());
    return line.toInt() & 0xFF;
}

bool cLibraryFileManager::LoadFromTextStreamByVersionString(QTextStream& in, nLibrary::eLocation location)
{
    const int version = ReadVersion(in);
    if (version != 1 && version != FILE_VERSION)
    {
        DEBUG_ERR("Library Version %d unsuported", version);
        return false;
    }
    AddLibrariesFromFile(in, location, version == 1);
    return true;
}

void cLibraryFileManager::AddLibrariesFromFile(QTextStream& in, nLibrary::eLocation location, bool legacy)
{
    while (!in.atEnd())
    {
        if (in.readLine() != QLatin1String(LIBRARY_LABEL))
            continue;
        auto* item = new cLibraryData(QStringLiteral("NoNameSetYet"), location, nLibrary::INVALID_TYPE);
        if (legacy)
            item->ConvertLegacyV1Library(in);
        else
            in >> *item;
        if (!AddLibrary(item))
        {
            LogNotUnique(item->GetKey());
            delete item;
        }
    }
}

bool cLibraryFileManager::UpdateLibraryFile(nLibrary::eLocation location)
{
    QFile* handle = location >= 0 && location < nLibrary::NUMBER_OF_LOCATIONS ? mFiles[location].get() : nullptr;
    if (!handle)
        return false;
    if (mClosed[location])
    {
        DEBUG_ERR("Library file %s was not read: it is not overwritten", qPrintable(handle->fileName()));
        return false;
    }
    const QFileInfo info(handle->fileName());
    QDir folder = info.absoluteDir();
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
        DEBUG_ERR("Could not create directory %s", qPrintable(folder.absolutePath()));
    QString text;
    QTextStream out(&text);
    out << FILE_VERSION << '\n';
    for (const cLibraryData* item : mLists[location])
        out << LIBRARY_LABEL << '\n' << *item << '\n';
    out.flush();
    const QByteArray contents = text.toUtf8();
    if (!WriteFileWhole(handle->fileName(), contents))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(handle->fileName()));
        return false;
    }
    if (location == nLibrary::USB_LIBRARIES)
        SyncFS();
    return true;
}

void cLibraryFileManager::LoadUserLibrariesFromShowFile(QFile& file)
{
    QTextStream in(&file);
    in.setCodec("UTF-8");
    const int version = ReadVersion(in);
    // A show's library file this program cannot read leaves the user libraries alone.
    if (version != 1 && version != FILE_VERSION)
    {
        DEBUG_ERR("Library Version %d unsuported", version);
        return;
    }
    RemoveLibrariesByLocation(nLibrary::LOCAL_LIBRARIES);
    AddLibrariesFromFile(in, nLibrary::LOCAL_LIBRARIES, version == 1);
    // Recalling a show replaces the user libraries on purpose, also over a file that
    // could not be read.
    mClosed[nLibrary::LOCAL_LIBRARIES] = false;
    UpdateLibraryFile(nLibrary::LOCAL_LIBRARIES);
    ReSync(nLibrary::LOCAL_LIBRARIES);
}

void cLibraryFileManager::USBHotplugChanged(bool)
{
    RemoveLibrariesByLocation(nLibrary::USB_LIBRARIES);
    mClosed[nLibrary::USB_LIBRARIES] = false;
    if (mUSB && mUSB->GetUSBPresent())
    {
        const QString path = mUSB->GetUSBDirectory() + cFileLocations::USBLibraryFilePath();
        const QFileInfo info(path);
        if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
            DEBUG_ERR("Failed to Aquire USB File: \"%s\"", qPrintable(path));
        mFiles[nLibrary::USB_LIBRARIES] = std::make_unique<QFile>(path);
        if (info.exists())
            ValidateVersionString(nLibrary::USB_LIBRARIES);
    }
    else
        mFiles[nLibrary::USB_LIBRARIES].reset();
    ReSync(nLibrary::USB_LIBRARIES);
}
