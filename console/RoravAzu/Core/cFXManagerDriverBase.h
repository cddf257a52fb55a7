#pragma once
// The driver base of one FX slot: the slot's hand-off from its FX manager to the DSP.
// So far it takes the FX-unit PEQ designs of the manager, which by design never reach the
// FX program.
//
// Thread rules: the object network's message thread only.
#include "VQFXTypes.h"

class cFXManagerDriverBase
{
public:
    // Accepts a band's design and writes nothing: the FX-unit PEQ is kept and designed on the
    // host only.
    void WriteFXPEQCoeffs(UBYTE band, double b0, double b1, double b2, double a1, double a2);
};
