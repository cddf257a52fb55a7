#pragma once
// The step arithmetic shared by every encoder-driven value: how far one encoder step moves
// a value within its range, and where a run of steps leaves it.
//
// Thread rules: pure functions, any thread.
#include "VQTypes.h"

namespace nRotaryScale
{
constexpr UWORD MAX_SCALE_FACTOR = 256;

// About 3/256 of the span per step, at least 1 and at most 256: a full sweep of the range
// takes some 85 steps whatever its size, and a small range still moves.
UWORD ScaleFactor(UWORD span);
// The value moved by delta steps of `scale`, held inside minimum .. maximum (no wrap-round).
UWORD Step(UWORD value, SWORD delta, UWORD scale, UWORD minimum, UWORD maximum);
} // namespace nRotaryScale
