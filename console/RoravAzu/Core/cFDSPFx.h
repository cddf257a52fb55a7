#pragma once
// Host-side access to one FX DSP: an FX FPGA whose DSP cores run the programs of several
// FX slots, each slot owning `channelsPerFx` consecutive DSP channels. It turns (slot,
// DSP channel) into addresses of the DSP's memories and writes coefficients, biquad
// blocks, flag words, the run register and whole program images through the transaction
// engine, and reads meters. The concrete class supplies the bus operations.
//
// Bus memory map (ch = slot x channels per slot + DSP channel): coefficients ch x 512 + n,
// program words 0x8000 + ch x 1024 + k, microcode 0xC000, constants 0xE000 (written),
// meters 0xE000 + ch x 32 + m (read), flag words 0xE080 + ch, maths table 0xE100, run
// register 0xE180 (bit ch set while channel ch runs).
//
// A slot at or above the DSP's slot count, or a DSP channel at or above the channels per
// slot, is refused with a trace: the one-DSP configurations build more slots on a DSP than
// it serves, and nothing may be written past the run-state array or the flag shadows.
// A program image that is only zeros standing in for missing supplied data is never sent
// to a device: the channel is stopped and stays stopped.
//
// Thread rules: called on the rack engine's message thread. The base's recursive mutex
// guards the command queue and is held for the whole block of a program load; the run
// state is message-thread state.
#include "FPGAControlBus.h"
#include "cFDSP.h"

#include <vector>

class cFDSPFx : public cFDSP
{
public:
    static constexpr UBYTE CHANNELS_PER_CORE = 4;
    static constexpr UWORD COEFFICIENTS_PER_CHANNEL = 512;
    static constexpr UWORD PROGRAM_WORDS_PER_CHANNEL = 1024;
    static constexpr UWORD METERS_PER_CHANNEL = 32;
    static constexpr UWORD PROGRAM_BASE = 0x8000;
    static constexpr UWORD METER_BASE = 0xE000;
    static constexpr UWORD RUN_REGISTER = 0xE180;
    static constexpr UWORD NUMBER_OF_CONSTANTS = 32;
    static const UWORD MICROCODE[MICROCODE_WORDS];
    static const ULONG DEFAULT_CONSTANTS[NUMBER_OF_CONSTANTS];
    static const FDSP::sFDSPConfiguration CONFIGURATION;

    cFDSPFx(UBYTE cores, UBYTE channelsPerFx, FDSP::eTransactionMode mode, UWORD queueSize, ULONG queueCapacity,
            bool flag);
    ~cFDSPFx() override = default;

    void WriteFxCoef(UBYTE fx, UBYTE channel, ULONG address, ULONG value, bool flag1, bool flag2);
    void WriteOneFxBiquad(UBYTE fx, UBYTE channel, UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void WriteMultipleFxBiquadCoefs(UBYTE fx, UBYTE channel, ULONG address, UBYTE count, const ULONG* words);
    void WriteFxFlag(UBYTE fx, UBYTE channel, ULONG flagNumber, bool set);
    void ClearFxFlags(UBYTE fx, UBYTE channel);
    // `image`: 1024 program words.
    void LoadFxProgramCode(UBYTE fx, UBYTE channel, const FPGAControlBus::sDataWord* image);
    void SetProgramRun(UBYTE fx, UBYTE channel, bool run);
    UWORD GetChannelNumber(UBYTE fx, UBYTE channel) const;
    bool ReadMultipleFxMeters(UBYTE fx, UBYTE channel, UWORD firstMeter, UWORD count,
                              FPGAControlBus::sDataWord* out);
    ULONG ReadSingleFxMeter(UBYTE fx, UBYTE channel, UWORD meter);
    // The second word goes first.
    void WriteOneFxProgramLocation(UBYTE fx, UBYTE channel, UWORD location, uint64_t first, uint64_t second);
    void LoadMicroCode() override;
    void LoadDefaultConstants() override;

    UBYTE GetNumberOfFx() const { return mNumberOfFx; }
    UBYTE GetChannelsPerFx() const { return mChannelsPerFx; }
    bool IsChannelRunning(UBYTE fx, UBYTE channel) const;
    ULONG GetRunRegisterWord() const;

private:
    // False, after a trace, for a slot or DSP channel this DSP does not have.
    bool IsOnThisDSP(UBYTE fx, UBYTE channel, const char* operation) const;
    UBYTE Channel(UBYTE fx, UBYTE channel) const { return static_cast<UBYTE>(fx * mChannelsPerFx + channel); }
    void WriteRunRegister();

    UBYTE mNumberOfFx;
    UBYTE mChannelsPerFx;
    std::vector<bool> mChannelRunning;
};
