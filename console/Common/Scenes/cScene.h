#pragma once
// A scene: header, object statuses and a recall filter whose kind depends on the unit
// (rack or surface). The filter's stream form sits between header and data in scene files.
//
// Thread rules: a value type, used by one thread at a time.
#include "cSceneData.h"
#include "cSceneHeader.h"

class QIODevice;

class cScene
{
public:
    // The name of the entries that are recalls of scenes on other units.
    static constexpr const char* EMBEDDED_SCENE_RECALL_NAME = "Embedded Scene Recall";

    cScene() = default;
    cScene(const cScene&) = default;
    cScene& operator=(const cScene&) = default;
    virtual ~cScene() = default;

    virtual void Reset();
    // False when a write failed.
    virtual bool StoreRecallFilters(QIODevice& device) = 0;
    // False when the filter could not be read whole (the reason is logged).
    virtual bool RestoreRecallFilters(QIODevice& device) = 0;

    cSceneHeader mHeader;
    cSceneData mData;
};
