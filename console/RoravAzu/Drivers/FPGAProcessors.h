#pragma once
// The processors behind the rack's DSP link. Coefficient and flag addresses are per
// processor: the same address means different words on two processors.
#include "VQTypes.h"

enum eFPGAProcessors : UBYTE
{
    FPGA_MIXING_MATRIX = 0,
    FPGA_INPUT_PROCESSOR = 1,
    FPGA_MIX_PROCESSOR = 2,
    FPGA_DYNAMICS_PROCESSOR = 3,
    FPGA_DELAY_PROCESSOR = 4,
    FPGA_DELAY_SECOND_REGION = 5,
    FPGA_MONITOR_PROCESSOR = 6,
    FPGA_FX_CHANNEL_PROCESSOR = 7,
};
