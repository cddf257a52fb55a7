#include "EventLogFolderCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool CopyFolderTree(const QString& source, const QString& destination, QString& error)
{
    const QDir sourceDir(source);
    // Links to folders are skipped so that a link back up the tree cannot loop.
    const QStringList folders = sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& folder : folders)
    {
        if (!CopyFolderTree(sourceDir.filePath(folder), destination + QDir::separator() + folder, error))
            return false;
    }
    if (!QDir(destination).exists() && !QDir().mkpath(destination))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    const QStringList files = sourceDir.entryList(QDir::Files);
    for (const QString& name : files)
    {
        QFile file(sourceDir.filePath(name));
        const QString target = QDir(destination).filePath(name);
        if (!file.copy(target))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3").arg(file.fileName(), target, file.errorString());
            return false;
        }
    }
    return true;
}
