#pragma once
// The fixed data of the modelled valve preamp: the clip levels of each character by row
// (the stage 2 bias or the drive-derived row) and the Chebyshev weights of each stage.
#include "VQTypes.h"

namespace nPreampModel
{
const int NUMBER_OF_CLIP_ROWS = 23;

struct sClip
{
    double mLower;
    double mUpper;
};

enum eClipTable
{
    CT_FLAT,
    CT_TYPE_2,
    CT_TYPE_2_HI_DRIVE,
    CT_TYPE_1,
    CT_TYPE_1_HI_DRIVE,
    CT_TUBE,
    CT_DRIVE,
    NUMBER_OF_CLIP_TABLES,
};

// Weights of the fundamental, second, third and fourth harmonics.
struct sStage
{
    double mA;
    double mB;
    double mC;
    double mD;
    double mScale; // stage 2 only
};

extern const sClip CLIP_TABLES[NUMBER_OF_CLIP_TABLES][NUMBER_OF_CLIP_ROWS];
extern const sStage STAGE_1_VALVE_TYPE_0;
extern const sStage STAGE_1_VALVE_TYPE_1;
extern const sStage STAGE_2_TYPES[3];
extern const sStage NEUTRAL_STAGE;
} // namespace nPreampModel
