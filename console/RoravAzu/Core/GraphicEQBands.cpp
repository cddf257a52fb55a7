#include "GraphicEQBands.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"

#include <algorithm>
#include <cmath>

namespace
{
const double PI = 3.141592654;
const double TWO_PI = 6.283185308;
const double SAMPLE_PERIOD = 1.0 / 96000.0;
const double WORD_SCALE = 268435456.0; // 2^28
const double HYBRID_BANDWIDTH_FACTOR = 0.401520018;

const double BAND_FREQUENCIES[nGEQ::NUMBER_OF_BANDS] = {
    31.25,   39.37,   49.6,   62.5,   78.75,  99.2,   125.0,  157.49, 198.4,  250.0,
    314.98,  396.85,  500.0,  629.963, 793.702, 1000.0, 1260.0, 1587.0, 1999.0, 2519.0,
    3174.0,  3999.0,  5038.0, 6347.0, 7997.0, 10080.0, 12699.0, 16000.0};

// Correction of one pass: neighbour reach, scale and exponent.
struct sPass
{
    UBYTE mReach;
    float mScale;
    int mExponent;
};
const sPass PASSES[nGEQ::NUMBER_OF_GEQ_DAMPING_TYPES][3] = {
    {{1, 0.00092f, 3}, {2, 0.00092f, 3}, {3, 0.00092f, 3}}, // const-Q
    {{1, 0.05f, 1}, {2, 0.05f, 1}, {3, 0.08f, 1}},          // non-const-Q
    {{1, 0.07f, 1}, {2, 0.2f, 1}, {3, 0.35f, 1}},           // WYSIWYG
    {{1, 0.11f, 1}, {2, 0.0007f, 3}, {3, 0.0007f, 3}},      // hybrid boost
};

double BandCompression(double f)
{
    return 1.0 + 5.06e-6 * f - 2.79e-9 * f * f;
}

double Polynomial(const double c[6], double x)
{
    double result = 0.0;
    double power = x;
    for (int i = 0; i < 6; ++i)
    {
        result += c[i] * power;
        power *= x;
    }
    return result;
}

float ConstQContribution(const sGraphicEQBandErrorApproximationConsts& k, int distance, float a)
{
    switch (distance)
    {
    case 1:
        return k.mConstQ1a * a + k.mConstQ1b * a * a;
    case 2:
        return k.mConstQ2a * a + k.mConstQ2b * a * a * a;
    case 3:
        return k.mConstQ3a * a + k.mConstQ3b * a * a + k.mConstQ3c * a * a * a;
    default:
        DEBUG_ERR("Unhandled OffsetDistance for ConstQApproxBellError");
        return 0.0f;
    }
}

float HybridContribution(const sGraphicEQBandErrorApproximationConsts& k, int distance, float a)
{
    switch (distance)
    {
    case 1:
        return k.mHybrid1a * a + k.mHybrid1b * a * a * a;
    case 2:
        return k.mHybrid2a * a + k.mHybrid2b * a * a * a;
    case 3:
        return k.mHybrid3a * a + k.mHybrid3b * a * a * a;
    default:
        DEBUG_ERR("Unhandled OffsetDistance for HybridApproxBellError");
        return 0.0f;
    }
}

float NonConstQContribution(const sGraphicEQBandErrorApproximationConsts& k, int distance, float a)
{
    if (distance < 1 || distance > 3)
    {
        DEBUG_ERR("Unhandled OffsetDistance for NonConstQApproxBellError");
        return 0.0f;
    }
    const float position = a * 8.0f + 0.5f;
    // Also catches a value that is not a number.
    const int index = position < static_cast<float>(sGraphicEQBandErrorApproximationConsts::TABLE_SIZE - 1)
                          ? static_cast<int>(position)
                          : sGraphicEQBandErrorApproximationConsts::TABLE_SIZE - 1;
    return k.mNonConstQ[distance - 1][std::max(index, 0)];
}

void BellAndDamping(UBYTE type, float gain, nGEQ::eBellType& bell, nGEQ::eDampingType& damping)
{
    switch (type)
    {
    case nGEQ::GEQ_CONST_Q:
        bell = nGEQ::BELL_CONST_Q;
        damping = nGEQ::DAMPING_CONST_Q;
        return;
    case nGEQ::GEQ_NON_CONST_Q:
        bell = nGEQ::BELL_NON_CONST_Q;
        damping = nGEQ::DAMPING_NON_CONST_Q;
        return;
    case nGEQ::GEQ_WYSIWYG:
        bell = nGEQ::BELL_CONST_Q;
        damping = nGEQ::DAMPING_WYSIWYG;
        return;
    case nGEQ::GEQ_HYBRID:
        bell = gain >= 0.0f ? nGEQ::BELL_HYBRID_BOOST : nGEQ::BELL_CONST_Q;
        damping = gain >= 0.0f ? nGEQ::DAMPING_HYBRID_BOOST : nGEQ::DAMPING_CONST_Q;
        return;
    default:
        DEBUG_ERR("Unhandled GEQType(%d)", static_cast<int>(type));
        bell = nGEQ::BELL_CONST_Q;
        damping = nGEQ::DAMPING_CONST_Q;
        return;
    }
}
} // namespace

const sGraphicEQBiquadCalculationConsts g28BandGraphicEQBiquadCalculationConsts(nGEQ::NUMBER_OF_BANDS);
const sGraphicEQBandErrorApproximationConsts gGraphicEQBandErrorApproximationConsts;

sGraphicEQBiquadCalculationConsts::sGraphicEQBiquadCalculationConsts(UBYTE numberOfBands)
{
    // Only the 28-band grid has frequencies; any other count stays empty and every band of
    // it is refused by the bell.
    if (numberOfBands != nGEQ::NUMBER_OF_BANDS)
    {
        DEBUG_ERR("Unhandled number of bands (%d)", static_cast<int>(numberOfBands));
        return;
    }
    for (UBYTE b = 0; b < numberOfBands; ++b)
    {
        const double f = BAND_FREQUENCIES[b];
        const double omega0 = TWO_PI * f;
        const double c = BandCompression(f);
        mConstQBandwidth.push_back(omega0 / (4.318 * c));
        mNonConstQBase.push_back(omega0 / c);
        mHybridBandwidth.push_back(omega0 / (4.318 * c * HYBRID_BANDWIDTH_FACTOR));
        mOmega0.push_back(omega0);
        mK.push_back(omega0 / std::tan(PI * f * SAMPLE_PERIOD));
    }
}

sGraphicEQBandErrorApproximationConsts::sGraphicEQBandErrorApproximationConsts()
    : mConstQ1a(0.177f), mConstQ1b(0.0266f), mConstQ2a(0.073f), mConstQ2b(0.001f), mConstQ3a(0.0255f),
      mConstQ3b(0.0004f), mConstQ3c(0.00053f), mNonConstQ{}, mHybrid1a(0.597f), mHybrid1b(-0.0007f),
      mHybrid2a(0.2599f), mHybrid2b(-0.0003f), mHybrid3a(0.126f), mHybrid3b(-0.00013f)
{
    static const double P[3][6] = {
        {0.7751, 0.04032, -0.02241, 0.00184, -3.889e-5, -5.447e-7},
        {0.4642, 0.05109, -0.03701, 0.005445, -3.402e-4, 7.986e-6},
        {0.273, 0.02509, -0.02381, 0.003857, -2.596e-4, 6.478e-6},
    };
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < TABLE_SIZE; ++k)
            mNonConstQ[d][k] = static_cast<float>(Polynomial(P[d], k / 8.0));
}

namespace nGEQ
{
float FaderToWorkingGain(UWORD fader)
{
    const SWORD gain = std::clamp(UWORDToGain(fader), LOWEST_BAND_GAIN, HIGHEST_BAND_GAIN);
    return static_cast<float>(gain) / 256.0f;
}

bool Bell(double gainDB, eBellType bell, UBYTE band, double& b0, double& b1, double& b2, double& na2)
{
    const sGraphicEQBiquadCalculationConsts& k = g28BandGraphicEQBiquadCalculationConsts;
    if (band >= k.mOmega0.size())
    {
        DEBUG_ERR("Graphic EQ band %d out of range", static_cast<int>(band));
        return false;
    }
    const double A = std::pow(10.0, gainDB / 20.0);
    double betaN = 0.0;
    double betaD = 0.0;
    switch (bell)
    {
    case BELL_CONST_Q:
    case BELL_NON_CONST_Q:
    {
        const double beta = bell == BELL_CONST_Q ? k.mConstQBandwidth[band]
                                                 : k.mNonConstQBase[band] / (0.0448 * gainDB * gainDB + 1.1);
        betaN = A >= 1.0 ? A * beta : beta;
        betaD = A >= 1.0 ? beta : beta / A;
        break;
    }
    case BELL_HYBRID_BOOST:
    {
        const double r = (A - 1.0) / (A + 1.0);
        betaN = (1.0 + r) * k.mHybridBandwidth[band];
        betaD = (1.0 - r) * k.mHybridBandwidth[band];
        break;
    }
    default:
        DEBUG_ERR("Unhandled eGEQBellType (%d)", static_cast<int>(bell));
        return false;
    }
    const double K = k.mK[band];
    const double K2 = K * K;
    const double w2 = k.mOmega0[band] * k.mOmega0[band];
    const double D = K2 + betaD * K + w2;
    b0 = (K2 + betaN * K + w2) / D;
    b1 = 2.0 * (w2 - K2) / D;
    b2 = (K2 - betaN * K + w2) / D;
    na2 = -(K2 - betaD * K + w2) / D;
    return true;
}

bool BandWords(double gainDB, eBellType bell, UBYTE band, SLONG words[WORDS_PER_BAND])
{
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, na2 = 0.0;
    if (!Bell(gainDB, bell, band, b0, b1, b2, na2))
        return false;
    const double values[WORDS_PER_BAND] = {b0, b1, b2, -b1, na2};
    for (int w = 0; w < WORDS_PER_BAND; ++w)
        words[w] = static_cast<SLONG>(cBiquadFunctions::ToCoefficientWord(values[w], WORD_SCALE));
    return true;
}

void FlatWords(UBYTE band, SLONG words[WORDS_PER_BAND])
{
    if (!BandWords(0.0, BELL_CONST_Q, band, words))
        std::fill(words, words + WORDS_PER_BAND, 0);
}

float ApproxTotalBandError(UBYTE band, UBYTE reach, UBYTE numberOfBands, const float* gains, const eBellType* bells)
{
    const sGraphicEQBandErrorApproximationConsts& k = gGraphicEQBandErrorApproximationConsts;
    float total = 0.0f;
    for (int i = -static_cast<int>(reach); i <= reach; ++i)
    {
        const int neighbour = band + i;
        if (i == 0 || neighbour < 0 || neighbour >= numberOfBands)
            continue;
        const float g = gains[neighbour];
        const float a = std::fabs(g);
        const int distance = std::abs(i);
        float contribution = 0.0f;
        switch (bells[neighbour])
        {
        case BELL_CONST_Q:
            contribution = ConstQContribution(k, distance, a);
            break;
        case BELL_NON_CONST_Q:
            contribution = NonConstQContribution(k, distance, a);
            break;
        case BELL_HYBRID_BOOST:
            contribution = HybridContribution(k, distance, a);
            break;
        default:
            DEBUG_ERR("Unhandled eGEQBellType (%d)", static_cast<int>(bells[neighbour]));
            break;
        }
        total += g < 0.0f ? -contribution : contribution;
    }
    return total;
}

void ModifyGainsForCombinationalGainReduction(UBYTE type, const UWORD* faders, sBandState& state)
{
    eDampingType damping[NUMBER_OF_BANDS];
    for (UBYTE b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        state.mWorkingGain[b] = FaderToWorkingGain(faders[b]);
        BellAndDamping(type, state.mWorkingGain[b], state.mBellType[b], damping[b]);
    }
    for (int pass = 0; pass < 3; ++pass)
    {
        // The middle pass runs downwards, so both sides of a band weigh alike.
        const bool rising = pass != 1;
        for (int n = 0; n < NUMBER_OF_BANDS; ++n)
        {
            const UBYTE b = static_cast<UBYTE>(rising ? n : NUMBER_OF_BANDS - 1 - n);
            const sPass& p = PASSES[damping[b]][pass];
            const double e = ApproxTotalBandError(b, p.mReach, NUMBER_OF_BANDS, state.mWorkingGain, state.mBellType);
            const double powered = p.mExponent == 3 ? e * e * e : e;
            state.mWorkingGain[b] -= static_cast<float>(p.mScale * powered);
        }
    }
    for (UBYTE b = 0; b < NUMBER_OF_BANDS; ++b)
    {
        const float g = std::trunc(state.mWorkingGain[b] * 256.0f) / 256.0f;
        state.mWorkingGain[b] = g;
        if (g != state.mLastCorrectedGain[b])
        {
            state.mLastCorrectedGain[b] = g;
            state.mRecalculate[b] = true;
        }
    }
}
} // namespace nGEQ
