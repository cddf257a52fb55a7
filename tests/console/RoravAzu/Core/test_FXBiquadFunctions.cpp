// The section designs with an explicit scale, period and rate.
#include "sFXBiquadFunctions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace
{
using tDesign = std::function<void(double scale, std::array<double, 5>&)>;
const double T = 1.0 / 48000.0;
const double R = 48000.0;
} // namespace

TEST(FXBiquadFunctionsTest, ScaleDividesAllFiveResults)
{
    const std::pair<const char*, tDesign> designs[] = {
        {"Bell", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::Bell(4.0, 800.0, 1.5, s, T, c[0], c[1], c[2], c[3], c[4]); }},
        {"LFShelf", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::LFShelf(-3.0, 200.0, s, T, c[0], c[1], c[2], c[3], c[4]); }},
        {"HFShelf", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::HFShelf(5.0, 6000.0, s, T, c[0], c[1], c[2], c[3], c[4]); }},
        {"HPF", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::HPF(0.7, 120.0, s, T, R, c[0], c[1], c[2], c[3], c[4]); }},
        {"LPF", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::LPF(0.7, 9000.0, s, T, R, c[0], c[1], c[2], c[3], c[4]); }},
        {"LPRC", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::LPRC(3000.0, s, T, R, c[0], c[1], c[2], c[3], c[4]); }},
        {"HPRC", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::HPRC(300.0, s, T, R, c[0], c[1], c[2], c[3], c[4]); }},
        {"AllpassBPF", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::AllpassBPF(2.0, 1000.0, s, T, c[0], c[1], c[2], c[3], c[4]); }},
        {"AllpassLPF", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::AllpassLPF(1000.0, s, T, c[0], c[1], c[2], c[3], c[4]); }},
        {"AllpassHPF", [](double s, std::array<double, 5>& c) { sFXBiquadFunctions::AllpassHPF(1000.0, s, T, c[0], c[1], c[2], c[3], c[4]); }},
    };
    for (const auto& design : designs)
    {
        std::array<double, 5> one{}, two{};
        design.second(1.0, one);
        design.second(2.0, two);
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(two[k], one[k] / 2.0, 1e-12) << design.first << " " << k;
    }
}

TEST(FXBiquadFunctionsTest, FirstOrderDesignsHaveNoSecondTerms)
{
    std::array<double, 5> c;
    c.fill(9.0);
    sFXBiquadFunctions::LPRC(1000.0, 1.0, T, R, c[0], c[1], c[2], c[3], c[4]);
    EXPECT_EQ(c[2], 0.0);
    EXPECT_EQ(c[4], 0.0);
    EXPECT_NEAR(c[0] + c[1], 1.0 - c[3], 1e-12) << "unity gain at DC";
    c.fill(9.0);
    sFXBiquadFunctions::HPRC(1000.0, 1.0, T, R, c[0], c[1], c[2], c[3], c[4]);
    EXPECT_NEAR(c[0] + c[1], 0.0, 1e-12) << "nothing at DC";
}

TEST(FXBiquadFunctionsTest, AllpassSectionsPassEveryFrequency)
{
    std::array<double, 5> c;
    sFXBiquadFunctions::AllpassBPF(2.0, 1000.0, 1.0, T, c[0], c[1], c[2], c[3], c[4]);
    // At DC: (b0 + b1 + b2) / (1 - a1 - a2) has magnitude 1.
    EXPECT_NEAR(std::abs((c[0] + c[1] + c[2]) / (1.0 - c[3] - c[4])), 1.0, 1e-9);
    sFXBiquadFunctions::AllpassLPF(1000.0, 1.0, T, c[0], c[1], c[2], c[3], c[4]);
    EXPECT_NEAR(std::abs((c[0] + c[1]) / (1.0 - c[3])), 1.0, 1e-9);
}
