#pragma once
// The tap points of an input channel's processing, in signal order. Each user of a tap
// point maps it to the values its own hardware takes.
#include "VQTypes.h"

enum eInputChannelSourcePoint : SLONG
{
    ICSP_POST_PREAMP = 0,
    ICSP_POST_LPF = 1,
    ICSP_POST_GATE = 2,
    ICSP_POST_INSERT_A_RETURN = 3,
    ICSP_POST_PEQ = 4,
    ICSP_POST_COMPRESSOR = 5,
    ICSP_POST_INSERT_B_RETURN = 6,
    ICSP_POST_DELAY = 7,
};
