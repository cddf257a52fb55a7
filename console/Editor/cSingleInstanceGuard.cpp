#include "cSingleInstanceGuard.h"

#include <QDir>
#include <QStandardPaths>

const char* const cSingleInstanceGuard::KEY = "kelvaraTavrenorRunning";

cSingleInstanceGuard::cSingleInstanceGuard()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    mPath = QDir(folder).filePath(QString::fromLatin1(KEY) + ".lock");
    mLock = std::make_unique<QLockFile>(mPath);
    // Only a lock whose process is gone counts as stale, however old it is.
    mLock->setStaleLockTime(0);
}

bool cSingleInstanceGuard::Acquire()
{
    return mLock->tryLock(0);
}

void cSingleInstanceGuard::Release()
{
    mLock->unlock();
}
