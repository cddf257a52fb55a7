// The first mix number whose settings start again on a configuration change: the first whose
// strip type and number differ, FX sends and PAFL buses included, so no kept settings land
// on a bus of another kind.
#include "MixerConfigurationSettings.h"
#include "cMixChannelSet.h"

#include <gtest/gtest.h>

namespace
{
sMixerConfigurationSettings Layout(UBYTE monoGroups, UBYTE monoFXSends, UBYTE stereoFXSends, UBYTE stereoPAFLs,
                                   UBYTE monoAuxes = 4)
{
    sMixerConfigurationSettings c{};
    c.mMonoGroups = monoGroups;
    c.mMonoFXSends = monoFXSends;
    c.mStereoFXSends = stereoFXSends;
    c.mMonoAuxes = monoAuxes;
    c.mStereoAuxes = 2;
    c.mMainMixMode = nMixerConfig::LR;
    c.mMainStereo = true;
    c.mStereoPAFLs = stereoPAFLs;
    c.mMonoMatrices = 2;
    return c;
}
} // namespace

TEST(MixResetThreshold, TheFirstChangedStripDecidesWhichMixesKeepTheirSettings)
{
    struct sCase
    {
        const char* mWhat;
        sMixerConfigurationSettings mOld;
        sMixerConfigurationSettings mNew;
        int mFirstReset;
    };
    const sCase cases[] = {
        {"ten to twelve mono groups keeps mixes 0 to 9", Layout(10, 0, 0, 1), Layout(12, 0, 0, 1), 10},
        {"twelve to ten mono groups", Layout(12, 0, 0, 1), Layout(10, 0, 0, 1), 10},
        {"only the mono FX send count", Layout(10, 1, 0, 1), Layout(10, 2, 0, 1), 11},
        {"only the stereo FX send count", Layout(10, 0, 1, 1), Layout(10, 0, 0, 1), 14},
        {"two mono FX sends fewer: a stereo FX send takes their mixes", Layout(10, 4, 1, 1, 0),
         Layout(10, 2, 1, 1, 0), 12},
        {"only the PAFL count", Layout(10, 0, 0, 1), Layout(10, 0, 0, 2), 22},
        {"nothing changed", Layout(10, 0, 0, 1), Layout(10, 0, 0, 1), 56},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cMixChannelSet::FirstChangedPosition(c.mOld, c.mNew), c.mFirstReset) << c.mWhat;
}
