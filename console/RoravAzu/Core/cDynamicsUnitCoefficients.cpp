// cDynamicsUnit: turning the unit's points and key settings into processor words.
#include "cDynamicsUnit.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"
#include "cFPGAAudioProc.h"

using namespace nDynamicsCoefficients;

namespace
{
const double PASS_THROUGH[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
const double INVERTING[5] = {-1.0, 0.0, 0.0, 0.0, 0.0};
const ULONG KNEE_ON[3] = {14123936, 155372240, 141328896};
const ULONG KNEE_OFF[3] = {0, UNITY, 0};
const double UNITY_BELL_WIDTH = 0.707106781187;
} // namespace

void cDynamicsUnit::WriteWord(int slot, ULONG word)
{
    mFrontEnd.WriteCoefficientMemory(mAddresses[slot], word);
}

void cDynamicsUnit::WriteSection(int slot, const double section[5])
{
    ULONG w[5];
    for (int i = 0; i < 5; ++i)
        w[i] = cBiquadFunctions::ToCoefficientWord(section[i], FULL_SCALE);
    // The processor takes b2, b1, b0, -a2, -a1.
    mFrontEnd.WriteOneBiquad(mAddresses[slot], w[2], w[1], w[0], w[4], w[3]);
}

void cDynamicsUnit::WritePassThrough(int slot)
{
    WriteSection(slot, PASS_THROUGH);
}

void cDynamicsUnit::SetZerazuTrim()
{
    WriteWord(SLOT_TRIM, GainWord(mValues[ZPP_TRIM]));
}

void cDynamicsUnit::MultiBCompSetThreshold(int point)
{
    WriteWord(SLOT_MBC_THRESHOLD + point - ZPP_MBC_THRESHOLD, ThresholdWord(mValues[point]));
}

void cDynamicsUnit::MultiBCompSetRatio(int point)
{
    WriteWord(SLOT_MBC_RATIO + point - ZPP_MBC_RATIO, static_cast<ULONG>(RatioWord(Selector(mValues[point]))));
}

void cDynamicsUnit::MultiBCompSetSoftKnee()
{
    const ULONG* words = IsPointOn(ZPP_SOFT_KNEE) ? KNEE_ON : KNEE_OFF;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        WriteWord(SLOT_KNEE_K1 + b, words[0]);
        WriteWord(SLOT_KNEE_K2 + b, words[1]);
        WriteWord(SLOT_KNEE_K3 + b, words[2]);
    }
}

void cDynamicsUnit::MultiBCompSetGainAndBandIn()
{
    mAllBandsOut = true;
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        if (IsPointOn(ZPP_MBC_BAND_IN + b))
            mAllBandsOut = false;
    if (mAllBandsOut)
    {
        for (int b = 0; b < NUMBER_OF_BANDS; ++b)
        {
            WriteWord(SLOT_MBC_GAIN + b, 0);
            WriteWord(SLOT_MBC_BAND_OUT + b, 0);
        }
        WriteWord(SLOT_ALL_BANDS_OUT, UNITY);
        return;
    }
    ULONG gain[NUMBER_OF_BANDS];
    ULONG out[NUMBER_OF_BANDS];
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        const bool in = IsPointOn(ZPP_MBC_BAND_IN + b);
        gain[b] = in ? GainWord(mValues[ZPP_MBC_GAIN + b]) : 0;
        out[b] = in ? 0 : UNITY;
    }
    if (!IsFourBand())
        gain[2] = out[2] = 0;
    for (int b = mBandMute ? 2 : 0; b < NUMBER_OF_BANDS; ++b)
    {
        WriteWord(SLOT_MBC_GAIN + b, gain[b]);
        WriteWord(SLOT_MBC_BAND_OUT + b, out[b]);
    }
    WriteWord(SLOT_ALL_BANDS_OUT, 0);
}

void cDynamicsUnit::MultiBCompSetAttackReleaseType(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        DEBUG_ERR("unhandled Band: %d", band);
        return;
    }
    const int type = Selector(mValues[ZPP_TYPE]);
    if (type < 0 || type >= NUMBER_OF_ENVELOPE_TYPES)
    {
        DEBUG_ERR("Type out of range = %d", type);
        return;
    }
    const double attack = UWORDToTime(mValues[ZPP_MBC_ATTACK + band]);
    const double release = UWORDToTime(mValues[ZPP_MBC_RELEASE + band]);
    const sMBCEnvelope& table = MBCEnvelope(type);
    ULONG e5 = table.mE5[band];
    ULONG e8 = table.mE8;
    ULONG e7 = table.mE7[band];
    if (type == 0)
    {
        e8 = LinReleaseCoeff(release);
        e7 = ExpCoeff(attack);
    }
    else if (type == 1)
    {
        e5 = ExpCoeff(release);
        e7 = ExpCoeff(attack);
    }
    WriteWord(SLOT_MBC_E3 + band, table.mE3);
    WriteWord(SLOT_MBC_E4 + band, table.mE4);
    WriteWord(SLOT_MBC_E2 + band, table.mE2);
    WriteWord(SLOT_MBC_E1 + band, table.mE1);
    WriteWord(SLOT_MBC_E5 + band, e5);
    WriteWord(SLOT_MBC_E8 + band, e8);
    WriteWord(SLOT_MBC_E6 + band, table.mE6);
    WriteWord(SLOT_MBC_E7 + band, e7);
}

void cDynamicsUnit::WriteBiquadCoeffs()
{
    const double f1 = UWORDToFreq(mValues[ZPP_FREQ_1]);
    const double f3 = UWORDToFreq(mValues[ZPP_FREQ_3]);
    const double f2 = IsFourBand() ? UWORDToFreq(mValues[ZPP_FREQ_2]) : f3;
    const int mode = Selector(mValues[ZPP_SLOPE]);
    if (mode < 0 || mode > 2)
    {
        DEBUG_ERR("Unhandled slope mode %d", mode);
        return;
    }
    const double frequencies[3] = {f1, f2, f3};
    double s[4][5];
    int slot = SLOT_CROSSOVER;
    for (double f : frequencies)
    {
        if (mode == 0)
        {
            cBiquadFunctions::LPRC(f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]);
            cBiquadFunctions::Bell(0.0, f, UNITY_BELL_WIDTH, 1.0, SAMPLE_PERIOD, s[1][0], s[1][1], s[1][2], s[1][3],
                                   s[1][4]);
            cBiquadFunctions::HPRC(f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[2][0], s[2][1], s[2][2], s[2][3], s[2][4]);
            cBiquadFunctions::Bell(0.0, f, UNITY_BELL_WIDTH, 1.0, SAMPLE_PERIOD, s[3][0], s[3][1], s[3][2], s[3][3],
                                   s[3][4]);
        }
        else if (mode == 1)
        {
            cBiquadFunctions::LPRC(f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0][0], s[0][1], s[0][2], s[0][3], s[0][4]);
            cBiquadFunctions::LPF(1.0, f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[1][0], s[1][1], s[1][2], s[1][3], s[1][4]);
            cBiquadFunctions::HPRC(f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[2][0], s[2][1], s[2][2], s[2][3], s[2][4]);
            cBiquadFunctions::HPF(1.0, f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[3][0], s[3][1], s[3][2], s[3][3], s[3][4]);
        }
        else
        {
            for (int i = 0; i < 2; ++i)
            {
                cBiquadFunctions::LPF(CROSSOVER_Q, f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[i][0], s[i][1], s[i][2],
                                      s[i][3], s[i][4]);
                cBiquadFunctions::HPF(CROSSOVER_Q, f, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[2 + i][0], s[2 + i][1],
                                      s[2 + i][2], s[2 + i][3], s[2 + i][4]);
            }
        }
        for (int i = 0; i < 4; ++i)
            WriteSection(slot++, s[i]);
    }
    RefreshMBCSideChainFilters();
}

void cDynamicsUnit::RefreshMBCSideChainFilters()
{
    if (IsFourBand())
        RefreshMBC4SideChainFilters();
    else
        RefreshMBC3SideChainFilters();
}

void cDynamicsUnit::KeySection(bool firstOrder, bool highPass, double frequency, double s[5]) const
{
    if (firstOrder && highPass)
        cBiquadFunctions::HPRC(frequency, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0], s[1], s[2], s[3], s[4]);
    else if (firstOrder)
        cBiquadFunctions::LPRC(frequency, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0], s[1], s[2], s[3], s[4]);
    else if (highPass)
        cBiquadFunctions::HPF(CROSSOVER_Q, frequency, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0], s[1], s[2], s[3], s[4]);
    else
        cBiquadFunctions::LPF(CROSSOVER_Q, frequency, 1.0, SAMPLE_PERIOD, SAMPLE_RATE, s[0], s[1], s[2], s[3], s[4]);
}

// The six key sections of the compressor bands; a band whose key is heard unfiltered (or
// that a three-band unit lacks) leaves its sections passing.
void cDynamicsUnit::ComputeMBCKeySections(bool fourBands, double j[6][5]) const
{
    for (int k = 0; k < 6; ++k)
        for (int i = 0; i < 5; ++i)
            j[k][i] = PASS_THROUGH[i];
    const bool firstOrder = !IsPointOn(ZPP_SLOPE);
    const double f1 = UWORDToFreq(mValues[ZPP_FREQ_1]);
    const double f3 = UWORDToFreq(mValues[ZPP_FREQ_3]);
    const double f2 = fourBands ? UWORDToFreq(mValues[ZPP_FREQ_2]) : f3;
    const UBYTE* fullBand = mKeyFlags + 8;
    if (!fullBand[0])
        KeySection(firstOrder, false, f1, j[0]);
    if (!fullBand[1])
    {
        KeySection(firstOrder, true, f1, j[1]);
        KeySection(firstOrder, false, f2, j[2]);
    }
    if (fourBands && !fullBand[2])
    {
        KeySection(firstOrder, true, f2, j[3]);
        KeySection(firstOrder, false, f3, j[4]);
    }
    if (!fullBand[3])
        KeySection(firstOrder, true, f3, j[5]);
}

void cDynamicsUnit::RefreshMBC4SideChainFilters()
{
    double j[6][5];
    ComputeMBCKeySections(true, j);
    for (int i = 0; i < 6; ++i)
        WriteSection(SLOT_MBC_KEY_FILTER + i, j[i]);
}

void cDynamicsUnit::RefreshMBC3SideChainFilters()
{
    double j[6][5];
    ComputeMBCKeySections(false, j);
    // Band 2's sections are not the three-band unit's: they stay as they are.
    for (int i : {0, 1, 2, 5})
        WriteSection(SLOT_MBC_KEY_FILTER + i, j[i]);
}

void cDynamicsUnit::DynEQBandSection(int band, double s[5]) const
{
    const int width = Selector(mValues[ZPP_DYNEQ_WIDTH + band]);
    const double q = WidthEntry(width) / 256.0;
    const double f = UWORDToFreq(mValues[ZPP_DYNEQ_FREQUENCY + band]);
    if (width != 0 || band == 1 || band == 2)
        cBiquadFunctions::AllpassBPF(q, f, 1.0, SAMPLE_PERIOD, s[0], s[1], s[2], s[3], s[4]);
    else if (band == 0)
        cBiquadFunctions::AllpassLPF(f, 1.0, SAMPLE_PERIOD, s[0], s[1], s[2], s[3], s[4]);
    else
        cBiquadFunctions::AllpassHPF(f, 1.0, SAMPLE_PERIOD, s[0], s[1], s[2], s[3], s[4]);
}

void cDynamicsUnit::DynEQSetCutBoostAndEQ(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        DEBUG_ERR("unhandled band: %d", band);
        return;
    }
    int index = mValues[ZPP_DYNEQ_CUT_BOOST + band];
    if (index >= NUMBER_OF_CUT_BOOSTS)
        index = 0;
    const double e = CutBoost(index);
    const bool below = IsPointOn(ZPP_DYNEQ_ABOVE_BELOW + band);
    WriteWord(SLOT_DYNEQ_CUT_BOOST_A + band, below ? 0 : static_cast<ULONG>(FractionWord(e)));
    WriteWord(SLOT_DYNEQ_CUT_BOOST_B + band, below ? static_cast<ULONG>(FractionWord(-e)) : 0);

    const int option = Selector(mValues[ZPP_DYNEQ_RELEASE + band]);
    if (option < 0 || option >= NUMBER_OF_RELEASE_OPTIONS)
    {
        DEBUG_ERR("unhandled release option: %d", option);
    }
    else
    {
        const sDynEQEnvelope& table = DynEQEnvelope(option);
        WriteWord(SLOT_DYNEQ_D3 + band, table.mD3);
        WriteWord(SLOT_DYNEQ_D4 + band, table.mD4);
        WriteWord(SLOT_DYNEQ_D2 + band, table.mD2[band]);
        WriteWord(SLOT_DYNEQ_D1 + band, table.mD1[band]);
        WriteWord(SLOT_DYNEQ_D6 + band, table.mD6[band]);
        WriteWord(SLOT_DYNEQ_D5 + band, table.mD5[band]);
    }
    double s[5];
    DynEQBandSection(band, s);
    WriteSection(SLOT_DYNEQ_FILTER + band, s);
    RefreshDynEQSideChainFilter(band);
}

void cDynamicsUnit::RefreshDynEQSideChainFilter(int band)
{
    if (band < 0 || band >= NUMBER_OF_BANDS)
    {
        DEBUG_ERR("Unhandled Band: %d, for: %s", band, GetName());
        return;
    }
    if (mKeyFlags[12 + band])
    {
        WriteSection(SLOT_DYNEQ_KEY_FILTER + band, INVERTING);
        return;
    }
    double s[5];
    DynEQBandSection(band, s);
    WriteSection(SLOT_DYNEQ_KEY_FILTER + band, s);
}

void cDynamicsUnit::DynEQSetThreshold(int point)
{
    WriteWord(SLOT_DYNEQ_THRESHOLD + point - ZPP_DYNEQ_THRESHOLD, ThresholdWord(mValues[point]));
}

void cDynamicsUnit::DynEQSetEQIn()
{
    for (int b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        const bool in = IsPointOn(ZPP_DYNEQ_BAND_IN + b);
        WriteWord(SLOT_DYNEQ_BAND_IN + b, in ? UNITY : 0);
        WriteWord(SLOT_DYNEQ_BAND_OUT + b, in ? 0 : UNITY);
    }
}

void cDynamicsUnit::SendBypassCoeffs()
{
    const bool bypassed = mTempBypass || IsPointOn(ZPP_BYPASS);
    WriteWord(SLOT_DRY_PATH, bypassed ? UNITY : 0);
    WriteWord(SLOT_PROCESSED_PATH, bypassed ? 0 : UNITY);
}
