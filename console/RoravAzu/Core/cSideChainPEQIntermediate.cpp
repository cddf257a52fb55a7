#include "cSideChainPEQIntermediate.h"

namespace
{
const UWORD FIRST_SINGLE_GROUP = 1;
const UWORD LAST_SINGLE_GROUP = 6;
} // namespace

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first,
                                                     const char* second)
    : cIntermediate(name, NumberOfParameters(bands), first, second), mBands(bands)
{
    for (UWORD b = 0; b < bands; ++b)
        LinkToSecond(P_BAND_BASE + b, P_BAND_BASE + b);
    LinkToSecond(P_WHOLE, P_WHOLE);
    for (UWORD parameter = P_BYPASS; parameter <= P_BAND_PASS_FREQUENCY; ++parameter)
        LinkToFirst(parameter, parameter);
    for (UWORD b = 0; b < bands; ++b)
        for (UWORD k = FIRST_SINGLE_GROUP; k <= LAST_SINGLE_GROUP; ++k)
            LinkToFirst(P_BAND_BASE + k * bands + b, P_BAND_BASE + k * bands + b);
    for (UWORD b = 0; b < bands; ++b)
        LinkFromFirst(P_BAND_BASE + b, P_BAND_BASE + b, false, 0);
    LinkFromFirst(P_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cSideChainPEQIntermediate::ForwardsOnlyWhenChanged(UWORD parameter) const
{
    return parameter <= P_BAND_PASS_FREQUENCY || parameter >= P_BAND_BASE + mBands;
}

bool cSideChainPEQIntermediate::IsPassedOnOnly(UWORD parameter) const
{
    return parameter == P_WHOLE || (parameter >= P_BAND_BASE && parameter < P_BAND_BASE + mBands);
}
