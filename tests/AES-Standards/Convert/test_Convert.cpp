#include "VQConvert.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GainConversion, EndsMidpointAndOff)
{
    struct
    {
        UWORD mWord;
        SWORD mGain;
    } const cases[] = {
        {0x0000, -32767}, {0x0001, -32767}, {0x8000, 0}, {0xFFFF, 32767}, {0x8100, 256}, {0x7F00, -256},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UWORDToGain(c.mWord), c.mGain) << std::hex << c.mWord;

    EXPECT_EQ(GainToUWORD(0), 0x8000);
    EXPECT_EQ(GainToUWORD(-32767), 0);
    EXPECT_EQ(GainToUWORD(-32768), 0);
    EXPECT_EQ(GainToUWORD(32767), 0xFFFF);
    EXPECT_EQ(GainToUWORD(UWORDToGain(1)), 0);
}

TEST(FrequencyConversion, OctavesAndTruncation)
{
    EXPECT_DOUBLE_EQ(UWORDToFreq(0), 4.0);
    EXPECT_DOUBLE_EQ(UWORDToFreq(4608), 8.0);
    EXPECT_NEAR(UWORDToFreq(36706), 999.95, 0.01);
    EXPECT_NEAR(UWORDToFreq(65535), 76438.0, 1.0);

    EXPECT_EQ(FreqToUWORD(4.0), 0);
    EXPECT_EQ(FreqToUWORD(8.0), 4608);
    EXPECT_EQ(FreqToUWORD(1000.0), 36706);
    // Below the range wraps instead of clamping.
    EXPECT_EQ(FreqToUWORD(2.0), 60928);
}

TEST(TimeConversion, DecadesAndZero)
{
    EXPECT_EQ(UWORDToTime(0), 0.0);
    EXPECT_DOUBLE_EQ(UWORDToTime(1), 0.000001);
    EXPECT_NEAR(UWORDToTime(65535), 99923.0, 1.0);
    EXPECT_EQ(TimeToUWORD(0.0), 0);
    EXPECT_EQ(TimeToUWORD(0.000001), 1);
    EXPECT_EQ(TimeToUWORD(1.0), 35747);
    // Round trip stays within one step across the range.
    for (UWORD word : {UWORD(2), UWORD(1000), UWORD(35747), UWORD(60000)})
        EXPECT_NEAR(TimeToUWORD(UWORDToTime(word)), word, 1);
}

TEST(BoolConversion, BadByteIsLoggedOnceAndReadsTrue)
{
    cTraceCapture capture;
    EXPECT_FALSE(UBYTEToBool(0));
    EXPECT_TRUE(UBYTEToBool(1));
    EXPECT_EQ(capture.Count("Bad conversion"), 0);
    EXPECT_TRUE(UBYTEToBool(2));
    EXPECT_EQ(capture.Count("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    EXPECT_EQ(BoolToUBYTE(true), 1);
    EXPECT_EQ(BoolToUBYTE(false), 0);
}
