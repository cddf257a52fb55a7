#pragma once
// Front end of the input-channel processor (processor 1): 96 channels of 128 addresses,
// 96 flag words. Construction loads the processor and writes its fixed constants.
//
// Thread rules: as cFPGAAudioProc.
#include "cFPGAAudioProc.h"

#include <array>

class cFPGAInputProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE NUMBER_OF_CHANNELS = 96;
    static constexpr UWORD CHANNEL_STRIDE = 128;
    static constexpr const char* PROGRAM_NAME = "InputProcessorProgram.bin";
    static constexpr UBYTE NUMBER_OF_SEND_SOURCE_POINTS = 8;

    explicit cFPGAInputProc(cUSBDriverFDSP& driver);

    void WriteMathsLookupTable() override { WriteDefaultMathsLookupTable(); }

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * CHANNEL_STRIDE); }
    static UWORD GetPhaseAlignmentCoefficientAddress(UBYTE n) { return GetChannelBaseAddress(n); }
    static UWORD GetStereoImageInputCoeffAddress(UBYTE n) { return At(n, 1); }
    static UWORD GetStereoImageStereoContributionCoeffAddress(UBYTE n) { return At(n, 2); }
    static UWORD GetInputTrimCoefficientAddress(UBYTE n) { return At(n, 3); }
    static UWORD GetHPFCoeffBase(UBYTE n) { return At(n, 20); }
    static UWORD GetLPFCoeffBase(UBYTE n) { return At(n, 30); }
    static UWORD GetGateSideChainPEQAddress(UBYTE n) { return At(n, 35); }
    static UWORD GetInsertReturn1ParameterAddress(UBYTE n) { return At(n, 53); }
    static UWORD GetInsertBypass1ParameterAddress(UBYTE n) { return At(n, 54); }
    static UWORD GetCompSideChainPEQAddress(UBYTE n) { return At(n, 55); }
    static UWORD GetPEQCoeffBase(UBYTE n) { return At(n, 92); }
    static UWORD GetInsertReturn2ParameterAddress(UBYTE n) { return At(n, 112); }
    static UWORD GetInsertBypass2ParameterAddress(UBYTE n) { return At(n, 113); }
    static UWORD GetInsertSend1ParamaterAddress(UBYTE n) { return At(n, 114); }
    static UWORD GetInsertSend2ParamaterAddress(UBYTE n) { return At(n, 115); }
    static UWORD GetDirectOutTrimAddress(UBYTE n) { return At(n, 116); }
    static std::array<UWORD, 8> GetGateParameterList(UBYTE n);
    static std::array<UWORD, 16> GetPreAmpModelParameterList(UBYTE n);
    // 28 entries; entry 24 is the plain value 7, not an address.
    static std::array<UWORD, 28> GetCompParameterList(UBYTE n);
    static std::array<UBYTE, 7> GetInputFlagAddressList() { return {0, 1, 5, 4, 6, 2, 3}; }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 41); }
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 37); }

    // The tap point of the inputs' mix send `send`: points 0 to 7; another is traced and
    // writes 0.
    void SetMixSendSourcePoint(UBYTE send, UBYTE point);
    // The one tap point of every input's direct output: points 0 to 7; another is traced and
    // writes 0.
    void SetDirectOutSourcePoint(UBYTE point);

private:
    static UWORD At(UBYTE n, UWORD offset) { return static_cast<UWORD>(GetChannelBaseAddress(n) + offset); }
    void WriteFilterConstants();
};
