#include "DCALevelSum.h"

#include "cMixer.h"

SWORD nDCALevelSum::Total(SWORD level, const bool* assigned, const SWORD* levels, const bool* mutes, int dcas)
{
    if (level <= cMixer::OFF)
        return cMixer::OFF;
    SLONG sum = level;
    for (int dca = 0; dca < dcas; ++dca)
    {
        if (!assigned[dca])
            continue;
        if (levels[dca] <= cMixer::OFF || (mutes && mutes[dca]))
            return cMixer::OFF;
        sum += levels[dca];
    }
    return cMixer::SaturateGain(sum);
}
