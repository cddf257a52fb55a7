#pragma once
// Tar archives: written in the ustar format with no, bzip2 or gzip compression; read in
// any format and compression the archive library knows.
//
// Writing goes to a temporary file beside the archive that replaces the archive only when
// every write and the close succeeded, so a failed write never leaves a truncated archive
// under the real name and never destroys an older one.
//
// Extraction treats the archive as hostile: entries with absolute paths, ".." components,
// paths through symbolic links, hard links, devices, FIFOs and sockets are refused, and
// owner, ACLs, file flags and set-id bits are never restored. The archive is first
// unpacked into a hidden staging folder inside the output folder and moved into place
// only when every entry was unpacked, so a refused or broken archive leaves the output
// folder as it was.
//
// Thread rules: no state of its own; any thread, several at once (the working folder of
// the process is neither used nor changed).
#include "VQTypes.h"

#include <QString>
#include <QStringList>

class cArchiveProgressListener;

class cArchiveManager
{
public:
    // Fixed width: a number read from outside may name no type; it is then refused, not undefined.
    enum eCompressionType : int
    {
        COMPRESSION_NONE = 0,
        COMPRESSION_BZIP2 = 1,
        COMPRESSION_GZIP = 2,
    };

    // Which kinds of entry an extraction takes. Symbolic links inside the output folder
    // are safe for the library's own archives, but an archive that came from elsewhere (a
    // show, a scene import) has no reason to hold one: its readers would follow it.
    enum eEntryKinds : int
    {
        ENTRIES_FILES_FOLDERS_AND_LINKS = 0,
        ENTRIES_FILES_AND_FOLDERS = 1,
    };

    // Bounds that stop an archive from expanding without limit.
    struct sExtractLimits
    {
        qint64 mMaxTotalBytes;
        qint64 mMaxEntries;
        eEntryKinds mEntryKinds = ENTRIES_FILES_FOLDERS_AND_LINKS;
    };
    static constexpr qint64 DEFAULT_MAX_EXTRACT_BYTES = 8LL * 1024 * 1024 * 1024;
    static constexpr qint64 DEFAULT_MAX_EXTRACT_ENTRIES = 100000;
    // Paths handed to the archive library, NUL included.
    static constexpr int MAX_PATH_BYTES = 1024;

    cArchiveManager() = default;

    // "tar", "tar.bz2" or "tar.gz"; empty for an unknown type.
    static QString GetCompleteSuffix(eCompressionType compression);
    // The archive path for a requested path: the name's suffixes replaced by the type's.
    static QString GetArchivePath(const QString& requestedPath, eCompressionType compression);

    // Packs one file into an archive beside it, its entry named with the file's name.
    static bool ArchiveFile(const QString& filePath, eCompressionType compression);
    // Packs a folder tree; every entry name begins with the folder's own name.
    static bool ArchiveDirectory(const QString& folder, const QString& archivePath, eCompressionType compression,
                                 cArchiveProgressListener* listener);
    static bool Archive(const QStringList& inputPaths, qint64 totalSize, const QStringList& entryNames,
                        const QString& archivePath, eCompressionType compression, cArchiveProgressListener* listener);

    static QStringList GetRecursiveFilePathList(const QString& folder, qint64& totalSize);
    static QStringList GetArchiveFilePathList(const QStringList& paths, QString base);

    static bool Extract(const QString& archivePath, const QString& folder);
    static bool Extract(const QString& archivePath, const QString& folder, const sExtractLimits& limits);
    // Only regular files and folders; any other entry refuses the whole archive.
    static bool ExtractFilesAndFolders(const QString& archivePath, const QString& folder);
    static QStringList GetFileList(const QString& archivePath);

    static UWORD GetFileType(const QString& path);
    static UWORD GetFilePermissions(const QString& path);
};
