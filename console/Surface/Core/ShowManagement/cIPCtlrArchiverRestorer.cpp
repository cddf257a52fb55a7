#include "cIPCtlrArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

cIPCtlrArchiverRestorer::cIPCtlrArchiverRestorer(const char* name, const char* prefix, const char* holderName,
                                                 const char* unitWord)
    : cArchiverRestorerSeekObjectBase(name),
      mTargetName(std::string(prefix ? prefix : "") + (holderName ? holderName : "")),
      mFileName(QString::fromLatin1(IP_CTLR_BASE_FILE_NAME).arg(QString::fromUtf8(unitWord ? unitWord : ""))),
      mArchiveComplete(false),
      mArchiveFailed(false),
      mPulling(false),
      mReplyCount(0)
{
    SeekObject(mTargetName.c_str());
}

cIPCtlrArchiverRestorer::~cIPCtlrArchiverRestorer() = default;

void cIPCtlrArchiverRestorer::Archive(QDir folder)
{
    mArchiveFailed = false;
    if (!mFound)
    {
        // Nothing to ask: the area has nothing to store, and the store must not wait.
        DEBUG_ERR("Archive called before IPManagerHolder found");
        mArchiveComplete = true;
        return;
    }
    mArchiveComplete = false;
    mPulling = false;
    const QString path = nShowAreaFiles::FolderPath(folder, SUB_FOLDER_NAME);
    if (!nShowAreaFiles::MakeFolder(path))
    {
        DEBUG_ERR("Could not create path %s", qPrintable(path));
        mArchiveComplete = true;
        mArchiveFailed = true;
        return;
    }
    mFile = std::make_unique<QSaveFile>(path + QDir::separator() + mFileName);
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(mFile->fileName()));
        mFile.reset();
        mArchiveComplete = true;
        mArchiveFailed = true;
        return;
    }
    mFile->write(QByteArray::number(FILE_VERSION) + '\n');
    PullSettings();
}

void cIPCtlrArchiverRestorer::PullSettings()
{
    mPulling = true;
    mReplyCount = 1;
    cVQNetMessage request(2);
    for (int type = 0; type < NUMBER_OF_TYPES; ++type)
    {
        for (int index = 0; index < ManagersOfType(type); ++index)
        {
            request.SetLength(2);
            request.SetDataBufferUBYTE(static_cast<UBYTE>(type), 0);
            request.SetDataBufferUBYTE(static_cast<UBYTE>(index), 1);
            SendToTarget(request, Q_TARGET_HOST_NAME);
        }
    }
}

void cIPCtlrArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (mPulling && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL))
    {
        ArchiveSettings(message);
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cIPCtlrArchiverRestorer::ArchiveSettings(cVQNetMessage& reply)
{
    QByteArray line;
    if (reply.mMethod == M_REPLY_FAIL)
        mArchiveFailed = true; // the holder could not answer: its line stays empty
    else if (reply.GetLength() > 0)
    {
        const char* text = reply.GetDataBufferString(0);
        line = reply.IsStringTerminated(0) ? QByteArray(text) : QByteArray(text, reply.GetLength());
    }
    if (mFile && mFile->write(line + '\n') != line.size() + 1)
        mArchiveFailed = true;
    if (mReplyCount >= NUMBER_OF_MANAGERS)
    {
        EndPull();
        return;
    }
    ++mReplyCount;
}

void cIPCtlrArchiverRestorer::EndPull()
{
    mPulling = false;
    if (mFile && !mFile->commit())
    {
        DEBUG_ERR("Could not write to file %s", qPrintable(mFile->fileName()));
        mArchiveFailed = true;
    }
    mFile.reset();
    mArchiveComplete = true;
}

void cIPCtlrArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString name = nShowAreaFiles::FilePath(folder, SUB_FOLDER_NAME, mFileName);
    QFile file(name);
    if (nShowAreaFiles::OpenAreaFile(file, "Could not read from file %s") != nShowAreaFiles::AREA_FILE_OPEN)
        return;
    QTextStream in(&file);
    nShowAreaFiles::UseUTF8(in);
    if (static_cast<UBYTE>(nShowAreaFiles::ReadNumberLine(in)) != FILE_VERSION)
    {
        DEBUG_ERR("Invalid IP Controller Version");
        return;
    }
    for (int type = 0; type < NUMBER_OF_TYPES; ++type)
        for (int index = 0; index < ManagersOfType(type); ++index)
        {
            const QByteArray hostName = in.readLine().toUtf8();
            PushSettings(static_cast<UBYTE>(type), static_cast<UBYTE>(index), hostName.constData());
        }
}

void cIPCtlrArchiverRestorer::PushSettings(UBYTE type, UBYTE index, const char* hostName)
{
    if (!mFound)
        return;
    const int length = static_cast<int>(qstrlen(hostName));
    // A line longer than a message could carry is cut; host names are far shorter.
    const int kept = qMin(length, 0xFFFF - 3);
    cVQNetMessage message(static_cast<UWORD>(kept + 3));
    message.SetDataBufferUBYTE(type, 0);
    message.SetDataBufferUBYTE(index, 1);
    for (int i = 0; i < kept; ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(hostName[i]), 2 + i);
    message.SetDataBufferUBYTE(0, 2 + kept);
    SendToTarget(message, R_SET_TARGET_HOST_NAME);
}
