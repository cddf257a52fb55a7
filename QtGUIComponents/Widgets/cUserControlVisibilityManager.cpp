#include "cUserControlVisibilityManager.h"

cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent)
    , mUserControl(nullptr)
{
}

void cUserControlVisibilityManager::SetState(UBYTE state)
{
    if (mUserControl)
        SetControlVisibilty(mUserControl, state != 0);
}
