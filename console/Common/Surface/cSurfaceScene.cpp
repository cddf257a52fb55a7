#include "cSurfaceScene.h"

void cSurfaceScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cSurfaceScene::StoreRecallFilters(QIODevice& device) { return mRecallFilter.Write(device); }

bool cSurfaceScene::RestoreRecallFilters(QIODevice& device) { return mRecallFilter.Read(device); }
