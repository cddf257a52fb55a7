#pragma once
// A parametric EQ of n bands for one logical channel (the channel EQs with 4 bands, the
// input low-pass filter with 1, the FX return and talkback filters): 8n + 2 parameters,
// 4096 EQ bypass, 4097 whole settings, then groups of n from 4098: band record, gain,
// frequency, width, type, Q type, band bypass, frequency range. Single settings go to the
// first unit; its band records and whole settings come back and go on to the second,
// which takes the first unit's words as they are.
//
// Packages (whole settings, band records) are passed on as they are and then split: each
// single value that differs from the cache is stored and announced on its own parameter
// to every subscriber but the package's sender, so views of single settings follow a
// recall or a change made elsewhere. A single value equal to the cache goes nowhere.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cParametricEQIntermediate : public cIntermediate
{
public:
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_WHOLE = 4097;
    static constexpr UWORD P_BAND_BASE = 4098;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    // Groups of n after P_BAND_BASE, as in the unit (whose groups start one higher).
    enum eGroup
    {
        G_RECORD = 0,
        G_GAIN,
        G_FREQUENCY,
        G_WIDTH,
        G_TYPE,
        G_Q_TYPE,
        G_BAND_BYPASS,
        G_RANGE,
        NUMBER_OF_GROUPS
    };
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(NUMBER_OF_GROUPS * bands + 2); }

    cParametricEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);
    UBYTE GetNumberOfBands() const { return mBands; }
    UWORD Parameter(eGroup group, UBYTE band) const { return static_cast<UWORD>(P_BAND_BASE + group * mBands + band); }

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // Length of a parameter's message form; 0 for a method that is none of ours.
    UWORD LengthOf(UWORD method) const;
    bool IsPackage(UWORD method) const;
    // In the stored form: gains as levels, switches as booleans, ranges by their words.
    bool DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const override;

    UBYTE mBands;
};
