// The opto compressor model's side-chain and peak reduction tables and the compressor's
// step constant.
#include "LevelAmpTables.h"
#include "TraceCapture.h"
#include "VQConvert.h"
#include "cCompressorDriver.h"

#include <gtest/gtest.h>

using namespace nLevelAmp;

TEST(LevelAmpTables, R37Rows)
{
    struct sCase
    {
        UBYTE mRow;
        SWORD mGain0;
        UWORD mCode0;
        double mQ0;
        SWORD mGain1;
        double mHz1;
    };
    const sCase cases[] = {
        {0, -3276, 26487, 0.6, -1254, 8510},
        {16, -2816, FreqToUWORD(430), 0.62, -1254, 11400},
        {28, -1152, FreqToUWORD(860), 0.86, 0, 11400},
        {31, -768, FreqToUWORD(1000), 0.92, 768, 11400},
    };
    for (const sCase& c : cases)
    {
        const sR37Row& row = GetR37Row(c.mRow);
        EXPECT_EQ(row.mBands[0].mGain, c.mGain0) << int(c.mRow);
        EXPECT_EQ(row.mBands[0].mFrequency, c.mCode0) << int(c.mRow);
        EXPECT_DOUBLE_EQ(row.mBands[0].mQ, c.mQ0) << int(c.mRow);
        EXPECT_EQ(row.mBands[1].mGain, c.mGain1) << int(c.mRow);
        EXPECT_EQ(row.mBands[1].mFrequency, FreqToUWORD(c.mHz1)) << int(c.mRow);
    }
    EXPECT_EQ(FreqToUWORD(215), 26487);
    for (UBYTE r = 0; r < NUMBER_OF_R37_ROWS; ++r)
        for (const sSideChainBand& band : GetR37Row(r).mBands)
        {
            EXPECT_EQ(band.mType, SIDE_CHAIN_BAND_BELL);
            EXPECT_EQ(band.mQType, 0);
            EXPECT_FALSE(band.mBypassed);
        }
    for (UBYTE r = 0; r < NUMBER_OF_R37_ROWS; ++r)
        EXPECT_DOUBLE_EQ(GetR37Row(r).mBands[1].mQ, 0.92) << int(r);
}

TEST(LevelAmpTables, PeakReductionRows)
{
    EXPECT_EQ(GetPeakReductionRow(0).mLevel, 3072);
    EXPECT_DOUBLE_EQ(GetPeakReductionRow(0).mRatio, 10.0);
    EXPECT_EQ(GetPeakReductionRow(100).mLevel, -11673);
    EXPECT_DOUBLE_EQ(GetPeakReductionRow(100).mRatio, 4.8);
    for (UBYTE r = 14; r <= 20; ++r)
        EXPECT_EQ(GetPeakReductionRow(r).mLevel - GetPeakReductionRow(r - 1).mLevel, -256) << int(r);
    for (UBYTE r = 21; r <= 30; ++r)
    {
        const int step = GetPeakReductionRow(r).mLevel - GetPeakReductionRow(r - 1).mLevel;
        EXPECT_TRUE(step == -76 || step == -77) << int(r) << ": " << step;
    }
    struct sGroup
    {
        UBYTE mFirst;
        UBYTE mLast;
        double mRatio;
    };
    const sGroup groups[] = {{0, 4, 10.0},  {5, 9, 8.0},   {10, 12, 7.0},  {13, 30, 6.0},  {31, 39, 5.8}, {40, 54, 5.6},
                             {55, 63, 5.5}, {64, 70, 5.4}, {71, 77, 5.2}, {78, 86, 5.0}, {87, 100, 4.8}};
    for (const sGroup& g : groups)
        for (int r = g.mFirst; r <= g.mLast; ++r)
            EXPECT_DOUBLE_EQ(GetPeakReductionRow(static_cast<UBYTE>(r)).mRatio, g.mRatio) << r;
    for (UBYTE r = 1; r < NUMBER_OF_PEAK_REDUCTION_ROWS; ++r)
        EXPECT_LT(GetPeakReductionRow(r).mLevel, GetPeakReductionRow(r - 1).mLevel) << int(r);
}

TEST(LevelAmpTables, SettingsBeyondTheTablesReadTheLastRow)
{
    cTraceCapture trace;
    EXPECT_EQ(&GetR37Row(40), &GetR37Row(31));
    EXPECT_EQ(&GetPeakReductionRow(255), &GetPeakReductionRow(100));
    EXPECT_EQ(trace.Count("beyond the table"), 2);
}

TEST(LevelAmpTables, StepConstant)
{
    EXPECT_EQ(cCompressorDriver::TEN_dB_STEP_IN_FS, 7.4953942e-07f);
}
