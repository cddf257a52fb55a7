#pragma once
// What the surface's own objects ask of the surface engine root: the surface lock, the
// hooks that rebuild the strip links depending on one port-B socket, and the reports of a
// new user role, a changed role profile and a new user. The root implements it; an object
// given none does only its own part.
//
// Thread rules: called on the message thread.
#include "VQTypes.h"

class cSurfaceEngineInterface
{
public:
    virtual ~cSurfaceEngineInterface() = default;

    virtual void SetSurfaceLock(bool locked) = 0;
    virtual void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket) = 0;
    virtual void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket) = 0;
    // The role manager's current role is now `roleId`.
    virtual void RoleChanged(UBYTE /*roleId*/) {}
    virtual void CurrentRoleProfileChanged() {}
    // A user logged in: the strips are reloaded for that user.
    virtual void UserChanged() {}
};
