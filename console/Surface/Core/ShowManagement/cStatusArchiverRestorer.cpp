#include "cStatusArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"

#include <QFile>

cStatusArchiverRestorer::cStatusArchiverRestorer(const sArea& area, const std::string& target)
    : cArchiverRestorerSeekObjectBase(area.mOwnName.c_str()),
      mArea(area),
      mSubFolder(QString::fromStdString(area.mSubFolder)),
      mFileName(QString::fromStdString(area.mFileName)),
      mArchiveComplete(false),
      mArchiveFailed(false),
      mRestoreFailed(false),
      mState(IDLE)
{
    SeekObject(target.c_str());
}

void cStatusArchiverRestorer::GetStatus()
{
    mState = WAITING_FOR_STATUS;
    mRequest.SetLength(0);
    SendToTarget(mRequest, mArea.mGetMethod);
}

void cStatusArchiverRestorer::Archive(QDir folder)
{
    mArchiveComplete = false;
    mArchiveFailed = false;
    if (!mFound)
    {
        DEBUG_ERR("%s::Seek Failed / Incomplete.", mArea.mClassName.c_str());
        mArchiveComplete = true;
        return;
    }
    mFolder = folder;
    GetStatus();
}

void cStatusArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (TakeLookupAnswer(message))
        return;
    if (message.mMethod == M_REPLY_OK && mState == WAITING_FOR_STATUS)
    {
        mState = IDLE;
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
        }
        mState = IDLE;
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

bool cStatusArchiverRestorer::StatusFileText(const cVQNetMessage& reply, QString& text)
{
    text = nShowAreaFiles::StatusFileText(reply.GetDataBuffer(), reply.GetLength());
    return true;
}

void cStatusArchiverRestorer::StoreStatus(cVQNetMessage& reply)
{
    QString text;
    if (!StatusFileText(reply, text) ||
        !nShowAreaFiles::WriteAreaFile(mFolder, mSubFolder, mFileName, text.toUtf8(), "Could not create path %s",
                                       "Could not write to file %s"))
        mArchiveFailed = true;
    mArchiveComplete = true;
}

void cStatusArchiverRestorer::Restore(QDir folder, UBYTE)
{
    mRestoreFailed = false;
    const QString name = nShowAreaFiles::FilePath(folder, mSubFolder, mFileName);
    QFile file(name);
    const nShowAreaFiles::eAreaFile opened = nShowAreaFiles::OpenAreaFile(file, mArea.mOpenFailure);
    if (opened == nShowAreaFiles::AREA_FILE_MISSING)
        RestoreFileMissing();
    if (opened == nShowAreaFiles::AREA_FILE_UNREADABLE)
        mRestoreFailed = true;
    if (opened != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    if (!nShowAreaFiles::TakeVersionLine(in))
    {
        mRestoreFailed = true;
    }
    else if (SetStatus(in))
    {
        RestoreRest(in);
    }
    file.close();
    RestoreFileOpened();
}

bool cStatusArchiverRestorer::StatusPayload(const QString& line, QByteArray& bytes)
{
    return nShowAreaFiles::ParseStatusLine(line, bytes);
}

bool cStatusArchiverRestorer::SetStatus(QTextStream& in)
{
    QByteArray bytes;
    if (!StatusPayload(in.readLine(), bytes))
    {
        DEBUG_ERR("%s: file refused: %s", mArea.mClassName.c_str(), qPrintable(mFileName));
        mRestoreFailed = true;
        return false;
    }
    if (!mFound)
    {
        DEBUG_ERR("%s restore skipped: its object was not found", mArea.mClassName.c_str());
        return true;
    }
    cVQNetMessage message;
    nShowAreaFiles::SetPayload(message, bytes);
    SendToTarget(message, mArea.mSetMethod);
    return true;
}
