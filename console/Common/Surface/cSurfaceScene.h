#pragma once
// A scene of the surface: header and data, and the surface filter set as its recall filter.
//
// Thread rules: a value type, used by one thread at a time.
#include "cScene.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"

class cSurfaceScene : public cScene
{
public:
    void Reset() override;
    bool StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;

    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
};
