#include "cStatusArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"

#include <QFile>

cStatusArchiverRestorer::cStatusArchiverRestorer(const sArea& area, const std::string& target)
    : cArchiverRestorerSeekObjectBase(area.mOwnName),
      mArea(area),
      mArchiveComplete(false),
      mArchiveFailed(false),
      mState(IDLE)
{
    SeekObject(target.c_str());
}

void cStatusArchiverRestorer::GetStatus()
{
    mState = WAITING_FOR_STATUS;
    mRequest.SetLength(0);
    SendToTarget(mRequest, M_ALL_GET_CURRENT_STORE);
}

void cStatusArchiverRestorer::Archive(QDir folder)
{
    mArchiveComplete = false;
    mArchiveFailed = false;
    if (!mFound)
    {
        DEBUG_ERR("%s::Seek Failed / Incomplete.", mArea.mClassName);
        mArchiveComplete = true;
        return;
    }
    mFolder = folder;
    GetStatus();
}

void cStatusArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_REPLY_OK && mState == WAITING_FOR_STATUS)
    {
        StoreStatus(message);
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        if (mState == WAITING_FOR_STATUS)
        {
            DEBUG_ERR("Archive Failure");
            mArchiveComplete = true;
            mArchiveFailed = true;
        }
        else
        {
            DEBUG_ERR("M_REPLY_FAIL, in State %d", mState);
            mState = IDLE;
        }
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cStatusArchiverRestorer::StoreStatus(cVQNetMessage& reply)
{
    const QString text = QString::number(FILE_VERSION) + QLatin1Char('\n') +
                         nShowAreaFiles::StatusLine(reply.GetDataBuffer(), reply.GetLength()) + QLatin1Char('\n');
    if (!nShowAreaFiles::WriteAreaFile(mFolder, mArea.mSubFolder, mArea.mFileName, text.toUtf8(),
                                       "Could not create path %s", "Could not write to file %s"))
        mArchiveFailed = true;
    mArchiveComplete = true;
}

void cStatusArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString name = nShowAreaFiles::FilePath(folder, mArea.mSubFolder, mArea.mFileName);
    QFile file(name);
    const nShowAreaFiles::eAreaFile opened = nShowAreaFiles::OpenAreaFile(file, "Could not open file %s");
    if (opened == nShowAreaFiles::AREA_FILE_MISSING)
        RestoreFileMissing();
    if (opened != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    if (static_cast<UBYTE>(nShowAreaFiles::ReadNumberLine(in)) != FILE_VERSION)
        DEBUG_ERR("Invalid Version");
    else
        SetStatus(in);
    file.close();
    RestoreFileOpened();
}

void cStatusArchiverRestorer::SetStatus(QTextStream& in)
{
    QByteArray bytes;
    if (!nShowAreaFiles::ParseStatusLine(in.readLine(), bytes))
    {
        DEBUG_ERR("Status line longer than a message refused: %s", mArea.mFileName);
        return;
    }
    if (!mFound)
    {
        DEBUG_ERR("%s restore skipped: its object was not found", mArea.mClassName);
        return;
    }
    cVQNetMessage message(static_cast<UWORD>(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(bytes[i]), i);
    SendToTarget(message, M_ALL_SET_CURRENT_STORE);
}
