#pragma once
// Builds archives entry by entry, including entries the program itself would never write.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

struct sRawEntry
{
    QByteArray mName;
    mode_t mType; // AE_IFREG, AE_IFDIR, AE_IFLNK, AE_IFIFO ...
    QByteArray mData;
    QByteArray mLink; // link target; with mHard set, a hard link to that entry
    bool mHard = false;
};

inline bool WriteRawArchive(const QString& path, const QList<sRawEntry>& entries, bool gzip = false)
{
    archive* handle = archive_write_new();
    if (gzip)
        archive_write_add_filter_gzip(handle);
    archive_write_set_format_pax_restricted(handle);
    if (archive_write_open_filename(handle, QFile::encodeName(path).constData()) != ARCHIVE_OK)
        return false;
    for (const sRawEntry& raw : entries)
    {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.mName.constData());
        archive_entry_set_filetype(entry, raw.mType);
        archive_entry_set_perm(entry, raw.mType == AE_IFDIR ? 0755 : 0644);
        archive_entry_set_size(entry, raw.mType == AE_IFREG && !raw.mHard ? raw.mData.size() : 0);
        if (raw.mType == AE_IFLNK)
            archive_entry_set_symlink(entry, raw.mLink.constData());
        if (raw.mHard)
            archive_entry_set_hardlink(entry, raw.mLink.constData());
        archive_write_header(handle, entry);
        if (!raw.mData.isEmpty() && !raw.mHard)
            archive_write_data(handle, raw.mData.constData(), static_cast<size_t>(raw.mData.size()));
        archive_entry_free(entry);
    }
    const bool closed = archive_write_close(handle) == ARCHIVE_OK;
    archive_write_free(handle);
    return closed;
}

inline bool WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every path below `folder`, hidden ones included, relative and sorted.
inline QStringList TreeOf(const QString& folder)
{
    QStringList paths;
    QDirIterator iterator(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                          QDirIterator::Subdirectories);
    while (iterator.hasNext())
        paths.append(QDir(folder).relativeFilePath(iterator.next()));
    paths.sort();
    return paths;
}
