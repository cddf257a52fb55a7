#pragma once
// The message forms of a side-chain filter unit that its two owners (the gate's filter
// object and the compressor) share: the 29-byte band record (gain code, frequency code,
// width index, type, Q type, bypass, words c0 to c4) and the settings package (bypassed,
// band pass, band-pass frequency, then one band record per band). Callers check the
// payload length before they apply.
#include "VQTypes.h"

class cSideChainPEQUnit;
class cVQNetMessage;

namespace nSideChainRecord
{
const UWORD BAND_RECORD_LENGTH = 29;
const UWORD PACKAGE_HEADER_LENGTH = 4;

inline UWORD PackageLength(UBYTE bands)
{
    return static_cast<UWORD>(PACKAGE_HEADER_LENGTH + BAND_RECORD_LENGTH * bands);
}

void FillBandRecord(cVQNetMessage& message, int offset, const cSideChainPEQUnit& unit, UBYTE band);
// The band's five words from `offset` on.
void FillBandWords(cVQNetMessage& message, int offset, const cSideChainPEQUnit& unit, UBYTE band);
// Sizes the message and fills the package.
void FillPackage(cVQNetMessage& message, const cSideChainPEQUnit& unit);
// Stores a band record as it stands (no recomputing); sends the band when `send`.
void ApplyBandRecord(cSideChainPEQUnit& unit, UBYTE band, const cVQNetMessage& message, int offset, bool send);
// The package's switches (bypassed forced on when `forceBypassed`), then every band as it
// stands; sends every band unless a transition runs.
void ApplyPackage(cSideChainPEQUnit& unit, const cVQNetMessage& message, bool forceBypassed = false);
} // namespace nSideChainRecord
