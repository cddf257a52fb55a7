// The biquad shapes against their defining properties and the audio-EQ-cookbook forms,
// and the coefficient words they become.
#include "cBiquadFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace
{
const double T = 1.0 / 96000.0;
const double FS = 96000.0;

struct sCoefficients
{
    double b0, b1, b2, a1, a2;
};

// |H| at `frequency` for the recursion y = b0 x + b1 x1 + b2 x2 + a1 y1 + a2 y2.
double Magnitude(const sCoefficients& c, double frequency)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * frequency * T);
    const std::complex<double> z2 = z1 * z1;
    return std::abs((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 - c.a1 * z1 - c.a2 * z2));
}

double Amplitude(double gainDB)
{
    return std::pow(10.0, gainDB / 20.0);
}

// The cookbook's low- and high-pass sections, normalised by a0 and with the feedback terms
// negated to match the recursion above.
sCoefficients Cookbook(bool lowPass, double frequency, double q)
{
    const double w0 = 2.0 * M_PI * frequency / FS;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double cosine = std::cos(w0);
    const double a0 = 1.0 + alpha;
    const double edge = lowPass ? (1.0 - cosine) / 2.0 : (1.0 + cosine) / 2.0;
    const double middle = lowPass ? 1.0 - cosine : -(1.0 + cosine);
    return {edge / a0, middle / a0, edge / a0, 2.0 * cosine / a0, -(1.0 - alpha) / a0};
}

void ExpectNear(const sCoefficients& actual, const sCoefficients& expected, double tolerance)
{
    EXPECT_NEAR(actual.b0, expected.b0, tolerance);
    EXPECT_NEAR(actual.b1, expected.b1, tolerance);
    EXPECT_NEAR(actual.b2, expected.b2, tolerance);
    EXPECT_NEAR(actual.a1, expected.a1, tolerance);
    EXPECT_NEAR(actual.a2, expected.a2, tolerance);
}
} // namespace

TEST(BiquadFunctions, LowAndHighPassAgreeWithTheCookbook)
{
    for (double frequency : {20.0, 100.0, 1000.0, 10000.0, 24000.0, 40000.0})
    {
        for (double q : {0.5, 0.707106781187, 2.0})
        {
            SCOPED_TRACE(frequency);
            sCoefficients c{};
            cBiquadFunctions::LPF(q, frequency, 1.0, T, FS, c.b0, c.b1, c.b2, c.a1, c.a2);
            ExpectNear(c, Cookbook(true, frequency, q), 1e-7);
            cBiquadFunctions::HPF(q, frequency, 1.0, T, FS, c.b0, c.b1, c.b2, c.a1, c.a2);
            ExpectNear(c, Cookbook(false, frequency, q), 1e-7);
        }
    }
    // At a quarter of the sample rate the Butterworth sections have no first feedback term.
    sCoefficients c{};
    cBiquadFunctions::LPF(0.7071, FS / 4.0, 1.0, T, FS, c.b0, c.b1, c.b2, c.a1, c.a2);
    EXPECT_NEAR(c.a1, 0.0, 1e-8);
}

TEST(BiquadFunctions, BellsHaveTheirGainAtTheCentreAndAreFlatAtZeroDecibels)
{
    for (double gain : {-15.0, -6.0, 3.0, 12.0})
    {
        for (double frequency : {63.0, 1000.0, 10000.0})
        {
            for (double width : {0.92, 2.388, 12.022})
            {
                sCoefficients c{};
                cBiquadFunctions::Bell(gain, frequency, width, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
                EXPECT_NEAR(Magnitude(c, frequency), Amplitude(gain), 1e-6) << gain << " dB at " << frequency;
                cBiquadFunctions::ConstantQBell(gain, frequency, width, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
                EXPECT_NEAR(Magnitude(c, frequency), Amplitude(gain), 1e-6) << gain << " dB at " << frequency;
            }
        }
    }
    sCoefficients flat{};
    cBiquadFunctions::Bell(0.0, 1000.0, 2.41, 2.0, T, flat.b0, flat.b1, flat.b2, flat.a1, flat.a2);
    EXPECT_NEAR(flat.b0, 0.5, 1e-12);
    EXPECT_NEAR(flat.b1, -flat.a1, 1e-12);
    EXPECT_NEAR(flat.b2, -flat.a2, 1e-12);
}

TEST(BiquadFunctions, ConstantQBoostAndCutMirrorEachOther)
{
    sCoefficients boost{}, cut{};
    cBiquadFunctions::ConstantQBell(6.0, 2000.0, 1.5, 1.0, T, boost.b0, boost.b1, boost.b2, boost.a1, boost.a2);
    cBiquadFunctions::ConstantQBell(-6.0, 2000.0, 1.5, 1.0, T, cut.b0, cut.b1, cut.b2, cut.a1, cut.a2);
    for (double frequency : {100.0, 1500.0, 2000.0, 5000.0})
        EXPECT_NEAR(Magnitude(boost, frequency) * Magnitude(cut, frequency), 1.0, 1e-9);
}

TEST(BiquadFunctions, ShelvesReachTheirGainAtDCOrNyquist)
{
    for (double gain : {-12.0, -9.0, 6.0, 15.0})
    {
        sCoefficients c{};
        cBiquadFunctions::LFShelf(gain, 200.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, 0.0), Amplitude(gain), 1e-9);
        EXPECT_EQ(c.b2, 0.0);
        EXPECT_EQ(c.a2, 0.0);
        cBiquadFunctions::HFShelf(gain, 5000.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, FS / 2.0), Amplitude(gain), 1e-9);
        cBiquadFunctions::LFShelf2nd(gain, 200.0, 1.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, 0.0), Amplitude(gain), 1e-9);
        cBiquadFunctions::HFShelf2nd(gain, 5000.0, 1.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, FS / 2.0), Amplitude(gain), 1e-9);
    }
    sCoefficients flat{};
    cBiquadFunctions::HFShelf(0.0, 5000.0, 1.0, T, flat.b0, flat.b1, flat.b2, flat.a1, flat.a2);
    EXPECT_NEAR(flat.b0, 1.0, 1e-12);
    EXPECT_NEAR(flat.b1, -flat.a1, 1e-12);
}

TEST(BiquadFunctions, FirstOrderPassesAndBandPassBehave)
{
    sCoefficients c{};
    cBiquadFunctions::LPRC(1000.0, 1.0, T, FS, c.b0, c.b1, c.b2, c.a1, c.a2);
    EXPECT_NEAR(Magnitude(c, 0.0), 1.0, 1e-12);
    EXPECT_NEAR(Magnitude(c, 1000.0), std::sqrt(0.5), 1e-6);
    cBiquadFunctions::HPRC(1000.0, 1.0, T, FS, c.b0, c.b1, c.b2, c.a1, c.a2);
    EXPECT_NEAR(Magnitude(c, FS / 2.0), 1.0, 1e-12);
    EXPECT_NEAR(Magnitude(c, 1000.0), std::sqrt(0.5), 1e-6);

    cBiquadFunctions::BandPass1_3_Octave(2.9, 12000.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
    EXPECT_EQ(c.b1, 0.0);
    EXPECT_EQ(c.b2, -c.b0);
    EXPECT_NEAR(Magnitude(c, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(Magnitude(c, FS / 2.0), 0.0, 1e-9);
    // The band edges are warped one by one, so the peak of 1 sits close to, not at, f.
    double peak = 0.0;
    for (double frequency = 11000.0; frequency < 13000.0; frequency += 1.0)
        peak = std::max(peak, Magnitude(c, frequency));
    EXPECT_NEAR(peak, 1.0, 1e-7);
    EXPECT_NEAR(Magnitude(c, 12000.0), 1.0, 1e-3);
}

TEST(BiquadFunctions, AllPassSectionsKeepEveryFrequency)
{
    for (double frequency : {50.0, 700.0, 3000.0, 20000.0})
    {
        sCoefficients c{};
        cBiquadFunctions::AllpassBPF(0.8, 1000.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, frequency), 1.0, 1e-9);
        cBiquadFunctions::AllpassLPF(1000.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, frequency), 1.0, 1e-9);
        cBiquadFunctions::AllpassHPF(1000.0, 1.0, T, c.b0, c.b1, c.b2, c.a1, c.a2);
        EXPECT_NEAR(Magnitude(c, frequency), 1.0, 1e-9);
    }
}

TEST(BiquadFunctions, CoefficientWordsTruncateAndAddHalfOfTheDroppedBits)
{
    struct sCase
    {
        double mValue;
        double mScale;
        ULONG mWord;
    };
    const sCase cases[] = {
        {1.0, 268435456.0, 0x10000008},
        {-1.0, 268435456.0, 0xF0000008},
        {0.5, 1073741824.0, 0x20000008},
        {0.99999999, 268435456.0, 0x10000005}, // toward zero, then + 8
        {-0.99999999, 268435456.0, 0xF000000B},
        {1.0, 8388607.0, 0x7FFFFF},           // the 24-bit scale adds nothing
        {100.0, 268435456.0, 0x7FFFFFFF},     // beyond the word's range: its end
        {-100.0, 268435456.0, 0x80000008},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cBiquadFunctions::ToCoefficientWord(c.mValue, c.mScale), c.mWord) << c.mValue;
}
