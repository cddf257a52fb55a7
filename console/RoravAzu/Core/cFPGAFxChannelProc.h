#pragma once
// Front end of the FX channel processor (processor 7): per FX channel c a block of 128
// coefficient words at c x 128 (send and return levels and mutes, wet and dry, PAFL and
// listen sends, four fixed send and return filter chains and a four-band parametric EQ).
// It loads the processor at start, writes the fixed filters, and gives every other part the
// addresses of an FX channel. It has no flag words and no maths table.
//
// Thread rules: as cFPGAAudioProc.
#include "cFPGAAudioProc.h"

class cFPGAFxChannelProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE NUMBER_OF_CHANNELS = 16;
    static constexpr UWORD BLOCK_STRIDE = 128;
    static constexpr const char* PROGRAM_NAME = "FXChannelProcessorProgram.bin";

    explicit cFPGAFxChannelProc(cUSBDriverFDSP& driver);

    void SetFlagMemory(UBYTE, ULONG, bool) override {}
    void WriteMathsLookupTable() override {}
    void SetAttenuationCoefficient(UWORD, ULONG) {}

    // The three fixed biquads on each of the four filter chains of every channel.
    void WriteSendRtnFilterCoefs();

    static UWORD GetChannelBaseAddress(UBYTE c) { return At(c, 0); }
    static UWORD GetFxChannelTrimCoefficientAddress(UBYTE c) { return At(c, 0); }
    static UWORD GetFxChannelFXSendPafl1CoefAddress(UBYTE c) { return At(c, 0); }
    static UWORD GetFxChannelFXSendPafl2CoefAddress(UBYTE c) { return At(c, 1); }
    static UWORD GetFxChannelFXSendLeftCoefAddress(UBYTE c) { return At(c, 4); }
    static UWORD GetFxChannelFXSendRightCoefAddress(UBYTE c) { return At(c, 5); }
    static UWORD GetFxChannelFXSendLeftMuteCoefAddress(UBYTE c) { return At(c, 6); }
    static UWORD GetFxChannelFXSendRightMuteCoefAddress(UBYTE c) { return At(c, 7); }
    static UWORD GetPEQCoeffBase(UBYTE c) { return At(c, 39); }
    static UWORD GetFxChanelDryCoefAddress(UBYTE c) { return At(c, 59); }
    static UWORD GetFxChanelWetCoefAddress(UBYTE c) { return At(c, 60); }
    static UWORD GetFxChannelFXListenAPafl1CoefAddress(UWORD c) { return At(static_cast<UBYTE>(c), 91); }
    static UWORD GetFxChannelFXListenBPafl1CoefAddress(UWORD c) { return At(static_cast<UBYTE>(c), 92); }
    static UWORD GetFxChannelFXListenAPafl2CoefAddress(UWORD c) { return At(static_cast<UBYTE>(c), 93); }
    static UWORD GetFxChannelFXListenBPafl2CoefAddress(UWORD c) { return At(static_cast<UBYTE>(c), 94); }
    // The processor has no listen unit.
    static void* GetListenUnitPtr(UBYTE) { return nullptr; }
    static UBYTE GetListenPointPtr(UBYTE c) { return static_cast<UBYTE>(c + 4); }

private:
    static UWORD At(UBYTE c, UWORD offset) { return static_cast<UWORD>(c * BLOCK_STRIDE + offset); }
};
