#include "TraceCapture.h"
#include "cDynamicsProgramDefines.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{
using D = cDynamicsProgramDefines;

eZerazuParamPoint Point(int point)
{
    return static_cast<eZerazuParamPoint>(point);
}

struct sPointCase
{
    int mFirst;
    int mLast;
    eZerazuParamType mType;
    UWORD mDefaultFourBand;
    UWORD mDefaultThreeBand;
};

class PointTable : public ::testing::TestWithParam<sPointCase>
{
};

TEST_P(PointTable, GivesTypeAndDefaultsWithoutComplaint)
{
    const sPointCase& c = GetParam();
    cTraceCapture trace;
    for (int point = c.mFirst; point <= c.mLast; ++point)
    {
        EXPECT_EQ(D::GetParamType(Point(point)), c.mType) << "point " << point;
        EXPECT_EQ(D::GetParameterTypeForParamPoint(Point(point)).mType, c.mType) << "point " << point;
        EXPECT_EQ(D::GetDefaultValueForParamPoint(DYNAMICS_TYPE_FOUR_BAND, Point(point)), c.mDefaultFourBand)
            << "point " << point;
        EXPECT_EQ(D::GetDefaultValueForParamPoint(DYNAMICS_TYPE_THREE_BAND, Point(point)), c.mDefaultThreeBand)
            << "point " << point;
    }
    EXPECT_TRUE(trace.Events().empty());
}

INSTANTIATE_TEST_SUITE_P(AllPoints, PointTable,
                         ::testing::Values(sPointCase{0, 0, ZPT_TRIM, 0x8000, 0x8000},
                                           sPointCase{1, 4, ZPT_THRESHOLD, 0x8000, 0x8000},
                                           sPointCase{5, 6, ZPT_BAND_IN, 32784, 32784},
                                           sPointCase{7, 7, ZPT_BAND_IN, 32784, 0x8000},
                                           sPointCase{8, 8, ZPT_BAND_IN, 32784, 32784},
                                           sPointCase{9, 12, ZPT_GAIN, 0x8000, 0x8000},
                                           sPointCase{13, 16, ZPT_RATIO, 33184, 33184},
                                           sPointCase{17, 17, ZPT_FREQ_1, 10699, 21398},
                                           sPointCase{18, 18, ZPT_FREQ_2, 29873, 32098},
                                           sPointCase{19, 19, ZPT_FREQ_3, 48617, 42798},
                                           sPointCase{20, 20, ZPT_SLOPE, 32800, 0x8000},
                                           sPointCase{21, 21, ZPT_TYPE, 32800, 32800},
                                           sPointCase{22, 22, ZPT_SOFT_KNEE, 0x8000, 0x8000},
                                           sPointCase{23, 26, ZPT_ATTACK, 22038, 22038},
                                           sPointCase{27, 30, ZPT_RELEASE, 29790, 29790},
                                           sPointCase{31, 34, ZPT_WIDTH, 0x8100, 0x8100},
                                           sPointCase{35, 35, ZPT_FREQUENCY, 15307, 15307},
                                           sPointCase{36, 36, ZPT_FREQUENCY, 28243, 28243},
                                           sPointCase{37, 37, ZPT_FREQUENCY, 41314, 41314},
                                           sPointCase{38, 38, ZPT_FREQUENCY, 55921, 55921},
                                           sPointCase{39, 42, ZPT_CUT_BOOST, 54, 54},
                                           sPointCase{43, 46, ZPT_DYNEQ_THRESHOLD, 0x7E00, 0x7E00},
                                           sPointCase{47, 50, ZPT_ABOVE_BELOW, 0x8000, 0x8000},
                                           sPointCase{51, 54, ZPT_DYNEQ_RELEASE, 0x8000, 0x8000},
                                           sPointCase{55, 58, ZPT_DYNEQ_BAND_IN, 32784, 32784},
                                           sPointCase{59, 59, ZPT_BYPASS, 0x8000, 0x8000}));

struct sTypeCase
{
    eZerazuParamType mType;
    const char* mName;
    UWORD mMinimum;
    UWORD mMaximum;
    SLONG mFormat;
};

class TypeTable : public ::testing::TestWithParam<sTypeCase>
{
};

TEST_P(TypeTable, HoldsNameRangeAndFormat)
{
    const sTypeCase& c = GetParam();
    const sZerazuParameterType type = D::GetParameterType(c.mType);
    EXPECT_EQ(type.mType, c.mType);
    EXPECT_STREQ(type.mName, c.mName);
    EXPECT_EQ(type.mMinimum, c.mMinimum);
    EXPECT_EQ(type.mMaximum, c.mMaximum);
    EXPECT_EQ(type.mFormat, c.mFormat);
}

INSTANTIATE_TEST_SUITE_P(
    AllTypes, TypeTable,
    ::testing::Values(sTypeCase{ZPT_TRIM, "Zerazu Trim", 32648, 32888, 10},
                      sTypeCase{ZPT_THRESHOLD, "Threshold", 31296, 33344, 9},
                      sTypeCase{ZPT_ATTACK, "Attack", 14759, 32633, 13},
                      sTypeCase{ZPT_RELEASE, "Release", 27996, 37541, 13},
                      sTypeCase{ZPT_GAIN, "Gain", 32708, 32948, 10}, sTypeCase{ZPT_RATIO, "Ratio", 32768, 33600, 4},
                      sTypeCase{ZPT_FREQ_1, "Freq 1", 10699, 55921, 14},
                      sTypeCase{ZPT_FREQ_2, "Freq 2", 10699, 55921, 14},
                      sTypeCase{ZPT_FREQ_3, "Freq 3", 10699, 55921, 14},
                      sTypeCase{ZPT_SLOPE, "Slope", 32768, 32800, 4}, sTypeCase{ZPT_TYPE, "Type", 32768, 32848, 4},
                      sTypeCase{ZPT_SOFT_KNEE, "Soft Knee", 32768, 32784, 4},
                      sTypeCase{ZPT_BAND_IN, "Band In", 32768, 32784, 4},
                      sTypeCase{ZPT_WIDTH, "Width", 32768, 33280, 4},
                      sTypeCase{ZPT_FREQUENCY, "Frequency", 15307, 55921, 14},
                      sTypeCase{ZPT_CUT_BOOST, "Cut/Boost", 0, 108, 1},
                      sTypeCase{ZPT_DYNEQ_THRESHOLD, "Threshold", 31168, 33344, 9},
                      sTypeCase{ZPT_ABOVE_BELOW, "Above/Below", 32768, 32784, 4},
                      sTypeCase{ZPT_DYNEQ_RELEASE, "Release", 32768, 32784, 4},
                      sTypeCase{ZPT_DYNEQ_BAND_IN, "Band In", 32768, 32784, 4},
                      sTypeCase{ZPT_BYPASS, "Bypass", 32768, 32784, 4}));

TEST(DynamicsProgramDefines, RecordKeepsItsTwentyFourByteLayout)
{
    EXPECT_EQ(sizeof(sZerazuParameterType), 24u);
}

TEST(DynamicsProgramDefines, EveryDefaultLiesInItsTypesRange)
{
    for (int point = 0; point < NUMBER_OF_ZERAZU_PARAM_POINTS; ++point)
        for (eDynamicsType dynamicsType : {DYNAMICS_TYPE_FOUR_BAND, DYNAMICS_TYPE_THREE_BAND})
        {
            const sZerazuParameterType type = D::GetParameterTypeForParamPoint(Point(point));
            const UWORD value = D::GetDefaultValueForParamPoint(dynamicsType, Point(point));
            EXPECT_GE(value, type.mMinimum) << "point " << point;
            EXPECT_LE(value, type.mMaximum) << "point " << point;
        }
}

struct sUnknownTypeCase
{
    int mPoint;
    UWORD mDefault;
};

class UnknownDynamicsType : public ::testing::TestWithParam<sUnknownTypeCase>
{
};

TEST_P(UnknownDynamicsType, LogsOnceAndTakesTheFallback)
{
    cTraceCapture trace;
    EXPECT_EQ(D::GetDefaultValueForParamPoint(static_cast<eDynamicsType>(2), Point(GetParam().mPoint)),
              GetParam().mDefault);
    EXPECT_EQ(trace.Count("Unhandled DynamicsType: 2"), 1);
    EXPECT_EQ(trace.Events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(TypeDependentPoints, UnknownDynamicsType,
                         ::testing::Values(sUnknownTypeCase{17, 10699}, sUnknownTypeCase{18, 29873},
                                           sUnknownTypeCase{19, 48617}, sUnknownTypeCase{20, 32800},
                                           sUnknownTypeCase{7, 0x8000}));

TEST(DynamicsProgramDefines, TypeIndependentPointsIgnoreAnUnknownType)
{
    cTraceCapture trace;
    EXPECT_EQ(D::GetDefaultValueForParamPoint(static_cast<eDynamicsType>(2), Point(13)), 33184);
    EXPECT_TRUE(trace.Events().empty());
}

TEST(DynamicsProgramDefines, OutOfRangePointsAndTypesAreLoggedNotRead)
{
    cTraceCapture trace;
    EXPECT_EQ(D::GetDefaultValueForParamPoint(DYNAMICS_TYPE_FOUR_BAND, ZPP_NONE), 0x8000);
    EXPECT_EQ(D::GetParamType(Point(200)), ZPT_TRIM);
    EXPECT_EQ(D::GetParameterType(static_cast<eZerazuParamType>(21)).mType, ZPT_TRIM);
    EXPECT_EQ(D::GetParameterType(static_cast<eZerazuParamType>(-1)).mType, ZPT_TRIM);
    EXPECT_EQ(trace.Count("Unhandled Param: 60"), 1);
    EXPECT_EQ(trace.Count("Unhandled Param: 200"), 1);
    EXPECT_EQ(trace.Count("Unhandled ParamType: 21"), 1);
}

TEST(DynamicsProgramDefines, MultibandBandsRoundTrip)
{
    cTraceCapture trace;
    const eZerazuParamType types[] = {ZPT_THRESHOLD, ZPT_BAND_IN, ZPT_GAIN, ZPT_RATIO, ZPT_ATTACK, ZPT_RELEASE};
    for (eZerazuParamType type : types)
        for (int band = 0; band < 4; ++band)
        {
            const eZerazuParamPoint point =
                D::GetParamPointForMBCBand(type, static_cast<eZerazuMBCBandSubType>(band));
            EXPECT_EQ(D::GetParamType(point), type);
            EXPECT_EQ(D::GetMBCBandForParamPoint(point), band) << "point " << point;
        }
    EXPECT_TRUE(trace.Events().empty());
    EXPECT_EQ(D::GetParamPointForMBCBand(ZPT_ATTACK, ZMBC_BAND_3), 26);
    EXPECT_EQ(D::GetParamPointForMBCBand(ZPT_THRESHOLD, ZMBC_BAND_0), 1);
    EXPECT_EQ(D::GetParamPointForMBCBand(ZPT_RELEASE, ZMBC_BAND_2), 29);
    EXPECT_EQ(D::GetMBCBandForParamPoint(Point(23)), ZMBC_BAND_0);
    EXPECT_EQ(D::GetMBCBandForParamPoint(Point(30)), ZMBC_BAND_3);
}

TEST(DynamicsProgramDefines, DynamicEqBandsRoundTrip)
{
    cTraceCapture trace;
    const eZerazuParamType types[] = {ZPT_WIDTH,       ZPT_FREQUENCY,     ZPT_CUT_BOOST,    ZPT_DYNEQ_THRESHOLD,
                                      ZPT_ABOVE_BELOW, ZPT_DYNEQ_RELEASE, ZPT_DYNEQ_BAND_IN};
    for (eZerazuParamType type : types)
        for (int band = 0; band < 4; ++band)
        {
            const eZerazuParamPoint point =
                D::GetParamPointForDynEQBand(type, static_cast<eZerazuDynEQBandSubType>(band));
            EXPECT_EQ(D::GetParamType(point), type);
            EXPECT_EQ(D::GetDynEQBandForParamPoint(point), band) << "point " << point;
        }
    EXPECT_TRUE(trace.Events().empty());
    EXPECT_EQ(D::GetParamPointForDynEQBand(ZPT_WIDTH, ZDEQ_BAND_0), 31);
    EXPECT_EQ(D::GetParamPointForDynEQBand(ZPT_DYNEQ_BAND_IN, ZDEQ_BAND_3), 58);
}

struct sNoBandCase
{
    const char* mCall;
    std::function<int()> mRun;
    int mResult;
    const char* mLog;
};

std::ostream& operator<<(std::ostream& stream, const sNoBandCase& c)
{
    return stream << c.mCall;
}

class NoBand : public ::testing::TestWithParam<sNoBandCase>
{
};

TEST_P(NoBand, LogsAndGivesTheFallback)
{
    cTraceCapture trace;
    EXPECT_EQ(GetParam().mRun(), GetParam().mResult);
    EXPECT_EQ(trace.Count(GetParam().mLog), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mappings, NoBand,
    ::testing::Values(
        sNoBandCase{"MbcBandOfSlope", [] { return int(D::GetMBCBandForParamPoint(Point(20))); }, 0,
                    "Unhandled Param: 20, it does not have a sub band"},
        sNoBandCase{"MbcBandOfTrim", [] { return int(D::GetMBCBandForParamPoint(Point(0))); }, 0,
                    "Unhandled Param: 0, it does not have a sub band"},
        sNoBandCase{"MbcBandOfWidth", [] { return int(D::GetMBCBandForParamPoint(Point(31))); }, 0,
                    "Unhandled Param: 31, it does not have a sub band"},
        sNoBandCase{"DynEqBandOfRelease", [] { return int(D::GetDynEQBandForParamPoint(Point(30))); }, 0,
                    "Unhandled Param: 30, it does not have a sub band"},
        sNoBandCase{"DynEqBandOfBypass", [] { return int(D::GetDynEQBandForParamPoint(Point(59))); }, 0,
                    "Unhandled Param: 59, it does not have a sub band"},
        sNoBandCase{"MbcPointOfSlope", [] { return int(D::GetParamPointForMBCBand(ZPT_SLOPE, ZMBC_BAND_1)); }, 60,
                    "Unhandled ParamType: 9, it does not have a sub band"},
        sNoBandCase{"MbcPointOfWidth", [] { return int(D::GetParamPointForMBCBand(ZPT_WIDTH, ZMBC_BAND_1)); }, 60,
                    "Unhandled ParamType: 13, it does not have a sub band"},
        sNoBandCase{"DynEqPointOfGain", [] { return int(D::GetParamPointForDynEQBand(ZPT_GAIN, ZDEQ_BAND_0)); }, 60,
                    "Unhandled ParamType: 4, it does not have a sub band"},
        sNoBandCase{"MbcPointOfBandFour",
                    [] { return int(D::GetParamPointForMBCBand(ZPT_GAIN, static_cast<eZerazuMBCBandSubType>(4))); },
                    60, "Unhandled band: 4"}),
    [](const ::testing::TestParamInfo<sNoBandCase>& info) { return std::string(info.param.mCall); });

struct sOffsetCase
{
    UWORD mWord;
    double mHalved;
};

class OffsetHalved : public ::testing::TestWithParam<sOffsetCase>
{
};

TEST_P(OffsetHalved, ConvertsBothWays)
{
    EXPECT_DOUBLE_EQ(D::GetFromOffsetHalved(GetParam().mWord), GetParam().mHalved);
    EXPECT_EQ(D::GetToOffsetHalved(GetParam().mHalved), GetParam().mWord);
}

INSTANTIATE_TEST_SUITE_P(Points, OffsetHalved,
                         ::testing::Values(sOffsetCase{0x8000, 0.0}, sOffsetCase{0x8030, 1.5},
                                           sOffsetCase{0x7FD0, -1.5}, sOffsetCase{0x8010, 0.5},
                                           sOffsetCase{0x7FF0, -0.5}, sOffsetCase{0x8040, 2.0},
                                           sOffsetCase{0x0000, -1024.0}, sOffsetCase{0xFFF0, 1023.5}));

TEST(DynamicsProgramDefines, OffsetHalvingCutsTowardZero)
{
    EXPECT_DOUBLE_EQ(D::GetFromOffsetHalved(0x801F), 0.5);
    EXPECT_DOUBLE_EQ(D::GetFromOffsetHalved(0x7FE1), -0.5);
    EXPECT_DOUBLE_EQ(D::GetFromOffsetHalved(0x800F), 0.0);
    EXPECT_DOUBLE_EQ(D::GetFromOffsetHalved(0x7FF1), 0.0);
    EXPECT_EQ(D::GetToOffsetHalved(0.49), 0x800F);
    EXPECT_EQ(D::GetToOffsetHalved(-0.49), 0x7FF1);
    // Past either end of the word the nearest end is given.
    EXPECT_EQ(D::GetToOffsetHalved(5000.0), 0xFFFF);
    EXPECT_EQ(D::GetToOffsetHalved(-5000.0), 0x0000);
}

TEST(DynamicsProgramDefines, RangeLimitClamps)
{
    EXPECT_EQ(D::RangeLimitValue(-5, 10, 20), 10);
    EXPECT_EQ(D::RangeLimitValue(9, 10, 20), 10);
    EXPECT_EQ(D::RangeLimitValue(15, 10, 20), 15);
    EXPECT_EQ(D::RangeLimitValue(21, 10, 20), 20);
    EXPECT_EQ(D::RangeLimitValue(70000, 0, 0xFFFF), 0xFFFF);
}
} // namespace
