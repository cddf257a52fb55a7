#pragma once
// The one way the rack engine's mixers and processing drivers put coefficient words into
// the DSP. The FPGA front ends implement it (each write becomes a DSP command); until they
// exist, and always on the desktop, which has no processor, the audio core hands out a
// writer that drops every word. Tests install a writer that records the words.
//
// The processing drivers write through the framed operations below, which shape the words
// the way the processors expect them and hand them on as one DSP command: a coefficient
// keeps only its 28 high bits, and the first word of a biquad section carries bit 0, which
// tells the processor that a new section starts there.
//
// Thread rules: called on the message thread only (the mixers and drivers run there); an
// implementation that queues for another thread guards its own buffer. The flag-word
// cache is message-thread state.
#include "FPGAProcessors.h"
#include "VQTypes.h"

class cCoefficientWriter
{
public:
    static constexpr ULONG COEFFICIENT_MASK = 0xFFFFFFF0;
    static constexpr ULONG BIQUAD_START_BIT = 0x1;
    static constexpr UBYTE WORDS_PER_BIQUAD = 5;
    static constexpr UBYTE NUMBER_OF_INPUT_FLAG_WORDS = 96;
    static constexpr UBYTE NUMBER_OF_MIX_FLAG_WORDS = 56;
    // Processor address of channel 0's flag word.
    static constexpr UWORD FLAG_MEMORY_BASE = 57472;

    cCoefficientWriter();
    virtual ~cCoefficientWriter() = default;

    // One DSP command: `count` words for consecutive addresses from `address`, exactly as
    // they go to the processor.
    virtual void SetDSPCommand(eFPGAProcessors processor, UWORD address, const ULONG* words, UBYTE count) = 0;

    // One coefficient, its low 4 bits cleared.
    void WriteCoefficientMemory(eFPGAProcessors processor, UWORD address, ULONG value);
    // One biquad section of five words, in the order the processor takes them; the first
    // is marked as the start of the section.
    void WriteOneBiquad(eFPGAProcessors processor, UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    // Sets or clears bit `bit` (modulo 32) of a channel's flag word on the input or mix
    // processor and writes the whole word. Other processors and channels have no flag
    // words: refused with a trace.
    void SetFlagMemory(eFPGAProcessors processor, UBYTE channel, ULONG bit, bool on);

    // Input (or FX return on the long FX path) `input` to mix number `mix` of the mixing
    // matrix; the word carries the coefficient with the send source index in its low bits.
    virtual void SetInputMixCoefficient(UBYTE input, UBYTE mix, ULONG coefficient, ULONG sendSourceIndex) = 0;
    // Mix-to-mix coefficient of the matrix (matrices fed from mixes).
    virtual void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, ULONG sendSourceIndex) = 0;
    // FX return `channel` to mix number `mix`.
    virtual void SetLongFXMixCoefficient(UBYTE channel, UBYTE mix, ULONG coefficient) = 0;
    // A mix's output (direct out) coefficient.
    virtual void SetMixDirectOutCoefficient(UBYTE mix, ULONG coefficient) = 0;

private:
    // The processors keep no readable copy: the last word written is the one in force.
    ULONG mInputFlagWords[NUMBER_OF_INPUT_FLAG_WORDS];
    ULONG mMixFlagWords[NUMBER_OF_MIX_FLAG_WORDS];
};
