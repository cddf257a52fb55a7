#include "cDynamicsProgramDefines.h"

#include "DebugTrace.h"

#include <cmath>

namespace
{
const UWORD OFFSET_ZERO = 0x8000;
const UWORD BAND_IN_ON = 32784;
const int BANDS = 4;

const sZerazuParameterType PARAMETER_TYPES[NUMBER_OF_ZERAZU_PARAM_TYPES] = {
    {ZPT_TRIM, "Zerazu Trim", 32648, 32888, 10},
    {ZPT_THRESHOLD, "Threshold", 31296, 33344, 9},
    {ZPT_ATTACK, "Attack", 14759, 32633, 13},
    {ZPT_RELEASE, "Release", 27996, 37541, 13},
    {ZPT_GAIN, "Gain", 32708, 32948, 10},
    {ZPT_RATIO, "Ratio", 32768, 33600, 4},
    {ZPT_FREQ_1, "Freq 1", 10699, 55921, 14},
    {ZPT_FREQ_2, "Freq 2", 10699, 55921, 14},
    {ZPT_FREQ_3, "Freq 3", 10699, 55921, 14},
    {ZPT_SLOPE, "Slope", 32768, 32800, 4},
    {ZPT_TYPE, "Type", 32768, 32848, 4},
    {ZPT_SOFT_KNEE, "Soft Knee", 32768, 32784, 4},
    {ZPT_BAND_IN, "Band In", 32768, 32784, 4},
    {ZPT_WIDTH, "Width", 32768, 33280, 4},
    {ZPT_FREQUENCY, "Frequency", 15307, 55921, 14},
    {ZPT_CUT_BOOST, "Cut/Boost", 0, 108, 1},
    {ZPT_DYNEQ_THRESHOLD, "Threshold", 31168, 33344, 9},
    {ZPT_ABOVE_BELOW, "Above/Below", 32768, 32784, 4},
    {ZPT_DYNEQ_RELEASE, "Release", 32768, 32784, 4},
    {ZPT_DYNEQ_BAND_IN, "Band In", 32768, 32784, 4},
    {ZPT_BYPASS, "Bypass", 32768, 32784, 4},
};

const UWORD DYNEQ_FREQUENCY_DEFAULTS[BANDS] = {15307, 28243, 41314, 55921};

bool InRange(int point, int first, int last)
{
    return point >= first && point <= last;
}

// Whether a type-dependent default can use the given type; logs when it cannot.
bool IsKnownDynamicsType(eDynamicsType dynamicsType)
{
    if (dynamicsType == DYNAMICS_TYPE_FOUR_BAND || dynamicsType == DYNAMICS_TYPE_THREE_BAND)
        return true;
    DEBUG_ERR("Unhandled DynamicsType: %d", static_cast<int>(dynamicsType));
    return false;
}

eZerazuParamPoint PointOfBand(int firstPoint, int band)
{
    if (band < 0 || band >= BANDS)
    {
        DEBUG_ERR("Unhandled band: %d", band);
        return ZPP_NONE;
    }
    return static_cast<eZerazuParamPoint>(firstPoint + band);
}

UWORD ByDynamicsType(eDynamicsType dynamicsType, UWORD fourBand, UWORD threeBand)
{
    if (!IsKnownDynamicsType(dynamicsType))
        return fourBand;
    return dynamicsType == DYNAMICS_TYPE_THREE_BAND ? threeBand : fourBand;
}
} // namespace

eZerazuParamType cDynamicsProgramDefines::GetParamType(eZerazuParamPoint point)
{
    const int p = point;
    if (p == ZPP_TRIM)
        return ZPT_TRIM;
    if (InRange(p, ZPP_MBC_THRESHOLD, ZPP_MBC_BAND_IN - 1))
        return ZPT_THRESHOLD;
    if (InRange(p, ZPP_MBC_BAND_IN, ZPP_MBC_GAIN - 1))
        return ZPT_BAND_IN;
    if (InRange(p, ZPP_MBC_GAIN, ZPP_MBC_RATIO - 1))
        return ZPT_GAIN;
    if (InRange(p, ZPP_MBC_RATIO, ZPP_FREQ_1 - 1))
        return ZPT_RATIO;
    switch (p)
    {
    case ZPP_FREQ_1:
        return ZPT_FREQ_1;
    case ZPP_FREQ_2:
        return ZPT_FREQ_2;
    case ZPP_FREQ_3:
        return ZPT_FREQ_3;
    case ZPP_SLOPE:
        return ZPT_SLOPE;
    case ZPP_TYPE:
        return ZPT_TYPE;
    case ZPP_SOFT_KNEE:
        return ZPT_SOFT_KNEE;
    case ZPP_BYPASS:
        return ZPT_BYPASS;
    default:
        break;
    }
    if (InRange(p, ZPP_MBC_ATTACK, ZPP_MBC_RELEASE - 1))
        return ZPT_ATTACK;
    if (InRange(p, ZPP_MBC_RELEASE, ZPP_DYNEQ_WIDTH - 1))
        return ZPT_RELEASE;
    if (InRange(p, ZPP_DYNEQ_WIDTH, ZPP_DYNEQ_BAND_IN + BANDS - 1))
        return static_cast<eZerazuParamType>(ZPT_WIDTH + (p - ZPP_DYNEQ_WIDTH) / BANDS);
    // Callers pass 0 to 59; anything else must not turn into a read past the tables.
    DEBUG_ERR("Unhandled Param: %d", p);
    return ZPT_TRIM;
}

sZerazuParameterType cDynamicsProgramDefines::GetParameterType(eZerazuParamType type)
{
    const int t = type;
    if (t < 0 || t >= NUMBER_OF_ZERAZU_PARAM_TYPES)
    {
        DEBUG_ERR("Unhandled ParamType: %d", t);
        return PARAMETER_TYPES[ZPT_TRIM];
    }
    return PARAMETER_TYPES[t];
}

sZerazuParameterType cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZerazuParamPoint point)
{
    return GetParameterType(GetParamType(point));
}

UWORD cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType dynamicsType, eZerazuParamPoint point)
{
    const int p = point;
    if (p == 7)
    {
        // An unknown type falls back to band 2 switched off, unlike the other points,
        // which fall back to the four-band value.
        if (!IsKnownDynamicsType(dynamicsType))
            return OFFSET_ZERO;
        return dynamicsType == DYNAMICS_TYPE_THREE_BAND ? OFFSET_ZERO : BAND_IN_ON;
    }
    switch (p)
    {
    case ZPP_FREQ_1:
        return ByDynamicsType(dynamicsType, 10699, 21398);
    case ZPP_FREQ_2:
        return ByDynamicsType(dynamicsType, 29873, 32098);
    case ZPP_FREQ_3:
        return ByDynamicsType(dynamicsType, 48617, 42798);
    case ZPP_SLOPE:
        return ByDynamicsType(dynamicsType, 32800, OFFSET_ZERO);
    case ZPP_TYPE:
        return 32800;
    case ZPP_TRIM:
    case ZPP_SOFT_KNEE:
    case ZPP_BYPASS:
        return OFFSET_ZERO;
    default:
        break;
    }
    if (InRange(p, ZPP_MBC_THRESHOLD, ZPP_MBC_BAND_IN - 1) || InRange(p, ZPP_MBC_GAIN, ZPP_MBC_RATIO - 1))
        return OFFSET_ZERO;
    if (InRange(p, ZPP_MBC_BAND_IN, ZPP_MBC_GAIN - 1))
        return BAND_IN_ON;
    if (InRange(p, ZPP_MBC_RATIO, ZPP_FREQ_1 - 1))
        return 33184;
    if (InRange(p, ZPP_MBC_ATTACK, ZPP_MBC_RELEASE - 1))
        return 22038;
    if (InRange(p, ZPP_MBC_RELEASE, ZPP_DYNEQ_WIDTH - 1))
        return 29790;
    if (InRange(p, ZPP_DYNEQ_WIDTH, ZPP_DYNEQ_FREQUENCY - 1))
        return 0x8100;
    if (InRange(p, ZPP_DYNEQ_FREQUENCY, ZPP_DYNEQ_CUT_BOOST - 1))
        return DYNEQ_FREQUENCY_DEFAULTS[p - ZPP_DYNEQ_FREQUENCY];
    if (InRange(p, ZPP_DYNEQ_CUT_BOOST, ZPP_DYNEQ_THRESHOLD - 1))
        return 54;
    if (InRange(p, ZPP_DYNEQ_THRESHOLD, ZPP_DYNEQ_ABOVE_BELOW - 1))
        return 0x7E00;
    if (InRange(p, ZPP_DYNEQ_ABOVE_BELOW, ZPP_DYNEQ_BAND_IN - 1))
        return OFFSET_ZERO;
    if (InRange(p, ZPP_DYNEQ_BAND_IN, ZPP_BYPASS - 1))
        return BAND_IN_ON;
    DEBUG_ERR("Unhandled Param: %d", p);
    return OFFSET_ZERO;
}

eZerazuMBCBandSubType cDynamicsProgramDefines::GetMBCBandForParamPoint(eZerazuParamPoint point)
{
    const int p = point;
    if (InRange(p, ZPP_MBC_THRESHOLD, ZPP_FREQ_1 - 1))
        return static_cast<eZerazuMBCBandSubType>((p - ZPP_MBC_THRESHOLD) % BANDS);
    // Counted from the first attack point, so that attack and release points give the
    // bands that GetParamPointForMBCBand maps them from.
    if (InRange(p, ZPP_MBC_ATTACK, ZPP_DYNEQ_WIDTH - 1))
        return static_cast<eZerazuMBCBandSubType>((p - ZPP_MBC_ATTACK) % BANDS);
    DEBUG_ERR("Unhandled Param: %d, it does not have a sub band", p);
    return ZMBC_BAND_0;
}

eZerazuParamPoint cDynamicsProgramDefines::GetParamPointForMBCBand(eZerazuParamType type, eZerazuMBCBandSubType band)
{
    int first = ZPP_NONE;
    switch (type)
    {
    case ZPT_THRESHOLD:
        first = ZPP_MBC_THRESHOLD;
        break;
    case ZPT_ATTACK:
        first = ZPP_MBC_ATTACK;
        break;
    case ZPT_RELEASE:
        first = ZPP_MBC_RELEASE;
        break;
    case ZPT_GAIN:
        first = ZPP_MBC_GAIN;
        break;
    case ZPT_RATIO:
        first = ZPP_MBC_RATIO;
        break;
    case ZPT_BAND_IN:
        first = ZPP_MBC_BAND_IN;
        break;
    default:
        DEBUG_ERR("Unhandled ParamType: %d, it does not have a sub band", static_cast<int>(type));
        return ZPP_NONE;
    }
    return PointOfBand(first, band);
}

eZerazuDynEQBandSubType cDynamicsProgramDefines::GetDynEQBandForParamPoint(eZerazuParamPoint point)
{
    const int p = point;
    if (InRange(p, ZPP_DYNEQ_WIDTH, ZPP_BYPASS - 1))
        return static_cast<eZerazuDynEQBandSubType>((p - ZPP_DYNEQ_WIDTH) % BANDS);
    DEBUG_ERR("Unhandled Param: %d, it does not have a sub band", p);
    return ZDEQ_BAND_0;
}

eZerazuParamPoint cDynamicsProgramDefines::GetParamPointForDynEQBand(eZerazuParamType type,
                                                                      eZerazuDynEQBandSubType band)
{
    int first = ZPP_NONE;
    switch (type)
    {
    case ZPT_WIDTH:
        first = ZPP_DYNEQ_WIDTH;
        break;
    case ZPT_FREQUENCY:
        first = ZPP_DYNEQ_FREQUENCY;
        break;
    case ZPT_CUT_BOOST:
        first = ZPP_DYNEQ_CUT_BOOST;
        break;
    case ZPT_DYNEQ_THRESHOLD:
        first = ZPP_DYNEQ_THRESHOLD;
        break;
    case ZPT_ABOVE_BELOW:
        first = ZPP_DYNEQ_ABOVE_BELOW;
        break;
    case ZPT_DYNEQ_RELEASE:
        first = ZPP_DYNEQ_RELEASE;
        break;
    case ZPT_DYNEQ_BAND_IN:
        first = ZPP_DYNEQ_BAND_IN;
        break;
    default:
        DEBUG_ERR("Unhandled ParamType: %d, it does not have a sub band", static_cast<int>(type));
        return ZPP_NONE;
    }
    return PointOfBand(first, band);
}

double cDynamicsProgramDefines::GetFromOffsetHalved(UWORD value)
{
    // Integer division cuts toward zero on both sides of 0x8000.
    const int halfUnits = (static_cast<int>(value) - OFFSET_ZERO) / 16;
    return halfUnits / 2.0;
}

UWORD cDynamicsProgramDefines::GetToOffsetHalved(double value)
{
    if (!std::isfinite(value))
        return OFFSET_ZERO;
    const double word = OFFSET_ZERO + std::trunc(32.0 * value);
    // Held to the word's range: a number past either end gives that end, never a wrap.
    if (word < 0.0)
        return 0;
    if (word > 65535.0)
        return 65535;
    return static_cast<UWORD>(word);
}

UWORD cDynamicsProgramDefines::RangeLimitValue(int value, UWORD minimum, UWORD maximum)
{
    if (value > maximum)
        return maximum;
    if (value < minimum)
        return minimum;
    return static_cast<UWORD>(value);
}
