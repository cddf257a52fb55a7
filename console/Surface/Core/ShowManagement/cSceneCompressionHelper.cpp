#include "cSceneCompressionHelper.h"

#include "DebugTrace.h"
#include "cArchiveManager.h"

#include <QFile>
#include <QFileInfo>

cSceneCompressionHelper::cSceneCompressionHelper(QObject* parent)
    : QObject(parent), mCount(0), mFailed(false)
{
    connect(this, &cSceneCompressionHelper::CompressScene, this, &cSceneCompressionHelper::PerformSceneCompression,
            Qt::QueuedConnection);
    connect(this, &cSceneCompressionHelper::AbortSceneCompression, this,
            &cSceneCompressionHelper::SceneCompressionAborted, Qt::QueuedConnection);
}

void cSceneCompressionHelper::PrepareToCompressScenes()
{
    mFailed = false;
    mCount = 0;
}

void cSceneCompressionHelper::RequestCompressScene(QString fileName)
{
    emit CompressScene(fileName);
}

void cSceneCompressionHelper::AbortCompressingScenes()
{
    emit AbortSceneCompression();
}

void cSceneCompressionHelper::PerformSceneCompression(QString fileName)
{
    if (!QFileInfo(fileName).isFile())
    {
        // A scene that could not be written still counts, so the archive ends.
        DEBUG_ERR("File not found: %s", qPrintable(fileName));
        mFailed = true;
    }
    else if (!cArchiveManager::ArchiveFile(fileName, cArchiveManager::COMPRESSION_GZIP))
    {
        DEBUG_ERR("Could not pack scene file %s", qPrintable(fileName));
        mFailed = true;
    }
    else
    {
        QFile::remove(fileName);
    }
    ++mCount;
}

void cSceneCompressionHelper::SceneCompressionAborted()
{
    mCount = NUMBER_OF_SCENE_FILES;
}
