#pragma once
// Socket objects on a memory image of their own, driven through a driver that records
// every call with the tick it came in, and views that subscribe to them.
#include "NetTestSupport.h"
#include "cAnalogueInput.h"
#include "cDigitalInput.h"
#include "cDigitalOutput.h"
#include "cInputDriverBase.h"
#include "cNonVolatileStorageManager.h"
#include "cOutputDriverBase.h"

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class cRecordingSocketDriver : public cInputDriverBase, public cOutputDriverBase
{
public:
    struct sCall
    {
        int mTick;
        std::string mOperation;
        UWORD mIndex;
        int mValue;
        bool operator==(const sCall& other) const
        {
            return mTick == other.mTick && mOperation == other.mOperation && mIndex == other.mIndex &&
                   mValue == other.mValue;
        }
    };

    void SetGain(UWORD input, SWORD gain) override { Record("SetGain", input, gain); }
    void SetPad(UWORD input, bool on) override { Record("SetPad", input, on); }
    void SetPhPwr(UWORD input, bool on) override { Record("SetPhPwr", input, on); }
    void MuteInput(UWORD input) override { Record("MuteInput", input, 0); }
    void UnMuteInput(UWORD input) override { Record("UnMuteInput", input, 0); }
    void SetSRCBypass(UWORD input, bool bypass) override { Record("SetSRCBypass", input, bypass); }
    cAnalogueInput* GetAnalogueInput(UWORD input) const override { return input == 0 ? mAnalogue : nullptr; }
    cDigitalInput* GetDigitalInput(UWORD input) const override { return input == 0 ? mDigitalInput : nullptr; }
    void SetSampleRate(UWORD output, eDigitalOutputSampleRate rate) override { Record("SetSampleRate", output, rate); }
    cDigitalOutput* GetDigitalOutput(UWORD output) const override { return output == 0 ? mDigitalOutput : nullptr; }

    void Record(const char* operation, UWORD index, int value) { mCalls.push_back({mTick, operation, index, value}); }

    int mTick = 0;
    std::vector<sCall> mCalls;
    cAnalogueInput* mAnalogue = nullptr;
    cDigitalInput* mDigitalInput = nullptr;
    cDigitalOutput* mDigitalOutput = nullptr;
};

class SocketTest : public NetTest
{
protected:
    static constexpr const char* ANALOGUE_NAME = "RoravAzu Analogue Input, Number 01";
    static constexpr const char* DIGITAL_INPUT_NAME = "RoravAzu Digital Input";
    static constexpr const char* DIGITAL_OUTPUT_NAME = "RoravAzu WJ Digital Output, Number 01";

    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDirectory.isValid());
        OpenStore();
        mSender = std::make_unique<cRecordingObject>("Sending Control");
        mView = std::make_unique<cRecordingObject>("Other View");
    }
    void TearDown() override
    {
        DestroyObjects();
        mSender.reset();
        mView.reset();
        mStore.reset();
        NetTest::TearDown();
    }

    void OpenStore()
    {
        mStore = std::make_unique<cNonVolatileStorageManager>(mDirectory.filePath("Audio Core SRAM"), 0x1000, false,
                                                              true);
    }
    // The objects in their fixed allocation order, as a driver builds them.
    void Build()
    {
        mAnalogue = std::make_unique<cAnalogueInput>(*mStore, &mDriver, 0, ANALOGUE_NAME);
        mDigitalInput = std::make_unique<cDigitalInput>(*mStore, &mDriver, 0, DIGITAL_INPUT_NAME);
        mDigitalOutput = std::make_unique<cDigitalOutput>(*mStore, &mDriver, 0, DIGITAL_OUTPUT_NAME);
        mDriver.mAnalogue = mAnalogue.get();
        mDriver.mDigitalInput = mDigitalInput.get();
        mDriver.mDigitalOutput = mDigitalOutput.get();
        Pump();
    }
    void DestroyObjects()
    {
        mDriver.mAnalogue = nullptr;
        mDriver.mDigitalInput = nullptr;
        mDriver.mDigitalOutput = nullptr;
        mAnalogue.reset();
        mDigitalInput.reset();
        mDigitalOutput.reset();
    }
    // As at the next start: the image is written back and opened again.
    void Restart()
    {
        DestroyObjects();
        mStore.reset();
        OpenStore();
        mDriver.mCalls.clear();
        Build();
    }

    void Subscribe(cNetObject& object, cRecordingObject& who, UWORD parameter, bool sync = false)
    {
        Post(Subscription(object.GetHandle(), who.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void Send(cNetObject& object, cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(object.GetHandle(), from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendWord(cNetObject& object, UWORD method, UWORD value)
    {
        Send(object, *mSender, method, {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)});
    }
    // The reply the sender got to one request: its method and bytes.
    std::pair<UWORD, std::vector<UBYTE>> Ask(cNetObject& object, UWORD method, const std::vector<UBYTE>& payload = {})
    {
        mSender->mReceived.clear();
        Send(object, *mSender, method, payload);
        for (const cVQNetMessage& m : mSender->mReceived)
            if (m.mMethod == M_REPLY_OK || m.mMethod == M_REPLY_FAIL)
                return {m.mMethod, std::vector<UBYTE>(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength())};
        return {0, {}};
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            ++mDriver.mTick;
            mAnalogue->ActionTick();
        }
    }
    // The parameter messages a view received, in order (not the network's own methods).
    static std::vector<UWORD> ParameterMethods(const cRecordingObject& view)
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& m : view.mReceived)
            if (m.mMethod >= PARAMETER_BASE)
                methods.push_back(m.mMethod);
        return methods;
    }
    static std::vector<UWORD> Words(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<UWORD> result;
        for (const cVQNetMessage& m : messages)
            result.push_back(m.GetLength() >= 2 ? m.GetDataBufferUWORD(0) : 0xDEAD);
        return result;
    }
    static std::vector<UBYTE> Bytes(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<UBYTE> result;
        for (const cVQNetMessage& m : messages)
            result.push_back(m.GetLength() >= 1 ? m.GetDataBufferUBYTE(0) : 0xEE);
        return result;
    }

    QTemporaryDir mDirectory;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRecordingSocketDriver mDriver;
    std::unique_ptr<cAnalogueInput> mAnalogue;
    std::unique_ptr<cDigitalInput> mDigitalInput;
    std::unique_ptr<cDigitalOutput> mDigitalOutput;
    std::unique_ptr<cRecordingObject> mSender;
    std::unique_ptr<cRecordingObject> mView;
};
