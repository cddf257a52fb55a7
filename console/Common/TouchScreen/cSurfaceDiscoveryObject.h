#pragma once
// The surface's discovery object with its reports turned into calls on the application.
// Thread: the message thread owns it.
#include "cApplicationSurfaceInterface.h"
#include "cSurfaceDiscoveryObjectBase.h"

class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    // The application interface is required and stays owned by the application.
    cSurfaceDiscoveryObject(const char* objectName, const char* hostName, eEnableLocalObjects localObjects,
                            cApplicationSurfaceInterface* application, ULONG mostSeekAttempts, bool seekNow = true);

    using cSurfaceDiscoveryObjectBase::SurfacesConnectionState;

    void SendChangeBusyMessageMessage(char*) override {}
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SendInitialEnquiryCompleteMessage() override;
    void SendPAFLNumberChangedMessage(UBYTE number) override;

private:
    cApplicationSurfaceInterface* mApplication;
};
