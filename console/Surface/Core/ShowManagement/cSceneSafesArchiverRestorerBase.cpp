#include "cSceneSafesArchiverRestorerBase.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "VQNetMethods.h"

#include <QBuffer>
#include <QFile>

cSceneSafesArchiverRestorerBase::cSceneSafesArchiverRestorerBase(const char* ownName, const char* target,
                                                                 const QString& fileName)
    : cArchiverRestorerSeekObjectBase(ownName),
      mFileName(fileName),
      mArchiveComplete(false),
      mArchiveFailed(false),
      mRestoreFailed(false),
      mState(IDLE),
      mStatusByte(0)
{
    SeekObject(target ? target : "");
}

QString cSceneSafesArchiverRestorerBase::GetRelativePathFilename() const
{
    return GetRelativePath() + QDir::separator() + mFileName;
}

void cSceneSafesArchiverRestorerBase::Archive(QDir folder)
{
    mArchiveComplete = false;
    mArchiveFailed = false;
    if (!mFound)
    {
        DEBUG_ERR("Seek Failed / Incomplete.");
        mArchiveComplete = true;
        return;
    }
    mFolder = folder;
    ResetCollection();
    mState = WAITING_FOR_STATUS;
    cVQNetMessage request(0);
    SendToTarget(request, M_ALL_GET_CURRENT_STORE);
}

void cSceneSafesArchiverRestorerBase::EndArchive(bool failed)
{
    mState = IDLE;
    mArchiveFailed = failed;
    mArchiveComplete = true;
}

void cSceneSafesArchiverRestorerBase::EntrypointMessage(cVQNetMessage& message)
{
    if (TakeLookupAnswer(message))
        return;
    if (message.mMethod == M_REPLY_OK && mState == WAITING_FOR_STATUS)
    {
        StoreStatus(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        if (mState == WAITING_FOR_STATUS)
        {
            // Replies already taken are dropped with the archive: no file is written.
            DEBUG_ERR("Archive Failure");
            EndArchive(true);
        }
        else
        {
            DEBUG_ERR("M_REPLY_FAIL, in State %d", mState);
        }
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cSceneSafesArchiverRestorerBase::StoreStatus(const cVQNetMessage& reply)
{
    const eCollect collected = GetSceneSafesOrRecallFilterFromVQNetMessage(reply);
    if (collected == COLLECT_MORE)
        return;
    if (collected == COLLECT_REFUSED)
    {
        DEBUG_ERR("Archive Failure: %s", qPrintable(mFileName));
        EndArchive(true);
        return;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteToStream(buffer))
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(mFileName));
        EndArchive(true);
        return;
    }
    EndArchive(!nShowAreaFiles::WriteAreaFile(mFolder, GetRelativePath(), mFileName, buffer.data(),
                                              "Unable to create path %s", "Could not write to file %s"));
}

bool cSceneSafesArchiverRestorerBase::WriteToStream(QIODevice& device) const
{
    const char head[2] = {static_cast<char>(FILE_VERSION), static_cast<char>(mStatusByte)};
    return device.write(head, 2) == 2 && WriteRecord(device);
}

bool cSceneSafesArchiverRestorerBase::ReadFromStream(QIODevice& device)
{
    char head[2] = {};
    if (device.read(head, 2) != 2)
    {
        DEBUG_ERR("%s scene safes file too short", mUnitName);
        return false;
    }
    if (static_cast<UBYTE>(head[0]) != FILE_VERSION)
    {
        DEBUG_ERR("Invalid %s Global Scene Safes Version: %d", mUnitName, static_cast<UBYTE>(head[0]));
        return false;
    }
    mStatusByte = static_cast<UBYTE>(head[1]);
    return ReadRecord(device);
}

void cSceneSafesArchiverRestorerBase::Restore(QDir folder, UBYTE)
{
    mRestoreFailed = false;
    QFile file(folder.absolutePath() + QDir::separator() + GetRelativePathFilename());
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(file.fileName()));
        mRestoreFailed = true;
        return;
    }
    const bool whole = ReadFromStream(file);
    file.close();
    if (!whole)
    {
        // A partly read record would mix two filter sets: the target keeps its own.
        DEBUG_ERR("Scene safes file refused: %s", qPrintable(file.fileName()));
        mRestoreFailed = true;
        return;
    }
    if (!mFound)
    {
        DEBUG_ERR("Scene safes restore skipped: its object was not found");
        return;
    }
    AddSceneSafesOrRecallFilterToVQNetMessage();
}
