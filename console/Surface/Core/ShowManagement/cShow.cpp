#include "cShow.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "ShowFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace
{
const char* const LAST_MODIFIED_FORMAT = "dd.MM.yy  hh:mm:ssAP";
} // namespace

cShow::cShow(const QFileInfo& file, eShowLocation location)
    : mShowFile(file)
{
    CreateShowKey(location);
}

void cShow::CreateShowKey(eShowLocation location)
{
    mShowFile.refresh();
    // The name is the file name without "." and the archive suffix, cut by length.
    QString name = mShowFile.fileName();
    name.chop(1 + nShowFolders::ShowArchiveSuffix().size());
    // Sizes of 64 MiB and more wrap: the key carries the size in a 16-bit field.
    const UWORD size = static_cast<UWORD>(mShowFile.size() / 1024);
    mShowKey = sShowKey(name, location, size, mShowFile.lastModified().toString(LAST_MODIFIED_FORMAT));
}

bool cShow::ReNameShowFile(const QString& newName)
{
    const QString oldPath = mShowFile.absoluteFilePath();
    const QString newPath = QString("%1/%2.%3").arg(mShowFile.absolutePath(), newName, nShowFolders::ShowArchiveSuffix());
    // QFile::rename refuses an existing target, so no other show is ever replaced here.
    if (QFileInfo::exists(newPath) || !QFile::rename(oldPath, newPath))
    {
        DEBUG_ERR("Unable to rename file %s to %s", qPrintable(oldPath), qPrintable(newPath));
        return false;
    }
    SyncFS();
    mShowFile.setFile(newPath);
    CreateShowKey(mShowKey.mLocation);
    return true;
}
