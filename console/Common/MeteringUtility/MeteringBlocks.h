#pragma once
// The lengths of the eight metering blocks that "Metering Sources" sends once a frame (on
// its parameters 4097 to 4105, 4100 unused) and the repeater takes (on 4096 to 4104). All
// values are 16-bit levels, most significant byte first.
#include "VQTypes.h"

namespace nMeteringBlocks
{
const UWORD INPUT_1_LENGTH = 960;     // 96 inputs x 5 levels
const UWORD INPUT_2_LENGTH = 768;     // 96 inputs x 4
const UWORD MIX_LENGTH = 1008;        // 56 mixes x 9
const UWORD DYNAMICS_1_LENGTH = 640;  // 32 units x 10
const UWORD DYNAMICS_2_LENGTH = 512;  // 32 units x 8
const UWORD MONITOR_RTA_LENGTH = 384; // 8 slots x 8, then 4 RTA channels x 32 bands
const UWORD FX_CHANNELS_LENGTH = 224; // 16 FX channels x 7
const UWORD FX_UNITS_LENGTH = 512;    // 16 FX units x 16 meters
} // namespace nMeteringBlocks
