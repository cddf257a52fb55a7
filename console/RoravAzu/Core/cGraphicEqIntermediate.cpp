#include "cGraphicEqIntermediate.h"

namespace
{
// The unit's numbers of the same settings.
const UWORD UNIT_BYPASS = 4096;
const UWORD UNIT_WHOLE = 4102;
const UWORD UNIT_TYPE = 4103;
const UWORD UNIT_BAND_COEFFICIENTS = 4104;
const UWORD UNIT_BAND_RECORD = 4105;
const UWORD UNIT_BAND_FADER = 4133;
} // namespace

cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, const char* first, const char* second)
    : cIntermediate(name, NUMBER_OF_PARAMETERS, first, second)
{
    SetInitialValue(P_BYPASS, {0});
    SetInitialValue(P_TYPE, {0});
    for (UWORD b = 0; b < NUMBER_OF_BANDS; ++b)
        SetInitialValue(P_BAND_FADER + b, {0x80, 0x00});
    for (UWORD b = 0; b < NUMBER_OF_BANDS; ++b)
        LinkFromFirst(UNIT_BAND_FADER + b, P_BAND_FADER + b, true, 0);
    LinkFromFirst(UNIT_BYPASS, P_BYPASS, true, 0);
    LinkFromFirst(UNIT_TYPE, P_TYPE, true, 0);
    LinkFromFirst(UNIT_BAND_COEFFICIENTS, P_BAND_COEFFICIENTS, false, 0);
    if (HasSecond())
    {
        for (UWORD b = 0; b < NUMBER_OF_BANDS; ++b)
            LinkFromFirst(UNIT_BAND_RECORD + b, P_BAND_RECORD + b, false, 0);
        for (UWORD b = 0; b < NUMBER_OF_BANDS; ++b)
            LinkToSecond(P_BAND_RECORD + b, UNIT_BAND_RECORD + b);
        LinkToSecond(P_BYPASS, UNIT_BYPASS);
        LinkToSecond(P_TYPE, UNIT_TYPE);
        LinkToSecond(P_WHOLE, UNIT_WHOLE);
    }
    LinkFromFirst(UNIT_WHOLE, P_WHOLE, false, LINK_SYNC);
}

bool cGraphicEqIntermediate::IsPassedOnOnly(UWORD parameter) const
{
    return parameter == P_WHOLE || parameter == P_REDRAW
           || (parameter >= P_BAND_RECORD && parameter < P_BAND_RECORD + NUMBER_OF_BANDS);
}
