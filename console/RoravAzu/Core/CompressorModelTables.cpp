#include "CompressorModelTables.h"

#include "DebugTrace.h"

namespace nCompressorTables
{
namespace
{
const UWORD DEFAULT_RATIO_INDEX = 20;
const UWORD DEFAULT_LEVEL_AMP_GAIN_INDEX = 30;

const sRatio MANUAL[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},     {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05}, {"1.07 : 1", 1.075}, {"1.1 : 1", 1.1},
    {"1.15 : 1", 1.15},  {"1.2 : 1", 1.2},    {"1.25 : 1", 1.25}, {"1.3 : 1", 1.3},    {"1.35 : 1", 1.35},
    {"1.4 : 1", 1.4},    {"1.5 : 1", 1.5},    {"1.6 : 1", 1.6},   {"1.7 : 1", 1.7},    {"1.8 : 1", 1.8},
    {"1.9 : 1", 1.9},    {"2 : 1", 2.0},      {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},    {"2.7 : 1", 2.75},
    {"3 : 1", 3.0},      {"3.3 : 1", 3.25},   {"3.5 : 1", 3.5},   {"3.7 : 1", 3.75},   {"4 : 1", 4.0},
    {"4.3 : 1", 4.25},   {"4.5 : 1", 4.5},    {"4.7 : 1", 4.75},  {"5 : 1", 5.0},      {"5.3 : 1", 5.25},
    {"5.5 : 1", 5.5},    {"5.7 : 1", 5.75},   {"6 : 1", 6.0},     {"7 : 1", 7.0},      {"8 : 1", 8.0},
    {"10 : 1", 10.0},    {"12 : 1", 12.0},    {"16 : 1", 16.0},   {"20 : 1", 20.0},    {"40 : 1", 40.0},
    {"Infinity", 60.0},
};

const sRatio K27[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},    {"1.03 : 1", 1.025}, {"1.05 : 1", 1.05}, {"1.1 : 1", 1.1},     {"1.2 : 1", 1.2},
    {"1.3 : 1", 1.3},   {"1.5 : 1", 1.5},    {"1.7 : 1", 1.7},   {"2 : 1", 2.0},       {"2.1 : 1", 2.1},
    {"2.3 : 1", 2.25},  {"2.5 : 1", 2.5},    {"2.6 : 1", 2.6},   {"2.7 : 1", 2.75},    {"2.85 : 1", 2.85},
    {"3 : 1", 3.0},     {"3.1 : 1", 3.1},    {"3.3 : 1", 3.25},  {"3.5 : 1", 3.5},     {"3.7 : 1", 3.75},
    {"4 : 1", 4.0},     {"4.3 : 1", 4.25},   {"4.5 : 1", 4.5},   {"5 : 1", 5.0},       {"5.5 : 1", 5.5},
    {"6 : 1", 6.0},     {"7 : 1", 7.0},      {"8 : 1", 8.0},     {"10 : 1", 10.0},     {"12 : 1", 12.0},
    {"16 : 1", 16.0},   {"20 : 1", 20.0},    {"Infinity", 60.0}, {"Infinity", 60.0},   {"-5 : 1", -5.0},
    {"-3.2 : 1", -3.2}, {"-2 : 1", -2.0},    {"-1.7 : 1", -1.7}, {"-1.5 : 1", -1.5},   {"-1.2 : 1", -1.2},
    {"-1 : 1", -1.0},
};

const sRatio VU27[NUMBER_OF_RATIOS] = {
    {"1  : 1", 1.0},   {"1.1 : 1", 1.1},   {"1.25 : 1", 1.25}, {"1.5 : 1", 1.5},    {"1.6 : 1", 1.6},
    {"1.75 : 1", 1.75}, {"2 : 1", 2.0},    {"2.1 : 1", 2.1},   {"2.3 : 1", 2.25},   {"2.5 : 1", 2.5},
    {"2.6 : 1", 2.6},  {"2.7 : 1", 2.75},  {"2.85 : 1", 2.85}, {"3 : 1", 3.0},      {"3.1 : 1", 3.1},
    {"3.3 : 1", 3.25}, {"3.5 : 1", 3.5},   {"3.6 : 1", 3.6},   {"3.7 : 1", 3.75},   {"3.85 : 1", 3.85},
    {"4 : 1", 4.0},    {"4.3 : 1", 4.25},  {"4.5 : 1", 4.5},   {"4.7 : 1", 4.75},   {"5 : 1", 5.0},
    {"5.3 : 1", 5.25}, {"5.5 : 1", 5.5},   {"5.7 : 1", 5.75},  {"6 : 1", 6.0},      {"6.5 : 1", 6.5},
    {"7 : 1", 7.0},    {"7.5 : 1", 7.5},   {"8 : 1", 8.0},     {"9 : 1", 9.0},      {"10 : 1", 10.0},
    {"12 : 1", 12.0},  {"16 : 1", 16.0},   {"20 : 1", 20.0},   {"30 : 1", 30.0},    {"40 : 1", 40.0},
    {"Infinity", 60.0},
};

// The opto ratio control has seven detents over the 41 positions: position p lies in the
// group of the first bound above it, and the group gives the ratio and the limit.
struct sOptoGroup
{
    UWORD mLastIndex;
    sRatio mRatio;
    ULONG mLimit;
};
const sOptoGroup OPTO_GROUPS[] = {
    {6, {"1.2 : 1", 1.2}, static_cast<ULONG>(-11589290)},   {13, {"1.5 : 1", 1.5}, static_cast<ULONG>(-11589290)},
    {19, {"2 : 1", 2.0}, static_cast<ULONG>(-14486613)},    {26, {"3 : 1", 3.0}, static_cast<ULONG>(-17383935)},
    {33, {"4 : 1", 4.0}, static_cast<ULONG>(-23178580)},    {39, {"6 : 1", 6.0}, static_cast<ULONG>(-28973226)},
    {40, {"10 : 1", 10.0}, static_cast<ULONG>(-38630967)},
};

const SWORD LEVEL_AMP_GAINS[NUMBER_OF_LEVEL_AMP_GAINS] = {
    -10240, -9984, -9728, -9472, -9216, -8192, -7219, -6246, -5273, -4300, -3584, -3072, -2560, -2304, -2048,
    -1792,  -1536, -1280, -1024, -768,  -512,  -256,  -128,  0,     181,   363,   545,   727,   911,   1095,
    1280,   1408,  1536,  1664,  1792,  1920,  2048,  2176,  2304,  2432,  2560,  2739,  2918,  3097,  3276,
    3456,   3635,  3814,  3993,  4172,  4608,  4710,  4812,  4915,  5017,  5120,  5222,  5324,  5427,  5478,
    5529,   5580,  5683,  5785,  5836,  5888,  5939,  5990,  6041,  6092,  6144,  6323,  6502,  6681,  6860,
    7040,   7219,  7398,  7577,  7756,  7936,  8089,  8243,  8396,  8550,  8704,  8857,  9011,  9164,  9216,
    9216,   9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,  9216,
};

const sHeftyDetectorRow HEFTY_ROWS[] = {
    {45, 0x12000, 0x12000}, {80, 0x10000, 0x10000}, {95, 0x8000, 0x9000},   {115, 0x6000, 0x8000},
    {150, 0x4000, 0x7000},  {170, 0x3700, 0x6000},  {190, 0x3200, 0x5000},  {210, 0x2A00, 0x4000},
    {270, 0x2700, 0x3000},  {350, 0x2400, 0x2B00},  {430, 0x2100, 0x2400},  {510, 0x1E00, 0x2000},
    {625, 0x1B00, 0x1D00},  {800, 0x1800, 0x1A00},  {1100, 0x1500, 0x1800}, {1550, 0x1300, 0x1400},
};
const size_t NUMBER_OF_HEFTY_ROWS = sizeof(HEFTY_ROWS) / sizeof(HEFTY_ROWS[0]);

const sOptoGroup& OptoGroup(UWORD index)
{
    for (const sOptoGroup& group : OPTO_GROUPS)
        if (index <= group.mLastIndex)
            return group;
    return OPTO_GROUPS[0];
}

UWORD CheckedRatioIndex(UWORD index)
{
    if (index <= LAST_RATIO_INDEX)
        return index;
    DEBUG_ERR("Compressor ratio position %d is beyond the table", index);
    return DEFAULT_RATIO_INDEX;
}
} // namespace

const sRatio& GetRatio(eRatioTable table, UWORD index)
{
    index = CheckedRatioIndex(index);
    switch (table)
    {
    case RT_OPTO:
        return OptoGroup(index).mRatio;
    case RT_27K:
        return K27[index];
    case RT_27VU:
        return VU27[index];
    case RT_MANUAL:
    default:
        return MANUAL[index];
    }
}

ULONG GetOptoLimit(UWORD index)
{
    return OptoGroup(CheckedRatioIndex(index)).mLimit;
}

SWORD GetLevelAmpGain(UWORD index)
{
    if (index < NUMBER_OF_LEVEL_AMP_GAINS)
        return LEVEL_AMP_GAINS[index];
    DEBUG_ERR("LevelAmp gain position %d is beyond the table", index);
    return LEVEL_AMP_GAINS[DEFAULT_LEVEL_AMP_GAIN_INDEX];
}

const sHeftyDetectorRow& GetHeftyDetectorRow(double releaseInMs)
{
    for (size_t i = 0; i + 1 < NUMBER_OF_HEFTY_ROWS; ++i)
        if (HEFTY_ROWS[i].mBoundInMs > releaseInMs)
            return HEFTY_ROWS[i];
    return HEFTY_ROWS[NUMBER_OF_HEFTY_ROWS - 1];
}
} // namespace nCompressorTables
