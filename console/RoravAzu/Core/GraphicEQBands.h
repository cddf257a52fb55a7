#pragma once
// The arithmetic of the 28-band graphic equaliser: the per-band constants, the bell of one
// band for each bell type, the approximated spill of a band's neighbours at its centre, the
// three correction passes that take that spill out of every band's gain, and a band's five
// coefficient words (b0, b1, b2, -a1, -a2). The unit decides when to run it.
//
// Thread rules: the two constant sets are built once during static initialisation and only
// read afterwards; every function is pure apart from the band state it is given.
#include "VQTypes.h"

#include <vector>

namespace nGEQ
{
enum eType : UBYTE
{
    GEQ_CONST_Q = 0,
    GEQ_NON_CONST_Q = 1,
    GEQ_WYSIWYG = 2,
    GEQ_HYBRID = 3,
};

enum eBellType
{
    BELL_CONST_Q = 0,
    BELL_NON_CONST_Q = 1,
    BELL_HYBRID_BOOST = 2,
};

enum eDampingType
{
    DAMPING_CONST_Q = 0,
    DAMPING_NON_CONST_Q = 1,
    DAMPING_WYSIWYG = 2,
    DAMPING_HYBRID_BOOST = 3,
    NUMBER_OF_GEQ_DAMPING_TYPES = 4,
};

constexpr UBYTE NUMBER_OF_BANDS = 28;
constexpr UBYTE WORDS_PER_BAND = 5;
// The faders the screens offer span -12 to +12 dB; the correction is only defined there.
constexpr SWORD LOWEST_BAND_GAIN = -12 * 256;
constexpr SWORD HIGHEST_BAND_GAIN = 12 * 256;

// What the correction works on, one entry per band.
struct sBandState
{
    float mWorkingGain[NUMBER_OF_BANDS] = {};
    eBellType mBellType[NUMBER_OF_BANDS] = {};
    float mLastCorrectedGain[NUMBER_OF_BANDS] = {};
    bool mRecalculate[NUMBER_OF_BANDS] = {};
};

// A fader word as the dB value the correction starts from, held inside the screens' range.
float FaderToWorkingGain(UWORD fader);

// The bell of `band` at `gainDB`; false (logged) for a band or bell type it cannot compute.
bool Bell(double gainDB, eBellType bell, UBYTE band, double& b0, double& b1, double& b2, double& na2);

// The band's words (b0, b1, b2, -a1, -a2); false (logged, words untouched) as Bell.
bool BandWords(double gainDB, eBellType bell, UBYTE band, SLONG words[WORDS_PER_BAND]);

// The flat words of a constant-Q band (0 for a band number of 28 or more).
void FlatWords(UBYTE band, SLONG words[WORDS_PER_BAND]);

// The approximated sum of the neighbours' bells at `band`, over `reach` neighbours each side.
float ApproxTotalBandError(UBYTE band, UBYTE reach, UBYTE numberOfBands, const float* gains,
                           const eBellType* bells);

// Working gains from the faders, the three passes, and the marks of every band whose
// corrected gain changed.
void ModifyGainsForCombinationalGainReduction(UBYTE type, const UWORD* faders, sBandState& state);
} // namespace nGEQ

struct sGraphicEQBiquadCalculationConsts
{
    explicit sGraphicEQBiquadCalculationConsts(UBYTE numberOfBands);

    std::vector<double> mConstQBandwidth;
    std::vector<double> mNonConstQBase;
    std::vector<double> mHybridBandwidth;
    std::vector<double> mOmega0;
    std::vector<double> mK;
};

struct sGraphicEQBandErrorApproximationConsts
{
    static constexpr int TABLE_SIZE = 97;

    sGraphicEQBandErrorApproximationConsts();

    float mConstQ1a, mConstQ1b;
    float mConstQ2a, mConstQ2b;
    float mConstQ3a, mConstQ3b, mConstQ3c;
    float mNonConstQ[3][TABLE_SIZE];
    float mHybrid1a, mHybrid1b;
    float mHybrid2a, mHybrid2b;
    float mHybrid3a, mHybrid3b;
};

extern const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts;
extern const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;
