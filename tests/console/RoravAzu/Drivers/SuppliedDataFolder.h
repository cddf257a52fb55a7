#pragma once
// A factory-data folder for one test: supplied payloads written into its "FPGA" folder
// are what the loaders find; the environment and paths are put back afterwards.
#include "cFileLocations.h"
#include "cSuppliedData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

class cSuppliedDataFolder
{
public:
    cSuppliedDataFolder()
    {
        setenv(cFileLocations::RESOURCES_DIR_VARIABLE, mDirectory.path().toLocal8Bit().constData(), 1);
        cFileLocations::ReloadBasePaths();
        QDir(mDirectory.path()).mkpath(cSuppliedData::FOLDER);
    }
    ~cSuppliedDataFolder()
    {
        unsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
    }
    void Write(const char* name, const std::vector<UBYTE>& bytes)
    {
        QFile file(mDirectory.path() + "/" + cSuppliedData::FOLDER + "/" + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

private:
    QTemporaryDir mDirectory;
};
