// Archive extraction into a folder that already holds a file and a link to a folder
// beside it: our staging and refusal rules on top of the archive library. Whatever the
// archive, nothing appears outside the output folder, no staging folder is left behind,
// and an extraction that fails leaves the output folder exactly as it was.
#include "FuzzSupport.h"

#include "cArchiveManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace
{
const QDir::Filters ALL_ENTRIES = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Every entry below `folder` with its kind and, for files, its contents; links are
// listed, not followed.
QStringList Snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, ALL_ENTRIES, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QFileInfo info(path);
        QString entry = QDir(folder).relativeFilePath(path);
        if (info.isSymLink())
            entry += " -> " + info.symLinkTarget();
        else if (info.isDir())
            entry += "/";
        else
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                entry += " = " + QString::fromLatin1(file.read(64).toHex());
        }
        entries.append(entry);
    }
    entries.sort();
    return entries;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzFail("cannot write the fuzz target's own files");
}
} // namespace

KT_FUZZ_START_ENVIRONMENT_ONLY()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = FuzzFolder() + "/archive";
    QDir(root).removeRecursively();
    const QString output = root + "/out";
    const QString outside = root + "/outside";
    const QString archivePath = root + "/input.tar";
    if (!QDir().mkpath(output) || !QDir().mkpath(outside))
        FuzzFail("cannot make the fuzz target's folders");
    WriteFile(output + "/keep.txt", "kept");
    QFile::link("../outside", output + "/linked");
    WriteFile(archivePath, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));

    const QStringList before = Snapshot(output);
    const QStringList names = cArchiveManager::GetFileList(archivePath);
    const bool extracted = cArchiveManager::Extract(archivePath, output, cArchiveManager::sExtractLimits{1 << 20, 64});

    if (!QDir(outside).entryList(ALL_ENTRIES).isEmpty())
        FuzzFail("extraction wrote outside the output folder");
    const QStringList rootEntries = QDir(root).entryList(ALL_ENTRIES);
    if (rootEntries.size() != 3)
        FuzzFail("extraction left something beside the output folder");
    for (const QString& entry : QDir(output).entryList(ALL_ENTRIES))
        if (entry.startsWith(".kt-extract-") && !names.filter(".kt-extract-").size())
            FuzzFail("extraction left its staging folder behind");
    if (!extracted && Snapshot(output) != before)
        FuzzFail("a failed extraction changed the output folder");
    return 0;
}
