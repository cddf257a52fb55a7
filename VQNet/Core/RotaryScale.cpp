#include "RotaryScale.h"

namespace nRotaryScale
{
UWORD ScaleFactor(UWORD span)
{
    const int factor = static_cast<int>(span * (1.0 / 256) * 3 + 0.5);
    if (factor == 0)
        return 1;
    if (factor > MAX_SCALE_FACTOR)
        return MAX_SCALE_FACTOR;
    return static_cast<UWORD>(factor);
}

UWORD Step(UWORD value, SWORD delta, UWORD scale, UWORD minimum, UWORD maximum)
{
    // The product is the board's signed 16-bit step; the sum is taken wide so that a value
    // near either end saturates instead of wrapping round.
    const SWORD step = static_cast<SWORD>(static_cast<SLONG>(delta) * scale);
    SLONG moved = static_cast<SLONG>(value) + step;
    if (moved > maximum)
        moved = maximum;
    if (moved < minimum)
        moved = minimum;
    return static_cast<UWORD>(moved);
}
} // namespace nRotaryScale
