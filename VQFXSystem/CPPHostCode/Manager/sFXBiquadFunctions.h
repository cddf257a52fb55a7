#pragma once
// Filter-section designs of the FX programs' host side. Each design returns b0, b1, b2, a1, a2
// of y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2]: the feedback terms already
// carry the sign with which they are added. First-order designs return b2 = a2 = 0. All five
// results are divided by the scale S. The sample period T (and rate R) are explicit so that a
// driver can design at the rate of its own section.
//
// Thread rules: no state; any thread.
#include "VQFXTypes.h"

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

struct sFXBiquadFunctions
{
    // Written to ten digits, as the designs have always used them.
    static constexpr double PI = 3.141592654;
    static constexpr double TWO_PI = 6.283185308;

    static void Bell(const double& gain, const double& frequency, const double& q, const double& scale,
                     const double& period, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HFShelf(const double& gain, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& a1, double& a2);
    static void AllpassBPF(const double& q, const double& frequency, const double& scale, const double& period,
                           double& b0, double& b1, double& b2, double& a1, double& a2);
    static void AllpassLPF(const double& frequency, const double& scale, const double& period, double& b0,
                           double& b1, double& b2, double& a1, double& a2);
    static void AllpassHPF(const double& frequency, const double& scale, const double& period, double& b0,
                           double& b1, double& b2, double& a1, double& a2);
};
