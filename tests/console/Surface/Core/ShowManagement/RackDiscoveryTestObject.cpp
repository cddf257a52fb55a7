#include "RackDiscoveryTestObject.h"

#include "RackDefaultsTestSupport.h"
#include "cRoravAzuDiscoveryObject.h"

struct cRackDiscoveryTestObject::sObjects
{
    cQuietRackApplication mApplication;
    std::unique_ptr<cRoravAzuDiscoveryObject> mRack;
};

cRackDiscoveryTestObject::cRackDiscoveryTestObject() : mObjects(std::make_unique<sObjects>())
{
    mObjects->mRack = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                                 "RoravAzu Discovery Object", "",
                                                                 &mObjects->mApplication, false, 12, false);
}

cRackDiscoveryTestObject::~cRackDiscoveryTestObject() = default;

cRoravAzuDiscoveryObjectBase* cRackDiscoveryTestObject::Get() const
{
    return mObjects->mRack.get();
}

void cRackDiscoveryTestObject::StoreMixerConfiguration(sMixerConfigurationSettings mixes)
{
    mixes.UpdateCache();
    cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH);
    mixes.PackVQNetMessage(message, 0);
    mObjects->mRack->StoreMixerConfiguration(message);
}

sMixerConfigurationSettings cRackDiscoveryTestObject::Defaults()
{
    return RackDefaults();
}
