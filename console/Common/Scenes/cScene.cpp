#include "cScene.h"

void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}
