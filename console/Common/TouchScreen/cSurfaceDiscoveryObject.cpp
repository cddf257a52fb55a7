#include "cSurfaceDiscoveryObject.h"

#include "DebugTrace.h"

cSurfaceDiscoveryObject::cSurfaceDiscoveryObject(const char* objectName, const char* hostName,
                                                 eEnableLocalObjects localObjects,
                                                 cApplicationSurfaceInterface* application, ULONG mostSeekAttempts,
                                                 bool seekNow)
    : cSurfaceDiscoveryObjectBase(objectName, hostName, localObjects, mostSeekAttempts, seekNow),
      mApplication(application)
{
    if (!mApplication)
        DEBUG_ERR("%s : created without an application interface; reports are dropped", GetName());
}

void cSurfaceDiscoveryObject::SendUnitTypeInvalidMessage()
{
    if (mApplication)
        mApplication->SurfaceUnitTypeInvalid(this);
}

void cSurfaceDiscoveryObject::SendConnectionTimeoutMessage()
{
    if (mApplication)
        mApplication->SurfaceConnectionTimeout(this);
}

void cSurfaceDiscoveryObject::SendVersionMismatchMessage()
{
    if (mApplication)
        mApplication->SurfaceVersionMissmatch(this);
}

void cSurfaceDiscoveryObject::SurfacesConnectionState(eSurfaceApplicationState state,
                                                      eSurfaceConnectionFailedSubTypes subType)
{
    if (mApplication)
        mApplication->SurfacesConnectionState(state, subType);
}

void cSurfaceDiscoveryObject::SendInitialEnquiryCompleteMessage()
{
    if (mApplication)
        mApplication->SurfaceInitialEnquiryComplete();
}

void cSurfaceDiscoveryObject::SendPAFLNumberChangedMessage(UBYTE number)
{
    if (mApplication)
        mApplication->SurfacePAFLNumberChanged(number);
}
