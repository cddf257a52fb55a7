#pragma once
// The one way the rack engine's mixers and processing drivers put coefficient words into
// the DSP. The FPGA front ends implement it (each write becomes a DSP command); until they
// exist, and always on the desktop, which has no processor, the audio core hands out a
// writer that drops every word. Tests install a writer that records the words.
//
// Words are 32-bit; a front end clears the low 4 bits of a coefficient word before it
// goes out, so callers pass the full word.
//
// Thread rules: called on the message thread only (the mixers and drivers run there); an
// implementation that queues for another thread guards its own buffer.
#include "VQTypes.h"

class cCoefficientWriter
{
public:
    virtual ~cCoefficientWriter() = default;

    // One coefficient of a processor's memory.
    virtual void WriteCoefficientMemory(UWORD address, ULONG value) = 0;
    // Input (or FX return on the long FX path) `input` to mix number `mix` of the mixing
    // matrix; the word carries the coefficient with the send source index in its low bits.
    virtual void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex) = 0;
    // Mix-to-mix coefficient of the matrix (matrices fed from mixes).
    virtual void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex) = 0;
    // FX return `channel` to mix number `mix`.
    virtual void SetLongFXMixCoefficient(UBYTE channel, UBYTE mix, ULONG coefficient) = 0;
    // A mix's output (direct out) coefficient.
    virtual void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient) = 0;
};
