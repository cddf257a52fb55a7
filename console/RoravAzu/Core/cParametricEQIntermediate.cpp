#include "cParametricEQIntermediate.h"

namespace
{
const UWORD FIRST_SINGLE_GROUP = nPEQ::G_GAIN;
const UWORD LAST_SINGLE_GROUP = nPEQ::G_BAND_BYPASS;
const UWORD RANGE_LENGTH = 5;
// Starting cache of the ranges: the full range.
const UWORD FULL_RANGE_LOWER = 10699;
const UWORD FULL_RANGE_UPPER = 56622;
} // namespace

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cSplittingIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
    SetInitialValue(P_BYPASS, {0});
    for (UBYTE b = 0; b < bands; ++b)
    {
        SetStartingBand(Parameter(nPEQ::G_GAIN, b), mBands);
        std::vector<UBYTE> range = WordBytes(FULL_RANGE_LOWER);
        const std::vector<UBYTE> upper = WordBytes(FULL_RANGE_UPPER);
        range.insert(range.end(), upper.begin(), upper.end());
        range.push_back(0);
        SetInitialValue(Parameter(nPEQ::G_RANGE, b), range);
    }

    // The unit numbers its band groups one above the intermediate's.
    for (UWORD b = 0; b < bands; ++b)
        LinkToSecond(P_BAND_BASE + b, P_BAND_BASE + 1 + b);
    LinkToSecond(P_WHOLE, P_WHOLE);
    LinkToFirst(P_BYPASS, P_BYPASS);
    for (UWORD b = 0; b < bands; ++b)
        for (UWORD k = FIRST_SINGLE_GROUP; k <= LAST_SINGLE_GROUP; ++k)
            LinkToFirst(P_BAND_BASE + k * bands + b, P_BAND_BASE + 1 + k * bands + b);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + 1 + b, P_BAND_BASE + b, false, 0);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + 1 + nPEQ::G_RANGE * bands + b, P_BAND_BASE + nPEQ::G_RANGE * bands + b, false,
                      LINK_SYNC);
    LinkFromFirst(P_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cParametricEQIntermediate::IsInGroup(UWORD method, eGroup group) const
{
    return method >= Parameter(group, 0) && method < Parameter(group, 0) + mBands;
}

bool cParametricEQIntermediate::IsPackage(UWORD method) const
{
    return method == P_WHOLE || IsInGroup(method, nPEQ::G_RECORD);
}

bool cParametricEQIntermediate::IsSwitch(UWORD method) const
{
    return method == P_BYPASS || IsInGroup(method, nPEQ::G_BAND_BYPASS);
}

bool cParametricEQIntermediate::IsGain(UWORD method) const
{
    return IsInGroup(method, nPEQ::G_GAIN);
}

UWORD cParametricEQIntermediate::ComparedLength(UWORD method, UWORD length) const
{
    // A range is its two words; the trailing byte carries nothing.
    return IsInGroup(method, nPEQ::G_RANGE) ? 4 : length;
}

UWORD cParametricEQIntermediate::LengthOf(UWORD method) const
{
    if (method == P_BYPASS)
        return 1;
    if (method == P_WHOLE)
        return static_cast<UWORD>(BAND_RECORD_LENGTH * mBands + 1);
    if (method < P_BAND_BASE || method >= P_BAND_BASE + nPEQ::NUMBER_OF_BAND_GROUPS * mBands)
        return 0;
    switch ((method - P_BAND_BASE) / mBands)
    {
    case nPEQ::G_RECORD: return BAND_RECORD_LENGTH;
    case nPEQ::G_GAIN:
    case nPEQ::G_FREQUENCY:
    case nPEQ::G_WIDTH: return 2;
    case nPEQ::G_RANGE: return RANGE_LENGTH;
    default: return 1;
    }
}

void cParametricEQIntermediate::SplitPackage(const cVQNetMessage& package)
{
    if (package.mMethod == P_WHOLE)
    {
        UpdateFromPackage(P_BYPASS, package.GetDataBuffer(), 1, package);
        for (UBYTE b = 0; b < mBands; ++b)
            SplitBandRecord(package, 1 + BAND_RECORD_LENGTH * b, Parameter(nPEQ::G_GAIN, b), mBands);
    }
    else
    {
        SplitBandRecord(package, 0, Parameter(nPEQ::G_GAIN, static_cast<UBYTE>(package.mMethod - P_BAND_BASE)),
                        mBands);
    }
}
