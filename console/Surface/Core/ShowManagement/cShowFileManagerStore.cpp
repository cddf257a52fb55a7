// Storing a show: the version file, the archivers, the compression on the owner thread's
// event loop, and the listing of the result.
#include "cShowFileManager.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "ShowFolders.h"
#include "cArchiveManager.h"
#include "cShow.h"
#include "Syscall.h"

#include <QDir>
#include <QFile>

void cShowFileManager::ArchiveShow(cVQNetMessage& message)
{
    sShowKey key;
    if (ReadKey(message, sShowKey::KEY_LENGTH, key))
        Answer(message, R_ARCHIVE, static_cast<UBYTE>(CheckAndArchiveShow(key)));
}

nShowManager::eShowArchiveRequestResult cShowFileManager::CheckAndArchiveShow(const sShowKey& key)
{
    if (IsBusyForStore(key))
        return nShowManager::ARCHIVE_FILE_ERROR;
    if (!nShowFolders::IsValidShowName(key.mName))
    {
        DEBUG_ERR("Cannot store show, \"%s\" is not a valid show name", qPrintable(key.mName));
        return nShowManager::ARCHIVE_FILE_ERROR;
    }
    // Without a folder of its own a location would make a relative path.
    if (key.mLocation == FACTORY_SHOWS || nShowFolders::GetShowDirectory(key.mLocation, mSetup.mUSB).isEmpty())
    {
        DEBUG_ERR("Unhandled show location: %d", static_cast<int>(key.mLocation));
        return nShowManager::ARCHIVE_INVALID_LOCATION;
    }
    // An internal show of the name is replaced; elsewhere a name is stored once.
    if (key.mLocation != INTERNAL_SHOWS && !CheckShowIsUnique(key))
    {
        LogShowDetails("Cannot store show, a show with this name already exists.", key);
        return nShowManager::ARCHIVE_NAME_NOT_UNIQUE;
    }
    return ArchiveShow(key);
}

bool cShowFileManager::IsBusyForStore(const sShowKey& key) const
{
    // The staging folder belongs to the operation under way; an instance without
    // archivers has nothing to store with.
    if (mHasArchivers && !mStoreActive && !mRecallInProgress && !mRestorersRecalling)
        return false;
    DEBUG_ERR("Cannot store show \"%s\": %s", qPrintable(key.mName),
              mHasArchivers ? "a store or recall is under way" : "this unit stores no shows");
    return true;
}

nShowManager::eShowArchiveRequestResult cShowFileManager::ArchiveShow(const sShowKey& key)
{
    mArchiveKey = key;
    RemoveTempDirectory();
    const QString staging = nShowFolders::StagingFolder();
    QDir().mkpath(staging);
    const QString versionPath = staging + "/" + nShowFolders::VERSION_FILE;
    QFile version(versionPath);
    if (!version.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(versionPath));
        return nShowManager::ARCHIVE_FILE_ERROR;
    }
    const QByteArray line = QByteArray(nShowFolders::PRODUCT_SHOW_VERSION_PREFIX) + QByteArray::number(CurrentShowVersion()) + "\n";
    if (version.write(line) != line.size() || !version.flush())
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(versionPath));
        version.close();
        RemoveTempDirectory();
        return nShowManager::ARCHIVE_FILE_ERROR;
    }
    version.close();

    mStoreActive = true;
    mWaitingForArchivers = true;
    SetArchiveInProgress(true);
    mArchiverProgress = 0;
    mCompressionProgress = 0;
    mTicksWithoutProgress = 0;
    mLastProgressSum = -1;
    const QDir folder(staging);
    for (sShowArchiverRow* row : AllRows())
        row->mArchiver->Archive(folder);
    ArchiveComplete();
    return nShowManager::ARCHIVE_SUCCESS_RESULT;
}

void cShowFileManager::ArchiveComplete()
{
    if (!mWaitingForArchivers)
        return;
    bool complete = true;
    int sum = 0;
    for (sShowArchiverRow* row : AllRows())
    {
        complete = complete && row->mArchiver->GetArchiveComplete();
        sum += row->mArchiver->GetArchiveProgress();
    }
    if (mTotalProgressSteps > 0)
        mArchiverProgress = static_cast<UBYTE>(static_cast<double>(sum) / mTotalProgressSteps * 255.0);
    if (!complete)
    {
        bool advanced = false;
        if (CheckStall(static_cast<UWORD>(sum), advanced))
        {
            DEBUG_ERR("Storing show \"%s\" made no progress for %d ticks", qPrintable(mArchiveKey.mName),
                      STALL_LIMIT_TICKS);
            LogOpenAreas(true);
            StoreFailed();
        }
        return;
    }
    mWaitingForArchivers = false;
    bool failed = false;
    for (sShowArchiverRow* row : AllRows())
        if (row->mArchiver->GetArchiveFailed())
        {
            DEBUG_ERR("Show area %s failed", row->mName);
            failed = true;
        }
    if (failed)
    {
        DEBUG_ERR("Show \"%s\" not stored: an area failed", qPrintable(mArchiveKey.mName));
        StoreFailed();
        return;
    }
    emit StartShowCompression();
}

void cShowFileManager::StoreFailed()
{
    // Nothing is packed: an older archive of the name stays as it was.
    mWaitingForArchivers = false;
    RemoveTempDirectory();
    SetArchiveInProgress(false);
    mStoreActive = false;
    InformByte(P_ARCHIVE_COMPLETE, nShowManager::ARCHIVE_COMPLETE_ERROR_RESULT);
}

void cShowFileManager::CompressNewShow()
{
    // The archive is written under a temporary name and renamed into place, so a failed
    // write leaves an older show of the name whole.
    const QString archive = nShowFolders::GetShowFilePath(mArchiveKey.mLocation, mArchiveKey.mName, mSetup.mUSB);
    const QString staging = nShowFolders::StagingFolder();
    bool succeeded = false;
    if (archive.isEmpty())
        DEBUG_ERR("Show \"%s\" has no folder to be stored in", qPrintable(mArchiveKey.mName));
    else if (!QDir().mkpath(QFileInfo(archive).absolutePath()))
        DEBUG_ERR("Archive destination doesn't exist. Failed to created it");
    else
    {
        // Archive is called with the whole name: the folder variant takes everything after
        // the first dot of a file name as its suffix, and a show may have a dot in its name.
        qint64 totalSize = 0;
        const QStringList paths = cArchiveManager::GetRecursiveFilePathList(staging, totalSize);
        const QStringList names =
            cArchiveManager::GetArchiveFilePathList(paths, QFileInfo(QDir(staging).absolutePath()).absolutePath());
        succeeded = cArchiveManager::Archive(paths, totalSize, names, archive, cArchiveManager::COMPRESSION_GZIP, this);
    }
    Finished();
    if (mArchiveKey.mLocation == USB_SHOWS)
        SyncFS();
    RemoveTempDirectory();
    cVQNetMessage done(1);
    done.mConnectionId = LOCAL_CONNECTION_ID;
    done.mDestination = GetHandle();
    done.mSource = GetHandle();
    done.mMethod = M_ARCHIVE_COMPLETE;
    done.SetDataBufferUBYTE(succeeded ? nShowManager::ARCHIVE_COMPLETE_SUCCESS_RESULT
                                      : nShowManager::ARCHIVE_COMPLETE_ERROR_RESULT,
                            0);
    SyscallSendMessage(done);
}

void cShowFileManager::ProgressUpdate(long long done, long long total)
{
    if (total > 0)
        mCompressionProgress = static_cast<int>(done * 255 / total);
}

void cShowFileManager::Finished()
{
    mCompressionProgress = 255;
    if (mStoreInProgress.exchange(false))
        SetTriggerIsBusy(mRestorersRecalling);
}

void cShowFileManager::ActionArchiveComplete(nShowManager::eShowArchiveCompleteResult result)
{
    mStoreActive = false;
    if (result == nShowManager::ARCHIVE_COMPLETE_SUCCESS_RESULT)
    {
        QList<cShow*>* list = List(mArchiveKey.mLocation);
        const QString path = nShowFolders::GetShowFilePath(mArchiveKey.mLocation, mArchiveKey.mName, mSetup.mUSB);
        if (list && !path.isEmpty())
        {
            // A replaced internal show leaves its old entry behind.
            for (int index = 0; index < list->size(); ++index)
                if (list->at(index)->GetShowKey() == mArchiveKey)
                {
                    cShow* old = list->takeAt(index);
                    InformKey(P_SHOW_REMOVED, old->GetShowKey());
                    delete old;
                    break;
                }
            cShow* show = new cShow(QFileInfo(path), mArchiveKey.mLocation);
            list->append(show);
            InformKey(P_SHOW_ADDED, show->GetShowKey());
        }
    }
    InformByte(P_ARCHIVE_COMPLETE, static_cast<UBYTE>(result));
}

void cShowFileManager::SetArchiveInProgress(bool inProgress)
{
    if (mStoreInProgress.exchange(inProgress) == inProgress)
        return;
    SetTriggerIsBusy(inProgress || mRestorersRecalling);
}

UBYTE cShowFileManager::GetStoreProgress() const
{
    return static_cast<UBYTE>(((mArchiverProgress * 3) >> 2) + mCompressionProgress / 4);
}

void cShowFileManager::InformArchiveProgess()
{
    InformByte(P_ARCHIVE_PROGRESS, GetStoreProgress());
}
