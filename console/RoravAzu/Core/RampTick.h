#pragma once
// When the mixers' crossfade ramps step: every fourth tick while a crossfade runs. Finer
// steps would flood the processor with coefficient writes.
#include "VQTypes.h"

namespace nRampTick
{
constexpr UBYTE DIVIDER = 4;

// True on the tick a ramp step is due. Without a crossfade the divider is left alone.
inline bool IsStepDue(bool crossFadeActive, UBYTE& divider)
{
    if (!crossFadeActive || --divider != 0)
        return false;
    divider = DIVIDER;
    return true;
}
} // namespace nRampTick
