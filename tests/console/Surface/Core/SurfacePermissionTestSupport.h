#pragma once
// A permission source that grants everything but the rotary-function permission, and
// counts the blocked notices it is asked to show.
#include "cSurfacePermissionSource.h"

class cRefusingPermissions : public cSurfacePermissionSource
{
public:
    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const override
    {
        return permission != nPermissions::ROTARY_FUNCTION;
    }
    void NotifyPermissionBlocked() override { ++mNotices; }
    int mNotices = 0;
};
