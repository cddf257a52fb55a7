#include "cFileEventLogger.h"

#include "EventLogFolderCopy.h"
#include "TraceEventText.h"
#include "cArchiveManager.h"

#include <QFile>
#include <QTextStream>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>

namespace
{
const qint64 MAX_LINE_LENGTH = 16384;
} // namespace

cFileEventLogger::cFileEventLogger(const QDir& logFolder, const QString& fileName, const QDir& exportFolder)
    : mLogFolder(logFolder)
    , mFileName(fileName)
    , mExportFolder(exportFolder)
    , mMainFile(logFolder.absoluteFilePath(fileName))
    , mFile(nullptr)
    , mFlushIndex(0)
    , mReleased(false)
    , mReading(false)
{
    connect(this, &cFileEventLogger::RequestingReleaseFiles, this, &cFileEventLogger::ReleaseFile,
            Qt::QueuedConnection);
}

cFileEventLogger::~cFileEventLogger()
{
    DetachFromTrace();
    // Events reported just before the end are still queued; they belong in the file too.
    DeliverQueuedRequests();
    ReleaseFile();
    delete mFile;
}

void cFileEventLogger::InitOnThread()
{
    mFile = new QFile(mMainFile.absoluteFilePath());
    cBaseEventLogger::InitOnThread();
    if (!mLogFolder.exists() && !QDir().mkpath(mLogFolder.absolutePath()))
        DEBUG_ERR("Could not create the event log folder %s", qPrintable(mLogFolder.absolutePath()));
    // A main file left overlong by the previous run is rotated before reading.
    Rotate();
    ReadLogFiles();
    MarkReady();
}

void cFileEventLogger::PublicReleaseFiles()
{
    if (QThread::currentThread() == thread())
    {
        ReleaseFile();
        return;
    }
    emit RequestingReleaseFiles();
    while (!mReleased.load() && thread()->isRunning())
        QThread::msleep(1);
}

void cFileEventLogger::ReleaseFile()
{
    if (mReleased.load())
        return;
    if (mTimerId)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
    if (mDirty)
    {
        Flush();
        Rotate();
    }
    if (mFile && mFile->isOpen())
        mFile->close();
    mReleased.store(true);
}

void cFileEventLogger::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId || !mDirty)
        return;
    Flush();
    if (Rotate())
        ReopenMainLogFile();
}

bool cFileEventLogger::OpenMainFile()
{
    if (!mFile->open(QIODevice::ReadWrite | QIODevice::Text))
        return false;
    mFile->seek(mFile->size());
    return true;
}

void cFileEventLogger::ReopenMainLogFile()
{
    if (!mFile || mReleased.load())
        return;
    if (mFile->isOpen())
        mFile->close();
    if (!OpenMainFile())
        DEBUG_ERR("Failed to open log file: %s\n%s", qPrintable(mFile->errorString()), qPrintable(mFile->fileName()));
}

void cFileEventLogger::WriteEvent(const sTraceEvent& event)
{
    mFile->write((FormatTraceEventLine(event) + '\n').toUtf8());
}

void cFileEventLogger::Flush()
{
    if (mReading || !mFile || !mFile->isOpen())
        return;
    bool reopenAtEnd = false;
    for (int index = mFlushIndex; index < mEventList.size(); ++index)
    {
        WriteEvent(mEventList[index]);
        mFlushIndex = index + 1;
        if (index % 10 == 0 && Rotate())
        {
            reopenAtEnd = true;
            if (!OpenMainFile())
            {
                DEBUG_ERR("Failed to open log file");
                break;
            }
        }
    }
    mDirty = mFlushIndex < mEventList.size();
    if (reopenAtEnd)
        ReopenMainLogFile();
    if (mFile->isOpen())
        mFile->flush();
}

bool cFileEventLogger::Rotate()
{
    const qint64 size = mFile && mFile->isOpen() ? mFile->size() : QFileInfo(mMainFile.absoluteFilePath()).size();
    if (size <= MAX_LOG_FILE_SIZE)
        return false;
    if (mFile && mFile->isOpen())
        mFile->close();
    RotateFile(0, MAX_LOG_FILE_COPIES);
    return true;
}

QString cFileEventLogger::RotateFile(short depth, short maximum)
{
    const QString name =
        depth == 0 ? mMainFile.absoluteFilePath() : mMainFile.absoluteFilePath() + '.' + QString::number(depth);
    if (!QFile::exists(name))
        return name;
    if (depth < maximum)
    {
        const QString next = RotateFile(static_cast<short>(depth + 1), maximum);
        if (!QFile::rename(name, next))
            DEBUG_ERR("Failed to move file while rotating event logs");
    }
    else if (!QFile::remove(name))
    {
        DEBUG_ERR("Could not delete the oldest event log %s", qPrintable(name));
    }
    return name;
}

int cFileEventLogger::CopyNumber(const QString& name) const
{
    if (name == mFileName)
        return 0;
    if (!name.startsWith(mFileName + '.'))
        return -1;
    const QString digits = name.mid(mFileName.size() + 1);
    bool isNumber = false;
    const int number = digits.toInt(&isNumber);
    // Only plain decimal numbers: "+1" or " 1" are not copies this logger wrote.
    if (!isNumber || number <= 0 || digits != QString::number(number))
        return -1;
    return number;
}

QFileInfoList cFileEventLogger::ListLogFiles() const
{
    QFileInfoList files = mLogFolder.entryInfoList(QStringList{mFileName + '*'}, QDir::Files | QDir::Hidden);
    // Sorted by copy number, not by name: by name ".10" would come before ".2".
    std::sort(files.begin(), files.end(), [this](const QFileInfo& a, const QFileInfo& b) {
        const int left = CopyNumber(a.fileName());
        const int right = CopyNumber(b.fileName());
        const bool leftOther = left < 0;
        const bool rightOther = right < 0;
        if (leftOther != rightOther)
            return leftOther;
        if (leftOther)
            return a.fileName() < b.fileName();
        return left > right;
    });
    return files;
}

void cFileEventLogger::ReadLogFile(const QFileInfo& info)
{
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(info.absoluteFilePath()));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    int unreadable = 0;
    while (!stream.atEnd())
    {
        sTraceEvent event;
        if (ParseTraceEventLine(stream.readLine(MAX_LINE_LENGTH), event))
            InsertEventToList(event);
        else
            ++unreadable;
    }
    if (unreadable > 0)
        DEBUG_ERR("Skipped %d unreadable lines of event log %s", unreadable, qPrintable(info.absoluteFilePath()));
}

void cFileEventLogger::ReadLogFiles()
{
    if (mFile && mFile->isOpen())
        mFile->close();
    QFileInfoList logs;
    const QFileInfoList files = ListLogFiles();
    for (const QFileInfo& file : files)
    {
        if (CopyNumber(file.fileName()) >= 0)
            logs.append(file);
    }
    mReading = true;
    mEventList.clear();
    const int first = qMax(0, logs.size() - FILES_READ_AT_START);
    for (int index = first; index < logs.size(); ++index)
        ReadLogFile(logs[index]);

    const int held = mEventList.size();
    mFlushIndex = held;
    if (mEventCounter > held)
        mEventCounter = held;
    for (int index = 0; index < held; ++index)
        mEventList[index].mEventNumber = index - held;
    ReopenMainLogFile();
    mReading = false;
}

void cFileEventLogger::InsertEventToList(const sTraceEvent& event)
{
    if (CheckIfMaxReached())
    {
        if (mFlushIndex == 0 && !mReading)
            Flush();
        if (mFlushIndex > 0)
            --mFlushIndex;
    }
    cBaseEventLogger::InsertEventToList(event);
}

void cFileEventLogger::CleanUpDumpFiles()
{
    const QFileInfoList dumps = mLogFolder.entryInfoList(QStringList{"*.dmp"}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& dump : dumps)
    {
        if (!QFile::remove(dump.absoluteFilePath()))
            DEBUG_ERR("Could not delete dump file %s", qPrintable(dump.absoluteFilePath()));
    }
    if (!dumps.isEmpty())
        DEBUG_DIAG("Removed %d dump files from %s", dumps.size(), qPrintable(mLogFolder.absolutePath()));
}

void cFileEventLogger::PermanentlyRemoveAllLogsSlot()
{
    if (mFile && mFile->isOpen())
        mFile->close();
    const QFileInfoList files = ListLogFiles();
    for (const QFileInfo& file : files)
    {
        if (!QFile::remove(file.absoluteFilePath()))
            DEBUG_ERR("Could not delete event log %s", qPrintable(file.absoluteFilePath()));
    }
    CleanUpDumpFiles();
    cBaseEventLogger::PermanentlyRemoveAllLogsSlot();
    ReadLogFiles();
}

void cFileEventLogger::CopyEventLogsSlot()
{
    if (mDirty)
        Flush();
    QString error;
    if (!CopyFolderTree(mLogFolder.absolutePath(), mExportFolder.absolutePath(), error))
        DEBUG_ERR("%s", qPrintable(error));
    CleanUpDumpFiles();
    emit EventLogsCopied();
}

void cFileEventLogger::ArchiveEventLogsSlot(QString archivePath)
{
    const QString exportParent = QFileInfo(mExportFolder.absolutePath()).absolutePath();
    const bool archived =
        cArchiveManager::ArchiveDirectory(exportParent, archivePath, cArchiveManager::COMPRESSION_GZIP, nullptr);
    if (!QDir(exportParent).removeRecursively())
        DEBUG_ERR("Failed to remove export directory");
    // An older archive at the same path must not make a failed packing look like success.
    const QString written = cArchiveManager::GetArchivePath(archivePath, cArchiveManager::COMPRESSION_GZIP);
    emit EventLogsArchived(archived && QFileInfo::exists(written));
}
