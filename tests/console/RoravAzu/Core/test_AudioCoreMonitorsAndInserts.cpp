// The audio core's wiring around the listens and the patch: the monitor manager mutes the
// mix mixer's PAFL bus too, the monitor mixer takes the DCA object's wedge, IEM and PFL trim
// calls, a mix's recall filter reaches both halves of a stereo mix, and the channel mapper's
// insert returns reach the input and the mix channels, at once and on every start.
#include "AudioCoreTestSupport.h"
#include "FrontEndRecorder.h"

#include "cAudioCoreDM.h"
#include "cAudioCoreMapperClients.h"
#include "cChannelMapper.h"
#include "cCoeffLookup.h"
#include "cDCALevelsAndMutes.h"
#include "cFPGAMonitorProc.h"
#include "cInputChannel.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cInsertDriver.h"
#include "cInsertNetObject.h"
#include "cMixChannel.h"
#include "cMixChannelSet.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"
#include "cMonitorMixer.h"
#include "cMonitorMixerDriver.h"
#include "cParametricEQDriver.h"
#include "cParametricEQUnit.h"
#include "TraceCapture.h"
#include "sMixSceneSafeRecallFilter.h"

#include <gtest/gtest.h>

#include <cstring>

class AudioCoreWiringTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        mView = std::make_unique<cRecordingObject>("Wiring View", 400);
    }
    void TearDown() override
    {
        mView.reset();
        if (mBox)
            Stop(mBox);
        AudioCoreTest::TearDown();
    }
    cAudioCoreDM& Core() { return *mBox->GetAudioCore(); }
    void SendTo(UWORD handle, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(handle, mView->GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    // The whole table with its first entries replaced, as a patch screen sends it.
    void SendTable(UWORD parameter, cChannelMapper::eTable table, const std::vector<sAudioSource>& first)
    {
        cChannelMapper& mapper = *Core().GetChannelMapper();
        const sAudioSource* entries = mapper.GetTable(table);
        std::vector<UBYTE> bytes;
        for (UWORD i = 0; i < cChannelMapper::TableEntries(table); ++i)
        {
            const sAudioSource& e = i < first.size() ? first[i] : entries[i];
            bytes.push_back(static_cast<UBYTE>(e.mSourceType));
            bytes.push_back(static_cast<UBYTE>(e.mSourceNumber >> 8));
            bytes.push_back(static_cast<UBYTE>(e.mSourceNumber));
        }
        SendTo(mapper.GetHandle(), parameter, bytes);
    }
    const cInsertNetObject& InputInsert(UBYTE channel, bool second)
    {
        cInputChannel& input = *Core().GetInputChannel(channel);
        return *(second ? input.GetInsert2() : input.GetInsert1())->GetInsert();
    }
    const cInsertNetObject& MixInsert(UBYTE mix) { return *Core().GetMixChannels()->GetMixChannel(mix)->GetInsert()->GetInsert(); }
    static UBYTE MixNumber(eChannelStripType type, UBYTE index)
    {
        return gKZIdentification->GetMixerConfiguration().GetNumberOfMixChannel(type, index);
    }

    std::unique_ptr<cKZBox> mBox;
    std::unique_ptr<cRecordingObject> mView;
};

TEST_F(AudioCoreWiringTest, AListenMutesTheMixMixersPAFLBusAsWellAsTheInputMixers)
{
    mBox = Start();
    ASSERT_GE(gKZIdentification->GetMixerConfiguration().mStereoPAFLs, 1);
    cMonitorManager& manager = *Core().GetMonitorManager()->GetMonitorManager();
    cMixMixer& mixes = *Core().GetMixMixerDriver()->GetMixMixer();
    cInputMixer& inputs = *Core().GetInputMixerDriver()->GetInputMixer();
    cMonitorManager::sSelection listen;
    listen.mPoint = nMonitor::COMP;
    listen.mType = AUDIO_CHANNEL_INPUT;
    ASSERT_TRUE(manager.NewMonitorSource(0, listen));
    EXPECT_TRUE(mixes.IsPAFLBussMuted(0));
    EXPECT_TRUE(inputs.IsPAFLBussMuted(0));
    EXPECT_FALSE(mixes.IsPAFLBussMuted(1));
    manager.ClearAllMonitorSource();
    EXPECT_FALSE(mixes.IsPAFLBussMuted(0));
    EXPECT_FALSE(inputs.IsPAFLBussMuted(0));
}

TEST_F(AudioCoreWiringTest, TheMonitorMixerTakesTheDCAObjectsWedgeIEMAndTrimCalls)
{
    cCaptureUSBDevice device(0xFF);
    mBox = Start(&device);
    cDCALevelsAndMutes& dca = *Core().GetDCALevelsAndMutes();
    cMonitorMixer& monitor = *Core().GetMonitorMixer()->GetMonitorMixer();
    dca.ControlMonitorChannels(true, false);
    Pump();
    EXPECT_FALSE(monitor.GetWedgeMute());
    EXPECT_TRUE(monitor.GetIEMMute());
    dca.ControlMonitorChannels(false, true);
    Pump();
    EXPECT_TRUE(monitor.GetWedgeMute());
    EXPECT_FALSE(monitor.GetIEMMute());

    // An AFL mode change and a listen change each write the output's PFL trim again.
    cFrontEndRecorder recorder(Core().GetFDSPDriver(), Core().GetFPGAMixer());
    auto trims = [&](UBYTE pafl) {
        int n = 0;
        for (const auto& c : recorder.Commands())
            n += c.mProcessor == FPGA_MONITOR_PROCESSOR
                         && c.mAddress == cFPGAMonitorProc::GetProcessorBaseAddress(pafl) + cMonitorMixerDriver::PFL_TRIM_INDEX
                     ? 1
                     : 0;
        return n;
    };
    recorder.Writes().clear();
    SendTo(dca.GetHandle(), cDCALevelsAndMutes::P_INPUT_AFL_MODE, {1});
    EXPECT_EQ(trims(0), 1);
    EXPECT_EQ(trims(1), 0);
    recorder.Writes().clear();
    SendTo(dca.GetHandle(), cDCALevelsAndMutes::P_OUTPUT_AFL_MODE, {0});
    EXPECT_EQ(trims(0), 1);
    recorder.Writes().clear();
    dca.SetPAFLActiveLEDS(0);
    EXPECT_EQ(trims(0), 1);
}

TEST_F(AudioCoreWiringTest, AMixRecallFilterReachesBothHalvesOfAStereoMix)
{
    mBox = Start();
    const UBYTE left = MixNumber(MAIN_CHANNEL, 0);
    const UBYTE mono = MixNumber(MONO_GROUP_CHANNEL, 0);
    ASSERT_TRUE(gKZIdentification->GetMixerConfiguration().IsMixChannelStereoLHS(left));
    sMixSceneSafeRecallFilter filter;
    std::memset(&filter, 0, sizeof(filter));
    reinterpret_cast<UBYTE*>(&filter)[cMixChannel::FILTER_PARAMETRIC_EQ] = 1;
    auto filtered = [&](UBYTE mix) {
        return Core().GetMixChannels()->GetMixChannel(mix)->GetParametricEQ()->GetUnit()->GetRecallFilter();
    };
    Core().MixRecallFilterChanged(left, filter);
    EXPECT_TRUE(filtered(left));
    EXPECT_TRUE(filtered(static_cast<UBYTE>(left + 1)));
    Core().MixRecallFilterChanged(mono, filter);
    EXPECT_TRUE(filtered(mono));
    EXPECT_FALSE(filtered(static_cast<UBYTE>(mono + 1)));

    cTraceCapture traces;
    Core().MixRecallFilterChanged(56, filter);
    EXPECT_EQ(traces.Count("No mix channel 56 for a recall filter"), 1);
}

TEST_F(AudioCoreWiringTest, InsertReturnsReachTheInputAndMixChannelsAndAreAssignedOnEveryStart)
{
    mBox = Start();
    const UBYTE aux = MixNumber(MONO_AUX_CHANNEL, 0);
    const UBYTE main = MixNumber(MAIN_CHANNEL, 0);
    SendTable(cChannelMapper::P_INSERT_A_RETURNS, cChannelMapper::T_INSERT_A,
              {sAudioSource(SOURCE_FX_UNIT_OUTPUT, 0), sAudioSource(), sAudioSource(SOURCE_IO_PORT_1_INPUT, 3)});
    SendTable(cChannelMapper::P_INSERT_B_RETURNS, cChannelMapper::T_INSERT_B,
              {sAudioSource(), sAudioSource(SOURCE_IO_PORT_1_INPUT, 4)});
    SendTable(static_cast<UWORD>(cChannelMapper::P_MIX_INSERT_RETURNS + cChannelMapper::MK_MONO_AUX),
              static_cast<cChannelMapper::eTable>(cChannelMapper::T_MIX_INSERT_FIRST + cChannelMapper::MK_MONO_AUX),
              {sAudioSource(SOURCE_IO_PORT_1_INPUT, 5)});
    SendTable(static_cast<UWORD>(cChannelMapper::P_MIX_INSERT_RETURNS + cChannelMapper::MK_MAIN),
              static_cast<cChannelMapper::eTable>(cChannelMapper::T_MIX_INSERT_FIRST + cChannelMapper::MK_MAIN),
              {sAudioSource(SOURCE_IO_PORT_1_INPUT, 6)});
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(InputInsert(0, false).IsAssigned());
        EXPECT_TRUE(InputInsert(0, false).IsDigital()) << "an FX unit returns from inside the rack";
        EXPECT_FALSE(InputInsert(0, true).IsAssigned());
        EXPECT_FALSE(InputInsert(1, false).IsAssigned());
        EXPECT_TRUE(InputInsert(1, true).IsAssigned());
        EXPECT_TRUE(InputInsert(2, false).IsAssigned());
        EXPECT_TRUE(MixInsert(aux).IsAssigned());
        EXPECT_FALSE(MixInsert(static_cast<UBYTE>(aux + 1)).IsAssigned());
        EXPECT_TRUE(MixInsert(main).IsAssigned());
    };
    check("patched");

    // A new configuration makes the mix channels again; the patch assigns their inserts.
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoGroups = static_cast<UBYTE>(configuration.mMonoGroups + 2);
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    ASSERT_EQ(MixNumber(MONO_AUX_CHANNEL, 0), aux + 2);
    EXPECT_TRUE(MixInsert(static_cast<UBYTE>(aux + 2)).IsAssigned());
    EXPECT_FALSE(MixInsert(aux).IsAssigned()) << "now a group without an insert return";

    Stop(mBox);
    configuration.mMonoGroups = static_cast<UBYTE>(configuration.mMonoGroups - 2);
    configuration.UpdateCache();
    mBox = Start();
    SendMixerConfiguration(configuration);
    check("after a restart");
}

TEST_F(AudioCoreWiringTest, TheMapperReachesOnlyMixChannelsThatExist)
{
    cCaptureUSBDevice device(0xFF);
    mBox = Start(&device);
    cFrontEndRecorder recorder(Core().GetFDSPDriver(), Core().GetFPGAMixer());
    auto mixWrites = [&]() {
        size_t n = 0;
        for (const auto& c : recorder.Commands())
            n += c.mProcessor == FPGA_MIX_PROCESSOR ? 1 : 0;
        recorder.Writes().clear();
        return n;
    };
    cAudioCoreMapperClients clients(Core());
    const UBYTE aux = MixNumber(MONO_AUX_CHANNEL, 0);
    EXPECT_TRUE(clients.HasMixChannel(aux));
    EXPECT_FALSE(clients.HasMixChannel(56));
    recorder.Writes().clear();
    clients.MuteExternalInput(aux, cChannelMapper::EXTERNAL_INPUT_ATTENUATION);
    EXPECT_EQ(mixWrites(), 1u);
    clients.UnMuteExternalInput(aux);
    EXPECT_EQ(mixWrites(), 1u);
    // Nothing beyond the mixes and inputs is reached.
    clients.AssignMixInsert(56, true, false);
    clients.MuteExternalInput(56, 0);
    clients.UnMuteExternalInput(56);
    clients.AssignInputInsert(cChannelMapperClients::INSERT_A, 96, true, false);
    EXPECT_EQ(mixWrites(), 0u);
}
