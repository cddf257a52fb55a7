#pragma once
// Shared sizes and the AMM numbers of the automatic mic mixer: up to 64 of the 96 inputs in
// one, two or four automatic mixers (AMMs) over a 64-slot channel table.
#include "VQTypes.h"

enum eAMMNumber : SLONG
{
    AMM_NUMBER_1 = 0,
    AMM_NUMBER_2 = 1,
    AMM_NUMBER_3 = 2,
    AMM_NUMBER_4 = 3,
    AMM_NUMBER_NONE = 4,
};

namespace nAutoMicMixer
{
constexpr int NUMBER_OF_INPUTS = 96;
constexpr int NUMBER_OF_SLOTS = 64;
constexpr int MAX_AMMS = 4;
constexpr UWORD EMPTY_SLOT = 0xFFFF;
constexpr UBYTE NO_SLOT = 255;
// Gains in 1/256 dB.
constexpr SWORD GAIN_OFF = -32767;
constexpr SWORD GAIN_MINUS_96_DB = -24576;
constexpr UBYTE NUMBER_OF_CHAIR_THRESHOLDS = 10;

// 1, 2 and 4 are the only layouts of the channel table: any other count would leave
// slots without an AMM (or divide by zero).
inline bool IsValidNumberOfAMMs(int n) { return n == 1 || n == 2 || n == 4; }
inline bool IsValidChairThreshold(int index) { return index >= 1 && index <= NUMBER_OF_CHAIR_THRESHOLDS; }
} // namespace nAutoMicMixer
