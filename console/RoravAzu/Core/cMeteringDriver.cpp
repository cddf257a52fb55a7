#include "cMeteringDriver.h"

#include "DebugTrace.h"
#include "cMeteringSources.h"
#include "cUSBManager.h"

#include <algorithm>

namespace
{
const UBYTE BANK_SELECT_HEADER[] = {0x00, 0x12, 0x02, 0x00, 0x00, 0x00, 0x08, 0x3E, 0x01, 0x00};
const UBYTE BANK_SELECT_TAIL = 0xE3;
const UBYTE FX_BANK_SELECT_HEADER[] = {0x00, 0x16, 0x02, 0x00, 0x00, 0x00, 0x0C, 0x11, 0x01, 0x00};
const UBYTE FX_BANK_SELECT_FLAGS[] = {0x09, 0x00, 0xE3};
const UBYTE FX_READ_HEADER[] = {0x01, 0x91, 0x02, 0x00, 0x00, 0x01, 0x87, 0x11, 0x10, 0x00};
const UBYTE FX_READ_FLAGS[] = {0x08, 0x00, 0xE0};
} // namespace

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager* manager)
    : cUSBDriverBase(manager), mStage(0), mInput(), mMix(), mFXUnit(), mDynamics(), mMonitor(), mFXChannel()
{
    auto clear = [](auto& arrays) {
        for (auto& words : arrays)
            for (tWord& word : words)
                word.store(0, std::memory_order_relaxed);
    };
    clear(mInput);
    clear(mMix);
    clear(mFXUnit);
    clear(mDynamics);
    clear(mMonitor);
    clear(mFXChannel);
    BuildStages();
    mSources = std::make_unique<cMeteringSources>(name, *this);
    AddDriver(DEVICE_NUMBER, KICK_INTERVAL);
}

cMeteringDriver::~cMeteringDriver()
{
    RemoveDriver();
    mSources.reset();
}

UBYTE cMeteringDriver::NextStage(UBYTE stage)
{
    static const UBYTE NEXT[NUMBER_OF_STAGES] = {1, 3, 4, 2, 5, 0};
    return stage < NUMBER_OF_STAGES ? NEXT[stage] : 0;
}

void cMeteringDriver::BuildStages()
{
    // Stage 0: inputs, two reads (channels 0-47, 48-95) per array.
    sStage& inputs = mStages[0];
    inputs = {0x6D, 0x00, {0x01, 0x30, 0x02, 0x00, 0x00, 0x01, 0x26, 0x3E}, 0x68, 0x00, 304, 290, {}};
    const UWORD inputAddresses[18] = {0x00E1, 0x30E1, 0x80E0, 0xB0E0, 0x80E3, 0xB0E3, 0x00E4, 0x30E4, 0x00E0,
                                      0x30E0, 0x80E1, 0xB0E1, 0x80E2, 0xB0E2, 0x00E2, 0x30E2, 0x00E3, 0x30E3};
    for (int k = 0; k < 18; ++k)
        inputs.mReads.push_back({inputAddresses[k], &mInput[k / 2][(k % 2) * 48], 48});

    sStage& mixes = mStages[1];
    mixes = {0x8D, 0x00, {0x01, 0x60, 0x02, 0x00, 0x00, 0x01, 0x56, 0x3E}, 0x88, 0x00, 352, 338, {}};
    const UWORD mixAddresses[9] = {0x00E0, 0x80E0, 0x80E1, 0x00E2, 0x80E3, 0x00E4, 0x00E1, 0x80E2, 0x00E3};
    for (int k = 0; k < 9; ++k)
        mixes.mReads.push_back({mixAddresses[k], &mMix[k][0], MIXES});

    sStage& monitor = mStages[2];
    monitor = {0xCD, 0x00, {0x00, 0x40, 0x02, 0x00, 0x00, 0x00, 0x36, 0x3E}, 0xC8, 0x00, 64, 50, {}};
    for (int k = 0; k < 24; ++k)
        monitor.mReads.push_back(
            {static_cast<UWORD>(((k % 8) * 0x20) << 8 | (0xE0 + k / 8)), &mMonitor[k][0], MONITOR_SLOTS});

    sStage& dynamics = mStages[3];
    dynamics = {0xAD, 0x00, {0x00, 0xD0, 0x02, 0x00, 0x00, 0x00, 0xC6, 0x3E}, 0xA8, 0x00, 208, 194, {}};
    for (int k = 0; k < 16; ++k)
        dynamics.mReads.push_back(
            {static_cast<UWORD>(((k % 4) * 0x40) << 8 | (0xE0 + k / 4)), &mDynamics[k][0], DYNAMICS_UNITS});
    dynamics.mReads.push_back({0x00E4, &mDynamics[16][0], DYNAMICS_UNITS});
    dynamics.mReads.push_back({0x40E4, &mDynamics[17][0], DYNAMICS_UNITS});

    sStage& fxChannels = mStages[4];
    fxChannels = {0x0D, 0xFF, {0x00, 0x70, 0x02, 0x00, 0x00, 0x00, 0x66, 0x3E}, 0x08, 0xFF, 112, 98, {}};
    for (int k = 0; k < 7; ++k)
        fxChannels.mReads.push_back({static_cast<UWORD>((k * 0x20) << 8 | 0xE0), &mFXChannel[k][0], FX_CHANNELS});
}

bool cMeteringDriver::USBSetup()
{
    if (!IsKickDue())
        return false;
    if (mStage == FX_STAGE)
    {
        // The last stage ends this kick: the manager's next walk finds nothing to do.
        TakeKickDue();
        SetupFXStage();
    }
    else
        SetupProcessingStage(mStages[mStage]);
    return true;
}

void cMeteringDriver::USBReturn()
{
    if (mStage == FX_STAGE)
        ReturnFXStage();
    else
        ReturnProcessingStage(mStages[mStage]);
    mStage = NextStage(mStage);
}

void cMeteringDriver::Write(const UBYTE* bytes, size_t length)
{
    // A short write is traced by the manager ("Error Tx File"); the cycle goes on.
    if (mManager)
        mManager->Send(bytes, length);
}

void cMeteringDriver::SetupProcessingStage(const sStage& stage)
{
    UBYTE select[BANK_SELECT_LENGTH] = {};
    std::copy(std::begin(BANK_SELECT_HEADER), std::end(BANK_SELECT_HEADER), select);
    select[10] = stage.mBank;
    select[11] = stage.mBankFlag;
    select[12] = BANK_SELECT_TAIL;
    Write(select, sizeof(select));
    mFrame.assign(stage.mFrameLength, 0);
    std::copy(stage.mHeader.begin(), stage.mHeader.end(), mFrame.begin());
    mFrame[10] = stage.mStageByte;
    mFrame[11] = stage.mStageFlag;
    for (const sRead& read : stage.mReads)
    {
        mFrame[12] = static_cast<UBYTE>(read.mAddress & 0xFF);
        mFrame[13] = static_cast<UBYTE>(read.mAddress >> 8);
        Write(mFrame.data(), mFrame.size());
    }
}

void cMeteringDriver::ReturnProcessingStage(const sStage& stage)
{
    mReply.assign(stage.mReplyLength, 0);
    for (const sRead& read : stage.mReads)
    {
        // A short reply leaves this read's words as they were.
        if (!mManager || !mManager->Receive(mReply.data(), mReply.size()))
            continue;
        StoreEntries(mReply.data(), REPLY_HEADER, read.mDestination, read.mWords);
    }
}

void cMeteringDriver::SetupFXStage()
{
    for (UBYTE bank = 0; bank < FX_BANKS; ++bank)
    {
        UBYTE select[FX_BANK_SELECT_LENGTH] = {};
        std::copy(std::begin(FX_BANK_SELECT_HEADER), std::end(FX_BANK_SELECT_HEADER), select);
        select[10] = bank;
        std::copy(std::begin(FX_BANK_SELECT_FLAGS), std::end(FX_BANK_SELECT_FLAGS), select + 11);
        Write(select, sizeof(select));
        mFrame.assign(FX_READ_LENGTH, 0);
        std::copy(std::begin(FX_READ_HEADER), std::end(FX_READ_HEADER), mFrame.begin());
        mFrame[10] = bank;
        std::copy(std::begin(FX_READ_FLAGS), std::end(FX_READ_FLAGS), mFrame.begin() + 11);
        Write(mFrame.data(), mFrame.size());
    }
}

void cMeteringDriver::ReturnFXStage()
{
    mReply.assign(FX_REPLY_LENGTH, 0);
    for (int bank = 0; bank < FX_BANKS; ++bank)
    {
        if (!mManager || !mManager->Receive(mReply.data(), mReply.size()))
            continue;
        StoreEntries(mReply.data(), FX_REPLY_HEADER, &mFXUnit[bank][0], FX_WORDS_PER_BANK);
    }
}

void cMeteringDriver::StoreEntries(const UBYTE* reply, size_t header, tWord* destination, int words)
{
    for (int w = 0; w < words; ++w)
    {
        const UBYTE* entry = reply + header + ENTRY_LENGTH * static_cast<size_t>(w);
        const ULONG word = static_cast<ULONG>(entry[3]) << 16 | static_cast<ULONG>(entry[4]) << 8 | entry[5];
        destination[w].store(word, std::memory_order_relaxed);
    }
}
