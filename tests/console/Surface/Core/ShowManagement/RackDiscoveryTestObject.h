#pragma once
// A rack discovery object holding a mixer configuration, for tests whose translation
// unit also sees the rack engine's own headers (the two sides name their unit types
// alike, so they cannot meet in one file).
#include "MixerConfigurationSettings.h"

#include <memory>

class cRoravAzuDiscoveryObjectBase;

class cRackDiscoveryTestObject
{
public:
    cRackDiscoveryTestObject();
    ~cRackDiscoveryTestObject();
    cRoravAzuDiscoveryObjectBase* Get() const;
    void StoreMixerConfiguration(sMixerConfigurationSettings mixes);
    // The rack's default layout.
    static sMixerConfigurationSettings Defaults();

private:
    struct sObjects;
    std::unique_ptr<sObjects> mObjects;
};
