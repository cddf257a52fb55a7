#pragma once
// A private data folder for one test or benchmark run: the file locations point into a
// temporary folder while it lives, and the environment and paths are put back afterwards.
// Header only, so that programs outside the tests (the benchmarks) can use it too; the
// user links the library that provides cFileLocations.
#include "cFileLocations.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

class cTestDataFolder
{
public:
    cTestDataFolder()
    {
        const char* previous = getenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        mHadPrevious = previous != nullptr;
        if (previous)
            mPrevious = previous;
        setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mDirectory.path().toLocal8Bit().constData(), 1);
        cFileLocations::ReloadBasePaths();
    }
    ~cTestDataFolder()
    {
        if (mHadPrevious)
            setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mPrevious.constData(), 1);
        else
            unsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
    }
    cTestDataFolder(const cTestDataFolder&) = delete;
    cTestDataFolder& operator=(const cTestDataFolder&) = delete;

    bool IsValid() const { return mDirectory.isValid(); }
    QString Path() const { return mDirectory.path(); }
    QString FilePath(const QString& fileName) const { return mDirectory.filePath(fileName); }

private:
    QTemporaryDir mDirectory;
    QByteArray mPrevious;
    bool mHadPrevious = false;
};
