#pragma once
// Front end of the mix-bus processor (processor 2): 56 mixes of 256 addresses, 56 flag
// words; it also writes each mix's direct-out coefficient.
//
// Thread rules: as cFPGAAudioProc.
#include "cFPGAAudioProc.h"

#include <array>

class cFPGAMixProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE NUMBER_OF_MIXES = 56;
    static constexpr UWORD MIX_STRIDE = 256;
    static constexpr const char* PROGRAM_NAME = "MixProcessorProgram.bin";
    static constexpr UBYTE NUMBER_OF_SEND_SOURCE_POINTS = 6;

    explicit cFPGAMixProc(cUSBDriverFDSP& driver);

    // Never called while the processor is built.
    void WriteMathsLookupTable() override { WriteDefaultMathsLookupTable(); }

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * MIX_STRIDE); }
    static UWORD GetExternalInputTrimCoefficientAddress(UBYTE n) { return GetChannelBaseAddress(n); }
    static UWORD GetInsertReturnParameterAddress(UBYTE n) { return At(n, 1); }
    static UWORD GetInsertBypassParameterAddress(UBYTE n) { return At(n, 2); }
    static UWORD GetPEQCoeffBase(UBYTE n) { return At(n, 3); }
    static UWORD GetGEQCoeffBase(UBYTE n) { return At(n, 23); }
    static UWORD GetGEQDryBypassParamAddress(UBYTE n) { return At(n, 163); }
    static UWORD GetGEQWetBypassParamAddress(UBYTE n) { return At(n, 164); }
    static UWORD GetCompSideChainPEQAddress(UBYTE n) { return At(n, 165); }
    static UWORD GetInsertSendParameterAddress(UBYTE n) { return At(n, 202); }
    static UWORD GetDirectOutCoefficientAddress(UBYTE n) { return At(n, 203); }
    // 28 entries; entry 24 is the plain value 2, not an address.
    static std::array<UWORD, 28> GetCompParameterBase(UBYTE n);
    static std::array<UBYTE, 2> GetMixFlagAddressList() { return {0, 1}; }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 30); }
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 26); }

    void SetMixDirectOutCoefficient(UBYTE n, ULONG coefficient);
    // The tap point of the mixes' send `send`: points 0 to 5; another is traced and writes 0.
    void SetMixSendSourcePoint(UBYTE send, UBYTE point);

private:
    static UWORD At(UBYTE n, UWORD offset) { return static_cast<UWORD>(GetChannelBaseAddress(n) + offset); }
};
