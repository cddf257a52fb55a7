#pragma once
// The rack's discovery object with its reports turned into calls on the application.
// Thread: the message thread owns it.
#include "cApplicationRoravazuInterface.h"
#include "cRoravAzuDiscoveryObjectBase.h"

class cRoravAzuDiscoveryObject : public cRoravAzuDiscoveryObjectBase
{
public:
    cRoravAzuDiscoveryObject(eEnableLocalObjects localObjects, eForceLocalConnection forceLocal, const char* objectName,
                             const char* hostName, cApplicationRoravazuInterface* application,
                             bool createChannelSelector, ULONG mostSeekAttempts, bool seekNow = true)
        : cRoravAzuDiscoveryObjectBase(localObjects, forceLocal, objectName, hostName, createChannelSelector,
                                       mostSeekAttempts, seekNow),
          mApplication(application)
    {
    }

    void SendChangeBusyMessageMessage(char*) override {}
    void SendUnitTypeInvalidMessage() override { mApplication->RoravAzuUnitTypeInvalid(this); }
    void SendConnectionTimeoutMessage() override { mApplication->RoravAzuConnectionTimeout(this); }
    void SendVersionMismatchMessage() override { mApplication->RoravAzuVersionMissmatch(this); }
    void SendNewMixerConfigurationMessage(bool changed) override
    {
        mApplication->NewMixerConfiguration(GetShowRecallFlag(), changed);
    }
    void SendNewInputConfigurationMessage() override { mApplication->NewInputConfiguration(); }
    void SendInitialEnquiryCompleteMessage() override { mApplication->RoravAzuInitialEnquiryComplete(); }

private:
    cApplicationRoravazuInterface* mApplication;
};
