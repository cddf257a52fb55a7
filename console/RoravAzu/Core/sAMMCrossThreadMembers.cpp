#include "sAMMCrossThreadMembers.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace nAutoMicMixer;

struct sAMMCrossThreadMembers::sOwnedSettings
{
    UWORD mAMMChannels[SLOTS];
    UBYTE mInputActive[INPUTS];
    SWORD mSoloChannel[AMMS];
    SWORD mPriorityLevel[INPUTS];
    UBYTE mBestMicOn[AMMS];
    UBYTE mGlobalBypass[AMMS];
    UBYTE mChairChannel[INPUTS];
    UBYTE mNOMMode;
    SWORD mHoldTime;
    UBYTE mAttenPerOpenMic;
    SWORD mChairOverrideGain;
    UBYTE mFollowFaderMode;
    UBYTE mNumberOfAMMs;
    SWORD mGateDepth;
    SWORD mChairThreshold;
};

namespace
{
template <typename T, size_t N> void CopyArray(T (&to)[N], const T (&from)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

template <typename T> void CopyThrough(T* to, const T* from, size_t count)
{
    std::memcpy(to, from, sizeof(T) * count);
}
} // namespace

sAMMCrossThreadMembers::sAMMCrossThreadMembers(bool external)
    : mAMMChannels(nullptr), mInputActive(nullptr), mSoloChannel(nullptr), mPriorityLevel(nullptr),
      mBestMicOn(nullptr), mGlobalBypass(nullptr), mChairChannel(nullptr), mNOMMode(nullptr), mHoldTime(nullptr),
      mAttenPerOpenMic(nullptr), mChairOverrideGain(nullptr), mFollowFaderMode(nullptr), mNumberOfAMMs(nullptr),
      mGateDepth(nullptr), mChairThreshold(nullptr), mUsesExternalMemory(external)
{
    ClearDerived();
    SetAllDirty(false);
    std::fill(std::begin(mWriteRequest), std::end(mWriteRequest), false);
    if (!external)
        AllocateHeapMemory();
}

sAMMCrossThreadMembers::sAMMCrossThreadMembers(const sAMMCrossThreadMembers& other)
    : sAMMCrossThreadMembers(false)
{
    CopyMembers(other);
    CopyDirty(other);
}

// The owned settings go with mOwned; external memory is never freed.
sAMMCrossThreadMembers::~sAMMCrossThreadMembers() = default;

void sAMMCrossThreadMembers::ClearDerived()
{
    mChairThresholdLevel = 0;
    std::fill(std::begin(mInputChannelIndex), std::end(mInputChannelIndex), NO_SLOT);
    std::fill(std::begin(mInputAMMNumber), std::end(mInputAMMNumber), AMM_NUMBER_NONE);
    std::fill(std::begin(mInputsToProcess), std::end(mInputsToProcess), static_cast<SWORD>(EMPTY_SLOT));
    std::fill(std::begin(mNumberOfInputsToProcess), std::end(mNumberOfInputsToProcess), 0);
    std::fill(std::begin(mInputMute), std::end(mInputMute), 0);
    std::fill(std::begin(mFaderGain), std::end(mFaderGain), 0);
    std::fill(std::begin(mNumberOfActiveInputs), std::end(mNumberOfActiveInputs), 0);
    std::fill(std::begin(mPrevSendGain), std::end(mPrevSendGain), 0);
    std::fill(std::begin(mSendGain), std::end(mSendGain), 0);
    mAnyAMMActive = false;
    mResetIntermediates = false;
    mSendGainsChanged = false;
    mChannelsPerAMM = SLOTS / 2;
}

void sAMMCrossThreadMembers::AllocateHeapMemory()
{
    mOwned = std::make_unique<sOwnedSettings>();
    *mOwned = sOwnedSettings{};
    mAMMChannels = mOwned->mAMMChannels;
    mInputActive = mOwned->mInputActive;
    mSoloChannel = mOwned->mSoloChannel;
    mPriorityLevel = mOwned->mPriorityLevel;
    mBestMicOn = mOwned->mBestMicOn;
    mGlobalBypass = mOwned->mGlobalBypass;
    mChairChannel = mOwned->mChairChannel;
    mNOMMode = &mOwned->mNOMMode;
    mHoldTime = &mOwned->mHoldTime;
    mAttenPerOpenMic = &mOwned->mAttenPerOpenMic;
    mChairOverrideGain = &mOwned->mChairOverrideGain;
    mFollowFaderMode = &mOwned->mFollowFaderMode;
    mNumberOfAMMs = &mOwned->mNumberOfAMMs;
    mGateDepth = &mOwned->mGateDepth;
    mChairThreshold = &mOwned->mChairThreshold;
    std::fill(mAMMChannels, mAMMChannels + SLOTS, EMPTY_SLOT);
    std::fill(mSoloChannel, mSoloChannel + AMMS, -1);
    *mNumberOfAMMs = 2;
    *mChairThreshold = 5;
}

void sAMMCrossThreadMembers::CopyMembers(const sAMMCrossThreadMembers& other)
{
    CopyThrough(mAMMChannels, other.mAMMChannels, SLOTS);
    CopyThrough(mInputActive, other.mInputActive, INPUTS);
    CopyThrough(mSoloChannel, other.mSoloChannel, AMMS);
    CopyThrough(mPriorityLevel, other.mPriorityLevel, INPUTS);
    CopyThrough(mBestMicOn, other.mBestMicOn, AMMS);
    CopyThrough(mGlobalBypass, other.mGlobalBypass, AMMS);
    CopyThrough(mChairChannel, other.mChairChannel, INPUTS);
    *mNOMMode = *other.mNOMMode;
    *mHoldTime = *other.mHoldTime;
    *mAttenPerOpenMic = *other.mAttenPerOpenMic;
    *mChairOverrideGain = *other.mChairOverrideGain;
    *mFollowFaderMode = *other.mFollowFaderMode;
    *mNumberOfAMMs = *other.mNumberOfAMMs;
    *mGateDepth = *other.mGateDepth;
    *mChairThreshold = *other.mChairThreshold;
    mChairThresholdLevel = other.mChairThresholdLevel;
    CopyArray(mInputChannelIndex, other.mInputChannelIndex);
    CopyArray(mInputAMMNumber, other.mInputAMMNumber);
    CopyArray(mInputsToProcess, other.mInputsToProcess);
    CopyArray(mNumberOfInputsToProcess, other.mNumberOfInputsToProcess);
    CopyArray(mInputMute, other.mInputMute);
    CopyArray(mFaderGain, other.mFaderGain);
    CopyArray(mNumberOfActiveInputs, other.mNumberOfActiveInputs);
    CopyArray(mPrevSendGain, other.mPrevSendGain);
    CopyArray(mSendGain, other.mSendGain);
    CopyArray(mWriteRequest, other.mWriteRequest);
    mAnyAMMActive = other.mAnyAMMActive;
    mResetIntermediates = other.mResetIntermediates;
    mSendGainsChanged = other.mSendGainsChanged;
    mChannelsPerAMM = other.mChannelsPerAMM;
}

void sAMMCrossThreadMembers::CopyDirty(const sAMMCrossThreadMembers& other)
{
    mAMMChannelsDirty = other.mAMMChannelsDirty;
    mInputActiveDirty = other.mInputActiveDirty;
    mSoloChannelDirty = other.mSoloChannelDirty;
    mPriorityLevelDirty = other.mPriorityLevelDirty;
    mBestMicOnDirty = other.mBestMicOnDirty;
    mGlobalBypassDirty = other.mGlobalBypassDirty;
    mChairChannelDirty = other.mChairChannelDirty;
    mInputsToProcessDirty = other.mInputsToProcessDirty;
    mNumberOfInputsToProcessDirty = other.mNumberOfInputsToProcessDirty;
    mFaderGainDirty = other.mFaderGainDirty;
    mInputMuteDirty = other.mInputMuteDirty;
    mNumberOfActiveInputsDirty = other.mNumberOfActiveInputsDirty;
    CopyArray(mPrevSendGainDirty, other.mPrevSendGainDirty);
    mPrevSendGainGroupDirty = other.mPrevSendGainGroupDirty;
    CopyArray(mSendGainDirty, other.mSendGainDirty);
    mSendGainGroupDirty = other.mSendGainGroupDirty;
}

namespace
{
// Moves one section: copied, flagged in the receiver, cleared in the source.
template <typename T> void MoveSection(bool& sourceFlag, bool& flag, T* to, const T* from, size_t count)
{
    if (!sourceFlag)
        return;
    CopyThrough(to, from, count);
    flag = true;
    sourceFlag = false;
}

void MoveOneShot(bool& source, bool& receiver)
{
    if (!source)
        return;
    receiver = true;
    source = false;
}
} // namespace

void sAMMCrossThreadMembers::GetDirtyMembers(sAMMCrossThreadMembers& source)
{
    *mNOMMode = *source.mNOMMode;
    *mHoldTime = *source.mHoldTime;
    *mAttenPerOpenMic = *source.mAttenPerOpenMic;
    *mChairOverrideGain = *source.mChairOverrideGain;
    *mFollowFaderMode = *source.mFollowFaderMode;
    *mNumberOfAMMs = *source.mNumberOfAMMs;
    *mGateDepth = *source.mGateDepth;
    *mChairThreshold = *source.mChairThreshold;
    mChannelsPerAMM = source.mChannelsPerAMM;
    mChairThresholdLevel = source.mChairThresholdLevel;
    mAnyAMMActive = source.mAnyAMMActive;
    MoveOneShot(source.mResetIntermediates, mResetIntermediates);
    MoveOneShot(source.mSendGainsChanged, mSendGainsChanged);

    if (source.mAMMChannelsDirty)
    {
        CopyArray(mInputChannelIndex, source.mInputChannelIndex);
        CopyArray(mInputAMMNumber, source.mInputAMMNumber);
    }
    MoveSection(source.mAMMChannelsDirty, mAMMChannelsDirty, mAMMChannels, source.mAMMChannels, SLOTS);
    MoveSection(source.mInputActiveDirty, mInputActiveDirty, mInputActive, source.mInputActive, INPUTS);
    MoveSection(source.mSoloChannelDirty, mSoloChannelDirty, mSoloChannel, source.mSoloChannel, AMMS);
    MoveSection(source.mPriorityLevelDirty, mPriorityLevelDirty, mPriorityLevel, source.mPriorityLevel, INPUTS);
    MoveSection(source.mBestMicOnDirty, mBestMicOnDirty, mBestMicOn, source.mBestMicOn, AMMS);
    MoveSection(source.mGlobalBypassDirty, mGlobalBypassDirty, mGlobalBypass, source.mGlobalBypass, AMMS);
    MoveSection(source.mChairChannelDirty, mChairChannelDirty, mChairChannel, source.mChairChannel, INPUTS);
    MoveSection(source.mInputsToProcessDirty, mInputsToProcessDirty, mInputsToProcess, source.mInputsToProcess,
                SLOTS);
    MoveSection(source.mNumberOfInputsToProcessDirty, mNumberOfInputsToProcessDirty, mNumberOfInputsToProcess,
                source.mNumberOfInputsToProcess, AMMS);
    MoveSection(source.mFaderGainDirty, mFaderGainDirty, mFaderGain, source.mFaderGain, INPUTS);
    MoveSection(source.mInputMuteDirty, mInputMuteDirty, mInputMute, source.mInputMute, INPUTS);
    MoveSection(source.mNumberOfActiveInputsDirty, mNumberOfActiveInputsDirty, mNumberOfActiveInputs,
                source.mNumberOfActiveInputs, AMMS);

    if (source.mPrevSendGainGroupDirty)
    {
        for (int i = 0; i < INPUTS; ++i)
            MoveSection(source.mPrevSendGainDirty[i], mPrevSendGainDirty[i], &mPrevSendGain[i],
                        &source.mPrevSendGain[i], 1);
        source.mPrevSendGainGroupDirty = false;
        mPrevSendGainGroupDirty = true;
    }
    if (source.mSendGainGroupDirty)
    {
        for (int i = 0; i < INPUTS; ++i)
            MoveSection(source.mSendGainDirty[i], mSendGainDirty[i], &mSendGain[i], &source.mSendGain[i], 1);
        source.mSendGainGroupDirty = false;
        mSendGainGroupDirty = true;
    }
    for (int i = 0; i < INPUTS; ++i)
        MoveOneShot(source.mWriteRequest[i], mWriteRequest[i]);
}

void sAMMCrossThreadMembers::SetAllDirty(bool dirty)
{
    mAMMChannelsDirty = dirty;
    mInputActiveDirty = dirty;
    mSoloChannelDirty = dirty;
    mPriorityLevelDirty = dirty;
    mBestMicOnDirty = dirty;
    mGlobalBypassDirty = dirty;
    mChairChannelDirty = dirty;
    mInputsToProcessDirty = dirty;
    mNumberOfInputsToProcessDirty = dirty;
    mFaderGainDirty = dirty;
    mInputMuteDirty = dirty;
    mNumberOfActiveInputsDirty = dirty;
    std::fill(std::begin(mPrevSendGainDirty), std::end(mPrevSendGainDirty), dirty);
    mPrevSendGainGroupDirty = dirty;
    std::fill(std::begin(mSendGainDirty), std::end(mSendGainDirty), dirty);
    mSendGainGroupDirty = dirty;
}

void sAMMCrossThreadMembers::SetSendGain(UBYTE input, SWORD gain)
{
    if (input >= INPUTS)
        return;
    mSendGain[input] = gain;
    mSendGainDirty[input] = true;
    mWriteRequest[input] = true;
    mSendGainsChanged = true;
}

void sAMMCrossThreadMembers::SetPrevSendGain(UBYTE input, SWORD gain)
{
    if (input >= INPUTS)
        return;
    mPrevSendGain[input] = gain;
    mPrevSendGainDirty[input] = true;
    mPrevSendGainGroupDirty = true;
}

void sAMMCrossThreadMembers::SetAMMChannel(UBYTE slot, UBYTE input)
{
    if (slot >= SLOTS || input >= INPUTS || mChannelsPerAMM == 0)
        return;
    mAMMChannels[slot] = input;
    mInputChannelIndex[input] = slot;
    mInputAMMNumber[input] = static_cast<eAMMNumber>(slot / mChannelsPerAMM);
    mAMMChannelsDirty = true;
}

void sAMMCrossThreadMembers::UnSetAMMChannel(UBYTE slot, UBYTE input)
{
    if (slot < SLOTS)
        mAMMChannels[slot] = EMPTY_SLOT;
    if (input < INPUTS)
    {
        mInputChannelIndex[input] = NO_SLOT;
        mInputAMMNumber[input] = AMM_NUMBER_NONE;
    }
    mAMMChannelsDirty = true;
}

void sAMMCrossThreadMembers::ReInitialiseAMMChannelIndex()
{
    std::fill(std::begin(mInputChannelIndex), std::end(mInputChannelIndex), NO_SLOT);
    std::fill(std::begin(mInputAMMNumber), std::end(mInputAMMNumber), AMM_NUMBER_NONE);
}

void sAMMCrossThreadMembers::ReCalculateAMMChannelIndex()
{
    if (mChannelsPerAMM == 0)
        return;
    for (int slot = 0; slot < SLOTS; ++slot)
    {
        const UWORD input = mAMMChannels[slot];
        if (input >= INPUTS)
            continue;
        mInputChannelIndex[input] = static_cast<UBYTE>(slot);
        mInputAMMNumber[input] = static_cast<eAMMNumber>(slot / mChannelsPerAMM);
    }
}

bool sAMMCrossThreadMembers::CheckAreAnyAMMActive()
{
    mAnyAMMActive = false;
    for (int slot = 0; slot < SLOTS && !mAnyAMMActive; ++slot)
        mAnyAMMActive = mAMMChannels[slot] < INPUTS && IsActive(static_cast<UBYTE>(mAMMChannels[slot]));
    return mAnyAMMActive;
}

bool sAMMCrossThreadMembers::TreatInputChannelAsBypassedAMM(UBYTE input) const
{
    if (input >= INPUTS)
        return true;
    const eAMMNumber amm = mInputAMMNumber[input];
    return amm >= AMM_NUMBER_NONE || IsBypassed(amm);
}

void sAMMCrossThreadMembers::UpdateInputsToProcess()
{
    const int amms = std::min<int>(*mNumberOfAMMs, AMMS);
    const int perAMM = mChannelsPerAMM;
    for (int amm = 0; amm < amms && perAMM > 0; ++amm)
    {
        const int first = amm * perAMM;
        int found = 0;
        for (int slot = first; slot < first + perAMM && slot < SLOTS; ++slot)
            if (mAMMChannels[slot] < INPUTS)
                mInputsToProcess[first + found++] = static_cast<SWORD>(mAMMChannels[slot]);
        for (int k = first + found; k < first + perAMM && k < SLOTS; ++k)
            mInputsToProcess[k] = static_cast<SWORD>(EMPTY_SLOT);
        mNumberOfInputsToProcess[amm] = static_cast<UBYTE>(found);
    }
    // AMMs beyond the configured count process nothing.
    for (int amm = std::max(amms, 0); amm < AMMS; ++amm)
        mNumberOfInputsToProcess[amm] = 0;
    mInputsToProcessDirty = true;
    mNumberOfInputsToProcessDirty = true;
}
