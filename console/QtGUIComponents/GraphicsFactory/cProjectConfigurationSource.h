#pragma once
// Where the project utilities read the console's current mixer and input configuration.
// The program installs one that reads the rack's discovery object; tests install fixed
// records.
//
// Thread rules: read on the thread of the configuration-change calls (the GUI thread).
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"

class cProjectConfigurationSource
{
public:
    virtual ~cProjectConfigurationSource() = default;
    virtual sMixerConfigurationSettings GetMixerConfiguration() const = 0;
    virtual sInputConfigurationSettings GetInputConfiguration() const = 0;
};
