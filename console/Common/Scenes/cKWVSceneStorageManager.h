#pragma once
// Scenes as files "Scene <n + 1>.dat" in one folder: the surface's, the rack's, or the
// scenes of a show being imported. Files are written whole under a temporary name and
// renamed into place, so a failed save leaves the previous file as it was.
//
// Thread rules: message thread only (the scene managers and the scene import).
#include "cSceneStorageManagerBase.h"

#include <QString>

class QIODevice;

class cKWVSceneStorageManager : public cSceneStorageManagerBase
{
public:
    enum eStorageLocation
    {
        SURFACE_SCENES = 0,
        RORAVAZU_SCENES = 1,
        SCENE_IMPORT_SCENES = 2,
    };

    explicit cKWVSceneStorageManager(eStorageLocation location);

    bool SaveScene(UWORD scene, cScene& content) override;
    eLoadResult LoadSceneWithResult(UWORD scene, cScene& content) override;
    bool LoadSceneHeader(UWORD scene, cSceneHeader& header) override;
    void DeleteScene(UWORD scene) override;

    // Reads a scene from any device (files of a show); false when it cannot be read whole
    // (the scene is then reset, or keeps only its header when just the data sentinel was wrong).
    static bool LoadScene(QIODevice& device, cScene& content);
    using cSceneStorageManagerBase::LoadScene;

    QString GetFilePath(UWORD scene) const;
    const QString& GetDirectory() const { return mDirectory; }

private:
    QString mDirectory;
};
