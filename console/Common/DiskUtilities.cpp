#include "DiskUtilities.h"

#include "DebugTrace.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace
{
void RemoveTree(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst);
    for (const QFileInfo& entry : entries)
    {
        if (entry.isDir() && !entry.isSymLink())
        {
            RemoveTree(entry.absoluteFilePath());
            continue;
        }
        if (!QFile::remove(entry.absoluteFilePath()))
            DEBUG_ERR("Unable to remove file: %s", qPrintable(entry.absoluteFilePath()));
    }
    if (dir.exists() && !QDir().rmdir(dir.absolutePath()))
        DEBUG_ERR("Unable to remove directory: %s", qPrintable(dir.absolutePath()));
}

// True when `path` lies strictly below `root` (both absolute and clean).
bool IsBelow(const QString& path, const QString& root)
{
    const QString prefix = root.endsWith('/') ? root : root + '/';
    return path.startsWith(prefix) && path.size() > prefix.size();
}
} // namespace

qint64 DetermineFreeDiskSpace(const QString& path)
{
    QFileInfo existing(QDir(path).absolutePath());
    while (!existing.exists() && !existing.isRoot())
        existing = QFileInfo(existing.absolutePath());
    const QStorageInfo storage(existing.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady())
    {
        DEBUG_ERR("Could not determine the free disk space for %s", qPrintable(path));
        return 0;
    }
    return storage.bytesAvailable();
}

void RecursivelyRemoveDirectory(const QString& folder, const QString& root)
{
    const QFileInfo info(folder);
    if (info.isSymLink())
    {
        DEBUG_ERR("Refusing to remove %s: it is a symbolic link", qPrintable(folder));
        return;
    }
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    if (info.exists())
        RemoveTree(path);
    if (root.isEmpty() || QFileInfo::exists(path))
        return;
    const QString cleanRoot = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    QString parent = QFileInfo(path).absolutePath();
    while (IsBelow(parent, cleanRoot) && QDir().rmdir(parent))
        parent = QFileInfo(parent).absolutePath();
}

void SyncFS()
{
}

bool WriteFileWhole(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    if (file.write(contents) != contents.size())
    {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
