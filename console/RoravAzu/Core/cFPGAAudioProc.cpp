#include "cFPGAAudioProc.h"

#include "DebugTrace.h"
#include "cFDSP.h"
#include "cUSBDriverFDSP.h"

#include <cmath>

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP& driver, eFPGAProcessors processor, size_t flagWords)
    : mDriver(driver), mProcessor(processor), mFlagShadow(flagWords, 0)
{
}

void cFPGAAudioProc::SetDSPCommand(UWORD address, const ULONG* words, UBYTE count)
{
    mDriver.SetDSPCommand(mProcessor, address, words, count);
}

void cFPGAAudioProc::SetFlagMemory(UBYTE flagWord, ULONG bit, bool on)
{
    if (flagWord >= mFlagShadow.size() || bit > 31)
    {
        DEBUG_ERR("No flag word %d bit %u on FPGAProcessor %d", flagWord, static_cast<unsigned>(bit), mProcessor);
        return;
    }
    const ULONG mask = 1UL << bit;
    ULONG& word = mFlagShadow[flagWord];
    word = on ? (word | mask) : (word & ~mask);
    WriteFlagMemory(flagWord, word);
}

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD offset, ULONG value)
{
    SetDSPCommand(static_cast<UWORD>(CONSTANTS_MEMORY_BASE + offset), &value, 1);
}

void cFPGAAudioProc::WriteConstantsMemoryAsDouble(UWORD offset, double value)
{
    WriteConstantsMemoryAsULONG(offset, ToFixedPoint(value));
}

void cFPGAAudioProc::WriteFlagMemory(UBYTE flagWord, ULONG value)
{
    SetDSPCommand(static_cast<UWORD>(FLAG_MEMORY_BASE + flagWord), &value, 1);
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    const ULONG word = value & COEFFICIENT_MASK;
    SetDSPCommand(address, &word, 1);
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    const ULONG words[WORDS_PER_BIQUAD] = {(w0 & COEFFICIENT_MASK) | BIQUAD_START_BIT, w1 & COEFFICIENT_MASK,
                                           w2 & COEFFICIENT_MASK, w3 & COEFFICIENT_MASK, w4 & COEFFICIENT_MASK};
    SetDSPCommand(address, words, WORDS_PER_BIQUAD);
}

void cFPGAAudioProc::USBStart()
{
    mDriver.USBStart();
}

ULONG cFPGAAudioProc::ToFixedPoint(double value)
{
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(value * FULL_SCALE)));
}

ULONG cFPGAAudioProc::MathsTableEntry(float i)
{
    return cFDSP::MathsTableEntry(i);
}

void cFPGAAudioProc::WriteConstants(const sConstant* constants, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        WriteConstantsMemoryAsULONG(static_cast<UWORD>(constants[i].mAddress - CONSTANTS_MEMORY_BASE),
                                    constants[i].mValue);
}

void cFPGAAudioProc::WriteSendSourcePoint(UWORD offset, UBYTE send, UBYTE point, const ULONG* values, UBYTE points,
                                          const char* unknownFormat)
{
    ULONG value = 0;
    if (point < points)
        value = values[point];
    else
        DEBUG_ERR(unknownFormat, send);
    WriteConstantsMemoryAsULONG(static_cast<UWORD>(offset + send), value);
}

void cFPGAAudioProc::WriteDefaultMathsLookupTable()
{
    for (float i = 0; i < MATHS_TABLE_ENTRIES; i += 1.0f)
        WriteConstantsMemoryAsULONG(static_cast<UWORD>(MATHS_TABLE_OFFSET + static_cast<int>(i)), MathsTableEntry(i));
}

void cFPGAAudioProc::LoadProcessor(const char* programName)
{
    mDriver.WriteAudioProcessorMicroCode(mProcessor);
    mDriver.LoadSuppliedDSPProgramCode(mProcessor, programName);
}
