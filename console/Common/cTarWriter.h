#pragma once
// Writes one ustar archive through libarchive into a QSaveFile: the archive appears under
// its real name only when Commit succeeds, after every write and the close succeeded.
// Destroying an uncommitted writer discards the temporary file.
//
// Thread rules: used by one thread at a time.
#include "cArchiveManager.h"

#include <QSaveFile>

#include <functional>

struct archive;

class cTarWriter
{
public:
    cTarWriter();
    ~cTarWriter();
    cTarWriter(const cTarWriter&) = delete;
    cTarWriter& operator=(const cTarWriter&) = delete;

    bool Open(const QString& archivePath, cArchiveManager::eCompressionType compression);
    // Writes the header of `inputPath` under `entryName`, then its content unless it is a
    // folder or a link; `chunkWritten` hears the size of every chunk.
    bool WriteEntry(const QString& inputPath, const QString& entryName,
                    const std::function<void(qint64)>& chunkWritten);
    bool Commit();

private:
    static long WriteCallback(archive* handle, void* client, const void* buffer, size_t length);
    bool WriteContent(const QString& inputPath, qint64 size, const std::function<void(qint64)>& chunkWritten);
    void Release();

    archive* mArchive;
    QSaveFile mFile;
};
