// The step rule that turns encoder deltas into value steps, by the size of the range.
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <algorithm>
#include <cstdlib>

namespace
{
typedef cQtSignalSlotContinuousControllerDriver::sDeltaResult sDeltaResult;

// Sums and magnitudes are worked out in 32 bits, so a delta of -32768 has a magnitude.
sDeltaResult DivideSum(SLONG sum, SLONG divisor, bool applyWithoutSteps)
{
    sDeltaResult result;
    if (sum >= divisor || sum <= -divisor)
    {
        result.mSteps = static_cast<ULONG>(std::labs(sum / divisor));
        result.mRemainder = static_cast<SWORD>(sum % divisor);
        result.mApply = true;
        return result;
    }
    result.mSteps = 0;
    result.mRemainder = static_cast<SWORD>(sum);
    result.mApply = applyWithoutSteps;
    return result;
}
} // namespace

sDeltaResult cQtSignalSlotContinuousControllerDriver::ApplyDelta(SWORD delta, UWORD range, SWORD remainder,
                                                                 bool midRangeSteps, bool fineSmallDeltas)
{
    if (range == 0)
        return sDeltaResult{0, remainder, false};
    if (range <= 135)
        return ApplyDeltaForSmallRange(delta, range, remainder, fineSmallDeltas);
    if (midRangeSteps && range <= 511)
        return ApplyDeltaForMidRange(delta, range, remainder);
    return sDeltaResult{ApplyDeltaForLargeRange(range, delta), remainder, true};
}

sDeltaResult cQtSignalSlotContinuousControllerDriver::ApplyDeltaForSmallRange(SWORD delta, UWORD range,
                                                                              SWORD remainder, bool fineSmallDeltas)
{
    if (range == 0)
        return sDeltaResult{0, remainder, false};
    const SLONG magnitude = std::labs(static_cast<SLONG>(delta));
    SLONG divisor = 136 / range;
    if (fineSmallDeltas && range >= 46 && magnitude < 4)
        divisor = 3;
    divisor = std::min<SLONG>(divisor, 10);
    return DivideSum(static_cast<SLONG>(remainder) + delta, divisor, false);
}

sDeltaResult cQtSignalSlotContinuousControllerDriver::ApplyDeltaForMidRange(SWORD delta, UWORD range,
                                                                            SWORD remainder)
{
    if (range == 0)
        return sDeltaResult{0, remainder, false};
    const SLONG magnitude = std::labs(static_cast<SLONG>(delta));
    SLONG divisor = 512 / range;
    if (range > 170 && magnitude < 4)
        divisor = 3;
    divisor = std::max<SLONG>(std::min<SLONG>(divisor, 10), 1);
    SLONG sum = static_cast<SLONG>(remainder) + delta;
    if (magnitude > 16)
        sum += delta;
    return DivideSum(sum, divisor, true);
}

ULONG cQtSignalSlotContinuousControllerDriver::ApplyDeltaForLargeRange(double range, SWORD delta)
{
    const SLONG magnitude = std::labs(static_cast<SLONG>(delta));
    if (magnitude <= 2)
        return static_cast<ULONG>(magnitude);
    if (range <= 0.0)
        return 0;
    static const double SMALL_FRACTIONS[] = {0.0001, 0.00033, 0.001, 0.0033, 0.01, 0.02};
    double minimumFraction;
    if (magnitude <= 8)
        minimumFraction = SMALL_FRACTIONS[magnitude - 3];
    else if (magnitude <= 10)
        minimumFraction = 0.04;
    else if (magnitude <= 12)
        minimumFraction = 0.06;
    else
    {
        // The differences are kept in 8 bits, as the fast-turn curve was tuned that way.
        minimumFraction = 0.06 + 0.007 * static_cast<UBYTE>(magnitude - 12);
        if (magnitude >= 27)
            minimumFraction += 0.01 * static_cast<UBYTE>(magnitude - 26);
    }
    const double fraction = std::max(static_cast<double>(magnitude) / range, minimumFraction);
    return static_cast<ULONG>(fraction * range + 0.5);
}
