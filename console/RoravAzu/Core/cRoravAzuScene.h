#pragma once
// A scene of the rack: header and data, and the rack filter set as its recall filter.
//
// Thread rules: a value type, used by one thread at a time.
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cScene.h"

class cRoravAzuScene : public cScene
{
public:
    void Reset() override;
    bool StoreRecallFilters(QIODevice& device) override;
    bool RestoreRecallFilters(QIODevice& device) override;

    cRoravAzuSceneSafesOrRecallFilter mRecallFilter;
};
