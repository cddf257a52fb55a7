// The gain, pan and frequency ramp records: their steps, their end and their limits.
#include "sFrequencyRamp.h"
#include "sGainXFade.h"
#include "sPanXFade.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<SWORD> StepGain(sGainXFade& fade, int steps)
{
    std::vector<SWORD> values;
    for (int i = 0; i < steps; ++i)
    {
        fade.RampGain();
        values.push_back(fade.mCurrent);
    }
    return values;
}
} // namespace

TEST(GainRamp, FromOffToUnityOverTwentyFramesStartsAtTheFadeFloor)
{
    sGainXFade fade{sGainXFade::OFF, 0, 0};
    fade.CalculateFrameDelta(20);
    EXPECT_EQ(fade.mCurrent, -18432);
    EXPECT_EQ(fade.mStep, 3684);
    EXPECT_EQ(StepGain(fade, 7), (std::vector<SWORD>{-14748, -11064, -7380, -3696, -12, 0, 0}));
}

TEST(GainRamp, FromUnityToOffOverEightFramesDropsToOffBelowTheFloor)
{
    sGainXFade fade{0, sGainXFade::OFF, 0};
    fade.CalculateFrameDelta(8);
    EXPECT_EQ(fade.mStep, -9216);
    EXPECT_EQ(StepGain(fade, 4), (std::vector<SWORD>{-9216, -18432, sGainXFade::OFF, sGainXFade::OFF}));
}

TEST(GainRamp, ATwoFrameFadeToOffNeverPassesAboveItsStart)
{
    sGainXFade fade{0, sGainXFade::OFF, 0};
    fade.CalculateFrameDelta(2);
    EXPECT_LT(fade.mStep, 0);
    for (SWORD value : StepGain(fade, 4))
        EXPECT_LE(value, 0);
    EXPECT_EQ(fade.mCurrent, sGainXFade::OFF);
}

TEST(GainRamp, ALargeRiseOverOneFrameIsClampedNotWrapped)
{
    sGainXFade fade{-17920, 17920, 0};
    fade.CalculateFrameDelta(1);
    EXPECT_EQ(fade.mStep, 32767);
    fade.RampGain();
    EXPECT_EQ(fade.mCurrent, 14847);
    fade.RampGain();
    EXPECT_EQ(fade.mCurrent, 17920);
}

TEST(GainRamp, EqualValuesGiveNoStepAndSmallDifferencesAUnitStep)
{
    sGainXFade equal{-100, -100, 7};
    equal.CalculateFrameDelta(10);
    EXPECT_EQ(equal.mStep, 0);
    sGainXFade up{-100, -97, 0};
    up.CalculateFrameDelta(10);
    EXPECT_EQ(up.mStep, 1);
    sGainXFade down{-97, -100, 0};
    down.CalculateFrameDelta(10);
    EXPECT_EQ(down.mStep, -1);
}

TEST(GainRamp, AnUpwardRampStopsAtItsTarget)
{
    sGainXFade fade{-100, 0, 64};
    EXPECT_EQ(StepGain(fade, 3), (std::vector<SWORD>{-36, 0, 0}));
}

TEST(PanRamp, MovesToItsTargetAndStops)
{
    sPanXFade pan{0x2500, 0x4A00, 0};
    pan.CalculateFrameDelta(4);
    EXPECT_EQ(pan.mStep, 0x2500);
    pan.RampPan();
    EXPECT_EQ(pan.mCurrent, 0x4A00);
    pan.RampPan();
    EXPECT_EQ(pan.mCurrent, 0x4A00);
    sPanXFade back{0x2501, 0x2500, 0};
    back.CalculateFrameDelta(1000);
    EXPECT_EQ(back.mStep, -1);
}

TEST(FrequencyRamp, FromTwentyThousandToThirtyThousandOverFiftyFrames)
{
    sFrequencyRamp ramp{20000, 30000, 0};
    ramp.CalculateFrameDelta(50);
    EXPECT_EQ(ramp.mStep, 800);
    int steps = 0;
    while (ramp.mCurrent != ramp.mTarget && steps < 100)
    {
        ramp.RampFc();
        ++steps;
    }
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(ramp.mCurrent, 30000);
}

TEST(FrequencyRamp, DownwardsAcrossTheSignedRangeAndAtItsTarget)
{
    sFrequencyRamp ramp{60000, 1000, 0};
    ramp.CalculateFrameDelta(1);
    // The difference does not fit a 16-bit step: clamped, still downwards.
    EXPECT_EQ(ramp.mStep, -32768);
    ramp.RampFc();
    EXPECT_EQ(ramp.mCurrent, 60000 - 32768);
    ramp.RampFc();
    EXPECT_EQ(ramp.mCurrent, 1000);
    ramp.RampFc();
    EXPECT_EQ(ramp.mCurrent, 1000);
    EXPECT_EQ(ramp.mStep, 0);

    sFrequencyRamp small{100, 103, 0};
    small.CalculateFrameDelta(50);
    EXPECT_EQ(small.mStep, 1);
}
