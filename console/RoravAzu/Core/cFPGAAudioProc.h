#pragma once
// Base of the front ends of the rack's FPGA audio processors (input, mix, dynamics,
// monitor, FX channel): each knows its processor's address map and writes coefficients,
// constants and flags to it as DSP commands through the rack's DSP driver. This is the
// interface the processing drivers hold for their processor: they never name a processor
// themselves. The only state is a shadow copy of the processor's flag words, since the
// processor's flag memory is written a whole word at a time.
//
// Address map of a processor: per-unit parameter blocks from 0, program memory from
// 0x8000, microcode at 0xC000, constants at 0xE000 + offset, flag words at 0xE080 + word,
// the maths lookup table at 0xE100.
//
// Thread rules: built with the engine (GUI thread, poll lock held), then called on the
// message thread only; the flag shadow is message-thread state.
#include "FPGAProcessors.h"
#include "VQTypes.h"

#include <cstddef>
#include <vector>

class cUSBDriverFDSP;

class cFPGAAudioProc
{
public:
    static constexpr ULONG COEFFICIENT_MASK = 0xFFFFFFF0;
    static constexpr ULONG BIQUAD_START_BIT = 0x1;
    static constexpr UBYTE WORDS_PER_BIQUAD = 5;
    static constexpr UWORD CONSTANTS_MEMORY_BASE = 0xE000;
    static constexpr UWORD FLAG_MEMORY_BASE = 0xE080;
    static constexpr UWORD MATHS_TABLE_OFFSET = 0x100;
    static constexpr UBYTE MATHS_TABLE_ENTRIES = 32;
    static constexpr double FULL_SCALE = 268435456.0; // 2^28

    cFPGAAudioProc(cUSBDriverFDSP& driver, eFPGAProcessors processor, size_t flagWords);
    virtual ~cFPGAAudioProc() = default;
    cFPGAAudioProc(const cFPGAAudioProc&) = delete;
    cFPGAAudioProc& operator=(const cFPGAAudioProc&) = delete;

    // Sets or clears bit `bit` of shadow word `flagWord` and writes the whole word. A word
    // outside the shadow or a bit above 31 is refused with a trace.
    virtual void SetFlagMemory(UBYTE flagWord, ULONG bit, bool on);
    virtual void WriteMathsLookupTable() = 0;

    void WriteConstantsMemoryAsULONG(UWORD offset, ULONG value);
    void WriteConstantsMemoryAsDouble(UWORD offset, double value);
    void WriteFlagMemory(UBYTE flagWord, ULONG value);
    // One coefficient, its low 4 bits cleared.
    void WriteCoefficientMemory(UWORD address, ULONG value);
    // One biquad section of five words in the order the processor takes them; the first
    // word's low 4 bits are set to 1 (a new section starts), the others' cleared.
    void WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    // Asks the driver for a transfer cycle after a burst of commands.
    void USBStart();

    eFPGAProcessors GetProcessor() const { return mProcessor; }
    cUSBDriverFDSP& GetDriver() const { return mDriver; }
    size_t GetNumberOfFlagWords() const { return mFlagShadow.size(); }
    ULONG GetFlagShadow(UBYTE flagWord) const { return flagWord < mFlagShadow.size() ? mFlagShadow[flagWord] : 0; }

    // trunc(ln(2^i) / 16 x 2^28) with the low 4 bits cleared, i stepped in single precision.
    static ULONG MathsTableEntry(float i);
    // value x 2^28 truncated toward zero, as a word.
    static ULONG ToFixedPoint(double value);

    // One fixed constant: its full address and value.
    struct sConstant
    {
        UWORD mAddress;
        ULONG mValue;
    };

protected:
    template <size_t N> void WriteConstants(const sConstant (&constants)[N]) { WriteConstants(constants, N); }
    void WriteConstants(const sConstant* constants, size_t count);
    void WriteDefaultMathsLookupTable();
    // The tap point `point` of send `send` as its value from `values`, at constants offset
    // `offset` + send; a point beyond the table is traced with `unknownFormat` (the send
    // number) and writes 0.
    void WriteSendSourcePoint(UWORD offset, UBYTE send, UBYTE point, const ULONG* values, UBYTE points,
                              const char* unknownFormat);
    // Microcode and the supplied program of this processor.
    void LoadProcessor(const char* programName);
    void SetDSPCommand(UWORD address, const ULONG* words, UBYTE count);

    cUSBDriverFDSP& mDriver;
    eFPGAProcessors mProcessor;
    std::vector<ULONG> mFlagShadow;
};
