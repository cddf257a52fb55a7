#pragma once
// "DCA Levels and Mutes" on a fresh memory image with the real input and mix mixers joined
// to it, their drivers writing into a recording coefficient writer, a recording MIDI
// reporter, and views that subscribe to it.
#include "RackTestSupport.h"
#include "FrontEndRecorder.h"

#include "SceneCrossFade.h"
#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cDCALevelsAndMutes.h"
#include "cDCAMIDIReporter.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cFileLocations.h"
#include "cNonVolatileStorageManager.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cRecordingDCAMIDIReporter : public cDCAMIDIReporter
{
public:
    void SendDCAGain(UBYTE dca, UWORD gain) override { mCalls.push_back("gain " + std::to_string(dca) + " = " + std::to_string(gain)); }
    void SendDCAMute(UBYTE dca, bool mute) override { mCalls.push_back("mute " + std::to_string(dca) + " = " + std::to_string(mute)); }
    std::vector<std::string> mCalls;
};

class DCATest : public RackTest
{
protected:
    static constexpr SWORD DB = 256;
    static constexpr SWORD OFF = -32767;
    // Mix numbers of the test configuration: 0-1 mono groups, 2-3 stereo group, 4-5 mono
    // auxes, 6-7 stereo aux, 8-9 mains, 10-11 PAFL bus 0, then PAFL bus 1 (12-13) when
    // there are two, and the mono matrix.
    static constexpr UBYTE GROUP_1 = 0;
    static constexpr UBYTE GROUP_2 = 1;
    static constexpr UBYTE STEREO_GROUP = 2;
    static constexpr UBYTE AUX_1 = 4;
    static constexpr UBYTE AUX_2 = 5;
    static constexpr UBYTE STEREO_AUX = 6;
    static constexpr UBYTE MAIN_L = 8;
    static constexpr UBYTE MAIN_R = 9;
    static constexpr UBYTE PAFL_L = 10;
    static constexpr UBYTE PAFL_R = 11;

    void SetUp() override
    {
        RackTest::SetUp();
        gCrossFadeTimeInFrames = 0;
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
        mSender = std::make_unique<cRecordingObject>("Sending Strip");
        mView = std::make_unique<cRecordingObject>("Other View");
    }
    void TearDown() override
    {
        gCrossFadeTimeInFrames = 0;
        mInputDriver.reset();
        mMixDriver.reset();
        mDCA.reset();
        mSender.reset();
        mView.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        RackTest::TearDown();
    }

    static sMixerConfigurationSettings Configuration(UBYTE paflBuses = 1)
    {
        sMixerConfigurationSettings configuration;
        configuration.mMonoGroups = 2;
        configuration.mStereoGroups = 1;
        configuration.mMonoFXSends = 0;
        configuration.mStereoFXSends = 0;
        configuration.mMonoAuxes = 2;
        configuration.mStereoAuxes = 1;
        configuration.mMonoMatrices = 1;
        configuration.mStereoMatrices = 0;
        configuration.mStereoPAFLs = paflBuses;
        configuration.mMainMixMode = nMixerConfig::LR;
        configuration.mMainStereo = true;
        configuration.UpdateCache();
        return configuration;
    }

    // The audio core's order: the DCA object first, then the mixers, then the DCA object
    // tells them its settings.
    void Build(UBYTE paflBuses = 1)
    {
        ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(Configuration(paflBuses)));
        mDCA = std::make_unique<cDCALevelsAndMutes>(*mStore, &gKZIdentification->GetMixerConfiguration(), mRecall,
                                                    mUpdate);
        mInputDriver = std::make_unique<cInputMixerDriver>(*mStore, mDCA.get(), mRecall, mUpdate, mWriter.Mixer(),
                                                           nullptr, nullptr);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStore, mDCA.get(), nullptr, mWriter.Mixer(), mWriter.Mix());
        mInput = mInputDriver->GetInputMixer();
        mMix = mMixDriver->GetMixMixer();
        mDCA->SetInputMixer(mInput);
        mDCA->SetMixMixer(mMix);
        mDCA->SetMIDIManager(&mMIDI);
        mDCA->TellMixersOfSettings();
        Pump();
    }

    void SendTo(UWORD to, cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(to, from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void ToDCA(UWORD method, const std::vector<UBYTE>& payload) { SendTo(mDCA->GetHandle(), *mSender, method, payload); }
    void ToMix(UWORD method, const std::vector<UBYTE>& payload) { SendTo(mMix->GetHandle(), *mSender, method, payload); }
    static std::vector<UBYTE> Word(UWORD value) { return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)}; }
    static std::vector<UBYTE> Gain(SWORD gain) { return Word(GainToUWORD(gain)); }
    void Subscribe(cNetObject& target, cRecordingObject& who, UWORD parameter)
    {
        Post(Subscription(target.GetHandle(), who.GetHandle(), parameter, parameter));
        Pump();
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    // The bytes a recorder received on a method, one entry per message.
    static std::vector<int> Values(const cRecordingObject& who, UWORD method)
    {
        std::vector<int> values;
        for (const cVQNetMessage& message : who.Received(method))
            values.push_back(message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        return values;
    }
    static UWORD PAFL(int mix, int bus = 0) { return static_cast<UWORD>(cMixMixer::P_PAFL + 2 * mix + bus); }
    static UWORD Muted(int mix) { return static_cast<UWORD>(cMixMixer::P_MUTED_BY_DCA_OR_SIP + mix); }

    // Input-matrix words written, by (input, mix), the last one of each.
    std::map<std::pair<int, int>, ULONG> InputWords() const
    {
        return mWriter.LastWords(cFrontEndRecorder::RCW_INPUT_MIX);
    }
    static ULONG InputWord(SWORD gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4; }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cFrontEndRecorder mWriter;
    cRecordingDCAMIDIReporter mMIDI;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    cInputMixer* mInput = nullptr;
    cMixMixer* mMix = nullptr;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
