#include "TraceCapture.h"
#include "cFaderLookup.h"

#include <gtest/gtest.h>

namespace
{
struct sIndexCase
{
    UBYTE mLastIndex;
    UWORD mValue;
    UBYTE mExpected;
};

class FaderLawTest : public ::testing::TestWithParam<sIndexCase>
{
};

TEST_P(FaderLawTest, MapsGainToPosition)
{
    const sIndexCase& c = GetParam();
    EXPECT_EQ(cFaderLookup(c.mLastIndex).GetIndex(c.mValue), c.mExpected) << "value " << c.mValue;
}

INSTANTIATE_TEST_SUITE_P(SamplePoints, FaderLawTest,
                         ::testing::Values(sIndexCase{255, 0, 0}, sIndexCase{255, 1, 1}, sIndexCase{255, 7424, 1},
                                           sIndexCase{255, 7425, 2}, sIndexCase{255, 32768, 196},
                                           sIndexCase{255, 32769, 197}, sIndexCase{255, 35328, 255},
                                           sIndexCase{255, 40000, 255}, sIndexCase{255, 0xFFFF, 255},
                                           sIndexCase{196, 32767, 196}, sIndexCase{196, 32768, 196},
                                           sIndexCase{196, 40000, 196}, sIndexCase{196, 32736, 196},
                                           sIndexCase{196, 32735, 195}, sIndexCase{0, 12345, 0}));

TEST(FaderLaw, NamedPositionsHoldTheirGains)
{
    // Position -> gain in 1/256 dB relative to 0x8000.
    const struct
    {
        int mPosition;
        int mDecibels;
    } points[] = {{1, -99}, {8, -69}, {16, -50}, {31, -40}, {124, -10}, {157, -5}, {196, 0}, {231, 5}, {255, 10}};
    const UWORD* law = cFaderLookup::GetFaderLaw();
    EXPECT_EQ(law[0], 0);
    for (const auto& point : points)
        EXPECT_EQ(law[point.mPosition], 0x8000 + point.mDecibels * 256) << "position " << point.mPosition;
}

TEST(FaderLaw, EveryEntryFindsItsOwnIndexAndTheLawRises)
{
    cTraceCapture trace;
    const cFaderLookup lookup;
    const UWORD* law = cFaderLookup::GetFaderLaw();
    for (int index = 0; index < cFaderLookup::NUMBER_OF_FADER_LAW_POINTS; ++index)
    {
        EXPECT_EQ(lookup.GetIndex(law[index]), index);
        if (index > 0) // between two entries the upper position is chosen
        {
            EXPECT_EQ(lookup.GetIndex(static_cast<UWORD>(law[index] - 1)), index);
        }
    }
    lookup.Diagnose();
    EXPECT_TRUE(trace.Events().empty());
}

TEST(NonLinearLookup, DiagnoseReportsEqualAndFallingNeighbours)
{
    cTraceCapture trace;
    const UWORD table[] = {10, 20, 20, 15, 30};
    cNonLinearLookup lookup(table, 4);
    lookup.Diagnose();
    EXPECT_EQ(trace.Count("Index: 1 >= 2  --  Value: 20 >= 20"), 1);
    EXPECT_EQ(trace.Count("Index: 2 >= 3  --  Value: 20 >= 15"), 1);
    EXPECT_EQ(trace.Events().size(), 2u);

    // A one-entry table is not examined.
    trace.Clear();
    cNonLinearLookup(table, 0).Diagnose();
    EXPECT_TRUE(trace.Events().empty());
}

TEST(NonLinearLookup, CopiesShareTheTable)
{
    const UWORD table[] = {100, 200, 300};
    cNonLinearLookup original(table, 2);
    cNonLinearLookup copy(original);
    cNonLinearLookup assigned(cFaderLookup::GetFaderLaw(), 255);
    assigned = original;
    for (const cNonLinearLookup* lookup : {&copy, &assigned})
    {
        EXPECT_EQ(lookup->GetTable(), table);
        EXPECT_EQ(lookup->GetIndex(150), 1);
        EXPECT_EQ(lookup->GetIndex(301), 2);
    }
}

TEST(NonLinearLookup, WithoutATableAnswersZeroInsteadOfCrashing)
{
    cTraceCapture trace;
    cNonLinearLookup lookup(nullptr, 5);
    EXPECT_EQ(lookup.GetIndex(1000), 0);
    lookup.Diagnose();
    EXPECT_EQ(trace.Count("without a table"), 1);
}
} // namespace
