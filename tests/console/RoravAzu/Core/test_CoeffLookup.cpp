#include "cCoeffLookup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
ULONG Expected(double level, double scale)
{
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(std::pow(10.0, level / 5120.0) * scale)));
}
} // namespace

TEST(CoeffLookup, TheGlobalInstanceHasTheTableSizes)
{
    EXPECT_EQ(COEFF_LOOKUP.GetS4d27EntryCount(), 1520);
    EXPECT_EQ(COEFF_LOOKUP.GetS3d24EntryCount(), 1460);
    EXPECT_EQ(COEFF_LOOKUP.GetS1d23EntryCount(), 1340);
    EXPECT_EQ(COEFF_LOOKUP.GetSd23EntryCount(), 1280);
}

TEST(CoeffLookup, UnityAtZeroDecibelsInEveryForm)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(0, 0, 0), 0x08000000u);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(0, 0, 0), 0x10000000u);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS1d23(0, 0, 0), 0x40000000u);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(0, 0, 0), 0x007FFFFFu);
}

TEST(CoeffLookup, WorkedLevels)
{
    struct sCase
    {
        SWORD mLevel;
        ULONG mS3d24;
    } cases[] = {
        {-1536, Expected(-1536, 0x10000000)},
        {4608, Expected(4608, 0x10000000)},
        {6000, Expected(4608, 0x10000000)},
        {-1, 0x10000000},
        {-25, 0x10000000},
        {-26, Expected(-25, 0x10000000)},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(c.mLevel, 0, 0), c.mS3d24) << c.mLevel;
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(6144, 0, 0), 0x7FFFFFFFu);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(4608, 0, 0), Expected(4608, 0x08000000));
}

TEST(CoeffLookup, SignBytesNegateWhenTheyDiffer)
{
    const ULONG word = COEFF_LOOKUP.GetCoeffS3d24(-1536, 0, 0);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-1536, 1, 0), 0u - word);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-1536, 1, 1), word);
}

TEST(CoeffLookup, OffGivesZeroAndTheBottomGivesTheLastEntry)
{
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS3d24(-32767, 1, 0), 0u);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffS4d27(-32767, 0, 0), 0u);
    EXPECT_EQ(COEFF_LOOKUP.GetCoeffSd23(-32767, 0, 0), 0u);
    const ULONG bottom = COEFF_LOOKUP.GetCoeffS3d24(-32768, 0, 0);
    EXPECT_GT(bottom, 0u);
    EXPECT_LT(bottom, 200u);
}

TEST(CoeffLookup, WordsFallAsTheLevelFalls)
{
    ULONG previous = 0xFFFFFFFF;
    for (int level = 4608; level >= -32700; level -= 97)
    {
        const ULONG word = COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), 0, 0);
        EXPECT_LE(word, previous) << level;
        previous = word;
    }
}
