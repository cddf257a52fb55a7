#pragma once
// "FX Send Mixer" and its driver on a fresh memory image, joined to a real DCA object (with
// the input and mix mixers beside it), writing into a recorded FX channel processor, with a
// recording MIDI reporter and views that subscribe to it.
#include "DCATestSupport.h"

#include "cFPGAAudioProc.h"
#include "cFPGAFxChannelProc.h"
#include "cFXSendMixer.h"
#include "cFXSendMixerDriver.h"
#include "cFXSendMixerMIDIReporter.h"

#include <map>
#include <string>
#include <vector>

class cRecordingFXSendMIDIReporter : public cFXSendMixerMIDIReporter
{
public:
    void SendFXSendGain(UBYTE send, UWORD level) override
    {
        mCalls.push_back("gain " + std::to_string(send) + " = " + std::to_string(level));
    }
    void SendFXSendMute(UBYTE send, bool mute) override
    {
        mCalls.push_back("mute " + std::to_string(send) + " = " + std::to_string(mute));
    }
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) override
    {
        mCalls.push_back("dca " + std::to_string(send) + "/" + std::to_string(dca) + " = " + std::to_string(on));
    }
    std::vector<std::string> mCalls;
};

class FXSendMixerTest : public DCATest
{
protected:
    enum eWord
    {
        PAFL_1 = 0,
        PAFL_2 = 1,
        SEND_LEFT = 4,
        SEND_RIGHT = 5,
    };

    void TearDown() override
    {
        if (mDCA)
            mDCA->SetFXSendMixer(nullptr);
        mFXSendDriver.reset();
        mFXProc.reset();
        DCATest::TearDown();
    }
    void BuildFXSends(UBYTE paflBuses = 1)
    {
        Build(paflBuses);
        mFXProc = std::make_unique<cFPGAFxChannelProc>(mWriter.Driver());
        mFXSendDriver = std::make_unique<cFXSendMixerDriver>(*mStore, mDCA.get(), mRecall, mUpdate, mFXProc.get());
        mFXSend = mFXSendDriver->GetFXSendMixer();
        mFXSend->SetMIDIManager(&mFXMIDI);
        mDCA->SetFXSendMixer(mFXSend);
        mDCA->TellMixersOfSettings();
        Pump();
    }
    void ToFXSend(UWORD method, const std::vector<UBYTE>& payload)
    {
        SendTo(mFXSend->GetHandle(), *mSender, method, payload);
    }
    void SubscribeFXSend(cRecordingObject& who, UWORD parameter) { Subscribe(*mFXSend, who, parameter); }

    // The last word written to each FX channel processor address since the last Clear().
    std::map<UWORD, ULONG> FXWords() const
    {
        std::map<UWORD, ULONG> words;
        for (const auto& write : mWriter.Writes())
            if (write.mProcessor == FPGA_FX_CHANNEL_PROCESSOR && !write.mWords.empty())
                words[write.mAddress] = write.mWords[0];
        return words;
    }
    // The word last written for FX send n at one of its addresses; -1 when none was.
    long long FXWord(UBYTE n, eWord which) const
    {
        const std::map<UWORD, ULONG> words = FXWords();
        const auto at = words.find(static_cast<UWORD>(n * cFPGAFxChannelProc::BLOCK_STRIDE + which));
        return at == words.end() ? -1 : static_cast<long long>(at->second);
    }
    void ClearWrites() { mWriter.Writes().clear(); }
    // What the processor receives for a level: the 3.24 word 12.04 dB below, low bits clear.
    static long long SendWord(SWORD level)
    {
        return static_cast<long long>(COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level - 3082), 0, 0) &
                                      cFPGAAudioProc::COEFFICIENT_MASK);
    }
    static UWORD Level(UBYTE n) { return static_cast<UWORD>(cFXSendMixer::P_LEVEL + n); }
    static UWORD Mute(UBYTE n) { return static_cast<UWORD>(cFXSendMixer::P_MUTE + n); }
    static UWORD SendPAFL(UBYTE n, UBYTE bus) { return static_cast<UWORD>(cFXSendMixer::P_PAFL + 2 * n + bus); }
    static UWORD TwinPAFL(UBYTE n, UBYTE bus) { return static_cast<UWORD>(cFXSendMixer::P_PAFL_TWIN + 2 * n + bus); }
    static UWORD Assign(UBYTE dca, UBYTE n) { return static_cast<UWORD>(cFXSendMixer::P_DCA_ASSIGN + 16 * dca + n); }

    // A status block with every send at `level`, optionally one send at its own level.
    static std::vector<UBYTE> StatusBlock(SWORD level, int send = -1, SWORD sendLevel = 0)
    {
        std::vector<UBYTE> block(cFXSendMixer::STATUS_LENGTH, 0);
        block[0] = cFXSendMixer::STATUS_VERSION;
        for (int n = 0; n < cFXSendMixer::NUMBER_OF_FX_SENDS; ++n)
        {
            const UWORD word = static_cast<UWORD>(n == send ? sendLevel : level);
            block[1 + 29 * n] = static_cast<UBYTE>(word >> 8);
            block[2 + 29 * n] = static_cast<UBYTE>(word);
        }
        return block;
    }
    static SWORD BlockLevel(const cVQNetMessage& block, UBYTE n)
    {
        return static_cast<SWORD>(block.GetDataBufferUWORD(1 + 29 * n));
    }

    std::unique_ptr<cFPGAFxChannelProc> mFXProc;
    std::unique_ptr<cFXSendMixerDriver> mFXSendDriver;
    cFXSendMixer* mFXSend = nullptr;
    cRecordingFXSendMIDIReporter mFXMIDI;
};
