#include "cKWVSceneStorageManager.h"

#include "DebugTrace.h"
#include "SceneNumbers.h"
#include "SceneStream.h"
#include "cFileLocations.h"
#include "cScene.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

cKWVSceneStorageManager::cKWVSceneStorageManager(eStorageLocation location)
{
    switch (location)
    {
    case SURFACE_SCENES:
        mDirectory = cFileLocations::SurfaceScenesDirectory();
        break;
    case RORAVAZU_SCENES:
        mDirectory = cFileLocations::RoravAzuScenesDirectory();
        break;
    case SCENE_IMPORT_SCENES:
        mDirectory = cFileLocations::SceneImportScenesDirectory();
        break;
    default:
        DEBUG_ERR("Unknown scene storage location");
        return;
    }
    if (!QDir().mkpath(mDirectory))
        DEBUG_ERR("Unable to create path %s", qPrintable(QDir(mDirectory).absolutePath()));
}

QString cKWVSceneStorageManager::GetFilePath(UWORD scene) const
{
    return mDirectory + QStringLiteral("Scene ") + QString::number(static_cast<int>(scene) + 1) + QStringLiteral(".dat");
}

bool cKWVSceneStorageManager::SaveScene(UWORD scene, cScene& content)
{
    if (nSceneNumbers::IsWorkingScene(scene))
        return false;
    if (!nSceneNumbers::IsStoredScene(scene) || mDirectory.isEmpty())
    {
        DEBUG_ERR("SaveScene called with unhandled scene number: %d", scene);
        return false;
    }
    if (!QDir().mkpath(mDirectory))
    {
        DEBUG_ERR("Unable to create path %s", qPrintable(QDir(mDirectory).absolutePath()));
        return false;
    }
    const QString path = GetFilePath(scene);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    if (!nSceneStream::WriteScene(file, content))
    {
        DEBUG_ERR("Could not write file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
    {
        DEBUG_ERR("Could not save file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

cSceneStorageManagerBase::eLoadResult cKWVSceneStorageManager::LoadSceneWithResult(UWORD scene, cScene& content)
{
    const QString path = GetFilePath(scene);
    if (mDirectory.isEmpty() || !QFileInfo::exists(path))
    {
        content.Reset();
        return ABSENT;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        // Never keep the content of the scene that was loaded before under this number.
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        content.Reset();
        return FAILED;
    }
    if (!LoadScene(file, content))
    {
        DEBUG_ERR("Scene %d could not be read from %s", scene + 1, qPrintable(path));
        return FAILED;
    }
    return LOADED;
}

bool cKWVSceneStorageManager::LoadScene(QIODevice& device, cScene& content)
{
    return nSceneStream::ReadScene(device, content);
}

bool cKWVSceneStorageManager::LoadSceneHeader(UWORD scene, cSceneHeader& header)
{
    const QString path = GetFilePath(scene);
    if (mDirectory.isEmpty() || !QFileInfo::exists(path))
    {
        header.Reset();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        header.Reset();
        return false;
    }
    char version = 0;
    if (!file.getChar(&version) || version != nSceneStream::SCENE_VERSION)
    {
        DEBUG_ERR("Invalid Scene Version: %d, Num: %d", static_cast<UBYTE>(version), scene + 1);
        header.Reset();
        return false;
    }
    if (!nSceneStream::ReadHeader(file, header))
    {
        header.Reset();
        return false;
    }
    return true;
}

void cKWVSceneStorageManager::DeleteScene(UWORD scene)
{
    const QString path = GetFilePath(scene);
    if (QFileInfo::exists(path) && !QFile::remove(path))
        DEBUG_ERR("Failed to delete file %s", qPrintable(path));
}
