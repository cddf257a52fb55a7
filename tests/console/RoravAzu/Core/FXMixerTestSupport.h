#pragma once
// "FX Return Mixer" with its driver on a fresh memory image, writing into a recording
// coefficient writer; views subscribe to it and a recorder stands in for the MIDI manager.
#include "InputMixerTestSupport.h"

#include "cFXMixer.h"
#include "cFXMixerDriver.h"
#include "cFXMixerMIDIReporter.h"

#include <string>
#include <vector>

// Records what the FX return mixer tells the MIDI manager, one line per call.
class cRecordingFXMIDIReporter : public cFXMixerMIDIReporter
{
public:
    void SendFXReturnGain(UBYTE fxReturn, UWORD level) override { Add("gain", fxReturn, level); }
    void SendFXReturnMute(UBYTE fxReturn, bool on) override { Add("mute", fxReturn, on); }
    void SendFXReturnMainOn(UBYTE fxReturn, bool on) override { Add("main on", fxReturn, on); }
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD level) override
    {
        Add("send gain", fxReturn, level, mix);
    }
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) override { Add("dca", fxReturn, on, dca); }

    std::vector<std::string> mCalls;

private:
    void Add(const char* what, int fxReturn, int value, int index = -1)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(fxReturn) +
                         (index >= 0 ? "/" + std::to_string(index) : std::string()) + " = " + std::to_string(value));
    }
};

class FXMixerTest : public InputMixerTest
{
protected:
    void TearDown() override
    {
        mFXDriver.reset();
        InputMixerTest::TearDown();
    }
    void BuildFX()
    {
        mFXDriver = std::make_unique<cFXMixerDriver>(*mStore, &mDCA, mRecall, mUpdate, mWriter.Mixer(),
                                                     mWithFollowPan ? &mFollowPan : nullptr);
        mFX = mFXDriver->GetFXMixer();
        mDCA.mMixer = mFX;
        Pump();
    }
    void SendFX(cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        SendTo(mFX->GetHandle(), from, method, payload);
    }
    void SubscribeFX(cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(mFX->GetHandle(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    std::map<std::pair<int, int>, ULONG> FXWords() { return mWriter.LastWords(cFrontEndRecorder::RCW_LONG_FX_MIX); }
    // Main gain 0 dB and main on for a return (its left channel carries the pair).
    void OpenReturn(UBYTE fxReturn)
    {
        SendFX(*mSender, static_cast<UWORD>(cFXMixer::P_MAIN_ON + 2 * fxReturn), {1});
        SendFX(*mSender, static_cast<UWORD>(cFXMixer::P_MAIN_GAIN + 2 * fxReturn), Word(ZERO_DB));
    }

    // Every message a view received on one parameter, as byte lists.
    static std::vector<std::vector<UBYTE>> Values(const cRecordingObject& view, UWORD method)
    {
        std::vector<std::vector<UBYTE>> values;
        for (const cVQNetMessage& message : view.Received(method))
            values.emplace_back(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        return values;
    }

    std::unique_ptr<cFXMixerDriver> mFXDriver;
    cFXMixer* mFX = nullptr;
};
