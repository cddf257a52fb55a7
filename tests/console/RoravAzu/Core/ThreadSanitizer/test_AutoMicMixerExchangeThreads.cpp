// The automatic mic mixer's exchange with a real second thread, as the mixer uses it: the
// message side changes single settings under the record mutex and several sections through
// working records, and takes the published gains; the processing side fetches, works on its
// own record and publishes. Built with ThreadSanitizer, which fails the run on any race.
// Both loops are bounded; the result is checked after the threads meet.
#include "cAutoMicMixerExchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
const int MESSAGE_ROUNDS = 3000;
const int MAX_PROCESSING_ROUNDS = 2000000;

// A set-up the live record's owner would give it: settings in memory the record does not own.
struct sLiveMemory
{
    explicit sLiveMemory(sAMMCrossThreadMembers& live) : mOwner(false)
    {
        live.mAMMChannels = mOwner.mAMMChannels;
        live.mInputActive = mOwner.mInputActive;
        live.mSoloChannel = mOwner.mSoloChannel;
        live.mPriorityLevel = mOwner.mPriorityLevel;
        live.mBestMicOn = mOwner.mBestMicOn;
        live.mGlobalBypass = mOwner.mGlobalBypass;
        live.mChairChannel = mOwner.mChairChannel;
        live.mNOMMode = mOwner.mNOMMode;
        live.mHoldTime = mOwner.mHoldTime;
        live.mAttenPerOpenMic = mOwner.mAttenPerOpenMic;
        live.mChairOverrideGain = mOwner.mChairOverrideGain;
        live.mFollowFaderMode = mOwner.mFollowFaderMode;
        live.mNumberOfAMMs = mOwner.mNumberOfAMMs;
        live.mGateDepth = mOwner.mGateDepth;
        live.mChairThreshold = mOwner.mChairThreshold;
    }
    sAMMCrossThreadMembers mOwner;
};
} // namespace

TEST(AutoMicMixerExchangeThreads, BothSidesWorkAtOnceWithoutARaceAndTheLastChangesArrive)
{
    cAutoMicMixerExchange exchange;
    sLiveMemory memory(exchange.LiveForSetUp());
    exchange.SeedProcessingRecord();

    std::atomic<bool> done(false);
    std::atomic<int> fetches(0);
    std::thread processing([&] {
        SWORD gains[cAutoMicMixerExchange::INPUTS] = {};
        for (int round = 0; round < MAX_PROCESSING_ROUNDS && !done.load(); ++round)
        {
            exchange.FetchOnUSB();
            sAMMCrossThreadMembers& record = exchange.Processing();
            // What a pass does with its own record: read the settings, move the gains.
            for (int i = 0; i < cAutoMicMixerExchange::INPUTS; ++i)
            {
                gains[i] = static_cast<SWORD>(*record.mGateDepth + record.mFaderGain[i]);
                record.mPrevSendGain[i] = record.mSendGain[i];
                record.mWriteRequest[i] = false;
            }
            record.mSendGainGroupDirty = false;
            record.mSendGainsChanged = false;
            exchange.PublishOutputOnUSB(gains);
            fetches.fetch_add(1);
        }
    });

    SWORD taken[cAutoMicMixerExchange::INPUTS];
    int published = 0;
    for (int round = 0; round < MESSAGE_ROUNDS; ++round)
    {
        const UBYTE input = static_cast<UBYTE>(round % cAutoMicMixerExchange::INPUTS);
        // A single setting, as a simple handler stores it.
        exchange.ChangeLive([&](sAMMCrossThreadMembers& live) {
            *live.mGateDepth = static_cast<SWORD>(-round);
            live.mFaderGain[input] = static_cast<SWORD>(round);
            live.mFaderGainDirty = true;
        });
        // Several sections at once, through a working record.
        std::unique_ptr<sAMMCrossThreadMembers> working = exchange.MakeWorkingRecord();
        const UBYTE slot = static_cast<UBYTE>(round % cAutoMicMixerExchange::INPUTS % 64);
        if (working->mAMMChannels[slot] == nAutoMicMixer::EMPTY_SLOT && working->mInputChannelIndex[input] == 255)
            working->SetAMMChannel(slot, input);
        working->mInputActive[input] = 1;
        working->mInputActiveDirty = true;
        working->CheckAreAnyAMMActive();
        working->SetSendGain(input, static_cast<SWORD>(-round));
        working->mSendGainGroupDirty = true;
        working->SetPrevSendGain(input, 0);
        exchange.Commit(*working);
        // The message thread reads its own values without a lock.
        EXPECT_EQ(exchange.Live().mFaderGain[input], static_cast<SWORD>(round));
        if (exchange.TakeOutput(taken, round % 7 == 0))
            ++published;
    }
    done.store(true);
    processing.join();

    // One more fetch carries whatever the last rounds left.
    exchange.RequestFlush();
    exchange.FetchOnUSB();
    const sAMMCrossThreadMembers& result = exchange.Processing();
    EXPECT_EQ(*result.mGateDepth, -(MESSAGE_ROUNDS - 1));
    for (int i = 0; i < cAutoMicMixerExchange::INPUTS; ++i)
        EXPECT_EQ(result.mFaderGain[i], exchange.Live().mFaderGain[i]) << i;
    EXPECT_TRUE(result.mAnyAMMActive);
    EXPECT_GT(fetches.load(), 0);
    EXPECT_GT(published, 0);
}

TEST(AutoMicMixerExchangeThreads, AFetchWithNothingActiveLeavesTheChangesPending)
{
    cAutoMicMixerExchange exchange;
    sLiveMemory memory(exchange.LiveForSetUp());
    exchange.SeedProcessingRecord();
    std::thread([&] { exchange.FetchOnUSB(); }).join();
    exchange.ChangeLive([](sAMMCrossThreadMembers& live) {
        *live.mGateDepth = -5000;
        live.mFaderGain[3] = 77;
        live.mFaderGainDirty = true;
    });
    std::thread([&] { exchange.FetchOnUSB(); }).join();
    EXPECT_NE(*exchange.Processing().mGateDepth, -5000);
    EXPECT_NE(exchange.Processing().mFaderGain[3], 77);
    EXPECT_FALSE(exchange.IsFlushRequested());
    exchange.ChangeLive([](sAMMCrossThreadMembers& live) { live.mSendGainsChanged = true; });
    std::thread([&] { exchange.FetchOnUSB(); }).join();
    EXPECT_EQ(*exchange.Processing().mGateDepth, -5000);
    EXPECT_EQ(exchange.Processing().mFaderGain[3], 77);
}
