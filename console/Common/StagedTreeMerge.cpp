#include "StagedTreeMerge.h"

#include "DebugTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
const QDir::Filters ALL_ENTRIES = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

bool IsRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// exists() follows links, so a dangling link would look absent.
bool IsPresent(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}
} // namespace

namespace nStagedTreeMerge
{
bool CanMergeStagedTree(const QString& stagingFolder, const QString& destinationFolder)
{
    const QFileInfoList entries = QDir(stagingFolder).entryInfoList(ALL_ENTRIES);
    for (const QFileInfo& staged : entries)
    {
        const QFileInfo target(destinationFolder + '/' + staged.fileName());
        if (!IsPresent(target))
            continue;
        const bool stagedFolder = IsRealFolder(staged);
        if (stagedFolder != IsRealFolder(target))
        {
            DEBUG_ERR("Cannot replace %s with an archive entry of another type", qPrintable(target.filePath()));
            return false;
        }
        if (stagedFolder && !CanMergeStagedTree(staged.filePath(), target.filePath()))
            return false;
    }
    return true;
}

bool MergeStagedTree(const QString& stagingFolder, const QString& destinationFolder)
{
    const QFileInfoList entries = QDir(stagingFolder).entryInfoList(ALL_ENTRIES);
    for (const QFileInfo& staged : entries)
    {
        const QString targetPath = destinationFolder + '/' + staged.fileName();
        const QFileInfo target(targetPath);
        if (IsRealFolder(staged) && IsRealFolder(target))
        {
            if (!MergeStagedTree(staged.filePath(), targetPath))
                return false;
            continue;
        }
        if (rename(QFile::encodeName(staged.filePath()).constData(), QFile::encodeName(targetPath).constData()) != 0)
        {
            DEBUG_ERR("Could not move %s into place: %s", qPrintable(targetPath), strerror(errno));
            return false;
        }
    }
    return true;
}
} // namespace nStagedTreeMerge
