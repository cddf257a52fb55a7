// Reading archives: Extract and GetFileList of cArchiveManager.
#include "cArchiveManager.h"

#include "DebugTrace.h"
#include "StagedTreeMerge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace
{
const size_t READ_BLOCK_SIZE = 10240;

// Owner, ACLs, extended attributes and file flags are left out on purpose: an archive
// from elsewhere must not decide who owns or may change the user's files. The archive's
// entry names are checked for absolute paths before the staging folder is put in front
// of them, which is why the absolute-path flag of the library cannot be used here.
const int DISK_OPTIONS = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                         ARCHIVE_EXTRACT_SECURE_SYMLINKS;

struct sReaderDeleter
{
    void operator()(archive* handle) const { archive_read_free(handle); }
};
struct sDiskWriterDeleter
{
    void operator()(archive* handle) const { archive_write_free(handle); }
};
using tReader = std::unique_ptr<archive, sReaderDeleter>;
using tDiskWriter = std::unique_ptr<archive, sDiskWriterDeleter>;

tReader OpenReader(const QString& archivePath)
{
    const QByteArray path = QFile::encodeName(archivePath);
    if (path.size() >= cArchiveManager::MAX_PATH_BYTES)
    {
        DEBUG_ERR("Path too long '%s'", qPrintable(archivePath));
        return nullptr;
    }
    tReader reader(archive_read_new());
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    if (archive_read_open_filename(reader.get(), path.constData(), READ_BLOCK_SIZE) != ARCHIVE_OK)
    {
        DEBUG_ERR("Could not open tar file %s", qPrintable(archivePath));
        DEBUG_ERR("%s", archive_error_string(reader.get()));
        return nullptr;
    }
    return reader;
}

// The tar reader takes an archive that ends at an entry boundary as complete, so an
// archive cut short inside its compressed stream can unpack "successfully" without its
// later entries. Reading the stream whole through the decompression alone finds the cut.
bool IsCompressedStreamWhole(const QString& archivePath)
{
    const QByteArray path = QFile::encodeName(archivePath);
    tReader reader(archive_read_new());
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_raw(reader.get());
    archive_entry* entry = nullptr;
    if (archive_read_open_filename(reader.get(), path.constData(), READ_BLOCK_SIZE) != ARCHIVE_OK ||
        archive_read_next_header(reader.get(), &entry) != ARCHIVE_OK)
    {
        DEBUG_ERR("Could not open tar file %s", qPrintable(archivePath));
        return false;
    }
    for (;;)
    {
        const void* buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int result = archive_read_data_block(reader.get(), &buffer, &size, &offset);
        if (result == ARCHIVE_EOF)
            return true;
        if (result < ARCHIVE_WARN)
        {
            DEBUG_ERR("Archive %s is cut short or damaged: %s", qPrintable(archivePath),
                      archive_error_string(reader.get()));
            return false;
        }
    }
}

bool HasParentComponent(const QByteArray& path)
{
    const QList<QByteArray> components = path.split('/');
    for (const QByteArray& component : components)
    {
        if (component == "..")
            return true;
    }
    return false;
}

// Refuses what may not come out of an archive; logs why.
bool IsAcceptableEntry(archive_entry* entry, const QByteArray& name, cArchiveManager::eEntryKinds kinds)
{
    if (name.isEmpty())
    {
        DEBUG_ERR("Refusing archive entry without a name");
        return false;
    }
    if (name.size() >= cArchiveManager::MAX_PATH_BYTES)
    {
        DEBUG_ERR("Path too long '%s'", name.constData());
        return false;
    }
    if (name.startsWith('/'))
    {
        DEBUG_ERR("Refusing archive entry with an absolute path: %s", name.constData());
        return false;
    }
    if (HasParentComponent(name))
    {
        DEBUG_ERR("Refusing archive entry with a '..' component: %s", name.constData());
        return false;
    }
    if (archive_entry_hardlink(entry))
    {
        DEBUG_ERR("Refusing hard link archive entry: %s", name.constData());
        return false;
    }
    const mode_t type = archive_entry_filetype(entry);
    if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
    {
        DEBUG_ERR("Refusing special file archive entry: %s", name.constData());
        return false;
    }
    if (type == AE_IFLNK && kinds == cArchiveManager::ENTRIES_FILES_AND_FOLDERS)
    {
        DEBUG_ERR("Refusing symbolic link archive entry: %s", name.constData());
        return false;
    }
    return true;
}

class cExtraction
{
public:
    cExtraction(archive* reader, archive* disk, const QByteArray& stagingPrefix,
                const cArchiveManager::sExtractLimits& limits)
        : mReader(reader)
        , mDisk(disk)
        , mStagingPrefix(stagingPrefix)
        , mLimits(limits)
        , mEntries(0)
        , mBytes(0)
    {
    }

    bool Run()
    {
        for (;;)
        {
            archive_entry* entry = nullptr;
            const int result = archive_read_next_header(mReader, &entry);
            if (result == ARCHIVE_EOF)
                return Close();
            if (result != ARCHIVE_OK)
                DEBUG_ERR("Error reading header: %s", archive_error_string(mReader));
            if (result < ARCHIVE_WARN)
                return Fail();
            if (!UnpackEntry(entry))
                return Fail();
        }
    }

private:
    bool Fail()
    {
        DEBUG_ERR("Fatal error");
        return false;
    }

    bool Close()
    {
        if (archive_write_close(mDisk) < ARCHIVE_WARN)
        {
            DEBUG_ERR("Could not finish unpacking: %s", archive_error_string(mDisk));
            return Fail();
        }
        return true;
    }

    bool UnpackEntry(archive_entry* entry)
    {
        const QByteArray name(archive_entry_pathname(entry) ? archive_entry_pathname(entry) : "");
        if (!IsAcceptableEntry(entry, name, mLimits.mEntryKinds))
            return false;
        if (++mEntries > mLimits.mMaxEntries)
        {
            DEBUG_ERR("Archive holds more than %lld entries", static_cast<long long>(mLimits.mMaxEntries));
            return false;
        }
        archive_entry_set_pathname(entry, (mStagingPrefix + name).constData());
        // No set-id or sticky bits; folders stay writable by their owner so that they can
        // be merged into place and removed again.
        mode_t permissions = archive_entry_perm(entry) & 0777;
        if (archive_entry_filetype(entry) == AE_IFDIR)
            permissions |= 0700;
        archive_entry_set_perm(entry, permissions);

        const int header = archive_write_header(mDisk, entry);
        if (header != ARCHIVE_OK)
            DEBUG_ERR("Could not unpack %s: %s", name.constData(), archive_error_string(mDisk));
        if (header < ARCHIVE_WARN)
            return false;
        if (!CopyData(name))
            return false;
        if (archive_write_finish_entry(mDisk) < ARCHIVE_WARN)
        {
            DEBUG_ERR("Could not unpack %s: %s", name.constData(), archive_error_string(mDisk));
            return false;
        }
        return true;
    }

    // Counts what is really unpacked, not what the header claims.
    bool CopyData(const QByteArray& name)
    {
        for (;;)
        {
            const void* buffer = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int result = archive_read_data_block(mReader, &buffer, &size, &offset);
            if (result == ARCHIVE_EOF)
                return true;
            if (result < ARCHIVE_WARN)
            {
                DEBUG_ERR("Error reading %s from the archive: %s", name.constData(), archive_error_string(mReader));
                return false;
            }
            mBytes += static_cast<qint64>(size);
            if (mBytes > mLimits.mMaxTotalBytes)
            {
                DEBUG_ERR("Archive unpacks to more than %lld bytes", static_cast<long long>(mLimits.mMaxTotalBytes));
                return false;
            }
            if (archive_write_data_block(mDisk, buffer, size, offset) < ARCHIVE_WARN)
            {
                DEBUG_ERR("Could not write %s: %s", name.constData(), archive_error_string(mDisk));
                return false;
            }
        }
    }

    archive* mReader;
    archive* mDisk;
    const QByteArray mStagingPrefix;
    const cArchiveManager::sExtractLimits mLimits;
    qint64 mEntries;
    qint64 mBytes;
};
} // namespace

bool cArchiveManager::Extract(const QString& archivePath, const QString& folder)
{
    return Extract(archivePath, folder, sExtractLimits{DEFAULT_MAX_EXTRACT_BYTES, DEFAULT_MAX_EXTRACT_ENTRIES});
}

bool cArchiveManager::Extract(const QString& archivePath, const QString& folder, const sExtractLimits& limits)
{
    const QString output = QDir(folder).absolutePath();
    if (!QDir().mkpath(output))
    {
        DEBUG_ERR("Could not make output directory %s", qPrintable(output));
        return false;
    }
    if (limits.mEntryKinds == ENTRIES_FILES_AND_FOLDERS && !IsCompressedStreamWhole(archivePath))
        return false;
    tReader reader = OpenReader(archivePath);
    if (!reader)
        return false;

    // Canonical, so that no link on the way to the output folder trips the library's
    // check against writing through links.
    const QString canonicalOutput = QFileInfo(output).canonicalFilePath();
    QTemporaryDir staging(canonicalOutput + "/.kt-extract-XXXXXX");
    if (!staging.isValid())
    {
        DEBUG_ERR("Could not make a staging folder in %s: %s", qPrintable(output), qPrintable(staging.errorString()));
        return false;
    }
    const QString stagingPath = QFileInfo(staging.path()).canonicalFilePath();

    tDiskWriter disk(archive_write_disk_new());
    archive_write_disk_set_options(disk.get(), DISK_OPTIONS);
    cExtraction extraction(reader.get(), disk.get(), QFile::encodeName(stagingPath) + '/', limits);
    if (!extraction.Run())
        return false;
    if (!nStagedTreeMerge::CanMergeStagedTree(stagingPath, canonicalOutput))
        return false;
    return nStagedTreeMerge::MergeStagedTree(stagingPath, canonicalOutput);
}

bool cArchiveManager::ExtractFilesAndFolders(const QString& archivePath, const QString& folder)
{
    return Extract(archivePath, folder,
                   sExtractLimits{DEFAULT_MAX_EXTRACT_BYTES, DEFAULT_MAX_EXTRACT_ENTRIES, ENTRIES_FILES_AND_FOLDERS});
}

QStringList cArchiveManager::GetFileList(const QString& archivePath)
{
    QStringList names;
    tReader reader = OpenReader(archivePath);
    if (!reader)
        return names;
    archive_entry* entry = nullptr;
    int result = ARCHIVE_OK;
    while ((result = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK)
    {
        const char* name = archive_entry_pathname_utf8(entry);
        names.append(name ? QString::fromUtf8(name) : QFile::decodeName(archive_entry_pathname(entry)));
        archive_read_data_skip(reader.get());
    }
    if (result != ARCHIVE_EOF)
        DEBUG_ERR("Error reading header: %s", archive_error_string(reader.get()));
    if (archive_read_close(reader.get()) != ARCHIVE_OK)
        DEBUG_ERR("Could not release tar file %s", qPrintable(archivePath));
    return names;
}
