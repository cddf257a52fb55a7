// The dynamics units and the signal generator inside the audio core: built at start with
// their names, following a new input configuration, and gone with the core.
#include "AudioCoreTestSupport.h"
#include "cAudioCoreDM.h"
#include "cDynamicsManager.h"
#include "cDynamicsUnit.h"
#include "cSignalGeneratorDriver.h"
#include "cSignalGeneratorManager.h"

#include <cstdio>

TEST_F(AudioCoreTest, TheCoreBuildsTheDynamicsUnitsAndTheSignalGenerator)
{
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM* core = box->GetAudioCore();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(Exists("Dynamics Manager"));
    EXPECT_TRUE(Exists("Signal Generator Manager"));
    char name[32];
    for (int i = 1; i <= cDynamicsManager::NUMBER_OF_UNITS; ++i)
    {
        std::snprintf(name, sizeof(name), "Dynamics Unit %02d", i);
        EXPECT_TRUE(Exists(name)) << name;
    }
    ASSERT_NE(core->GetDynamicsManager(), nullptr);
    ASSERT_NE(core->GetSignalGenerator(), nullptr);

    // Nothing is patched without a channel mapper: every pair stays mono.
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[1] = 1;
    SendInputStereoConfiguration(pairs);
    for (int i = 0; i < cDynamicsManager::NUMBER_OF_UNITS; ++i)
        EXPECT_FALSE(core->GetDynamicsManager()->GetUnit(i)->IsStereo()) << i;

    Stop(box);
    EXPECT_FALSE(Exists("Dynamics Manager"));
    EXPECT_FALSE(Exists("Dynamics Unit 01"));
    EXPECT_FALSE(Exists("Signal Generator Manager"));
}
