#pragma once
// Band types of the parametric equalisers and side-chain filters, and the width table
// both read their bandwidth from.
#include "VQTypes.h"

namespace nPEQ
{
enum eParametricEQType : ULONG
{
    BELL = 0,
    LFSHELF = 1,
    HFSHELF = 2,
    LPASS = 3,
    HPASS = 4,
    NOTCH = 5,
    LOW_CONTOUR = 6,
    HIGH_CONTOUR = 7,
};
const ULONG LAST_TYPE = HIGH_CONTOUR;

const UBYTE NUMBER_OF_WIDTHS = 25;
// The width of a width word: its high byte indexes the table, the last entry serving every
// word from 6144 up.
double WidthFromWord(UWORD width);

// Q of the second-order low- and high-pass bands.
const double PASS_Q = 0.707106781187;
// Width of flat responses and of freshly loaded defaults.
const double DEFAULT_WIDTH = 2.41;
// Gain of the contour shelves, dB.
const double CONTOUR_GAIN_DB = -9.0;
// Low-pass bands are never computed below this, Hz.
const double LPF_LOWER_FREQUENCY_LIMIT = 40.0;

// Groups of band parameters, each as wide as the band count: the band's record, its six
// settings and, on the equalisers only, its frequency range.
enum eBandGroup
{
    G_RECORD = 0,
    G_GAIN,
    G_FREQUENCY,
    G_WIDTH,
    G_TYPE,
    G_Q_TYPE,
    G_BAND_BYPASS,
    G_RANGE,
};
const UWORD NUMBER_OF_BAND_GROUPS = G_RANGE + 1;

struct sSectionSetup
{
    double mScale;  // every result is divided by it
    double mPeriod; // sample period, s
    double mRate;   // sample rate, Hz
};
// A band's section by its type (bells by Q type, low-pass bands no lower than the limit,
// contours at their fixed gain). False, nothing computed, for a type without a shape.
bool ComputeBandSection(ULONG type, UBYTE qType, double gainDB, double frequency, double width,
                        const sSectionSetup& setup, double out[5]);
// The flat section that stands in for a band that is out: a 0 dB bell.
void ComputeFlatSection(double frequency, double width, const sSectionSetup& setup, double out[5]);
} // namespace nPEQ
