#pragma once
// The program's source of the current mixer and input configuration: the rack's discovery
// object, or the default records while there is none.
//
// Thread rules: read on the GUI thread; the records are copied under the registry's poll
// lock because the message thread replaces them.
#include "cProjectConfigurationSource.h"

class cDiscoveryConfigurationSource : public cProjectConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override;
    sInputConfigurationSettings GetInputConfiguration() const override;
};
