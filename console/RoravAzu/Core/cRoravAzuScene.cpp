#include "cRoravAzuScene.h"

void cRoravAzuScene::Reset()
{
    cScene::Reset();
    mRecallFilter.Reset();
}

bool cRoravAzuScene::StoreRecallFilters(QIODevice& device) { return mRecallFilter.Write(device); }

bool cRoravAzuScene::RestoreRecallFilters(QIODevice& device) { return mRecallFilter.Read(device); }
