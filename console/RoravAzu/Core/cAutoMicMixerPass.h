#pragma once
// The automatic mic mixer's processing pass: from two level readings per input it decides,
// AMM by AMM, which microphones are open and what gain each input gets. NOM mode opens and
// closes channels against thresholds with a hold time (best microphone, chair channels)
// and attenuates the open ones by their number; gain-sharing mode shares the total level.
// The pass writes only the record's AMM gains and its own work area; the caller writes
// the gains to the processor.
//
// Meter block (578 bytes): 2 leading bytes, then per input 3 pad bytes and a 24-bit
// big-endian value. Block 1 feeds the opening thresholds, block 2 the ranking, the chair
// detection and the gain sharing.
//
// Thread rules: processing side only; no lock, no allocation.
#include "sAMMCrossThreadMembers.h"

class cMeterLevelTodBConvertLookup;

class cAutoMicMixerPass
{
public:
    static constexpr int INPUTS = nAutoMicMixer::NUMBER_OF_INPUTS;
    static constexpr int AMMS = nAutoMicMixer::MAX_AMMS;
    static constexpr size_t AMM_METER_BUFFER_SIZE = 578;
    static constexpr size_t READ_ALIGNMENT = 2;
    static constexpr size_t PAD_BYTES_PER_METER = 3;
    static constexpr size_t BYTES_PER_METER = 3;
    static constexpr UBYTE CHAIR_HOLD_TIME = 50;
    // Levels in 1/256 dB.
    static constexpr SWORD NO_SIGNAL_LEVEL = -24576;      // -96 dB
    static constexpr SWORD CANNOT_OPEN_BELOW = -16383;    // -64 dB
    static constexpr SWORD BEST_MIC_ADVANTAGE = 512;      // 2 dB
    static constexpr SWORD BEST_MIC_OPEN_LEVEL = -18431;  // above -72 dB
    static constexpr SWORD ADAPTIVE_OPEN_LEVEL = -2559;   // above -10 dB
    static constexpr SWORD QUIET_GAIN = -16385;
    static constexpr SWORD SMALLEST_FALL = 1536;          // 6 dB

    cAutoMicMixerPass();

    // One pass over `record` (the processing record). The blocks hold
    // AMM_METER_BUFFER_SIZE bytes each.
    void Run(sAMMCrossThreadMembers& record, const UBYTE* block1, const UBYTE* block2,
             const cMeterLevelTodBConvertLookup& lookup);
    // The same pass from levels already converted (1/256 dB, -32767 for none): the opening
    // levels of block 1 and the signal levels of block 2, 96 each.
    void RunOnLevels(sAMMCrossThreadMembers& record, const SWORD* openLevels, const SWORD* signalLevels);

    static void ExtractFDSPMeterData(const UBYTE* block, ULONG* values, UBYTE count);
    // The NOM attenuation for `nom` open microphones with step `step` (0: 3 dB, 1: 4.5 dB,
    // 2: 6 dB; another is traced and takes 3 dB).
    static SWORD NOMAttenuation(UBYTE nom, UBYTE step);

    void UpdateLastOpenChannel(const sAMMCrossThreadMembers& record, int amm);
    void NOMCalc(sAMMCrossThreadMembers& record, int amm);
    void DGCalc(sAMMCrossThreadMembers& record, int amm);

    const SWORD* GetGainSharingGains() const { return mGainSharingGain; }
    bool IsOpen(UBYTE input) const { return input < INPUTS && mIsOpen[input] != 0; }
    UBYTE GetHoldCount(UBYTE input) const { return input < INPUTS ? mHoldCount[input] : 0; }
    UBYTE GetBestMic(int amm) const { return amm < AMMS ? mBestMic[amm] : 0; }
    SWORD GetLastOpenChannel(int amm) const { return amm < AMMS ? mLastOpenChannel[amm] : -1; }
    UBYTE GetNumberOfOpenChairs(int amm) const { return amm < AMMS ? mNumberOfOpenChairs[amm] : 0; }
    SWORD GetSignalLevel(UBYTE input) const { return input < INPUTS ? mSignalLevel[input] : 0; }
    SWORD GetOpenLevel(UBYTE input) const { return input < INPUTS ? mOpenLevel[input] : 0; }

private:
    // The AMM's inputs into mInputs, in order: the first entries of its inputs-to-process
    // list, bounded by its slots, skipping any that is not an input; returns their number.
    int CollectInputs(const sAMMCrossThreadMembers& record, int amm);
    // Counts the open inputs among the `count` collected in mInputs (and the open chairs).
    UBYTE CountOpenInputs(sAMMCrossThreadMembers& record, int amm, bool bestMic, int count);
    void ResetWorkArea();

    UBYTE mHoldCount[INPUTS];
    SWORD mSignalLevel[INPUTS];
    UBYTE mIsOpen[INPUTS];
    SWORD mOpenLevel[INPUTS];
    UBYTE mNumberOfOpenChairs[AMMS];
    UBYTE mBestMic[AMMS];
    SWORD mLastOpenChannel[AMMS];
    ULONG mMeterValues1[INPUTS];
    ULONG mMeterValues2[INPUTS];
    SWORD mGainSharingGain[INPUTS];
    UBYTE mInputs[nAutoMicMixer::NUMBER_OF_SLOTS];
};
