#include "cAutoMicMixerExchange.h"

#include <algorithm>
#include <iterator>

cAutoMicMixerExchange::cAutoMicMixerExchange()
    : mLive(true), mProcessing(false), mFlushRequested(true), mOutputNew(true)
{
    std::fill(std::begin(mOutputGains), std::end(mOutputGains), 0);
}

std::unique_ptr<sAMMCrossThreadMembers> cAutoMicMixerExchange::MakeWorkingRecord()
{
    std::lock_guard<std::mutex> lock(mRecordMutex);
    return std::make_unique<sAMMCrossThreadMembers>(mLive);
}

void cAutoMicMixerExchange::Commit(sAMMCrossThreadMembers& working)
{
    {
        std::lock_guard<std::mutex> lock(mRecordMutex);
        mLive.GetDirtyMembers(working);
    }
    RequestFlush();
}

void cAutoMicMixerExchange::RequestFlush()
{
    std::lock_guard<std::mutex> lock(mFlushMutex);
    mFlushRequested = true;
}

void cAutoMicMixerExchange::SeedProcessingRecord()
{
    std::lock_guard<std::mutex> lock(mRecordMutex);
    mProcessing.CopyMembers(mLive);
    mLive.SetAllDirty(false);
    mProcessing.SetAllDirty(false);
}

void cAutoMicMixerExchange::FetchOnUSB()
{
    std::lock_guard<std::mutex> flush(mFlushMutex);
    if (!mFlushRequested)
        return;
    {
        std::lock_guard<std::mutex> record(mRecordMutex);
        if (mLive.mAnyAMMActive || mLive.mSendGainsChanged)
        {
            mProcessing.GetDirtyMembers(mLive);
        }
        else
        {
            // Nothing to process: the live record keeps its dirty sections until an input
            // becomes active or a gain change is pending.
            mProcessing.mAnyAMMActive = false;
            mProcessing.mSendGainsChanged = false;
        }
    }
    mFlushRequested = false;
}

void cAutoMicMixerExchange::PublishOutputOnUSB(const SWORD* gains)
{
    std::lock_guard<std::mutex> lock(mOutputMutex);
    mOutputNew = true;
    std::copy(gains, gains + INPUTS, mOutputGains);
}

bool cAutoMicMixerExchange::TakeOutput(SWORD* gains, bool force)
{
    std::lock_guard<std::mutex> lock(mOutputMutex);
    if (!mOutputNew && !force)
        return false;
    std::copy(std::begin(mOutputGains), std::end(mOutputGains), gains);
    mOutputNew = false;
    return true;
}

void cAutoMicMixerExchange::SetInitialOutput(const SWORD* gains)
{
    std::lock_guard<std::mutex> lock(mOutputMutex);
    std::copy(gains, gains + INPUTS, mOutputGains);
    mOutputNew = true;
}

bool cAutoMicMixerExchange::IsFlushRequested()
{
    std::lock_guard<std::mutex> lock(mFlushMutex);
    return mFlushRequested;
}
