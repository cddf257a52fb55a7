#include "cParametricEQIntermediate.h"

namespace
{
// Band groups after the band record: gain, frequency, width, type, Q type, band bypass.
const UWORD FIRST_SINGLE_GROUP = 1;
const UWORD LAST_SINGLE_GROUP = 6;
const UWORD RANGE_GROUP = 7;
} // namespace

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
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
        LinkFromFirst(P_BAND_BASE + 1 + RANGE_GROUP * bands + b, P_BAND_BASE + RANGE_GROUP * bands + b, false,
                      LINK_SYNC);
    LinkFromFirst(P_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cParametricEQIntermediate::ForwardsOnlyWhenChanged(UWORD parameter) const
{
    return parameter == P_BYPASS || parameter >= P_BAND_BASE + mBands;
}

bool cParametricEQIntermediate::IsPassedOnOnly(UWORD parameter) const
{
    return parameter == P_WHOLE || (parameter >= P_BAND_BASE && parameter < P_BAND_BASE + mBands);
}
