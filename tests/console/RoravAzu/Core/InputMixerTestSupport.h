#pragma once
// "Input Mixer" on a fresh memory image with the rack identification's configurations, its
// driver writing into a recording coefficient writer, and views that subscribe to it.
#include "MixerTestSupport.h"
#include "RecordingCoefficientWriter.h"

#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"

#include <map>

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
        mDriver = std::make_unique<cInputMixerDriver>(*mStore, &mDCA, mRecall, mUpdate, mWriter, nullptr);
        mMixer = mDriver->GetInputMixer();
        mDCA.mMixer = mMixer;
        Pump();
    }

    UWORD Id() const { return mMixer->GetHandle(); }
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
    std::map<std::pair<int, int>, ULONG> MatrixWords() const
    {
        std::map<std::pair<int, int>, ULONG> result;
        for (const auto& write : mWriter.mWrites)
            if (write.mOperation == cRecordingCoefficientWriter::RCW_INPUT_MIX)
                result[{write.mAddress, write.mDestination}] = write.mWord;
        return result;
    }
    static ULONG ExpectedWord(SWORD gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4; }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cFakeDCA mDCA;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cRecordingCoefficientWriter mWriter;
    std::unique_ptr<cInputMixerDriver> mDriver;
    cInputMixer* mMixer = nullptr;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
