#pragma once
// What the surface's own objects ask of the surface engine root: the surface lock and the
// hooks that rebuild the strip links depending on one port-B socket. The root implements it; an object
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
};
