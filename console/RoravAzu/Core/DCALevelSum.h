#pragma once
// A channel's level with the levels of the DCAs it is assigned to, as every mixer sums it:
// off when the level is off or any assigned DCA is off (or muted, where mutes are given);
// the sum is taken in 32 bits and saturates at the 16-bit top instead of wrapping.
#include "VQTypes.h"

namespace nDCALevelSum
{
// `assigned`, `levels` and `mutes` hold one entry per DCA; `mutes` may be null.
SWORD Total(SWORD level, const bool* assigned, const SWORD* levels, const bool* mutes, int dcas);
} // namespace nDCALevelSum
