#pragma once
// The rack's default mixer configuration (10 mono groups, 10 mono auxes, LR linked, one
// PAFL bus) and an application that ignores the rack discovery object's reports, for
// tests and benchmarks that hand a surface engine a rack discovery object of their own.
// Header only: the includer links the console libraries it names.
#include "MainMixMode.h"
#include "MixerConfigurationSettings.h"
#include "cApplicationRoravazuInterface.h"

class cQuietRackApplication : public cApplicationRoravazuInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void RoravAzuInitialEnquiryComplete() override {}
    void RoravAzuConnectionTimeout(cDiscoveryObjectBase*) override {}
    void RoravAzuVersionMissmatch(cDiscoveryObjectBase*) override {}
    void RoravAzuUnitTypeInvalid(cDiscoveryObjectBase*) override {}
};

inline sMixerConfigurationSettings RackDefaults()
{
    sMixerConfigurationSettings mixes;
    mixes.mMonoGroups = 10;
    mixes.mMonoAuxes = 10;
    mixes.mStereoPAFLs = 1;
    mixes.mMainMixMode = nMixerConfig::LR;
    mixes.mMainStereo = true;
    mixes.UpdateCache();
    return mixes;
}
