#pragma once
#include "MixerConfigurationSettings.h"

inline sMixerConfigurationSettings MakeConfiguration(int monoGroups, int stereoGroups, int monoFX, int stereoFX,
                                                     int monoAuxes, int stereoAuxes, int monoMatrices,
                                                     int stereoMatrices, int stereoPAFLs, int mode, bool mainStereo)
{
    sMixerConfigurationSettings c;
    c.mMonoGroups = static_cast<UBYTE>(monoGroups);
    c.mStereoGroups = static_cast<UBYTE>(stereoGroups);
    c.mMonoFXSends = static_cast<UBYTE>(monoFX);
    c.mStereoFXSends = static_cast<UBYTE>(stereoFX);
    c.mMonoAuxes = static_cast<UBYTE>(monoAuxes);
    c.mStereoAuxes = static_cast<UBYTE>(stereoAuxes);
    c.mMonoMatrices = static_cast<UBYTE>(monoMatrices);
    c.mStereoMatrices = static_cast<UBYTE>(stereoMatrices);
    c.mStereoPAFLs = static_cast<UBYTE>(stereoPAFLs);
    c.mMainMixMode = static_cast<UBYTE>(mode);
    c.mMainStereo = mainStereo;
    c.UpdateCache();
    return c;
}

// The layout worked through by hand: 2 mono groups, 1 stereo group, 2 mono FX, 1 stereo
// FX, 4 mono auxes, 1 stereo aux, 2 mono matrices, 1 stereo matrix, 1 PAFL, LR combined.
inline sMixerConfigurationSettings WorkedConfiguration()
{
    return MakeConfiguration(2, 1, 2, 1, 4, 1, 2, 1, 1, nMixerConfig::LR, true);
}
