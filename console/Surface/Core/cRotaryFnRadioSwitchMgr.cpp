#include "cRotaryFnRadioSwitchMgr.h"

#include "cSurfacePermissionSource.h"

cRotaryFnRadioSwitchMgr::cRotaryFnRadioSwitchMgr(const char* name, const char* keyNameFormat, UBYTE numberOfKeys)
    : cRadioSwitchManager(name, keyNameFormat, numberOfKeys), mPermissions(nullptr)
{
}

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cVQNetMessage& message)
{
    if (IsKeyMethod(message.mMethod) && mPermissions
        && !mPermissions->GetCurrentUserPermission(nPermissions::ROTARY_FUNCTION))
    {
        mPermissions->NotifyPermissionBlocked();
        Inform(message.mMethod, 0);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
