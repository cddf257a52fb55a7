#pragma once
// What the rack's discovery object reports to the application. Called on the message
// thread; the application hands the calls to its own thread.
class cDiscoveryObjectBase;

class cApplicationRoravazuInterface
{
public:
    virtual ~cApplicationRoravazuInterface() = default;
    virtual void NewMixerConfiguration(bool showRecall, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void RoravAzuInitialEnquiryComplete() = 0;
    virtual void RoravAzuConnectionTimeout(cDiscoveryObjectBase* discovery) = 0;
    virtual void RoravAzuVersionMissmatch(cDiscoveryObjectBase* discovery) = 0;
    virtual void RoravAzuUnitTypeInvalid(cDiscoveryObjectBase* discovery) = 0;
};
