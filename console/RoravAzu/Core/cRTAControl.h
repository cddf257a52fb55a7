#pragma once
// Loads the real-time analyser's band filters into the monitor processor: four banks of 16
// constant-peak band-pass biquads, the third-octave centres from 20 Hz to 20 kHz at a
// 96 kHz sample rate. Even banks hold bands 0-3 and 8-19, odd banks 4-7 and 20-31.
//
// Thread rules: static, stateless; called while the engine is built.
#include "VQTypes.h"

#include <array>

class cFPGAMonitorProc;

class cRTAControl
{
public:
    static const UBYTE NUMBER_OF_BANKS = 4;
    static const UBYTE BIQUADS_PER_BANK = 16;

    static void InitaliseRTA(cFPGAMonitorProc* monitor);
    // The table row of a bank's biquad.
    static UBYTE RowOf(UBYTE bank, UBYTE biquad);
    // The five words handed to the biquad writer: -k, 0, k, a2, a1, each
    // trunc(value x 2^30) + 127.
    static std::array<ULONG, 5> BiquadWords(UBYTE bank, UBYTE biquad);
};
