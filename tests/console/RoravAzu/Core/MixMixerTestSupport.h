#pragma once
// "Mix Mixer" on a fresh memory image with the rack identification's mixer configuration,
// its driver writing into a recording coefficient writer, optional gangs, a recording
// MIDI reporter, and views that subscribe to it.
#include "MixerTestSupport.h"
#include "FrontEndRecorder.h"

#include "VQConvert.h"
#include "cChannelGangingMaster.h"
#include "cCoeffLookup.h"
#include "cFollowPanSettingsListener.h"
#include "cFollowPanSettingsSource.h"
#include "cKZIdentification.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cMixMixerMIDIReporter.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Records what the mix mixer tells the MIDI manager, one line per call.
class cRecordingMixMIDIReporter : public cMixMixerMIDIReporter
{
public:
    void SendMixMainGain(UBYTE mix, UWORD level) override { Add("level", mix, level); }
    void SendMixMute(UBYTE mix, bool on) override { Add("mute", mix, on); }
    void SendMixMainOn(UBYTE mix, bool on) override { Add("main on", mix, on); }
    void SendMixSendGain(UBYTE mix, UBYTE destination, UWORD level) override { Add("send", mix, level, destination); }
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) override { Add("dca", mix, on, dca); }

    std::vector<std::string> mCalls;

private:
    void Add(const char* what, int mix, int value, int index = -1)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(mix) +
                         (index >= 0 ? "/" + std::to_string(index) : std::string()) + " = " + std::to_string(value));
    }
};

// A follow-pan list the test writes itself.
class cListFollowPanSettings : public cFollowPanSettingsSource
{
public:
    const std::list<sFollowPanSetting>& GetFollowPanSettings() const override { return mSettings; }
    void RegisterListener(cFollowPanSettingsListener* listener) override { mListener = listener; }
    std::list<sFollowPanSetting> mSettings;
    cFollowPanSettingsListener* mListener = nullptr;
};

class MixMixerTest : public RackTest
{
protected:
    static constexpr SWORD DB = 256;

    void SetUp() override
    {
        RackTest::SetUp();
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
        mSender = std::make_unique<cRecordingObject>("Sending Strip");
        mView = std::make_unique<cRecordingObject>("Other View");
    }
    void TearDown() override
    {
        mDriver.reset();
        mGanging.reset();
        mSender.reset();
        mView.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        RackTest::TearDown();
    }

    // Mix numbers of the test configuration.
    static constexpr UBYTE MONO_GROUP = 0;
    static constexpr UBYTE STEREO_GROUP = 2;
    static constexpr UBYTE MONO_AUX = 4;
    static constexpr UBYTE STEREO_AUX = 6;
    static constexpr UBYTE MAIN_L = 8;
    static constexpr UBYTE MAIN_R = 9;
    static constexpr UBYTE PAFL = 10;
    static constexpr UBYTE MONO_MATRIX = 12;

    // 2 mono groups, 1 stereo group, `monoAuxes` mono auxes, 1 stereo aux, LR mains, 1 PAFL
    // bus and 1 mono matrix. With 2 mono auxes (the rack's identification accepts only
    // layouts whose stereo pairs start on even numbers): 0-1 mono groups, 2-3 stereo group,
    // 4-5 mono auxes, 6-7 stereo aux, 8-9 mains, 10-11 PAFL, 12 mono matrix.
    static sMixerConfigurationSettings WorkedConfiguration(UBYTE monoAuxes = 2)
    {
        sMixerConfigurationSettings configuration;
        configuration.mMonoGroups = 2;
        configuration.mStereoGroups = 1;
        configuration.mMonoFXSends = 0;
        configuration.mStereoFXSends = 0;
        configuration.mMonoAuxes = monoAuxes;
        configuration.mStereoAuxes = 1;
        configuration.mMonoMatrices = 1;
        configuration.mStereoMatrices = 0;
        configuration.mStereoPAFLs = 1;
        configuration.mMainMixMode = nMixerConfig::LR;
        configuration.mMainStereo = true;
        configuration.UpdateCache();
        return configuration;
    }

    void Build(const sMixerConfigurationSettings& configuration, bool withGanging = false)
    {
        ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(configuration));
        if (withGanging)
            mGanging = std::make_unique<cChannelGangingMaster>(*mStore, gKZIdentification->GetMixerConfiguration(),
                                                               gKZIdentification->GetInputStereoConfiguration());
        mDriver = std::make_unique<cMixMixerDriver>(*mStore, &mDCA, mGanging.get(), mWriter.Mixer(), mWriter.Mix());
        mMixer = mDriver->GetMixMixer();
        mMixer->SetMIDIManager(&mMIDI);
        Pump();
    }

    UWORD Id() const { return mMixer->GetHandle(); }
    void Send(cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(Id(), from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendGain(UWORD method, SWORD gain)
    {
        const UWORD value = GainToUWORD(gain);
        Send(*mSender, method, {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)});
    }
    void SendByte(UWORD method, UBYTE value) { Send(*mSender, method, {value}); }
    void Subscribe(cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(Id(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    static UWORD SendParameter(UWORD base, int mix, int destination)
    {
        return static_cast<UWORD>(base + 56 * mix + destination);
    }
    static UWORD RawParameter(int source, int destination)
    {
        return static_cast<UWORD>(cMixMixer::P_RAW_GAIN + source + 56 * destination);
    }

    // The last mix-to-mix word written for each (source, destination).
    std::map<std::pair<int, int>, ULONG> MatrixWords() const
    {
        return mWriter.LastWords(cFrontEndRecorder::RCW_MIX_MIX);
    }
    // The last output word written for each mix.
    std::map<int, ULONG> OutputWords() const
    {
        std::map<int, ULONG> result;
        for (const auto& write : mWriter.Writes())
            if (write.mOperation == cFrontEndRecorder::RCW_MIX_DIRECT_OUT)
                result[write.mAddress] = write.mWord;
        return result;
    }
    static ULONG MatrixWord(SWORD gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4; }
    // As the mix processor keeps it: the coefficient without its low 4 bits.
    static ULONG OutputWord(SWORD gain) { return (COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0) >> 2) & 0xFFFFFFF0; }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cFakeDCA mDCA;
    cFrontEndRecorder mWriter;
    cRecordingMixMIDIReporter mMIDI;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cMixMixerDriver> mDriver;
    cMixMixer* mMixer = nullptr;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
