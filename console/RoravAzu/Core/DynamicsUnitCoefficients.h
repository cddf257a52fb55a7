#pragma once
// The dynamics processor's side of a dynamics unit: where each of a unit's coefficient
// words lives, and the fixed tables and conversions that turn the unit's parameter points
// into those words. The processor runs at 96 kHz; its envelope detectors at 24 kHz.
//
// Thread rules: constant tables and pure functions; any thread.
#include "VQTypes.h"

#include <array>

namespace nDynamicsCoefficients
{
const int NUMBER_OF_SLOTS = 143;
const double SAMPLE_RATE = 96000.0;
const double SAMPLE_PERIOD = 1.0 / 96000.0;
const double FULL_SCALE = 268435456.0; // 2^28
const ULONG UNITY = 0x10000000;
const double CROSSOVER_Q = 0.707106781187;

// Slots of a unit's address table.
enum eSlot
{
    SLOT_CROSSOVER = 0,          // 12 sections: crossover c at 4c: LP1, LP2, HP1, HP2
    SLOT_DYNEQ_FILTER = 12,      // 4 sections
    SLOT_MBC_KEY_FILTER = 16,    // 6 sections
    SLOT_DYNEQ_KEY_FILTER = 22,  // 4 sections
    SLOT_MBC_E1 = 26,
    SLOT_MBC_E2 = 30,
    SLOT_MBC_E3 = 34,
    SLOT_MBC_E4 = 38,
    SLOT_MBC_THRESHOLD = 42,
    SLOT_KNEE_K1 = 46,
    SLOT_KNEE_K2 = 50,
    SLOT_KNEE_K3 = 54,
    SLOT_MBC_RATIO = 58,
    SLOT_MBC_E5 = 62,
    SLOT_MBC_E6 = 66,
    SLOT_MBC_E7 = 70,
    SLOT_MBC_E8 = 74,
    SLOT_MBC_GAIN = 78,
    SLOT_MBC_BAND_OUT = 82,
    SLOT_DYNEQ_D1 = 86,
    SLOT_DYNEQ_D2 = 90,
    SLOT_DYNEQ_D3 = 94,
    SLOT_DYNEQ_D4 = 98,
    SLOT_DYNEQ_THRESHOLD = 102,
    SLOT_DYNEQ_CUT_BOOST_A = 106,
    SLOT_DYNEQ_CUT_BOOST_B = 110,
    SLOT_DYNEQ_D5 = 114,
    SLOT_DYNEQ_D6 = 118,
    SLOT_DYNEQ_BAND_IN = 122,
    SLOT_DYNEQ_BAND_OUT = 126,
    SLOT_MBC_SELF_KEY = 130,
    SLOT_DYNEQ_SELF_KEY = 134,
    SLOT_ALL_BANDS_OUT = 138,
    SLOT_TRIM = 139,
    SLOT_STEREO_LINK = 140,
    SLOT_PROCESSED_PATH = 141,
    SLOT_DRY_PATH = 142,
};

using tAddressTable = std::array<UWORD, NUMBER_OF_SLOTS>;
// The processor addresses of unit 0 to 31 (no range check: callers own the unit count).
tAddressTable GetAddressTable(UBYTE unit);

const int NUMBER_OF_RATIOS = 53;
const int NUMBER_OF_WIDTHS = 33;
const int NUMBER_OF_CUT_BOOSTS = 109;
const int CUT_BOOST_NONE = 54;
const int NUMBER_OF_ENVELOPE_TYPES = 6;
const int NUMBER_OF_RELEASE_OPTIONS = 2;

// Index outside the table: 0 (1:1), width index 0, cut/boost none; the caller range-limits
// first, so these guards only keep a bad index from reading past a table.
SLONG RatioWord(int index);
UWORD WidthEntry(int index);
double CutBoost(int index);

// A fraction with 28 fractional bits, truncated toward zero.
SLONG FractionWord(double value);
// Clamped to unity from above.
ULONG ClampedFractionWord(double value);
// 1 - exp(-1 / (t x 24000)) and the linear release constant over t, as clamped words.
ULONG ExpCoeff(double seconds);
ULONG LinReleaseCoeff(double seconds);
// A threshold point (half-dB offset word) as its detector word.
ULONG ThresholdWord(UWORD value);
// A gain point (tenths of a dB above 0x8000) as its S3.24 gain word.
ULONG GainWord(UWORD value);

// Fixed envelope words of the compressor types 2 to 5 and the dynamic EQ release options,
// by band.
struct sMBCEnvelope
{
    ULONG mE3;
    ULONG mE4;
    ULONG mE2;
    ULONG mE1;
    ULONG mE5[4];
    ULONG mE8;
    ULONG mE6;
    ULONG mE7[4];
};
const sMBCEnvelope& MBCEnvelope(int type);

struct sDynEQEnvelope
{
    ULONG mD3;
    ULONG mD4;
    ULONG mD2[4];
    ULONG mD1[4];
    ULONG mD6[4];
    ULONG mD5[4];
};
const sDynEQEnvelope& DynEQEnvelope(int option);
} // namespace nDynamicsCoefficients
