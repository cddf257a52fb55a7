#pragma once
// The side-chain filter of one logical input's gate ("SCF Gate, Input Channel %02d -
// Intermediate"), B bands: 4096 bypassed, 4097 band pass, 4098 band-pass frequency, 4099
// whole filter (bypassed, band pass, band-pass frequency, B band records), then groups of
// B from 4100: band record, gain, frequency, width, type, Q type, band bypass. Single
// settings go to the left filter; its records come back and go on to the right one.
//
// The whole filter and band records are split into their single settings
// (cSplittingIntermediate).
//
// Thread rules: as cIntermediate.
#include "ParametricEQTypes.h"
#include "cSplittingIntermediate.h"

class cSideChainPEQIntermediate : public cSplittingIntermediate
{
public:
    static constexpr UWORD P_BYPASS = 4096;
    static constexpr UWORD P_BAND_PASS = 4097;
    static constexpr UWORD P_BAND_PASS_FREQUENCY = 4098;
    static constexpr UWORD P_WHOLE = 4099;
    static constexpr UWORD P_BAND_BASE = 4100;
    static constexpr UWORD BAND_RECORD_LENGTH = 29;
    static constexpr UWORD WHOLE_HEADER_LENGTH = 4;
    using eGroup = nPEQ::eBandGroup;
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(nPEQ::G_RANGE * bands + 4); }

    cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);
    UWORD Parameter(eGroup group, UBYTE band) const { return static_cast<UWORD>(P_BAND_BASE + group * mBands + band); }

protected:
    UWORD LengthOf(UWORD method) const override;
    bool IsPackage(UWORD method) const override;
    void SplitPackage(const cVQNetMessage& package) override;
    bool IsSwitch(UWORD method) const override;
    bool IsGain(UWORD method) const override;

private:
    bool IsInGroup(UWORD method, eGroup group) const;

    UBYTE mBands;
};
