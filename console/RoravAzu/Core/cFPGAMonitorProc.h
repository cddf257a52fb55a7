#pragma once
// Front end of the monitor processor (processor 6): 8 blocks of 256 addresses (PAFL,
// talkback, RTA, signal generator); it has no flag words and no maths table.
//
// Thread rules: as cFPGAAudioProc.
#include "cFPGAAudioProc.h"

#include <array>

class cFPGAMonitorProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE NUMBER_OF_BLOCKS = 8;
    static constexpr UWORD BLOCK_STRIDE = 256;
    static constexpr const char* PROGRAM_NAME = "MonitorProcessorProgram.bin";

    explicit cFPGAMonitorProc(cUSBDriverFDSP& driver);

    void SetFlagMemory(UBYTE, ULONG, bool) override {}
    void WriteMathsLookupTable() override {}

    static UWORD GetProcessorBaseAddress(UBYTE n) { return static_cast<UWORD>(n * BLOCK_STRIDE); }
    static UWORD GetRTABandCoefBaseAddress(UBYTE n, UBYTE band) { return At(n, static_cast<UWORD>(5 * band)); }
    static UWORD GetGTTCounterOffsetParamAddress(UBYTE n) { return At(n, 82); }
    static UWORD GetTalkbackHPFCoefBaseAddress(UBYTE n) { return At(n, 95); }
    static UWORD GetTalkbackTrimParamAddress(UBYTE n) { return At(n, 100); }
    static UWORD GetPaflExtInTrimParamAddress(UBYTE n) { return At(n, 104); }
    // Sine gain, noise gain, oscillator tap, oscillator coefficient, first and second
    // filter biquad, in the order the signal generator takes them.
    static std::array<UWORD, 6> GetSigGenParameterList(UBYTE n);

    void SetMonitorPFLUtilityCoef(UBYTE n, UWORD offset, ULONG coefficient);

private:
    static UWORD At(UBYTE n, UWORD offset) { return static_cast<UWORD>(GetProcessorBaseAddress(n) + offset); }
};
