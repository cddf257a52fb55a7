#pragma once
// The automatic mic mixer's state record, and how a change crosses from one record to
// another. Three kinds exist: the live record (its settings point into the memory image,
// which it does not own), the processing side's record and short-lived working records
// (both with memory of their own). A change marks its section dirty; GetDirtyMembers moves
// the dirty sections (and the single settings, which have no flags) from a source record
// into the receiving one and clears them in the source.
//
// Per-input AMM gains cross only under the send group flag: a gain flag set without it stays
// behind, while write requests always cross.
//
// Thread rules: a record has no lock of its own; cAutoMicMixerExchange says who may touch
// which record and under which mutex. Nothing here allocates except the constructors.
#include "AutoMicMixerTypes.h"

#include <memory>

struct sAMMCrossThreadMembers
{
    static constexpr int INPUTS = nAutoMicMixer::NUMBER_OF_INPUTS;
    static constexpr int SLOTS = nAutoMicMixer::NUMBER_OF_SLOTS;
    static constexpr int AMMS = nAutoMicMixer::MAX_AMMS;

    // external: the owner sets the settings pointers (the live record); otherwise the
    // record allocates them.
    explicit sAMMCrossThreadMembers(bool external);
    // A record with memory of its own holding a full copy of `other`, dirty flags included.
    sAMMCrossThreadMembers(const sAMMCrossThreadMembers& other);
    sAMMCrossThreadMembers& operator=(const sAMMCrossThreadMembers&) = delete;
    ~sAMMCrossThreadMembers();

    void AllocateHeapMemory();
    // Every value (settings, derived fields, one-shots, write requests); no dirty flag.
    void CopyMembers(const sAMMCrossThreadMembers& other);
    // Every dirty flag and both group flags; no value.
    void CopyDirty(const sAMMCrossThreadMembers& other);
    // The exchange: called on the receiving record.
    void GetDirtyMembers(sAMMCrossThreadMembers& source);
    void SetAllDirty(bool dirty);
    void SetSendGain(UBYTE input, SWORD gain);
    void SetPrevSendGain(UBYTE input, SWORD gain);

    // Table, index, AMM and the table flag together.
    void SetAMMChannel(UBYTE slot, UBYTE input);
    void UnSetAMMChannel(UBYTE slot, UBYTE input);
    // Index and AMM of every input from the table; entries that are not inputs are skipped.
    void ReCalculateAMMChannelIndex();
    void ReInitialiseAMMChannelIndex();
    bool CheckAreAnyAMMActive();
    // True when the input has no AMM or its AMM is bypassed.
    bool TreatInputChannelAsBypassedAMM(UBYTE input) const;
    // The inputs-to-process lists and counts of every configured AMM, from the table.
    void UpdateInputsToProcess();

    // Readers that normalise the bool bytes.
    bool IsActive(UBYTE input) const { return mInputActive[input] != 0; }
    bool IsChair(UBYTE input) const { return mChairChannel[input] != 0; }
    bool IsMuted(UBYTE input) const { return mInputMute[input] != 0; }
    bool IsBypassed(int amm) const { return amm < AMMS && mGlobalBypass[amm] != 0; }
    bool IsBestMicOn(int amm) const { return amm < AMMS && mBestMicOn[amm] != 0; }
    bool IsNOMMode() const { return *mNOMMode != 0; }
    bool IsFollowFaderMode() const { return *mFollowFaderMode != 0; }
    UBYTE ChannelsPerAMM() const { return mChannelsPerAMM; }

    // Settings reached through pointers (image or own memory).
    UWORD* mAMMChannels;
    UBYTE* mInputActive;
    SWORD* mSoloChannel;
    SWORD* mPriorityLevel;
    UBYTE* mBestMicOn;
    UBYTE* mGlobalBypass;
    UBYTE* mChairChannel;
    bool mAMMChannelsDirty;
    bool mInputActiveDirty;
    bool mSoloChannelDirty;
    bool mPriorityLevelDirty;
    bool mBestMicOnDirty;
    bool mGlobalBypassDirty;
    bool mChairChannelDirty;
    UBYTE* mNOMMode;
    SWORD* mHoldTime;
    UBYTE* mAttenPerOpenMic;
    SWORD* mChairOverrideGain;
    UBYTE* mFollowFaderMode;
    UBYTE* mNumberOfAMMs;
    SWORD* mGateDepth;
    SWORD* mChairThreshold;

    // Derived and transient state.
    SWORD mChairThresholdLevel;
    UBYTE mInputChannelIndex[INPUTS];
    eAMMNumber mInputAMMNumber[INPUTS];
    SWORD mInputsToProcess[SLOTS];
    UBYTE mNumberOfInputsToProcess[AMMS];
    UBYTE mInputMute[INPUTS];
    SWORD mFaderGain[INPUTS];
    UBYTE mNumberOfActiveInputs[AMMS];
    SWORD mPrevSendGain[INPUTS];
    SWORD mSendGain[INPUTS];
    bool mAnyAMMActive;
    bool mResetIntermediates;
    bool mSendGainsChanged;
    UBYTE mChannelsPerAMM;
    bool mInputsToProcessDirty;
    bool mNumberOfInputsToProcessDirty;
    bool mFaderGainDirty;
    bool mInputMuteDirty;
    bool mNumberOfActiveInputsDirty;
    bool mPrevSendGainDirty[INPUTS];
    bool mPrevSendGainGroupDirty;
    bool mSendGainDirty[INPUTS];
    bool mWriteRequest[INPUTS];
    bool mSendGainGroupDirty;
    bool mUsesExternalMemory;

private:
    struct sOwnedSettings;
    void ClearDerived();
    std::unique_ptr<sOwnedSettings> mOwned;
};
