#include "cMeterLevelTodBConvertLookup.h"

#include <cmath>
#include <limits>

cMeterLevelTodBConvertLookup* gMeterTodBLookup = nullptr;

namespace
{
const SWORD FIXED_LOW_ENTRIES[] = {
    -21551, -20038, -19109, -18497, -18025, -17602, -17174, -16927, -16695, -16476, -16271, -16078, -15896,
    -15726, -15565, -15414, -15272, -15139, -15014, -14895, -14784, -14678, -14579, -14485, -14395, -14310,
    -14230, -14152, -14078, -14007, -13939, -13873, -13809, -13747, -13686, -13627, -13569, -13512, -13456,
    -13401, -13346, -13292, -13239, -13186, -13133, -13081, -13029, -12978, -12928, -12878, -12829, -12781,
    -12734, -12688, -12644, -12602, -12561, -12523, -12487, -12454, -12424, -12397};
const int FIRST_FIT_ENTRY = 63;
const int SECOND_FIT_ENTRY = 511;
const int THIRD_FIT_ENTRY = 4095;
const float P1[] = {-15669583872.0f, 1354736384.0f, -44888940.0f, 782648.9375f, -14753.2236328125f};
const float P2[] = {-3825582.25f, 2645969.5f, -701389.6875f, 97831.1171875f, -10129.40234375f};
const float P3[] = {4465.51708984375f, -11887.314453125f, 13108.21484375f, -5671.6298828125f};
const SWORD TOP_ENTRY = 14;

template <size_t N> SWORD Evaluate(const float (&coefficients)[N], int index)
{
    const float x = static_cast<float>(index) * (1.0f / 16384.0f);
    float value = coefficients[0];
    for (size_t k = 1; k < N; ++k)
        value = value * x + coefficients[k];
    const float truncated = std::trunc(value);
    if (truncated > std::numeric_limits<SWORD>::max())
        return std::numeric_limits<SWORD>::max();
    if (truncated < std::numeric_limits<SWORD>::min())
        return std::numeric_limits<SWORD>::min();
    return static_cast<SWORD>(truncated);
}
} // namespace

cMeterLevelTodBConvertLookup::cMeterLevelTodBConvertLookup() : mTable()
{
    mTable[0] = -32767;
    for (int i = 1; i < FIRST_FIT_ENTRY; ++i)
        mTable[i] = FIXED_LOW_ENTRIES[i - 1];
    for (int i = FIRST_FIT_ENTRY; i < SECOND_FIT_ENTRY; ++i)
        mTable[i] = Evaluate(P1, i);
    for (int i = SECOND_FIT_ENTRY; i < THIRD_FIT_ENTRY; ++i)
        mTable[i] = Evaluate(P2, i);
    for (int i = THIRD_FIT_ENTRY; i < NUMBER_OF_ENTRIES - 1; ++i)
        mTable[i] = Evaluate(P3, i);
    mTable[NUMBER_OF_ENTRIES - 1] = TOP_ENTRY;
}
