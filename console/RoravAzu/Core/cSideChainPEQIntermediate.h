#pragma once
// The side-chain filter of one logical input's gate ("SCF Gate, Input Channel %02d -
// Intermediate"), B bands: 4096 bypassed, 4097 band pass, 4098 band-pass frequency, 4099
// whole filter (bypassed, band pass, band-pass frequency, B band records), then groups of
// B from 4100: band record, gain, frequency, width, type, Q type, band bypass. Single
// settings go to the left filter; its records come back and go on to the right one.
//
// Packages are passed on as they are and then split: each single value that differs from
// the cache is announced on its own parameter to every subscriber but the package's
// sender. A single value equal to the cache goes nowhere.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cSideChainPEQIntermediate : public cIntermediate
{
public:
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_BAND_PASS = 4097;
    static constexpr UWORD P_BAND_PASS_FREQUENCY = 4098;
    static constexpr UWORD P_WHOLE = 4099;
    static constexpr UWORD P_BAND_BASE = 4100;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    static constexpr UWORD WHOLE_HEADER_LENGTH = 4;
    enum eGroup
    {
        G_RECORD = 0,
        G_GAIN,
        G_FREQUENCY,
        G_WIDTH,
        G_TYPE,
        G_Q_TYPE,
        G_BAND_BYPASS,
        NUMBER_OF_GROUPS
    };
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(NUMBER_OF_GROUPS * bands + 4); }

    cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);
    UWORD Parameter(eGroup group, UBYTE band) const { return static_cast<UWORD>(P_BAND_BASE + group * mBands + band); }

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

protected:
    bool DiffersFromCache(UWORD method, const UBYTE* bytes, UWORD length) const override;

private:
    UWORD LengthOf(UWORD method) const;
    bool IsPackage(UWORD method) const;
    bool IsInGroup(UWORD method, eGroup group) const;

    UBYTE mBands;
};
