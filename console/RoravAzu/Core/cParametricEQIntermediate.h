#pragma once
// A parametric EQ of n bands for one logical channel (the channel EQs with 4 bands, the
// input low-pass filter with 1, the FX return and talkback filters): 8n + 2 parameters,
// 4096 EQ bypass, 4097 whole settings, then groups of n from 4098: band record, gain,
// frequency, width, type, Q type, band bypass, frequency range. Single settings go to the
// first unit; its band records and whole settings come back and go on to the second,
// which takes the first unit's words as they are.
//
// Whole settings and band records are split into their single settings
// (cSplittingIntermediate); a range is compared by its two words.
//
// Thread rules: as cIntermediate.
#include "ParametricEQTypes.h"
#include "cSplittingIntermediate.h"

class cParametricEQIntermediate : public cSplittingIntermediate
{
public:
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_WHOLE = 4097;
    static constexpr UWORD P_BAND_BASE = 4098;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    // Groups of n after P_BAND_BASE, as in the unit (whose groups start one higher).
    using eGroup = nPEQ::eBandGroup;
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(nPEQ::NUMBER_OF_BAND_GROUPS * bands + 2); }

    cParametricEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);
    UBYTE GetNumberOfBands() const { return mBands; }
    UWORD Parameter(eGroup group, UBYTE band) const { return static_cast<UWORD>(P_BAND_BASE + group * mBands + band); }

protected:
    UWORD LengthOf(UWORD method) const override;
    bool IsPackage(UWORD method) const override;
    void SplitPackage(const cVQNetMessage& package) override;
    bool IsSwitch(UWORD method) const override;
    bool IsGain(UWORD method) const override;
    UWORD ComparedLength(UWORD method, UWORD length) const override;

private:
    bool IsInGroup(UWORD method, eGroup group) const;

    UBYTE mBands;
};
