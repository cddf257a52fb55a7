#pragma once
// What the surface's own objects ask of the surface engine root: the hooks that rebuild
// the strip links depending on one port-B socket. The root implements it; an object
// given none does only its own part.
//
// Thread rules: called on the message thread.
#include "VQTypes.h"

class cSurfaceEngineInterface
{
public:
    virtual ~cSurfaceEngineInterface() = default;

    virtual void PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket) = 0;
    virtual void PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket) = 0;
};
