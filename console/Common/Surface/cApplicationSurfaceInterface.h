#pragma once
// What the surface's discovery object reports to the application. Called on the message
// thread; the application hands the calls to its own thread.
#include "SurfaceTypes.h"

class cDiscoveryObjectBase;

class cApplicationSurfaceInterface
{
public:
    virtual ~cApplicationSurfaceInterface() = default;
    virtual void SurfaceConnectionTimeout(cDiscoveryObjectBase* discovery) = 0;
    virtual void SurfaceUnitTypeInvalid(cDiscoveryObjectBase* discovery) = 0;
    virtual void SurfaceVersionMissmatch(cDiscoveryObjectBase* discovery) = 0;
    virtual void SurfaceInitialEnquiryComplete() = 0;
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SurfacePAFLNumberChanged(UBYTE number) = 0;
};
