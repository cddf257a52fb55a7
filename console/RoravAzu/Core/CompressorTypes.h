#pragma once
// The compressor's models and the Amp76 model's ratio buttons.
#include "VQTypes.h"

namespace nCompressor
{
enum eCompressType : ULONG
{
    COMP_MANUAL_PEAK = 0,
    COMP_MANUAL_RMS = 1,
    COMP_OPTO = 2,
    COMP_27K = 3,
    COMP_27_VU = 4,
    COMP_DUCKER = 5,
    COMP_AMPLIFIER_76 = 6,
    COMP_DYNA_COMP = 7,
    COMP_LEVEL_AMP = 8,
};
const ULONG LAST_COMPRESS_TYPE = COMP_LEVEL_AMP;

enum eAmplifier76Ratio : UBYTE
{
    A76R_ALL = 0,
    A76R_4_TO_1 = 1,
    A76R_8_TO_1 = 2,
    A76R_12_TO_1 = 3,
    A76R_20_TO_1 = 4,
};
} // namespace nCompressor
