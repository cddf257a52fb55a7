#pragma once
// A real value as a signed 32-bit coefficient word, truncated toward zero. A value beyond
// the word saturates instead of wrapping (a long time must not turn into a short one, a
// large gain into a sign change); NaN gives 0.
#include "VQTypes.h"

#include <cmath>
#include <cstdint>
#include <limits>

inline ULONG SaturatedSigned32(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return static_cast<ULONG>(std::numeric_limits<int32_t>::max());
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return static_cast<ULONG>(std::numeric_limits<int32_t>::min());
    return static_cast<ULONG>(static_cast<int32_t>(t));
}
