#pragma once
// Reads the processing hardware's raw meter words (unsigned 24-bit amplitudes) for every
// input, mix, dynamics unit, monitor bus and RTA band, FX channel and FX unit. Each kick
// runs the six stages of the read cycle, in the order 0, 1, 3, 2, 4, 5, one transaction
// per stage: the bank select and read frames are written in USBSetup, the replies read in
// USBReturn. The last stage clears the kick, so the next USBSetup of the manager's walk
// answers false. It owns its "Metering Sources" net object, which converts the words and
// sends them as blocks.
//
// Thread rules: USBSetup and USBReturn run under the manager's mutex on whichever thread
// drives the cycle; the net object reads the words on the message thread. Each word is an
// atomic, so a block never holds a torn word (it may mix words of two cycles).
#include "cUSBDriverBase.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cMeteringSources;
class cUSBManager;

class cMeteringDriver : public cUSBDriverBase
{
public:
    static const UBYTE DEVICE_NUMBER = 17;
    static const UBYTE KICK_INTERVAL = 1;
    static const UBYTE NUMBER_OF_STAGES = 6;
    static const UBYTE FX_STAGE = 5;
    static const int INPUTS = 96;
    static const int MIXES = 56;
    static const int FX_BANKS = 4;
    static const int FX_WORDS_PER_BANK = 64;
    static const int DYNAMICS_UNITS = 32;
    static const int MONITOR_SLOTS = 8;
    static const int FX_CHANNELS = 16;
    static const size_t BANK_SELECT_LENGTH = 18;
    static const size_t FX_BANK_SELECT_LENGTH = 22;
    static const size_t FX_READ_LENGTH = 401;
    static const size_t FX_REPLY_LENGTH = 391;
    static const size_t FX_REPLY_HEADER = 7;
    static const size_t REPLY_HEADER = 2;
    static const size_t ENTRY_LENGTH = 6;

    using tWord = std::atomic<ULONG>;
    template <size_t Arrays, size_t Words> using tWords = std::array<std::array<tWord, Words>, Arrays>;

    cMeteringDriver(const char* name, cUSBManager* manager);
    ~cMeteringDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    cMeteringSources* GetSources() const { return mSources.get(); }
    UBYTE GetStage() const { return mStage; }

    // The word buffers (read by the sources on the message thread).
    ULONG Input(int array, int channel) const { return mInput[array][channel].load(std::memory_order_relaxed); }
    ULONG Mix(int array, int mix) const { return mMix[array][mix].load(std::memory_order_relaxed); }
    ULONG FXUnit(int bank, int word) const { return mFXUnit[bank][word].load(std::memory_order_relaxed); }
    ULONG Dynamics(int array, int unit) const { return mDynamics[array][unit].load(std::memory_order_relaxed); }
    ULONG Monitor(int array, int slot) const { return mMonitor[array][slot].load(std::memory_order_relaxed); }
    ULONG FXChannel(int array, int channel) const { return mFXChannel[array][channel].load(std::memory_order_relaxed); }

    // The stage that follows `stage` in the read cycle.
    static UBYTE NextStage(UBYTE stage);

private:
    // One read of a processing stage: its address word and where its words go.
    struct sRead
    {
        UWORD mAddress;
        tWord* mDestination;
        int mWords;
    };
    struct sStage
    {
        UBYTE mBank;
        UBYTE mBankFlag;
        std::array<UBYTE, 8> mHeader;
        UBYTE mStageByte;
        UBYTE mStageFlag;
        size_t mFrameLength;
        size_t mReplyLength;
        std::vector<sRead> mReads;
    };

    void BuildStages();
    void Write(const UBYTE* bytes, size_t length);
    void SetupProcessingStage(const sStage& stage);
    void ReturnProcessingStage(const sStage& stage);
    void SetupFXStage();
    void ReturnFXStage();
    static void StoreEntries(const UBYTE* reply, size_t header, tWord* destination, int words);

    std::unique_ptr<cMeteringSources> mSources;
    UBYTE mStage;
    tWords<9, INPUTS> mInput;
    tWords<9, MIXES> mMix;
    tWords<FX_BANKS, FX_WORDS_PER_BANK> mFXUnit;
    tWords<18, DYNAMICS_UNITS> mDynamics;
    tWords<24, MONITOR_SLOTS> mMonitor;
    tWords<7, FX_CHANNELS> mFXChannel;
    std::array<sStage, FX_STAGE> mStages;
    std::vector<UBYTE> mFrame;
    std::vector<UBYTE> mReply;
};
