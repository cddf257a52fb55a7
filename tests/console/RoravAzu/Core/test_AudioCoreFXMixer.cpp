// The audio core's FX return mixer: built with the core, joined to the DCA object, reset by
// a new mixer configuration and silenced where the channel mapper takes an FX unit's
// output elsewhere.
#include "AudioCoreTestSupport.h"

#include "VQConvert.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cDCALevelsAndMutes.h"
#include "cFXMixer.h"
#include "cFXMixerDriver.h"
#include "cFXSendMixerDriver.h"

TEST_F(AudioCoreTest, TheFXReturnMixerIsBuiltFollowsTheDCAsAndResetsOnANewConfiguration)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(cFXMixer::OBJECT_NAME));
    ASSERT_NE(gRegistryRouter->FindObjectByName(cFXMixer::OBJECT_NAME), nullptr);
    cFXMixer* mixer = box->GetAudioCore()->GetFXMixerDriver()->GetFXMixer();
    auto send = [&](UWORD to, UWORD method, std::vector<UBYTE> bytes) {
        cVQNetMessage message = Message(to, INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        Post(message);
        Pump();
    };
    const UWORD zeroDB = GainToUWORD(0);
    send(mixer->GetHandle(), cFXMixer::P_MAIN_ON + 2, {1});
    send(mixer->GetHandle(), cFXMixer::P_MAIN_GAIN + 2, {UBYTE(zeroDB >> 8), UBYTE(zeroDB)});
    send(mixer->GetHandle(), cFXMixer::P_DCA_ASSIGN + 24 * 2 + 5, {1});
    const UBYTE main = mixer->GetStartOfMainsBusNumber();
    const SWORD before = mixer->GetRawGain(2, main);
    ASSERT_NE(before, cMixer::OFF);

    // A muted DCA reaches the FX returns assigned to it.
    send(box->GetAudioCore()->GetDCALevelsAndMutes()->GetHandle(), cDCALevelsAndMutes::P_MUTE + 5, {1});
    EXPECT_EQ(mixer->GetRawGain(2, main), cMixer::OFF);
    send(box->GetAudioCore()->GetDCALevelsAndMutes()->GetHandle(), cDCALevelsAndMutes::P_MUTE + 5, {0});
    EXPECT_EQ(mixer->GetRawGain(2, main), before);

    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoGroups = 12;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    EXPECT_EQ(mixer->GetRecord(2)->mMainGain.mCurrent, cMixer::OFF) << "every send starts again";
    EXPECT_TRUE(mixer->GetRecord(2)->mStereo);
    EXPECT_TRUE(mixer->GetRecord(2)->mLeft);
    EXPECT_FALSE(mixer->GetRecord(3)->mLeft);
    Stop(box);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt(cFXMixer::OBJECT_NAME));
}

TEST_F(AudioCoreTest, TheChannelMapperSwitchesTheShortReturnsOfTheFXReturnMixer)
{
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    Pump();
    cAudioCoreDM& core = *box->GetAudioCore();
    cChannelMapper& mapper = *core.GetChannelMapper();
    cFXMixerDriver& driver = *core.GetFXMixerDriver();
    const cFXSendMixerDriver& sends = *core.GetFXSendMixerDriver();
    for (UBYTE unit = 0; unit < cFXMixerDriver::NUMBER_OF_FX_RETURNS; ++unit)
    {
        EXPECT_EQ(driver.IsShortReturnOn(unit), mapper.GetShortReturn(unit)) << "at start, unit " << int(unit);
        EXPECT_EQ(sends.IsShortSendOn(unit), mapper.GetShortSend(unit)) << "at start, unit " << int(unit);
    }

    // Unit 3's output patched to input 0: its return is no longer short, so the FX return
    // mixer silences it.
    std::vector<UBYTE> sources;
    const sAudioSource* inputs = mapper.GetTable(cChannelMapper::T_INPUT);
    for (UWORD i = 0; i < cChannelMapper::TableEntries(cChannelMapper::T_INPUT); ++i)
    {
        const sAudioSource source = i == 0 ? sAudioSource(SOURCE_FX_UNIT_OUTPUT, 6) : inputs[i];
        sources.push_back(static_cast<UBYTE>(source.mSourceType));
        sources.push_back(static_cast<UBYTE>(source.mSourceNumber >> 8));
        sources.push_back(static_cast<UBYTE>(source.mSourceNumber));
    }
    cVQNetMessage message = Message(mapper.GetHandle(), INVALID_HANDLE, cChannelMapper::P_INPUT_SOURCES,
                                    static_cast<UWORD>(sources.size()));
    std::copy(sources.begin(), sources.end(), message.GetDataBuffer());
    Post(message);
    Pump();
    EXPECT_FALSE(mapper.GetShortReturn(3));
    EXPECT_FALSE(driver.IsShortReturnOn(3));
    EXPECT_TRUE(driver.IsShortReturnOn(2));
    Stop(box);
}
