#include "CompressorModelLookups.h"
#include "TraceCapture.h"
#include "VQConvert.h"
#include "cCompLookupDiagnostics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
struct sTableCase
{
    const char* mName;
    std::function<cNonLinearLookup()> mMake;
    int mEntries;
    UWORD mFirst;
    UWORD mLast;
};

std::ostream& operator<<(std::ostream& stream, const sTableCase& c)
{
    return stream << c.mName;
}

UWORD Decibels(double decibels)
{
    return GainToUWORD(static_cast<SWORD>(decibels * 256.0));
}

class DetentTable : public ::testing::TestWithParam<sTableCase>
{
};

TEST_P(DetentTable, HasItsSizeAndEnds)
{
    const sTableCase& c = GetParam();
    const cNonLinearLookup lookup = c.mMake();
    EXPECT_EQ(lookup.GetLastIndex() + 1, c.mEntries);
    EXPECT_EQ(lookup.GetTable()[0], c.mFirst);
    EXPECT_EQ(lookup.GetTable()[lookup.GetLastIndex()], c.mLast);
}

TEST_P(DetentTable, RisesStrictlySoEveryEntryFindsItsPosition)
{
    const sTableCase& c = GetParam();
    const cNonLinearLookup lookup = c.mMake();
    cTraceCapture trace;
    lookup.Diagnose();
    EXPECT_TRUE(trace.Events().empty());
    for (int index = 0; index <= lookup.GetLastIndex(); ++index)
        EXPECT_EQ(lookup.GetIndex(lookup.GetTable()[index]), index);
}

TEST_P(DetentTable, EveryInstanceSharesTheOneTable)
{
    const sTableCase& c = GetParam();
    EXPECT_EQ(c.mMake().GetTable(), c.mMake().GetTable());
}

INSTANTIATE_TEST_SUITE_P(
    Models, DetentTable,
    ::testing::Values(
        sTableCase{"CragOutput", [] { return cCragLimiter54OutputLookup(); }, 127, Decibels(-80), Decibels(18)},
        sTableCase{"CragInput", [] { return cCragLimiter54InputLookup(); }, 127, Decibels(-40), Decibels(18)},
        sTableCase{"CragRelease", [] { return cCragLimiter54ReleaseLookup(); }, 127, 29661, 38116},
        sTableCase{"CragAttack", [] { return cCragLimiter54AttackLookup(); }, 127, 43497, 50305},
        sTableCase{"HeftyRelease", [] { return cHeftyCompReleaseLookup(); }, 127, 22038, 36618},
        sTableCase{"HeftyInGain", [] { return cHeftyCompInGainLookup(); }, 121, Decibels(-36), Decibels(18)}),
    [](const ::testing::TestParamInfo<sTableCase>& info) { return std::string(info.param.mName); });

struct sPositionCase
{
    const char* mName;
    std::function<cNonLinearLookup()> mMake;
    UWORD mValue;
    int mPosition;
};

std::ostream& operator<<(std::ostream& stream, const sPositionCase& c)
{
    return stream << c.mName;
}

class DetentPosition : public ::testing::TestWithParam<sPositionCase>
{
};

TEST_P(DetentPosition, IsFoundForAValue)
{
    const sPositionCase& c = GetParam();
    EXPECT_EQ(c.mMake().GetIndex(c.mValue), c.mPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Points, DetentPosition,
    ::testing::Values(
        sPositionCase{"OutputUnity", [] { return cCragLimiter54OutputLookup(); }, 0x8000, 63},
        sPositionCase{"OutputTop", [] { return cCragLimiter54OutputLookup(); }, Decibels(18), 126},
        sPositionCase{"OutputAboveTop", [] { return cCragLimiter54OutputLookup(); }, 0xFFFF, 126},
        sPositionCase{"OutputBottom", [] { return cCragLimiter54OutputLookup(); }, 0, 0},
        sPositionCase{"OutputMinus65", [] { return cCragLimiter54OutputLookup(); }, Decibels(-65), 1},
        sPositionCase{"OutputMinus20", [] { return cCragLimiter54OutputLookup(); }, Decibels(-20), 23},
        sPositionCase{"OutputTwelve", [] { return cCragLimiter54OutputLookup(); }, Decibels(12), 95},
        sPositionCase{"OutputFineStepStart", [] { return cCragLimiter54OutputLookup(); }, Decibels(12.1875), 96},
        sPositionCase{"OutputFineStepEnd", [] { return cCragLimiter54OutputLookup(); }, Decibels(17.0625), 122},
        sPositionCase{"OutputBetweenDetents", [] { return cCragLimiter54OutputLookup(); }, 0x8001, 64},
        sPositionCase{"InputUnity", [] { return cCragLimiter54InputLookup(); }, 0x8000, 56},
        sPositionCase{"InputMinus31", [] { return cCragLimiter54InputLookup(); }, Decibels(-31), 5},
        sPositionCase{"InputTop", [] { return cCragLimiter54InputLookup(); }, Decibels(18), 126},
        sPositionCase{"InGainUnity", [] { return cHeftyCompInGainLookup(); }, 0x8000, 82},
        sPositionCase{"InGainMinus34", [] { return cHeftyCompInGainLookup(); }, Decibels(-34), 2},
        sPositionCase{"InGainTwelve", [] { return cHeftyCompInGainLookup(); }, Decibels(12), 114},
        sPositionCase{"InGainTop", [] { return cHeftyCompInGainLookup(); }, 0xFFFF, 120},
        sPositionCase{"HeftyReleaseBottom", [] { return cHeftyCompReleaseLookup(); }, 0, 0},
        sPositionCase{"CragAttackTop", [] { return cCragLimiter54AttackLookup(); }, 50305, 126}),
    [](const ::testing::TestParamInfo<sPositionCase>& info) { return std::string(info.param.mName); });

TEST(DetentTables, GainStepsStayWithinOneDecibelAndHitTheNamedGains)
{
    const auto checkSteps = [](const cNonLinearLookup& lookup, int fromIndex) {
        for (int index = fromIndex + 1; index <= lookup.GetLastIndex(); ++index)
            EXPECT_LE(lookup.GetTable()[index] - lookup.GetTable()[index - 1], 256) << "position " << index;
    };
    // Above the coarse bottom (-40 dB and less), no step is more than 1 dB.
    checkSteps(cCragLimiter54OutputLookup(), 3);
    checkSteps(cCragLimiter54InputLookup(), 5);
    checkSteps(cHeftyCompInGainLookup(), 0);

    const cCragLimiter54OutputLookup output;
    const UWORD outputHead[] = {Decibels(-80), Decibels(-65), Decibels(-50), Decibels(-40)};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(output.GetTable()[index], outputHead[index]);
    const UWORD outputTail[] = {0x8000 + 4428, 0x8000 + 4488, 0x8000 + 4548, 0x8000 + 4608};
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(output.GetTable()[123 + index], outputTail[index]);

    const cCragLimiter54InputLookup input;
    const double inputHead[] = {-40, -38, -36, -34, -32, -31};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(input.GetTable()[index], Decibels(inputHead[index]));

    const cHeftyCompInGainLookup inGain;
    const double inGainTail[] = {12, 13, 14, 15, 16, 17, 18};
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(inGain.GetTable()[114 + index], Decibels(inGainTail[index]));
    EXPECT_EQ(inGain.GetTable()[1], Decibels(-35));
}

TEST(CompLookupDiagnostics, FindsNothingWrongWithTheTables)
{
    cTraceCapture trace;
    std::unique_ptr<cCompLookupDiagnostics> diagnostics = std::make_unique<cCompLookupDiagnostics>();
    diagnostics->DiagnoseAll();
    EXPECT_EQ(trace.Count("Index:"), 0);
}
} // namespace
