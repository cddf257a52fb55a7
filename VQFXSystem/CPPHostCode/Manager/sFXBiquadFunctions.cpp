#include "sFXBiquadFunctions.h"

#include <cmath>

namespace
{
// The second-order low- and high-pass share their denominator; only the numerators differ.
struct sSecondOrder
{
    double mW2;
    double mK2Squared;
    double mN;
};

sSecondOrder SecondOrder(double q, double frequency, double scale, double period, double rate,
                         double& a1, double& a2)
{
    const double w = 2.0 * rate * std::tan(sFXBiquadFunctions::PI * frequency * period);
    const double k2 = 2.0 * rate;
    const double n = 1.0 / ((w * k2 / q + k2 * k2 + w * w) * scale);
    a1 = -2.0 * (w * w - k2 * k2) * n;
    a2 = -(k2 * k2 + w * w - k2 * w / q) * n;
    return {w * w, k2 * k2, n};
}
} // namespace

void sFXBiquadFunctions::Bell(const double& gain, const double& frequency, const double& q, const double& scale,
                              const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double w = TWO_PI * frequency;
    const double t = std::tan(PI * frequency * period);
    const double k = w / t;
    const double bandwidth = w / (frequency * q * PI * period * (1.0 / t) * 0.3023944391);
    const double alpha = (a - 1.0) / (a + 1.0);
    const double numerator = (1.0 + alpha) * bandwidth * k;
    const double denominator = (1.0 - alpha) * bandwidth * k;
    const double k2 = k * k;
    const double w2 = w * w;
    const double n = 1.0 / ((k2 + denominator + w2) * scale);
    b0 = (k2 + numerator + w2) * n;
    b1 = 2.0 * (w2 - k2) * n;
    b2 = (k2 - numerator + w2) * n;
    a1 = -b1;
    a2 = -(k2 - denominator + w2) * n;
}

void sFXBiquadFunctions::LFShelf(const double& gain, const double& frequency, const double& scale,
                                 const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double w = TWO_PI * frequency;
    const double k = w / std::tan(PI * frequency * period);
    const double pn = TWO_PI * w * a / (a + 1.0);
    const double pd = TWO_PI * w / (a + 1.0);
    const double n = 1.0 / ((k + pd) * scale);
    b0 = (k + pn) * n;
    b1 = (pn - k) * n;
    a1 = (k - pd) * n;
    b2 = 0.0;
    a2 = 0.0;
}

void sFXBiquadFunctions::HFShelf(const double& gain, const double& frequency, const double& scale,
                                 const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double a = std::pow(10.0, gain / 20.0);
    const double w = TWO_PI * frequency;
    const double k = w / std::tan(PI * frequency * period);
    const double m = 0.159 * w;
    const double pn = k * a / (a + 1.0);
    const double pd = k / (a + 1.0);
    const double n = 1.0 / ((m + pd) * scale);
    b0 = (m + pn) * n;
    b1 = (m - pn) * n;
    a1 = (pd - m) * n;
    b2 = 0.0;
    a2 = 0.0;
}

void sFXBiquadFunctions::HPF(const double& q, const double& frequency, const double& scale, const double& period,
                             const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const sSecondOrder s = SecondOrder(q, frequency, scale, period, rate, a1, a2);
    b0 = s.mK2Squared * s.mN;
    b1 = -2.0 * s.mK2Squared * s.mN;
    b2 = b0;
}

void sFXBiquadFunctions::LPF(const double& q, const double& frequency, const double& scale, const double& period,
                             const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const sSecondOrder s = SecondOrder(q, frequency, scale, period, rate, a1, a2);
    b0 = s.mW2 * s.mN;
    b1 = 2.0 * s.mW2 * s.mN;
    b2 = b0;
}

void sFXBiquadFunctions::LPRC(const double& frequency, const double& scale, const double& period,
                              const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double w = 2.0 * rate * std::tan(PI * frequency * period);
    const double k2 = 2.0 * rate;
    const double n = 1.0 / ((k2 + w) * scale);
    b0 = w * n;
    b1 = w * n;
    a1 = (k2 - w) * n;
    b2 = 0.0;
    a2 = 0.0;
}

void sFXBiquadFunctions::HPRC(const double& frequency, const double& scale, const double& period,
                              const double& rate, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double w = 2.0 * rate * std::tan(PI * frequency * period);
    const double k2 = 2.0 * rate;
    const double n = 1.0 / ((k2 + w) * scale);
    b0 = k2 * n;
    b1 = -k2 * n;
    a1 = (k2 - w) * n;
    b2 = 0.0;
    a2 = 0.0;
}

void sFXBiquadFunctions::AllpassBPF(const double& q, const double& frequency, const double& scale,
                                    const double& period, double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double theta = PI * frequency * period;
    const double u = theta / (std::tan(theta) * q / theta);
    const double k = (1.0 - u) / (1.0 + u);
    const double c = std::cos(TWO_PI * frequency * period);
    b0 = k / scale;
    b1 = -(1.0 + k) * c / scale;
    b2 = 1.0 / scale;
    a1 = (1.0 + k) * c / scale;
    a2 = -k / scale;
}

void sFXBiquadFunctions::AllpassLPF(const double& frequency, const double& scale, const double& period,
                                    double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double x = std::tan(TWO_PI * frequency * period * 0.556);
    const double k = (1.0 - x) / (1.0 + x);
    b0 = k / scale;
    b1 = -1.0 / scale;
    a1 = k / scale;
    b2 = 0.0;
    a2 = 0.0;
}

void sFXBiquadFunctions::AllpassHPF(const double& frequency, const double& scale, const double& period,
                                    double& b0, double& b1, double& b2, double& a1, double& a2)
{
    const double x = std::tan(TWO_PI * frequency * period * 0.477);
    const double k = (x - 1.0) / (x + 1.0);
    b0 = k / scale;
    b1 = 1.0 / scale;
    a1 = -k / scale;
    b2 = 0.0;
    a2 = 0.0;
}
