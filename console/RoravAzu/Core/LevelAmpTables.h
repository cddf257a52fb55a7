#pragma once
// The two lookup tables of the opto-tube model ("LevelAmp"): the side-chain emphasis
// control R37 (two bell bands of the side-chain EQ per setting) and the peak reduction
// control (threshold level and ratio per setting). Built once by the static initialiser,
// constant afterwards.
//
// Thread rules: read-only after static initialisation; any thread.
#include "VQTypes.h"

namespace nLevelAmp
{
// The band type of the side-chain bands: the parametric EQ's bell.
const UBYTE SIDE_CHAIN_BAND_BELL = 0;

struct sSideChainBand
{
    SWORD mGain;       // 1/256 dB
    UWORD mFrequency;  // FreqToUWORD of the frequency in Hz
    double mQ;
    UBYTE mType;       // SIDE_CHAIN_BAND_BELL
    UBYTE mQType;      // 0
    bool mBypassed;    // false
};

struct sR37Row
{
    sSideChainBand mBands[2];
};

struct sPeakReductionRow
{
    SWORD mLevel; // 1/256 dB
    double mRatio;
};

const UBYTE NUMBER_OF_R37_ROWS = 32;
const UBYTE NUMBER_OF_PEAK_REDUCTION_ROWS = 101;

// A setting beyond the table is logged and read as the last row, so a bad stored value
// never reads outside the table.
const sR37Row& GetR37Row(UBYTE r37);
const sPeakReductionRow& GetPeakReductionRow(UBYTE peakReduction);
} // namespace nLevelAmp
