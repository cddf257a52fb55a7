#pragma once
// The fixed tables of the 8-band dynamics program (multiband compressor and dynamic EQ):
// what each of its 60 parameter points is, the range and display format of each
// parameter type, the defaults, and the mapping between points and bands. Rack units and
// screens read the same tables, so a point means the same on both sides.
//
// Thread rules: constant tables and pure functions; callable from any thread.
#include "DynamicsType.h"
#include "VQTypes.h"

enum eZerazuParamPoint : int
{
    ZPP_TRIM = 0,
    ZPP_MBC_THRESHOLD = 1, // 1 to 4: one per multiband band
    ZPP_MBC_BAND_IN = 5,
    ZPP_MBC_GAIN = 9,
    ZPP_MBC_RATIO = 13,
    ZPP_FREQ_1 = 17,
    ZPP_FREQ_2 = 18,
    ZPP_FREQ_3 = 19,
    ZPP_SLOPE = 20,
    ZPP_TYPE = 21,
    ZPP_SOFT_KNEE = 22,
    ZPP_MBC_ATTACK = 23,
    ZPP_MBC_RELEASE = 27,
    ZPP_DYNEQ_WIDTH = 31, // 31 to 34: one per dynamic EQ band
    ZPP_DYNEQ_FREQUENCY = 35,
    ZPP_DYNEQ_CUT_BOOST = 39,
    ZPP_DYNEQ_THRESHOLD = 43,
    ZPP_DYNEQ_ABOVE_BELOW = 47,
    ZPP_DYNEQ_RELEASE = 51,
    ZPP_DYNEQ_BAND_IN = 55,
    ZPP_BYPASS = 59,
    ZPP_NONE = 60,
    NUMBER_OF_ZERAZU_PARAM_POINTS = 60,
};

enum eZerazuParamType : int
{
    ZPT_TRIM = 0,
    ZPT_THRESHOLD = 1,
    ZPT_ATTACK = 2,
    ZPT_RELEASE = 3,
    ZPT_GAIN = 4,
    ZPT_RATIO = 5,
    ZPT_FREQ_1 = 6,
    ZPT_FREQ_2 = 7,
    ZPT_FREQ_3 = 8,
    ZPT_SLOPE = 9,
    ZPT_TYPE = 10,
    ZPT_SOFT_KNEE = 11,
    ZPT_BAND_IN = 12,
    ZPT_WIDTH = 13,
    ZPT_FREQUENCY = 14,
    ZPT_CUT_BOOST = 15,
    ZPT_DYNEQ_THRESHOLD = 16,
    ZPT_ABOVE_BELOW = 17,
    ZPT_DYNEQ_RELEASE = 18,
    ZPT_DYNEQ_BAND_IN = 19,
    ZPT_BYPASS = 20,
    NUMBER_OF_ZERAZU_PARAM_TYPES = 21,
};

enum eZerazuMBCBandSubType : int
{
    ZMBC_BAND_0 = 0,
    ZMBC_BAND_1 = 1,
    ZMBC_BAND_2 = 2,
    ZMBC_BAND_3 = 3,
};

enum eZerazuDynEQBandSubType
{
    ZDEQ_BAND_0 = 0,
    ZDEQ_BAND_1 = 1,
    ZDEQ_BAND_2 = 2,
    ZDEQ_BAND_3 = 3,
};

// One parameter type: its range in parameter words and the display format code that the
// user interface turns into a value format.
struct sZerazuParameterType
{
    SLONG mType;
    char mName[12];
    UWORD mMinimum;
    UWORD mMaximum;
    SLONG mFormat;
};

class cDynamicsProgramDefines
{
public:
    // A point outside 0 to 59 logs and reads as the trim point's type.
    static eZerazuParamType GetParamType(eZerazuParamPoint point);
    // A type outside 0 to 20 logs and reads as the trim type.
    static sZerazuParameterType GetParameterType(eZerazuParamType type);
    static sZerazuParameterType GetParameterTypeForParamPoint(eZerazuParamPoint point);
    static UWORD GetDefaultValueForParamPoint(eDynamicsType dynamicsType, eZerazuParamPoint point);

    // Band of a multiband point (thresholds, band-ins, gains, ratios, attacks, releases);
    // any other point logs and gives band 0.
    static eZerazuMBCBandSubType GetMBCBandForParamPoint(eZerazuParamPoint point);
    // Point of a multiband type's band; a type without bands logs and gives ZPP_NONE.
    static eZerazuParamPoint GetParamPointForMBCBand(eZerazuParamType type, eZerazuMBCBandSubType band);
    static eZerazuDynEQBandSubType GetDynEQBandForParamPoint(eZerazuParamPoint point);
    static eZerazuParamPoint GetParamPointForDynEQBand(eZerazuParamType type, eZerazuDynEQBandSubType band);

    // An offset word (0x8000 is zero, 16 counts a half unit) in half units, cut toward zero.
    static double GetFromOffsetHalved(UWORD value);
    // The inverse: 0x8000 plus 32 counts per unit, cut to a whole word.
    static UWORD GetToOffsetHalved(double value);
    static UWORD RangeLimitValue(int value, UWORD minimum, UWORD maximum);
};
