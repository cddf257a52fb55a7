#pragma once
// A temporary data folder for one benchmark run: the file locations point into it while it
// lives, and the environment is put back afterwards.
#include "cFileLocations.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstdlib>

class cBenchDataFolder
{
public:
    cBenchDataFolder()
    {
        const char* previous = getenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        mHadPrevious = previous != nullptr;
        if (previous)
            mPrevious = previous;
        setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mDirectory.path().toLocal8Bit().constData(), 1);
        cFileLocations::ReloadBasePaths();
    }
    ~cBenchDataFolder()
    {
        if (mHadPrevious)
            setenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mPrevious.constData(), 1);
        else
            unsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
    }
    bool IsValid() const { return mDirectory.isValid(); }

private:
    QTemporaryDir mDirectory;
    bool mHadPrevious = false;
    QByteArray mPrevious;
};
