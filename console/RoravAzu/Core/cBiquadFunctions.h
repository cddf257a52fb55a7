#pragma once
// Filter settings to biquad section coefficients for the DSP. Every function writes five
// results: b0, b1, b2, a1, a2 for the recursion
//     y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + a1 y[n-1] + a2 y[n-2],
// so a1 and a2 are the negated denominator terms. All but BandPass1_3_Octave divide every
// result by the denominator's leading term times `scale`, so the processor receives them
// already divided by that scale; first-order shapes give b2 = a2 = 0.
//
// The constants (pi as 3.141592654, the bell's bandwidth factor, the shelves' pole
// factors) are part of how the console sounds and of the words stored in shows: they are
// used exactly as written, not replaced by more precise values.
//
// Thread rules: no state; any thread.
#include "VQTypes.h"

class cBiquadFunctions
{
public:
    static constexpr double PI = 3.141592654;
    static constexpr double TWO_PI = 6.283185308;
    // Width of a proportional bell to its analogue bandwidth.
    static constexpr double BELL_WIDTH_FACTOR = 0.3023944391;
    static constexpr double HF_SHELF_POLE_FACTOR = 0.159;
    static constexpr double ALLPASS_HPF_WARP = 0.477;
    static constexpr double ALLPASS_LPF_WARP = 0.556;

    cBiquadFunctions() = default;

    static void Bell(const double& gainDB, const double& frequency, const double& width, const double& scale,
                     const double& period, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void ConstantQBell(const double& gainDB, const double& frequency, const double& width,
                              const double& scale, const double& period, double& b0, double& b1, double& b2,
                              double& a1, double& a2);
    static void LFShelf(const double& gainDB, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HFShelf(const double& gainDB, const double& frequency, const double& scale, const double& period,
                        double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LFShelf2nd(const double& gainDB, const double& frequency, const double& shape, const double& scale,
                           const double& period, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HFShelf2nd(const double& gainDB, const double& frequency, const double& shape, const double& scale,
                           const double& period, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LPF(const double& q, const double& frequency, const double& scale, const double& period,
                    const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2);
    static void HPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& a1, double& a2);
    static void LPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                     double& b0, double& b1, double& b2, double& a1, double& a2);
    static void BandPass1_3_Octave(const double& q, const double& frequency, const double& period, double& b0,
                                   double& b1, double& b2, double& a1, double& a2);
    static void AllpassBPF(const double& q, const double& frequency, const double& scale, const double& period,
                           double& b0, double& b1, double& b2, double& a1, double& a2);
    static void AllpassLPF(const double& frequency, const double& scale, const double& period, double& b0,
                           double& b1, double& b2, double& a1, double& a2);
    static void AllpassHPF(const double& frequency, const double& scale, const double& period, double& b0,
                           double& b1, double& b2, double& a1, double& a2);

    // A result times the processor's full scale as a coefficient word: truncated toward
    // zero, plus 8 (half of the 4 bits the processor drops) unless the full scale is the
    // 24-bit 0x7FFFFF. Values beyond the signed 32-bit range stop at its ends.
    static ULONG ToCoefficientWord(double value, double fullScale);
};
