#include "cTarWriter.h"

#include "DebugTrace.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <unistd.h>

namespace
{
const qint64 CHUNK_SIZE = 8192;

time_t Seconds(const QDateTime& time)
{
    return time.isValid() ? static_cast<time_t>(time.toSecsSinceEpoch()) : 0;
}

// The link's own target text, not the resolved path, so the entry means what the link did.
QByteArray RawLinkTarget(const QString& path)
{
    QByteArray target(4096, '\0');
    const ssize_t length = readlink(QFile::encodeName(path).constData(), target.data(), target.size() - 1);
    return length > 0 ? target.left(static_cast<int>(length)) : QByteArray();
}
} // namespace

cTarWriter::cTarWriter()
    : mArchive(nullptr)
{
}

cTarWriter::~cTarWriter()
{
    Release();
    mFile.cancelWriting();
}

void cTarWriter::Release()
{
    if (!mArchive)
        return;
    archive_write_free(mArchive);
    mArchive = nullptr;
}

long cTarWriter::WriteCallback(archive* handle, void* client, const void* buffer, size_t length)
{
    cTarWriter* writer = static_cast<cTarWriter*>(client);
    const qint64 written = writer->mFile.write(static_cast<const char*>(buffer), static_cast<qint64>(length));
    if (written != static_cast<qint64>(length))
    {
        archive_set_error(handle, EIO, "%s", writer->mFile.errorString().toLocal8Bit().constData());
        return -1;
    }
    return static_cast<long>(written);
}

bool cTarWriter::Open(const QString& archivePath, cArchiveManager::eCompressionType compression)
{
    mFile.setFileName(archivePath);
    if (!mFile.open(QIODevice::WriteOnly))
    {
        DEBUG_ERR("Could not create archive %s: %s", qPrintable(archivePath), qPrintable(mFile.errorString()));
        return false;
    }
    mArchive = archive_write_new();
    int result = ARCHIVE_OK;
    if (compression == cArchiveManager::COMPRESSION_GZIP)
        result = archive_write_add_filter_gzip(mArchive);
    else if (compression == cArchiveManager::COMPRESSION_BZIP2)
        result = archive_write_add_filter_bzip2(mArchive);
    if (result != ARCHIVE_OK)
    {
        DEBUG_ERR("Compression %d is not available: %s", static_cast<int>(compression), archive_error_string(mArchive));
        return false;
    }
    if (archive_write_set_format_ustar(mArchive) != ARCHIVE_OK ||
        archive_write_open(mArchive, this, nullptr, &cTarWriter::WriteCallback, nullptr) != ARCHIVE_OK)
    {
        DEBUG_ERR("Could not open archive %s: %s", qPrintable(archivePath), archive_error_string(mArchive));
        return false;
    }
    return true;
}

bool cTarWriter::WriteEntry(const QString& inputPath, const QString& entryName,
                            const std::function<void(qint64)>& chunkWritten)
{
    const QFileInfo info(inputPath);
    const UWORD type = cArchiveManager::GetFileType(inputPath);
    const bool hasContent = type == AE_IFREG && !info.isDir();
    const qint64 size = hasContent ? info.size() : 0;

    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, QFile::encodeName(entryName).constData());
    archive_entry_set_size(entry, size);
    archive_entry_copy_uname(entry, info.owner().toLocal8Bit().constData());
    archive_entry_copy_gname(entry, info.group().toLocal8Bit().constData());
    archive_entry_set_atime(entry, Seconds(info.lastRead()), 0);
    const QDateTime born = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
    archive_entry_set_birthtime(entry, Seconds(born), 0);
    archive_entry_set_ctime(entry, Seconds(born), 0);
    archive_entry_set_mtime(entry, Seconds(info.lastModified()), 0);
    archive_entry_set_filetype(entry, type);
    archive_entry_set_perm(entry, cArchiveManager::GetFilePermissions(inputPath));
    if (type == AE_IFLNK)
        archive_entry_set_symlink(entry, RawLinkTarget(inputPath).constData());

    const int result = archive_write_header(mArchive, entry);
    archive_entry_free(entry);
    if (result != ARCHIVE_OK)
    {
        DEBUG_ERR("Error %d writing archive header", result);
        DEBUG_ERR("%s: %s", qPrintable(entryName), archive_error_string(mArchive));
        return false;
    }
    return hasContent ? WriteContent(inputPath, size, chunkWritten) : true;
}

// Reads in bounded chunks rather than mapping the file: a file that shrinks while it is
// being packed then gives a reported failure instead of a bus error.
bool cTarWriter::WriteContent(const QString& inputPath, qint64 size, const std::function<void(qint64)>& chunkWritten)
{
    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(inputPath));
        return false;
    }
    QByteArray chunk(static_cast<int>(CHUNK_SIZE), '\0');
    qint64 done = 0;
    while (done < size)
    {
        const qint64 read = input.read(chunk.data(), qMin(CHUNK_SIZE, size - done));
        if (read <= 0)
        {
            DEBUG_ERR("File %s changed or could not be read while it was archived", qPrintable(inputPath));
            return false;
        }
        if (archive_write_data(mArchive, chunk.constData(), static_cast<size_t>(read)) != read)
        {
            DEBUG_ERR("Error writing archive data for %s: %s", qPrintable(inputPath), archive_error_string(mArchive));
            return false;
        }
        done += read;
        if (chunkWritten)
            chunkWritten(read);
    }
    return true;
}

bool cTarWriter::Commit()
{
    if (!mArchive)
        return false;
    const int result = archive_write_close(mArchive);
    if (result != ARCHIVE_OK)
    {
        DEBUG_ERR("Error closing archive %s: %s", qPrintable(mFile.fileName()), archive_error_string(mArchive));
        Release();
        return false;
    }
    Release();
    if (!mFile.commit())
    {
        DEBUG_ERR("Could not store archive %s: %s", qPrintable(mFile.fileName()), qPrintable(mFile.errorString()));
        return false;
    }
    return true;
}
