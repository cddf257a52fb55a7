#include "cArchiveManager.h"

#include "DebugTrace.h"
#include "cArchiveProgressListener.h"
#include "cTarWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{
const QString TAR_SUFFIX = QStringLiteral("tar");
const QString BZIP2_SUFFIX = QStringLiteral("bz2");
const QString GZIP_SUFFIX = QStringLiteral("gz");

bool FitsLibraryPath(const QString& path)
{
    return QFile::encodeName(path).size() < cArchiveManager::MAX_PATH_BYTES;
}
} // namespace

QString cArchiveManager::GetCompleteSuffix(eCompressionType compression)
{
    switch (compression)
    {
    case COMPRESSION_NONE: return TAR_SUFFIX;
    case COMPRESSION_BZIP2: return TAR_SUFFIX + "." + BZIP2_SUFFIX;
    case COMPRESSION_GZIP: return TAR_SUFFIX + "." + GZIP_SUFFIX;
    }
    return QString();
}

QString cArchiveManager::GetArchivePath(const QString& requestedPath, eCompressionType compression)
{
    const QString suffix = GetCompleteSuffix(compression);
    const QString nameSuffix = QFileInfo(requestedPath).completeSuffix();
    QString path = requestedPath;
    if (nameSuffix != suffix)
    {
        path.chop(nameSuffix.size());
        if (!path.endsWith('.'))
            path += '.';
        path += suffix;
    }
    path.replace('\\', '/');
    return path;
}

UWORD cArchiveManager::GetFileType(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return 0x8000;
    if (info.isSymLink())
        return 0xA000;
    if (info.isDir())
        return 0x4000;
    return 0x8000;
}

UWORD cArchiveManager::GetFilePermissions(const QString& path)
{
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    UWORD mode = 0;
    mode |= permissions.testFlag(QFile::ReadUser) ? 0400 : 0;
    mode |= permissions.testFlag(QFile::WriteUser) ? 0200 : 0;
    mode |= permissions.testFlag(QFile::ExeUser) ? 0100 : 0;
    mode |= permissions.testFlag(QFile::ReadGroup) ? 040 : 0;
    mode |= permissions.testFlag(QFile::WriteGroup) ? 020 : 0;
    mode |= permissions.testFlag(QFile::ExeGroup) ? 010 : 0;
    mode |= permissions.testFlag(QFile::ReadOther) ? 04 : 0;
    mode |= permissions.testFlag(QFile::WriteOther) ? 02 : 0;
    mode |= permissions.testFlag(QFile::ExeOther) ? 01 : 0;
    return mode;
}

bool cArchiveManager::ArchiveFile(const QString& filePath, eCompressionType compression)
{
    const QString archivePath = GetArchivePath(filePath, compression);
    const QFileInfo input(filePath);
    if (QFileInfo(archivePath).absoluteFilePath() == input.absoluteFilePath())
    {
        DEBUG_ERR("Archive path %s is the file to be archived", qPrintable(archivePath));
        return false;
    }
    if (!FitsLibraryPath(filePath) || !FitsLibraryPath(input.fileName()))
    {
        DEBUG_ERR("Path too long '%s'", qPrintable(filePath));
        return false;
    }
    cTarWriter writer;
    if (!writer.Open(archivePath, compression))
        return false;
    if (!writer.WriteEntry(filePath, input.fileName(), nullptr))
        return false;
    return writer.Commit();
}

QStringList cArchiveManager::GetRecursiveFilePathList(const QString& folder, qint64& totalSize)
{
    QStringList paths;
    totalSize = 0;
    QDirIterator iterator(QDir(folder).absolutePath(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
    while (iterator.hasNext())
    {
        paths.append(iterator.next());
        const QFileInfo info = iterator.fileInfo();
        if (info.isFile())
            totalSize += info.size();
    }
    return paths;
}

QStringList cArchiveManager::GetArchiveFilePathList(const QStringList& paths, QString base)
{
    if (!base.endsWith('/'))
        base += '/';
    QStringList names;
    for (const QString& path : paths)
        names.append(path.startsWith(base) ? path.mid(base.size()) : path);
    return names;
}

bool cArchiveManager::ArchiveDirectory(const QString& folder, const QString& archivePath, eCompressionType compression,
                                       cArchiveProgressListener* listener)
{
    const QDir input(folder);
    if (!input.exists())
    {
        DEBUG_ERR("Input directory %s does not exist", qPrintable(input.absolutePath()));
        return false;
    }
    qint64 totalSize = 0;
    const QStringList paths = GetRecursiveFilePathList(folder, totalSize);
    const QStringList names = GetArchiveFilePathList(paths, QFileInfo(input.absolutePath()).absolutePath());

    const QDir destination = QFileInfo(archivePath).absoluteDir();
    if (!destination.exists() && !QDir().mkpath(destination.absolutePath()))
    {
        DEBUG_ERR("Archive destination doesn't exist. Failed to created it");
        return false;
    }
    return Archive(paths, totalSize, names, GetArchivePath(archivePath, compression), compression, listener);
}

bool cArchiveManager::Archive(const QStringList& inputPaths, qint64 totalSize, const QStringList& entryNames,
                              const QString& archivePath, eCompressionType compression,
                              cArchiveProgressListener* listener)
{
    if (inputPaths.size() != entryNames.size())
    {
        DEBUG_ERR("InputFilePathList count %d does not match ArchiveFilePathList count %d", inputPaths.size(),
                  entryNames.size());
        return false;
    }
    cTarWriter writer;
    if (!writer.Open(archivePath, compression))
        return false;
    if (listener)
        listener->ProgressUpdate(0, totalSize);

    qint64 done = 0;
    const auto chunkWritten = [&done, totalSize, listener](qint64 bytes) {
        done += bytes;
        if (listener)
            listener->ProgressUpdate(done, totalSize);
    };
    bool success = true;
    for (int index = 0; success && index < inputPaths.size(); ++index)
    {
        if (!FitsLibraryPath(inputPaths[index]) || !FitsLibraryPath(entryNames[index]))
        {
            const QString& tooLong = FitsLibraryPath(inputPaths[index]) ? entryNames[index] : inputPaths[index];
            DEBUG_ERR("Path too long '%s'", qPrintable(tooLong));
            success = false;
            break;
        }
        success = writer.WriteEntry(inputPaths[index], entryNames[index], chunkWritten);
    }
    // An archive with a missing or broken entry is not stored: the caller's older archive,
    // if any, stays as it was.
    if (success)
        success = writer.Commit();
    if (listener)
        listener->Finished();
    return success;
}
