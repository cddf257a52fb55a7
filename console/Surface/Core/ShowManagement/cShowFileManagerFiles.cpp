// Deleting, renaming and copying show files, and the free-space question.
#include "cShowFileManager.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "ShowFolders.h"
#include "cFileLocations.h"
#include "cShow.h"
#include "cUSBHotPlugFileManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void cShowFileManager::DeleteShow(cVQNetMessage& message)
{
    sShowKey key;
    if (!ReadKey(message, sShowKey::KEY_LENGTH, key))
        return;
    nShowManager::eShowDeleteResult result = nShowManager::DELETE_SHOW_NOT_FOUND;
    cShow* show = GetShow(key);
    if (!show)
    {
        LogShowDetails("Cannot delete show, no show with this name exists.", key);
    }
    else if (!show->GetShowFile().exists() || !QFile::remove(show->GetShowFile().absoluteFilePath()))
    {
        DEBUG_ERR("Error Removing Show File: %s", qPrintable(key.Description()));
        result = nShowManager::DELETE_FILE_ERROR;
    }
    else
    {
        List(key.mLocation)->removeOne(show);
        delete show;
        SyncFS();
        InformKey(P_SHOW_REMOVED, key);
        result = nShowManager::DELETE_SUCCESS_RESULT;
    }
    Answer(message, R_DELETE, static_cast<UBYTE>(result));
}

void cShowFileManager::RenameShow(cVQNetMessage& message)
{
    sShowKey key;
    if (!ReadKey(message, sShowKey::RENAME_LENGTH, key))
        return;
    const QString newName = ReadName(message, sShowKey::KEY_LENGTH);
    nShowManager::eShowReNameResult result = nShowManager::RENAME_SHOW_NOT_FOUND;
    cShow* show = GetShow(key);
    if (!show)
    {
        LogShowDetails("Cannot rename show, no show with this name exists.", key);
    }
    else if (!nShowFolders::IsValidShowName(newName))
    {
        DEBUG_ERR("Cannot rename show, \"%s\" is not a valid show name", qPrintable(newName));
        result = nShowManager::RENAME_FILE_ERROR;
    }
    else
    {
        const sShowKey newKey(newName, key.mLocation, show->GetShowKey().mSize, show->GetShowKey().mLastModified);
        if (!CheckShowIsUnique(newKey))
        {
            LogShowDetails("Cannot rename show, a show with this name already exists.", newKey);
            result = nShowManager::RENAME_NAME_NOT_UNIQUE;
        }
        else if (!show->ReNameShowFile(newName))
            result = nShowManager::RENAME_FILE_ERROR;
        else
        {
            InformKey(P_SHOW_REMOVED, key);
            InformKey(P_SHOW_ADDED, show->GetShowKey());
            result = nShowManager::RENAME_SUCCESS_RESULT;
        }
    }
    Answer(message, R_RENAME, static_cast<UBYTE>(result));
}

void cShowFileManager::CopyShow(cVQNetMessage& message)
{
    sShowKey key;
    if (!ReadKey(message, sShowKey::KEY_LENGTH, key))
        return;
    nShowManager::eShowCopyResult result = nShowManager::COPY_SHOW_NOT_FOUND;
    cShow* show = GetShow(key);
    const eShowLocation destination = key.mLocation == USB_SHOWS ? USER_SHOWS : USB_SHOWS;
    const QString folder = nShowFolders::GetShowDirectory(destination, mSetup.mUSB);
    if (!show)
    {
        LogShowDetails("Cannot copy show, no show with this name exists.", key);
    }
    else if (folder.isEmpty())
    {
        DEBUG_ERR("Cannot copy show, the destination has no folder");
        result = nShowManager::COPY_FILE_ERROR;
    }
    else
    {
        const sShowKey newKey(key.mName, destination, show->GetShowKey().mSize, show->GetShowKey().mLastModified);
        const QString target = folder + show->GetShowFile().fileName();
        if (!CheckShowIsUnique(newKey))
        {
            LogShowDetails("Cannot copy show, a show with this name already exists.", newKey);
            result = nShowManager::COPY_NAME_NOT_UNIQUE;
        }
        // QFile::copy refuses an existing target: an unlisted file is never replaced.
        else if (!QDir().mkpath(folder) || !QFile::copy(show->GetShowFile().absoluteFilePath(), target))
        {
            DEBUG_ERR("Could not copy show file %s to %s", qPrintable(show->GetShowFile().absoluteFilePath()),
                      qPrintable(target));
            result = nShowManager::COPY_FILE_ERROR;
        }
        else
        {
            cShow* copy = new cShow(QFileInfo(target), destination);
            List(destination)->append(copy);
            if (destination == USB_SHOWS)
                SyncFS();
            InformKey(P_SHOW_ADDED, copy->GetShowKey());
            result = nShowManager::COPIED_OK;
        }
    }
    Answer(message, R_COPY, static_cast<UBYTE>(result));
}

bool cShowFileManager::HasEnoughFreeDiskSpaceForShowArchive(eShowLocation location) const
{
    QString path;
    switch (location)
    {
    case FACTORY_SHOWS:
    case USER_SHOWS: path = cFileLocations::DataDirectory(); break;
    case USB_SHOWS: path = nShowFolders::GetShowDirectory(USB_SHOWS, mSetup.mUSB); break;
    default: return false;
    }
    return !path.isEmpty() && DetermineFreeDiskSpace(path) > SHOW_ARCHIVE_SPACE;
}

void cShowFileManager::QueryShowSpace(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const bool room = HasEnoughFreeDiskSpaceForShowArchive(static_cast<eShowLocation>(message.GetDataBufferUBYTE(0)));
    Answer(message, R_SPACE, room ? 1 : 0);
}
