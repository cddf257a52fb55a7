#pragma once
// How a mono input's pan feeds the mains in the LCR modes: "L R", "L C R", "L C R +".
#include "VQTypes.h"

enum eLCRMode : SLONG
{
    LCR_MODE_L_R = 0,
    LCR_MODE_L_C_R = 1,
    LCR_MODE_L_C_R_PLUS = 2,
};
