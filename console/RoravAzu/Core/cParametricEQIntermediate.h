#pragma once
// A parametric EQ of n bands for one logical channel (the channel EQs with 4 bands, the
// input low-pass filter with 1, the FX return and talkback filters): 8n + 2 parameters,
// 4096 EQ bypass, 4097 whole settings, then groups of n from 4098: band record, gain,
// frequency, width, type, Q type, band bypass, frequency range. Single settings go to the
// first unit; its band records and whole settings come back and go on to the second,
// which takes the first unit's words as they are.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cParametricEQIntermediate : public cIntermediate
{
public:
    static const UWORD P_BYPASS = 4096;
    static const UWORD P_WHOLE = 4097;
    static const UWORD P_BAND_BASE = 4098;
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(8 * bands + 2); }

    cParametricEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);
    UBYTE GetNumberOfBands() const { return mBands; }

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override;
    bool IsPassedOnOnly(UWORD parameter) const override;

private:
    UBYTE mBands;
};
