#pragma once
// The points a PAFL output can listen to inside the processing, and the taps of each.
#include "VQTypes.h"

namespace nMonitor
{
enum eSourcePoint : UBYTE
{
    OFF = 0,
    HPF = 1,
    LPF = 2,
    PREAMP = 3,
    TRIM = 4,
    GATE_SC_FILTER = 5,
    GATE = 6,
    INSERT_RETURN = 7,
    PEQ = 8,
    GEQ = 9,
    COMP_SC_FILTER = 10,
    COMP = 11,
    FX_POINT_1 = 12,
    FX_POINT_2 = 13,
    FX_POINT_3 = 14,
    FX_POINT_4 = 15,
    MBC_BAND_1 = 16,
    MBC_BAND_2 = 17,
    MBC_BAND_3 = 18,
    MBC_BAND_4 = 19,
    DYNEQ_BAND_1 = 20,
    DYNEQ_BAND_2 = 21,
    DYNEQ_BAND_3 = 22,
    DYNEQ_BAND_4 = 23,
    LAST_SOURCE_POINT = DYNEQ_BAND_4,
};

inline bool IsChannelPoint(UBYTE point) { return point >= HPF && point <= COMP; }
inline bool IsFXPoint(UBYTE point) { return point >= FX_POINT_1 && point <= FX_POINT_4; }
inline bool IsDynamicsPoint(UBYTE point) { return point >= MBC_BAND_1 && point <= DYNEQ_BAND_4; }
} // namespace nMonitor
