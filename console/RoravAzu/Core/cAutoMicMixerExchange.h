#pragma once
// The automatic mic mixer's crossing between the message thread and the processing side:
// the live record (written by the message thread, always under the record mutex), the
// processing record (the processing side's alone), the flush request and the output gain
// buffer that the message thread publishes.
//
// Thread rules:
//  - Message thread: ChangeLive, MakeWorkingRecord, Commit, RequestFlush, TakeOutput; it
//    may read the live record's values without a lock (nobody else writes them), but its
//    flags and one-shots only under the record mutex, because a fetch clears them.
//  - Processing side: FetchOnUSB, PublishOutputOnUSB and the processing record.
//  - Lock order: a fetch holds the flush mutex and takes the record mutex inside it; the
//    message side takes the record mutex and then, released, the flush mutex, never both.
//    The output mutex is never held together with another.
#include "sAMMCrossThreadMembers.h"

#include <memory>
#include <mutex>

class cAutoMicMixerExchange
{
public:
    static constexpr int INPUTS = nAutoMicMixer::NUMBER_OF_INPUTS;

    cAutoMicMixerExchange();
    cAutoMicMixerExchange(const cAutoMicMixerExchange&) = delete;
    cAutoMicMixerExchange& operator=(const cAutoMicMixerExchange&) = delete;

    // Message thread. Read-only outside ChangeLive: values only.
    const sAMMCrossThreadMembers& Live() const { return mLive; }
    // For the owner's set-up before any processing runs (pointers into the image).
    sAMMCrossThreadMembers& LiveForSetUp() { return mLive; }
    // `change(record)` under the record mutex, then a flush request.
    template <typename F> void ChangeLive(F change)
    {
        {
            std::lock_guard<std::mutex> lock(mRecordMutex);
            change(mLive);
        }
        RequestFlush();
    }
    // A working record: a full copy of the live record, taken under the record mutex.
    std::unique_ptr<sAMMCrossThreadMembers> MakeWorkingRecord();
    // The working record's dirty sections into the live record, then a flush request.
    void Commit(sAMMCrossThreadMembers& working);
    void RequestFlush();
    // Construction only: the processing record becomes a full copy of the live record and
    // every dirty flag of both is cleared (write requests and one-shots stay).
    void SeedProcessingRecord();

    // Processing side: fetches the live record's changes when a flush was requested.
    void FetchOnUSB();
    sAMMCrossThreadMembers& Processing() { return mProcessing; }
    // Copies the 96 gains into the output buffer and marks it new.
    void PublishOutputOnUSB(const SWORD* gains);

    // Message thread: the buffer into `gains` (96), clearing the new flag. Without force,
    // nothing (false) while no new buffer is waiting.
    bool TakeOutput(SWORD* gains, bool force);
    // Construction: the first buffer, marked new so the first tick publishes it.
    void SetInitialOutput(const SWORD* gains);

    bool IsFlushRequested();

private:
    sAMMCrossThreadMembers mLive;
    sAMMCrossThreadMembers mProcessing;
    std::mutex mRecordMutex;
    std::mutex mFlushMutex;
    bool mFlushRequested;
    std::mutex mOutputMutex;
    bool mOutputNew;
    SWORD mOutputGains[INPUTS];
};
