// The graphic equaliser's arithmetic: flat words at the ends of the grid, the constant-Q
// correction of a boosted or cut band, the types' bells and damping, and the clamping of
// faders and refusal of bands outside the grid.
#include "GraphicEQBands.h"

#include "VQConvert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct sFlatCase
{
    UBYTE mBand;
    ULONG mWords[5];
};

// The correction of a fader pattern, band state fresh.
nGEQ::sBandState Correct(UBYTE type, const UWORD (&faders)[nGEQ::NUMBER_OF_BANDS])
{
    nGEQ::sBandState state;
    nGEQ::ModifyGainsForCombinationalGainReduction(type, faders, state);
    return state;
}

void FillFaders(UWORD (&faders)[nGEQ::NUMBER_OF_BANDS], UWORD value = 0x8000)
{
    for (UWORD& f : faders)
        f = value;
}
} // namespace

TEST(GraphicEQBands, FlatWordsAtTheEndsOfTheGrid)
{
    const sFlatCase cases[] = {
        {0, {0x10000008, 0xE001F4E7, 0x0FFE0F8C, 0x1FFE0B29, 0xF001F084}},
        {27, {0x10000008, 0xF36F8CB3, 0x0920E6B2, 0x0C90735D, 0xF6DF195E}},
    };
    for (const sFlatCase& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mBand));
        SLONG words[5] = {};
        ASSERT_TRUE(nGEQ::BandWords(0.0, nGEQ::BELL_CONST_Q, c.mBand, words));
        for (int w = 0; w < 5; ++w)
            EXPECT_EQ(static_cast<ULONG>(words[w]), c.mWords[w]) << "word " << w;
        SLONG flat[5] = {};
        nGEQ::FlatWords(c.mBand, flat);
        EXPECT_TRUE(std::equal(flat, flat + 5, words));
    }
}

TEST(GraphicEQBands, AllFadersAtZeroMarkNothing)
{
    UWORD faders[nGEQ::NUMBER_OF_BANDS];
    FillFaders(faders);
    const nGEQ::sBandState state = Correct(nGEQ::GEQ_CONST_Q, faders);
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        EXPECT_EQ(state.mWorkingGain[b], 0.0f);
        EXPECT_FALSE(state.mRecalculate[b]);
    }
}

TEST(GraphicEQBands, ConstantQCorrectionOfOneBandIsOddInTheGain)
{
    const struct
    {
        UWORD mFader;
        int mSign;
    } cases[] = {{0x8C00, 1}, {0x7400, -1}};
    const int expected[5] = {-7, -147, 3072, -147, -7};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mFader);
        UWORD faders[nGEQ::NUMBER_OF_BANDS];
        FillFaders(faders);
        faders[10] = c.mFader;
        const nGEQ::sBandState state = Correct(nGEQ::GEQ_CONST_Q, faders);
        for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        {
            SCOPED_TRACE(static_cast<int>(b));
            const int inSteps = static_cast<int>(state.mLastCorrectedGain[b] * 256.0f);
            const int want = b >= 8 && b <= 12 ? c.mSign * expected[b - 8] : 0;
            EXPECT_EQ(inSteps, want);
            EXPECT_EQ(state.mRecalculate[b], want != 0);
            EXPECT_EQ(state.mBellType[b], nGEQ::BELL_CONST_Q);
        }
    }
}

TEST(GraphicEQBands, HybridTreatsBoostsAndCutsDifferently)
{
    UWORD boost[nGEQ::NUMBER_OF_BANDS];
    UWORD cut[nGEQ::NUMBER_OF_BANDS];
    FillFaders(boost);
    FillFaders(cut);
    boost[10] = 0x8C00;
    cut[10] = 0x7400;
    const nGEQ::sBandState up = Correct(nGEQ::GEQ_HYBRID, boost);
    const nGEQ::sBandState down = Correct(nGEQ::GEQ_HYBRID, cut);
    EXPECT_EQ(up.mBellType[10], nGEQ::BELL_HYBRID_BOOST);
    EXPECT_EQ(down.mBellType[10], nGEQ::BELL_CONST_Q);
    // The untouched neighbours at 0 dB count as boosts and take the hybrid damping.
    EXPECT_EQ(down.mBellType[9], nGEQ::BELL_HYBRID_BOOST);
    EXPECT_NE(up.mLastCorrectedGain[9], -down.mLastCorrectedGain[9]);
    EXPECT_NE(up.mLastCorrectedGain[10], -down.mLastCorrectedGain[10]);
}

TEST(GraphicEQBands, NonConstantQNeighboursAboveTwelveDecibelsUseTheLastTableEntry)
{
    const auto& k = gGraphicEQBandErrorApproximationConsts;
    EXPECT_EQ(k.mNonConstQ[0][0], 0.0f);
    const nGEQ::eBellType bells[3] = {nGEQ::BELL_NON_CONST_Q, nGEQ::BELL_NON_CONST_Q, nGEQ::BELL_NON_CONST_Q};
    for (float gain : {12.0f, 20.0f, 1000.0f, NAN})
    {
        SCOPED_TRACE(gain);
        const float gains[3] = {gain, 0.0f, 0.0f};
        const float error = nGEQ::ApproxTotalBandError(1, 1, 3, gains, bells);
        // A gain that is not a number reads the last entry as well, never outside the table.
        EXPECT_EQ(error, k.mNonConstQ[0][96]);
    }
    const float cut[3] = {-12.0f, 0.0f, 0.0f};
    EXPECT_EQ(nGEQ::ApproxTotalBandError(1, 1, 3, cut, bells), -k.mNonConstQ[0][96]);
}

TEST(GraphicEQBands, FadersOutsideTheScreensRangeAreClampedBeforeTheCorrection)
{
    EXPECT_EQ(nGEQ::FaderToWorkingGain(0x8000), 0.0f);
    EXPECT_EQ(nGEQ::FaderToWorkingGain(0x8C00), 12.0f);
    EXPECT_EQ(nGEQ::FaderToWorkingGain(0xFFFF), 12.0f);
    EXPECT_EQ(nGEQ::FaderToWorkingGain(0x0000), -12.0f); // off
    EXPECT_EQ(nGEQ::FaderToWorkingGain(0x0001), -12.0f);
    for (UBYTE type = nGEQ::GEQ_CONST_Q; type <= nGEQ::GEQ_HYBRID; ++type)
    {
        SCOPED_TRACE(static_cast<int>(type));
        UWORD faders[nGEQ::NUMBER_OF_BANDS];
        for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
            faders[b] = b % 2 ? 0xFFFF : 0x0000;
        const nGEQ::sBandState state = Correct(type, faders);
        for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        {
            ASSERT_TRUE(std::isfinite(state.mLastCorrectedGain[b])) << static_cast<int>(b);
            SLONG words[5];
            ASSERT_TRUE(nGEQ::BandWords(state.mLastCorrectedGain[b], state.mBellType[b], b, words));
        }
    }
}

TEST(GraphicEQBands, BandsAndTypesOutsideTheirRangesAreRefused)
{
    double b0 = 7, b1 = 7, b2 = 7, na2 = 7;
    EXPECT_FALSE(nGEQ::Bell(0.0, nGEQ::BELL_CONST_Q, 28, b0, b1, b2, na2));
    EXPECT_FALSE(nGEQ::Bell(0.0, nGEQ::BELL_CONST_Q, 255, b0, b1, b2, na2));
    EXPECT_FALSE(nGEQ::Bell(0.0, static_cast<nGEQ::eBellType>(9), 3, b0, b1, b2, na2));
    EXPECT_EQ(b0, 7);
    SLONG words[5] = {1, 2, 3, 4, 5};
    EXPECT_FALSE(nGEQ::BandWords(3.0, nGEQ::BELL_CONST_Q, 28, words));
    EXPECT_EQ(words[0], 1);
    // An unknown equaliser type corrects as constant Q.
    UWORD faders[nGEQ::NUMBER_OF_BANDS];
    FillFaders(faders);
    faders[10] = 0x8C00;
    const nGEQ::sBandState state = Correct(17, faders);
    EXPECT_EQ(static_cast<int>(state.mLastCorrectedGain[9] * 256.0f), -147);
    // Other band counts have no grid.
    const sGraphicEQBiquadCalculationConsts other(31);
    EXPECT_TRUE(other.mOmega0.empty());
}
