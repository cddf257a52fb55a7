#pragma once
// What the surface's own objects ask about the logged-in user: whether a permission is
// granted, and the notice that an action was refused. The application implements it; an
// object given none lets every action through.
//
// Thread rules: called on the message thread.
#include "UserPermissions.h"

class cSurfacePermissionSource
{
public:
    virtual ~cSurfacePermissionSource() = default;

    virtual bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const = 0;
    virtual void NotifyPermissionBlocked() = 0;
};
