#pragma once
// "Input Mixer" on a fresh memory image with the rack identification's configurations, its
// driver writing into a recording coefficient writer, and views that subscribe to it.
#include "MixerTestSupport.h"
#include "FrontEndRecorder.h"

#include "VQConvert.h"
#include "cChannelGangingMaster.h"
#include "cCoeffLookup.h"
#include "cFollowPanSettingsSource.h"
#include "cInputMixerMIDIReporter.h"
#include "cInputToMatrixProxy.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// Records what the input mixer tells the MIDI manager, one line per call.
class cRecordingMIDIReporter : public cInputMixerMIDIReporter
{
public:
    void SendInputMainGain(UBYTE input, UWORD level) override { Add("main gain", input, level); }
    void SendInputMute(UBYTE input, bool on) override { Add("mute", input, on); }
    void SendInputMainOn(UBYTE input, bool on) override { Add("main on", input, on); }
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD level) override
    {
        Add("send gain", input, level, mix);
    }
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) override { Add("dca", input, on, dca); }

    std::vector<std::string> mCalls;

private:
    void Add(const char* what, int input, int value, int index = -1)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(input) +
                         (index >= 0 ? "/" + std::to_string(index) : std::string()) + " = " + std::to_string(value));
    }
};

// A follow-pan list the tests fill in; it tells its listeners when asked to.
class cTestFollowPanSettings : public cFollowPanSettingsSource
{
public:
    const std::list<sFollowPanSetting>& GetFollowPanSettings() const override { return mSettings; }
    void RegisterListener(cFollowPanSettingsListener* listener) override { mListeners.push_back(listener); }
    void Set(std::list<sFollowPanSetting> settings)
    {
        mSettings = std::move(settings);
        for (cFollowPanSettingsListener* listener : mListeners)
            listener->SyncFollowPans(0);
    }

    std::list<sFollowPanSetting> mSettings;
    std::vector<cFollowPanSettingsListener*> mListeners;
};

class InputMixerTest : public RackTest
{
protected:
    static constexpr UWORD ZERO_DB = 0x8000;
    static constexpr UWORD MINUS_4_DB = 0x7C00;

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

    // Builds the driver (and so the mixer) on the given layout; the default configuration
    // when none is given.
    void Build(const sMixerConfigurationSettings* configuration = nullptr, const std::vector<int>& stereoPairs = {})
    {
        if (configuration)
        {
            ASSERT_TRUE(gKZIdentification->SetMixerConfiguration(*configuration));
        }
        if (!stereoPairs.empty())
        {
            cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
            sInputConfigurationSettings settings;
            for (int pair : stereoPairs)
                settings.mInputPairIsStereo[pair] = 1;
            message.SetDataBufferUBYTE(cKZIdentification::NO_SCENE_RESCAN, settings.PackVQNetMessage(message, 0));
            gKZIdentification->SetInputStereoConfiguration(message, false);
        }
        if (mWithGanging)
            mGanging = std::make_unique<cChannelGangingMaster>(*mStore, gKZIdentification->GetMixerConfiguration(),
                                                               gKZIdentification->GetInputStereoConfiguration());
        mDriver = std::make_unique<cInputMixerDriver>(*mStore, &mDCA, mRecall, mUpdate, mWriter.Mixer(),
                                                      mWithFollowPan ? &mFollowPan : nullptr, mGanging.get());
        mMixer = mDriver->GetInputMixer();
        mDCA.mMixer = mMixer;
        Pump();
    }

    UWORD Id() const { return mMixer->GetHandle(); }
    UWORD ProxyId() const { return mMixer->GetMatrixProxy().GetHandle(); }
    // A gang form: strip type, members (the rest empty), the flags by name.
    static cVQNetMessage GangForm(eChannelStripType type, const std::vector<UBYTE>& members,
                                  const std::vector<bool sChannelGang::sAttributes::*>& flags)
    {
        sChannelGang gang;
        gang.Reset();
        gang.mAttributes.gangedMainGain = false;
        gang.mAttributes.gangedMainMute = false;
        gang.mChannelStripType = type;
        for (size_t i = 0; i < members.size(); ++i)
            gang.mMembers[i] = members[i];
        for (auto flag : flags)
            gang.mAttributes.*flag = true;
        cVQNetMessage message(sChannelGang::FORM_LENGTH);
        gang.Pack(message, 0);
        return message;
    }
    void SendTo(UWORD to, cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(to, from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void Forward(UWORD to, cRecordingObject& from, UWORD method, const cVQNetMessage& payload)
    {
        cVQNetMessage message = Message(to, from.GetHandle(), method, payload.GetLength());
        std::copy(payload.GetDataBuffer(), payload.GetDataBuffer() + payload.GetLength(), message.GetDataBuffer());
        Post(message);
        Pump();
    }
    static std::vector<UBYTE> Word(UWORD value) { return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value)}; }
    void Subscribe(cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(Id(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void SubscribeRange(cRecordingObject& who, UWORD first, int count)
    {
        for (int i = 0; i < count; ++i)
            Post(Subscription(Id(), who.GetHandle(), static_cast<UWORD>(first + i), static_cast<UWORD>(first + i)));
        Pump();
    }
    void Send(cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(Id(), from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendWord(cRecordingObject& from, UWORD method, UWORD value)
    {
        Send(from, method, {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)});
    }
    void SendGain(UWORD method, SWORD gain) { SendWord(*mSender, method, GainToUWORD(gain)); }
    void SendSwitch(UWORD method, bool on) { Send(*mSender, method, {static_cast<UBYTE>(on ? 1 : 0)}); }

    static UWORD SendParameter(int input, int bus) { return static_cast<UWORD>(cInputMixer::P_SEND_GAIN + 56 * input + bus); }
    static UWORD BusParameter(UWORD base, int input, int bus) { return static_cast<UWORD>(base + 56 * input + bus); }

    // Raw-gain announcements a view received, by mix number, for one input.
    static std::map<int, UWORD> RawGainAnnouncements(const cRecordingObject& view, int input)
    {
        std::map<int, UWORD> result;
        for (const cVQNetMessage& message : view.mReceived)
        {
            const int first = cInputMixer::P_SEND_GAIN + 56 * input;
            if (message.mMethod >= first && message.mMethod < first + 56 && message.GetLength() == 2)
                result[message.mMethod - first] = message.GetDataBufferUWORD(0);
        }
        return result;
    }
    // Input-matrix words written, by (input, mix), the last one of each.
    std::map<std::pair<int, int>, ULONG> MatrixWords()
    {
        return mWriter.LastWords(cFrontEndRecorder::RCW_INPUT_MIX);
    }
    static ULONG ExpectedWord(SWORD gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4; }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cFakeDCA mDCA;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cFrontEndRecorder mWriter;
    bool mWithGanging = false;
    bool mWithFollowPan = false;
    cTestFollowPanSettings mFollowPan;
    std::unique_ptr<cChannelGangingMaster> mGanging;
    std::unique_ptr<cInputMixerDriver> mDriver;
    cInputMixer* mMixer = nullptr;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
