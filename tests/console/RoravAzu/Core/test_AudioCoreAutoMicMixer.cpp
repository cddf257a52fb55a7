// The automatic mic mixer in the rack's audio core: built once at its place, catalogued, its
// links and the input mixer's links from it queued and made, and following the input stereo
// and mixer configurations.
#include "AudioCoreTestSupport.h"

#include "cAudioCoreDM.h"
#include "cAutoMicMixer.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"

#include <cstdio>

namespace
{
int CountLinks(const char* source, UWORD sourceFirst, const char* destination, UWORD destinationFirst, int count)
{
    int found = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        if (std::string(command.mSourcePath) == source && std::string(command.mDestinationPath) == destination
            && command.mSourceParam >= sourceFirst && command.mSourceParam < sourceFirst + count
            && command.mDestParam - destinationFirst == command.mSourceParam - sourceFirst && command.mSync == 1)
            ++found;
    return found;
}

std::string PAFLSelect(int bus, const char* side)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Send Source Select, PAFL %02d %s", bus, side);
    return name;
}
} // namespace

TEST_F(AudioCoreTest, TheCoreBuildsTheAutomaticMicMixerAndQueuesTheLinksOfBothMixers)
{
    // Only what the engine builds, so every queued link can be made.
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreDM& core = *box->GetAudioCore();
    ASSERT_NE(core.GetAutoMicMixer(), nullptr);
    EXPECT_TRUE(Exists("AutoMicMixer"));
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("AutoMicMixer"));
    EXPECT_EQ(CountLinks("AutoMicMixer", cAutoMicMixer::P_INPUT_ACTIVE, "Input Mixer",
                         cInputMixer::P_AUTOMATIC_MIC_MIXER, 96),
              96);
    EXPECT_EQ(CountLinks("Input Mixer", cAutoMicMixer::INPUT_MIXER_MUTE, "AutoMicMixer",
                         cAutoMicMixer::P_MUTE_SOURCE_A, 96),
              96);
    EXPECT_EQ(CountLinks("Input Mixer", cAutoMicMixer::INPUT_MIXER_TOTAL_GAIN, "AutoMicMixer",
                         cAutoMicMixer::P_FADER_GAIN, 96),
              96);
    EXPECT_EQ(CountLinks("Input Mixer", cAutoMicMixer::INPUT_MIXER_MUTED_BY_DCA, "AutoMicMixer",
                         cAutoMicMixer::P_MUTE_SOURCE_B, 96),
              96);
    const int buses = gKZIdentification->GetMixerConfiguration().mStereoPAFLs;
    for (int p = 1; p <= buses; ++p)
    {
        EXPECT_TRUE(Exists(PAFLSelect(p, "Left"))) << p;
        EXPECT_EQ(CountLinks("AutoMicMixer", cAutoMicMixer::P_PAFL_SOURCE_POINT, PAFLSelect(p, "Left").c_str(),
                             cAutoMicMixer::SELECT_AMM_PAFL_SOURCE, 1),
                  1);
        EXPECT_EQ(CountLinks("AutoMicMixer", cAutoMicMixer::P_PAFL_SOURCE_POINT, PAFLSelect(p, "Right").c_str(),
                             cAutoMicMixer::SELECT_AMM_PAFL_SOURCE, 1),
                  1);
    }

    for (int i = 0; i < 2000 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    cNetObject* mixer = gRegistryRouter->FindObjectByName(cInputMixer::OBJECT_NAME);
    ASSERT_NE(mixer, nullptr);
    EXPECT_GE(mixer->GetNumberOfInformListItems(cAutoMicMixer::INPUT_MIXER_TOTAL_GAIN + 95), 1);
    EXPECT_EQ(core.GetAutoMicMixer()->GetNumberOfInformListItems(cAutoMicMixer::P_INPUT_ACTIVE + 95), 1);

    // An input put into an AMM is an AMM input for the input mixer.
    cVQNetMessage table = Message(core.GetAutoMicMixer()->GetHandle(), INVALID_HANDLE, cAutoMicMixer::P_CHANNEL_TABLE,
                                  128);
    for (int s = 0; s < 64; ++s)
        table.SetDataBufferUWORD(s == 4 ? 7 : 0xFFFF, 2 * s);
    Post(table);
    Pump();
    Pump();
    EXPECT_TRUE(core.GetInputMixerDriver()->IsAMMInput(7));
    Stop(box);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("AutoMicMixer"));
}

TEST_F(AudioCoreTest, InputsThatBecomeAStereoPairLeaveTheirAMM)
{
    std::unique_ptr<cKZBox> box = Start();
    cAutoMicMixer& amm = *box->GetAudioCore()->GetAutoMicMixer();
    cVQNetMessage table = Message(amm.GetHandle(), INVALID_HANDLE, cAutoMicMixer::P_CHANNEL_TABLE, 128);
    for (int s = 0; s < 64; ++s)
        table.SetDataBufferUWORD(s < 3 ? static_cast<UWORD>(s) : 0xFFFF, 2 * s);
    Post(table);
    Pump();
    ASSERT_EQ(amm.GetLiveRecord().mInputChannelIndex[1], 1);
    PairFirstInputsAndSettleLinks();
    EXPECT_EQ(amm.GetLiveRecord().mInputChannelIndex[0], 255);
    EXPECT_EQ(amm.GetLiveRecord().mInputChannelIndex[1], 255);
    EXPECT_EQ(amm.GetLiveRecord().mInputChannelIndex[2], 2);
    Stop(box);
}
