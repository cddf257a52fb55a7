#pragma once
// The automatic mic mixer on a memory image of its own, writing into a recording input
// processor, with a system builder (for its links), the meter lookup, and views that
// subscribe to it. The processing side is driven by hand: Fetch is one USBSetup, Pass one
// processing pass on given levels.
#include "ProcessingTestSupport.h"

#include "InputConfigurationSettings.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cAutoMicMixer.h"
#include "cMeterLevelTodBConvertLookup.h"

#include <algorithm>
#include <map>

class AutoMicMixerTest : public ProcessingTest
{
protected:
    using tLevels = std::array<SWORD, cAutoMicMixer::INPUTS>;
    static constexpr SWORD QUIET = -24576;

    void SetUp() override
    {
        ProcessingTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        mLookup = std::make_unique<cMeterLevelTodBConvertLookup>();
        gMeterTodBLookup = mLookup.get();
    }
    void TearDown() override
    {
        mMixer.reset();
        gMeterTodBLookup = nullptr;
        mLookup.reset();
        ProcessingTest::TearDown();
    }

    void Build()
    {
        mWriter.Input();
        mMixer = std::make_unique<cAutoMicMixer>(*mStore, mPairs, &mWriter.Input(), nullptr);
    }
    // The next start on the same image.
    void Rebuild()
    {
        mMixer.reset();
        OpenImage();
        Build();
    }

    void Send(UWORD method, const std::vector<UBYTE>& payload) { ProcessingTest::Send(*mMixer, *mA, method, payload); }
    void SendBool(UWORD method, bool value) { Send(method, {static_cast<UBYTE>(value ? 1 : 0)}); }
    void SendWord(UWORD method, UWORD value) { Send(method, Word(value)); }
    void SendGain(UWORD method, SWORD gain) { SendWord(method, GainToUWORD(gain)); }
    void Watch(UWORD parameter) { Subscribe(*mMixer, *mB, parameter); }
    void WatchAll(std::initializer_list<UWORD> parameters)
    {
        for (UWORD p : parameters)
            Watch(p);
        mB->mReceived.clear();
    }

    static std::vector<UBYTE> Table(const std::map<int, int>& entries)
    {
        std::vector<UBYTE> bytes;
        for (int s = 0; s < cAutoMicMixer::SLOTS; ++s)
        {
            const auto found = entries.find(s);
            AppendWord(bytes, found == entries.end() ? 0xFFFF : static_cast<UWORD>(found->second));
        }
        return bytes;
    }
    void SendTable(const std::map<int, int>& entries) { Send(cAutoMicMixer::P_CHANNEL_TABLE, Table(entries)); }

    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mMixer->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies.back());
    }
    static UWORD WordAt(const std::vector<UBYTE>& bytes, size_t at)
    {
        return static_cast<UWORD>((bytes[at] << 8) | bytes[at + 1]);
    }

    // What B heard last on `method`; empty when nothing.
    std::vector<std::vector<UBYTE>> Heard(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> result;
        for (const cVQNetMessage& message : mB->Received(method))
            result.push_back(Bytes(message));
        return result;
    }

    void Fetch()
    {
        mMixer->SetKickDue();
        mMixer->USBSetup();
    }
    void Pass(const tLevels& open, const tLevels& signal)
    {
        Fetch();
        mMixer->ProcessLevelsOnUSB(open.data(), signal.data());
    }
    static tLevels Levels(std::initializer_list<std::pair<int, SWORD>> levels)
    {
        tLevels result;
        result.fill(QUIET);
        for (const auto& entry : levels)
            result[entry.first] = entry.second;
        return result;
    }
    const sAMMCrossThreadMembers& Processing() { return mMixer->GetExchange().Processing(); }
    const sAMMCrossThreadMembers& Live() { return mMixer->GetLiveRecord(); }

    // The last AMM output-gain word written for each input.
    std::map<int, ULONG> OutputGainWords()
    {
        std::map<int, ULONG> words;
        for (const auto& write : mWriter.Commands())
            if (write.mProcessor == FPGA_INPUT_PROCESSOR && write.mAddress % cFPGAInputProc::CHANNEL_STRIDE == 0
                && write.mAddress < cFPGAInputProc::CHANNEL_STRIDE * cAutoMicMixer::INPUTS)
                words[write.mAddress / cFPGAInputProc::CHANNEL_STRIDE] = write.mWord;
        return words;
    }
    std::map<int, ULONG> InputGainWords()
    {
        std::map<int, ULONG> words;
        for (const auto& write : mWriter.Commands())
            if (write.mProcessor == FPGA_INPUT_PROCESSOR
                && write.mAddress % cFPGAInputProc::CHANNEL_STRIDE == cAutoMicMixer::INPUT_GAIN_ADDRESS_OFFSET
                && write.mAddress < cFPGAInputProc::CHANNEL_STRIDE * cAutoMicMixer::INPUTS)
                words[write.mAddress / cFPGAInputProc::CHANNEL_STRIDE] = write.mWord;
        return words;
    }
    // The 96 gains of the last 4096 B heard.
    std::vector<SWORD> PublishedGains()
    {
        const auto heard = Heard(cAutoMicMixer::P_AMM_GAINS);
        std::vector<SWORD> gains;
        if (heard.empty())
            return gains;
        for (size_t i = 0; i + 1 < heard.back().size(); i += 2)
            gains.push_back(static_cast<SWORD>(WordAt(heard.back(), i)));
        return gains;
    }

    sIPStereoConfigurationData mPairs;
    std::unique_ptr<cMeterLevelTodBConvertLookup> mLookup;
    std::unique_ptr<cAutoMicMixer> mMixer;
};
