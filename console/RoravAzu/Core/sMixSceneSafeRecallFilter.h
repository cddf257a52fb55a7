#pragma once
// One mix's scene filter and change-tracking record: one flag byte per setting group, in
// the positions the scene files and the recall filter use for mixes.
#include "VQTypes.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

struct sMixSceneSafeRecallFilter
{
    static constexpr int LENGTH = 373;
    // Levels: master level, LFE send, non-LFE level.
    static constexpr int LEVEL = 5;
    static constexpr int MUTE = 6;
    // Image controls, LCR mode, divergence (and the output balance on recall).
    static constexpr int PAN = 7;
    static constexpr int AUX_LEVEL = 8;    // + destination: level and pre
    static constexpr int AUX_ON = 64;      // + destination
    static constexpr int AUX_PAN = 120;    // + destination
    static constexpr int MATRIX_LEVEL = 176; // + matrix: level and pre
    static constexpr int MATRIX_ON = 232;  // + matrix
    static constexpr int MATRIX_PAN = 288; // + matrix
    static constexpr int MAIN_ROUTING = 344;
    static constexpr int MONITOR = 345; // wedge and IEM membership
    static constexpr int DCA = 346;     // + DCA group

    void Reset() { std::fill(std::begin(mFlags), std::end(mFlags), 0); }
    bool AreAnyFiltersSet() const
    {
        return std::any_of(std::begin(mFlags), std::end(mFlags), [](UBYTE flag) { return flag != 0; });
    }
    // Flags beyond the record are ignored.
    void Set(int flag)
    {
        if (flag >= 0 && flag < LENGTH)
            mFlags[flag] = 1;
    }
    bool IsSet(int flag) const { return flag >= 0 && flag < LENGTH && mFlags[flag] != 0; }

    UBYTE mFlags[LENGTH];
};

static_assert(sizeof(sMixSceneSafeRecallFilter) == sMixSceneSafeRecallFilter::LENGTH, "the scene filter layout");
static_assert(std::is_trivially_copyable<sMixSceneSafeRecallFilter>::value, "a plain flag record");
