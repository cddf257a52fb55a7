#include "cCoefficientWriter.h"

#include "DebugTrace.h"

cCoefficientWriter::cCoefficientWriter()
    : mInputFlagWords(), mMixFlagWords()
{
}

void cCoefficientWriter::WriteCoefficientMemory(eFPGAProcessors processor, UWORD address, ULONG value)
{
    const ULONG word = value & COEFFICIENT_MASK;
    SetDSPCommand(processor, address, &word, 1);
}

void cCoefficientWriter::WriteOneBiquad(eFPGAProcessors processor, UWORD address, ULONG w0, ULONG w1, ULONG w2,
                                        ULONG w3, ULONG w4)
{
    const ULONG words[WORDS_PER_BIQUAD] = {(w0 & COEFFICIENT_MASK) | BIQUAD_START_BIT, w1 & COEFFICIENT_MASK,
                                           w2 & COEFFICIENT_MASK, w3 & COEFFICIENT_MASK, w4 & COEFFICIENT_MASK};
    SetDSPCommand(processor, address, words, WORDS_PER_BIQUAD);
}

void cCoefficientWriter::SetFlagMemory(eFPGAProcessors processor, UBYTE channel, ULONG bit, bool on)
{
    ULONG* word = nullptr;
    if (processor == FPGA_INPUT_PROCESSOR && channel < NUMBER_OF_INPUT_FLAG_WORDS)
        word = &mInputFlagWords[channel];
    else if (processor == FPGA_MIX_PROCESSOR && channel < NUMBER_OF_MIX_FLAG_WORDS)
        word = &mMixFlagWords[channel];
    if (!word)
    {
        DEBUG_ERR("No flag word for channel %d on processor %d", channel, processor);
        return;
    }
    const ULONG mask = 1UL << (bit % 32);
    *word = on ? (*word | mask) : (*word & ~mask);
    SetDSPCommand(processor, static_cast<UWORD>(FLAG_MEMORY_BASE + channel), word, 1);
}
