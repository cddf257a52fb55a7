#pragma once
// What a side-chain filter unit needs of whoever drives its processor: one band's section
// of five words (b0, b1, b2, a1, a2, the feedback terms already negated) written at once.
// The compressor's and the gate filter's drivers implement it; a unit never owns it.
//
// Thread rules: message thread.
#include "VQTypes.h"

class cSideChainDriverInterface
{
public:
    virtual ~cSideChainDriverInterface() = default;
    virtual void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) = 0;
};
