#pragma once
// Filter-section designs of the FX programs' host side, the filter types of an FX slot's PEQ
// bands and a band's words. Each design returns b0, b1, b2, a1, a2 of
// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2]: the feedback terms already
// carry the sign with which they are added. First-order designs return b2 = a2 = 0. All five
// results are divided by the scale S. The sample period T (and rate R) are explicit so that a
// driver can design at the rate of its own section.
//
// Thread rules: no state; any thread.
#include "VQFXTypes.h"
#include "cBiquadFunctions.h"

// The filter types that cFXManager::CalculateFXPEQCoeffs designs; 7 to 15 are not designed.
enum eFXBiquadType : int32_t
{
    FXBQ_BELL = 0,
    FXBQ_LF_SHELF = 1,
    FXBQ_HF_SHELF = 2,
    FXBQ_LPF_BUTTERWORTH = 3,
    FXBQ_HPF_BUTTERWORTH = 4,
    FXBQ_LPRC = 5,
    FXBQ_LPF_Q = 6,
    FXBQ_HPRC = 16,
};

// One FX-unit PEQ band, or one filter row of a program driver's table.
struct sFXPEQValues
{
    UWORD mGain;      // 0x8000 is 0 dB, 256 per dB
    UWORD mFrequency; // f = 4 x 2^(word / 4608) Hz
    UWORD mQ;         // Q = word / 256
    eFXBiquadType mBiquadType;
};

// The FX programs design their sections with the same formulas and constants as the
// channel processing: Bell, LFShelf, HFShelf, HPF, LPF, LPRC, HPRC, AllpassBPF, AllpassLPF
// and AllpassHPF (a bell's width is its Q).
struct sFXBiquadFunctions : cBiquadFunctions
{
};
