#pragma once
// Where a scene manager keeps its stored scenes (0 to 499, the loopback scene 501 and the
// clipboard 0xFFFC).
//
// Thread rules: called on the message thread only.
#include "VQTypes.h"

class cScene;
class cSceneHeader;

class cSceneStorageManagerBase
{
public:
    enum eLoadResult
    {
        LOADED = 0,
        ABSENT = 1, // no file: the scene is empty
        FAILED = 2, // a file that could not be read: the scene is reset, and must not be saved back
    };

    virtual ~cSceneStorageManagerBase() = default;
    // True only when the whole scene is on disk; a failed save keeps the previous file.
    virtual bool SaveScene(UWORD scene, cScene& content) = 0;
    // True when the scene was read from its file.
    virtual bool LoadScene(UWORD scene, cScene& content) { return LoadSceneWithResult(scene, content) == LOADED; }
    virtual eLoadResult LoadSceneWithResult(UWORD scene, cScene& content) = 0;
    virtual bool LoadSceneHeader(UWORD scene, cSceneHeader& header) = 0;
    virtual void DeleteScene(UWORD scene) = 0;
};
