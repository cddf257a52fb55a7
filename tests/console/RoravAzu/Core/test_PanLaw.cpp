#include "cPanLookup.h"
#include "sGainXFade.h"
#include "sPanXFade.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

TEST(PanLaw, BothCurvesAreMirrorImagesAndMonotonic)
{
    cPanLookup law;
    for (UBYTE p = 0; p < cPanLookup::NUMBER_OF_POSITIONS; ++p)
    {
        SWORD left = 1, right = 1, mirrorLeft = 1, mirrorRight = 1;
        law.GetPanGains(left, right, p);
        law.GetPanGains(mirrorLeft, mirrorRight, static_cast<UBYTE>(74 - p));
        EXPECT_EQ(left, mirrorRight) << int(p);
        law.GetBalanceGains(left, right, p);
        law.GetBalanceGains(mirrorLeft, mirrorRight, static_cast<UBYTE>(74 - p));
        EXPECT_EQ(left, mirrorRight) << int(p);
        if (p > 0)
        {
            EXPECT_LE(cPanLookup::PAN_CURVE[p], cPanLookup::PAN_CURVE[p - 1]) << int(p);
            EXPECT_LE(cPanLookup::BALANCE_CURVE[p], cPanLookup::BALANCE_CURVE[p - 1]) << int(p);
        }
    }
}

TEST(PanLaw, WorkedPositions)
{
    struct sCase
    {
        bool mBalance;
        UBYTE mPosition;
        SWORD mLeft;
        SWORD mRight;
    } cases[] = {
        {false, 0, 0, -32767}, {false, 74, -32767, 0}, {false, 37, -1024, -1024}, {false, 36, -1024, -1024},
        {false, 38, -1024, -1024}, {true, 0, 0, -32767}, {true, 35, 0, 0}, {true, 39, 0, 0},
        {true, 34, 0, -85},       {true, 40, -85, 0},
    };
    cPanLookup law;
    for (const sCase& c : cases)
    {
        SWORD left = 1, right = 1;
        c.mBalance ? law.GetBalanceGains(left, right, c.mPosition) : law.GetPanGains(left, right, c.mPosition);
        EXPECT_EQ(left, c.mLeft) << int(c.mPosition);
        EXPECT_EQ(right, c.mRight) << int(c.mPosition);
    }
}

TEST(PanLaw, PositionBeyondTheLawLeavesTheOutputs)
{
    cTraceCapture trace;
    cPanLookup law;
    SWORD left = 7, right = 9;
    law.GetPanGains(left, right, 75);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 9);
    EXPECT_EQ(trace.Count("Value Out of Range = 75"), 1);
}

TEST(GainRamp, FromOffToUnityOverTwentyFrames)
{
    sGainXFade gain{-32767, 0, 0};
    gain.CalculateFrameDelta(20);
    EXPECT_EQ(gain.mCurrent, -18432);
    EXPECT_EQ(gain.mStep, 3684);
    const SWORD expected[] = {-14748, -11064, -7380, -3696, -12, 0};
    for (SWORD value : expected)
    {
        gain.RampGain();
        EXPECT_EQ(gain.mCurrent, value);
    }
}

TEST(GainRamp, ToOffDropsBelowTheFloor)
{
    sGainXFade gain{0, -32767, 0};
    gain.CalculateFrameDelta(8);
    EXPECT_EQ(gain.mStep, -9216);
    gain.RampGain();
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, -18432);
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, -32767);
}

TEST(GainRamp, AHugeStepIsClampedNotWrapped)
{
    sGainXFade gain{-18000, 18000, 0};
    gain.CalculateFrameDelta(1);
    EXPECT_EQ(gain.mStep, 32767);
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, 14767);
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, 18000);
    gain.RampGain();
    EXPECT_EQ(gain.mCurrent, 18000) << "a ramp at its target stays there";
}

TEST(PanRamp, SmallDifferencesStillMove)
{
    sPanXFade pan{0x2500, 0x2502, 0};
    pan.CalculateFrameDelta(50);
    EXPECT_EQ(pan.mStep, 1);
    pan.RampPan();
    pan.RampPan();
    pan.RampPan();
    EXPECT_EQ(pan.mCurrent, 0x2502);
}
