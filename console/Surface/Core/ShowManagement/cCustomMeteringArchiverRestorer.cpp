#include "cCustomMeteringArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "cCustomMeteringShowLoader.h"
#include "cFileLocations.h"

#include <QFile>

cCustomMeteringArchiverRestorer::cCustomMeteringArchiverRestorer(cCustomMeteringShowLoader* loader)
    : mLoader(loader), mArchiveFailed(false)
{
}

void cCustomMeteringArchiverRestorer::Archive(QDir folder)
{
    mArchiveFailed = false;
    const QString path = nShowAreaFiles::FolderPath(folder, SUB_FOLDER_NAME);
    if (!nShowAreaFiles::MakeFolder(path))
    {
        DEBUG_ERR("Could not create path %s", qPrintable(path));
        mArchiveFailed = true;
        return;
    }
    for (int view = 1; view <= NUMBER_OF_VIEWS; ++view)
    {
        const QString name = QString::fromLatin1(FILE_NAME_FORMAT).arg(view);
        const QString source = cFileLocations::CustomMetersDirectory() + name;
        // A view the user never saved has no file: nothing to store.
        if (!QFile::exists(source))
            continue;
        const QString destination = path + QDir::separator() + name;
        // A file left in the show folder from an earlier store must not keep its old view.
        if (QFile::exists(destination) && !QFile::remove(destination))
        {
            DEBUG_ERR("Could not replace file %s", qPrintable(destination));
            mArchiveFailed = true;
            continue;
        }
        if (!QFile::copy(source, destination))
        {
            DEBUG_ERR("Could not copy file %s", qPrintable(source));
            mArchiveFailed = true;
        }
    }
}

void cCustomMeteringArchiverRestorer::Restore(QDir folder, UBYTE)
{
    const QString path = nShowAreaFiles::FolderPath(folder, SUB_FOLDER_NAME);
    if (!mLoader)
    {
        DEBUG_ERR("No custom metering manager: the custom meters of %s are not restored", qPrintable(path));
        return;
    }
    mLoader->LoadFromShowFile(QDir(path));
}
