#pragma once
// The event logger the program creates: writes every event as one line to a main log
// file, rotates that file through numbered copies (".1" newest … ".16" oldest) once it is
// larger than MAX_LOG_FILE_SIZE, reads the newest events back when it starts (numbered
// -n … -1), and carries out the housekeeping requests (remove all logs, copy for export,
// pack the export). Events reach the file in batches, at least once a second.
//
// Thread rules: everything runs on the logger thread (timer and queued calls), so nothing
// here needs a lock, except PublicReleaseFiles, which other threads call: it queues the
// release and polls mReleased (atomic), which only the logger thread sets.
#include "cBaseEventLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QFileInfoList>

#include <atomic>

class QFile;

class cFileEventLogger : public cBaseEventLogger
{
    Q_OBJECT
public:
    static constexpr qint64 MAX_LOG_FILE_SIZE = 25000;
    static constexpr short MAX_LOG_FILE_COPIES = 16;
    static constexpr short FILES_READ_AT_START = 2;

    cFileEventLogger(const QDir& logFolder, const QString& fileName, const QDir& exportFolder);
    ~cFileEventLogger() override;

    void InitOnThread() override;
    // Any thread but the logger's: writes what is pending, closes the file for good and
    // returns when that is done.
    void PublicReleaseFiles();

    QString MainFilePath() const { return mMainFile.absoluteFilePath(); }

    // The steps below run on the logger thread.
    void Flush();
    bool Rotate();
    QString RotateFile(short depth, short maximum);
    void ReadLogFiles();
    void ReopenMainLogFile();
    // The log folder's entries named after the log file, oldest first: names with another
    // ending, then the numbered copies by descending number, then the main file.
    QFileInfoList ListLogFiles() const;
    void CleanUpDumpFiles();

signals:
    void RequestingReleaseFiles();

public slots:
    void ReleaseFile();

protected:
    void timerEvent(QTimerEvent* event) override;
    void InsertEventToList(const sTraceEvent& event) override;

protected slots:
    void PermanentlyRemoveAllLogsSlot() override;
    void CopyEventLogsSlot() override;
    void ArchiveEventLogsSlot(QString archivePath) override;

private:
    // The copy number of a log file's name: 0 for the main file, -1 for other names.
    int CopyNumber(const QString& name) const;
    bool OpenMainFile();
    void ReadLogFile(const QFileInfo& file);
    void WriteEvent(const sTraceEvent& event);

    QDir mLogFolder;
    QString mFileName;
    QDir mExportFolder;
    QFileInfo mMainFile;
    QFile* mFile;
    int mFlushIndex;
    std::atomic<bool> mReleased;
    bool mReading;
};
