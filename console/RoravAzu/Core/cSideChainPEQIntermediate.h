#pragma once
// The side-chain filter of one logical input's gate ("SCF Gate, Input Channel %02d -
// Intermediate"), B bands: 4096 bypassed, 4097 band pass, 4098 band-pass frequency, 4099
// whole filter, then groups of B from 4100: band record, gain, frequency, width, type, Q
// type, band bypass. Single settings go to the left filter; its records come back and go
// on to the right one.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cSideChainPEQIntermediate : public cIntermediate
{
public:
    static const UWORD P_BYPASS = 4096;
    static const UWORD P_BAND_PASS_FREQUENCY = 4098;
    static const UWORD P_WHOLE = 4099;
    static const UWORD P_BAND_BASE = 4100;
    static UWORD NumberOfParameters(UBYTE bands) { return static_cast<UWORD>(7 * bands + 4); }

    cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* first, const char* second);

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override;
    bool IsPassedOnOnly(UWORD parameter) const override;

private:
    UBYTE mBands;
};
