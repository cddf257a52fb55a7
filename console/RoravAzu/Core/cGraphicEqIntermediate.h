#pragma once
// The 28-band graphic EQ of one mix ("Graphic EQ, Mix Channel %02d - Intermediate"): 62
// parameters, 4096 bypass, 4098 whole settings, 4099 type, 4100 band coefficients, 4101
// redraw, 4102 + b band fader and words, 4130 + b band fader. Faders go to the left unit;
// its records come back and go on to the right unit, which takes the left unit's words.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cGraphicEqIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 62;
    static const UWORD NUMBER_OF_BANDS = 28;
    static const UWORD P_BYPASS = 4096;
    static const UWORD P_WHOLE = 4098;
    static const UWORD P_TYPE = 4099;
    static const UWORD P_BAND_COEFFICIENTS = 4100;
    static const UWORD P_REDRAW = 4101;
    static const UWORD P_BAND_RECORD = 4102;
    static const UWORD P_BAND_FADER = 4130;
    cGraphicEqIntermediate(const char* name, const char* first, const char* second);

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override { return parameter == P_BAND_COEFFICIENTS; }
    bool IsPassedOnOnly(UWORD parameter) const override;
};
