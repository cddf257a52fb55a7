#include "cBiquadFunctions.h"

#include <cmath>
#include <limits>

namespace
{
struct sSection
{
    double& b0;
    double& b1;
    double& b2;
    double& a1;
    double& a2;
};

// Bilinear transform s = K (z - 1) / (z + 1) of a second-order prototype; each polynomial
// is (s^2 term, s term, constant).
void SecondOrderFromPrototype(const double numerator[3], const double denominator[3], double k, double scale,
                              sSection out)
{
    const double kk = k * k;
    const double divisor = (denominator[0] * kk + denominator[1] * k + denominator[2]) * scale;
    out.b0 = (numerator[0] * kk + numerator[1] * k + numerator[2]) / divisor;
    out.b1 = 2.0 * (numerator[2] - numerator[0] * kk) / divisor;
    out.b2 = (numerator[0] * kk - numerator[1] * k + numerator[2]) / divisor;
    out.a1 = -2.0 * (denominator[2] - denominator[0] * kk) / divisor;
    out.a2 = -(denominator[0] * kk - denominator[1] * k + denominator[2]) / divisor;
}

// The same for a first-order prototype (s term, constant).
void FirstOrderFromPrototype(const double numerator[2], const double denominator[2], double k, double scale,
                             sSection out)
{
    const double divisor = (denominator[0] * k + denominator[1]) * scale;
    out.b0 = (numerator[0] * k + numerator[1]) / divisor;
    out.b1 = (numerator[1] - numerator[0] * k) / divisor;
    out.b2 = 0.0;
    out.a1 = -(denominator[1] - denominator[0] * k) / divisor;
    out.a2 = 0.0;
}

double Amplitude(double gainDB)
{
    return std::pow(10.0, gainDB / 20.0);
}

// The pre-warped bilinear constant of the form-K shapes.
double WarpK(double frequency, double period)
{
    return cBiquadFunctions::TWO_PI * frequency / std::tan(cBiquadFunctions::PI * frequency * period);
}
} // namespace

void cBiquadFunctions::Bell(const double& gainDB, const double& frequency, const double& width, const double& scale,
                            const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = Amplitude(gainDB);
    const double w0 = TWO_PI * frequency;
    const double c = (a - 1.0) / (a + 1.0);
    const double bandwidth = 2.0 * std::tan(PI * frequency * period) / (BELL_WIDTH_FACTOR * width * period);
    const double numerator[3] = {1.0, bandwidth * (1.0 + c), w0 * w0};
    const double denominator[3] = {1.0, bandwidth * (1.0 - c), w0 * w0};
    SecondOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::ConstantQBell(const double& gainDB, const double& frequency, const double& width,
                                     const double& scale, const double& period, double& b0, double& b1, double& b2,
                                     double& a1, double& a2)
{
    const double a = Amplitude(gainDB);
    const double w0 = TWO_PI * frequency;
    const double bandwidth = 2.0 * std::tan(PI * frequency * period) / (width * period);
    // Boost and cut of the same size mirror each other: the cut's numerator is the boost's
    // denominator.
    const double numeratorBandwidth = a >= 1.0 ? a * bandwidth : bandwidth;
    const double denominatorBandwidth = a >= 1.0 ? bandwidth : bandwidth / a;
    const double numerator[3] = {1.0, numeratorBandwidth, w0 * w0};
    const double denominator[3] = {1.0, denominatorBandwidth, w0 * w0};
    SecondOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::LFShelf(const double& gainDB, const double& frequency, const double& scale,
                               const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = Amplitude(gainDB);
    const double w0 = TWO_PI * frequency;
    const double pole = TWO_PI * w0 / (a + 1.0);
    const double numerator[2] = {1.0, a * pole};
    const double denominator[2] = {1.0, pole};
    FirstOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::HFShelf(const double& gainDB, const double& frequency, const double& scale,
                               const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = Amplitude(gainDB);
    const double w0 = TWO_PI * frequency;
    const double pole = HF_SHELF_POLE_FACTOR * w0 * (a + 1.0);
    const double numerator[2] = {a, pole};
    const double denominator[2] = {1.0, pole};
    FirstOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, {b0, b1, b2, a1, a2});
}

namespace
{
// The second-order shelves: P and M place the numerator's and denominator's roots so that
// the shelf reaches the full gain; `low` mirrors the prototype for the low shelf.
void SecondOrderShelf(bool low, double gainDB, double frequency, double shape, double scale, double period,
                      sSection out)
{
    const double root = std::sqrt(Amplitude(gainDB));
    const double c = (root - 1.0) / (root + 1.0);
    const double p = cBiquadFunctions::PI * (1.0 + c);
    const double m = cBiquadFunctions::PI * (1.0 - c);
    const double w0 = cBiquadFunctions::TWO_PI * frequency;
    if (low)
    {
        const double numerator[3] = {shape, 2.0 * p * w0, p * p * w0 * w0};
        const double denominator[3] = {shape, 2.0 * m * w0, m * m * w0 * w0};
        SecondOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, out);
    }
    else
    {
        const double numerator[3] = {p * p, 2.0 * p * w0, shape * w0 * w0};
        const double denominator[3] = {m * m, 2.0 * m * w0, shape * w0 * w0};
        SecondOrderFromPrototype(numerator, denominator, WarpK(frequency, period), scale, out);
    }
}
} // namespace

void cBiquadFunctions::LFShelf2nd(const double& gainDB, const double& frequency, const double& shape,
                                  const double& scale, const double& period, double& b0, double& b1, double& b2,
                                  double& a1, double& a2)
{
    SecondOrderShelf(true, gainDB, frequency, shape, scale, period, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::HFShelf2nd(const double& gainDB, const double& frequency, const double& shape,
                                  const double& scale, const double& period, double& b0, double& b1, double& b2,
                                  double& a1, double& a2)
{
    SecondOrderShelf(false, gainDB, frequency, shape, scale, period, {b0, b1, b2, a1, a2});
}

namespace
{
// Form D: bilinear constant 2 fs and the corner pre-warped with the period.
struct sFormD
{
    double d;
    double corner;
    sFormD(double frequency, double period, double rate)
        : d(2.0 * rate), corner(2.0 * rate * std::tan(cBiquadFunctions::PI * frequency * period))
    {
    }
};
} // namespace

namespace
{
// The second-order form-D sections share their denominator; only the numerator differs.
void SecondOrderFormD(bool highPass, double q, double frequency, double scale, double period, double rate,
                      sSection out)
{
    const sFormD form(frequency, period, rate);
    const double dd = form.d * form.d;
    const double ww = form.corner * form.corner;
    const double divisor = (dd + form.corner * form.d / q + ww) * scale;
    const double edge = highPass ? dd : ww;
    out.b0 = edge / divisor;
    out.b1 = (highPass ? -2.0 : 2.0) * edge / divisor;
    out.b2 = edge / divisor;
    out.a1 = 2.0 * (dd - ww) / divisor;
    out.a2 = -(dd - form.corner * form.d / q + ww) / divisor;
}
} // namespace

void cBiquadFunctions::HPF(const double& q, const double& frequency, const double& scale, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    SecondOrderFormD(true, q, frequency, scale, period, rate, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::LPF(const double& q, const double& frequency, const double& scale, const double& period,
                           const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    SecondOrderFormD(false, q, frequency, scale, period, rate, {b0, b1, b2, a1, a2});
}

namespace
{
void FirstOrderFormD(bool highPass, double frequency, double scale, double period, double rate, sSection out)
{
    const sFormD form(frequency, period, rate);
    const double divisor = (form.d + form.corner) * scale;
    out.b0 = (highPass ? form.d : form.corner) / divisor;
    out.b1 = (highPass ? -form.d : form.corner) / divisor;
    out.b2 = 0.0;
    out.a1 = (form.d - form.corner) / divisor;
    out.a2 = 0.0;
}
} // namespace

void cBiquadFunctions::HPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& a1, double& a2)
{
    FirstOrderFormD(true, frequency, scale, period, rate, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::LPRC(const double& frequency, const double& scale, const double& period, const double& rate,
                            double& b0, double& b1, double& b2, double& a1, double& a2)
{
    FirstOrderFormD(false, frequency, scale, period, rate, {b0, b1, b2, a1, a2});
}

void cBiquadFunctions::BandPass1_3_Octave(const double& q, const double& frequency, const double& period,
                                          double& b0, double& b1, double& b2, double& a1, double& a2)
{
    // Band edges a bandwidth f/Q apart with their geometric mean at f.
    const double r = std::sqrt(1.0 / (q * q) + 4.0);
    const double high = frequency * (r + 1.0 / q) / 2.0;
    const double low = frequency * (r - 1.0 / q) / 2.0;
    const double h = std::tan(PI * high * period);
    const double l = std::tan(PI * low * period);
    const double divisor = 1.0 + (h - l) + h * l;
    b0 = (h - l) / divisor;
    b1 = 0.0;
    b2 = -b0;
    a1 = 2.0 * (1.0 - h * l) / divisor;
    a2 = -(1.0 - (h - l) + h * l) / divisor;
}

void cBiquadFunctions::AllpassBPF(const double& q, const double& frequency, const double& scale,
                                  const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double x = PI * frequency * period;
    const double beta = x * x / (std::tan(x) * q);
    const double alpha = (1.0 - beta) / (1.0 + beta);
    const double k = std::cos(TWO_PI * frequency * period);
    b0 = alpha / scale;
    b1 = -(1.0 + alpha) * k / scale;
    b2 = 1.0 / scale;
    a1 = (1.0 + alpha) * k / scale;
    a2 = -alpha / scale;
}

void cBiquadFunctions::AllpassLPF(const double& frequency, const double& scale, const double& period, double& b0,
                                  double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(TWO_PI * frequency * period * ALLPASS_LPF_WARP);
    b0 = (1.0 - t) / ((1.0 + t) * scale);
    b1 = -1.0 / scale;
    b2 = 0.0;
    a1 = (1.0 - t) / ((1.0 + t) * scale);
    a2 = 0.0;
}

void cBiquadFunctions::AllpassHPF(const double& frequency, const double& scale, const double& period, double& b0,
                                  double& b1, double& b2, double& a1, double& a2)
{
    const double t = std::tan(TWO_PI * frequency * period * ALLPASS_HPF_WARP);
    const double alpha = (t - 1.0) / (t + 1.0);
    b0 = alpha / scale;
    b1 = 1.0 / scale;
    b2 = 0.0;
    a1 = -alpha / scale;
    a2 = 0.0;
}

ULONG cBiquadFunctions::ToCoefficientWord(double value, double fullScale)
{
    const double scaled = value * fullScale;
    SLONG word;
    if (!(scaled > static_cast<double>(std::numeric_limits<SLONG>::min())))
        word = std::numeric_limits<SLONG>::min();
    else if (scaled >= static_cast<double>(std::numeric_limits<SLONG>::max()))
        word = std::numeric_limits<SLONG>::max();
    else
        word = static_cast<SLONG>(scaled);
    if (fullScale != static_cast<double>(0x7FFFFF) && word <= std::numeric_limits<SLONG>::max() - 8)
        word += 8;
    return static_cast<ULONG>(word);
}
