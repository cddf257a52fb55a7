#pragma once
// The kind of one mix number as a mixer sees it. The numbers are fixed (tables of the mix
// mixers use them too); an input-side mixer never places 6 to 8: FX sends take the aux
// kinds there.
#include "VQTypes.h"

enum eMixType : SLONG
{
    MT_MONO_GROUP = 0,
    MT_STEREO_GROUP_LEFT = 1,
    MT_STEREO_GROUP_RIGHT = 2,
    MT_MONO_AUX = 3,
    MT_STEREO_AUX_LEFT = 4,
    MT_STEREO_AUX_RIGHT = 5,
    MT_MONO_FX_SEND = 6,
    MT_STEREO_FX_SEND_LEFT = 7,
    MT_STEREO_FX_SEND_RIGHT = 8,
    MT_MONO_MATRIX = 9,
    MT_STEREO_MATRIX_LEFT = 10,
    MT_STEREO_MATRIX_RIGHT = 11,
    MT_MAIN_LEFT = 12,
    MT_MAIN_RIGHT = 13,
    MT_MAIN_CENTRE = 14,
    MT_MAIN_MONO = 15,
    MT_MAIN_MONO_SUM = 16,
    MT_MAIN_LFE = 17,
    MT_MAIN_LEFT_SURROUND = 18,
    MT_MAIN_RIGHT_SURROUND = 19,
    MT_PAFL_LEFT = 20,
    MT_PAFL_RIGHT = 21,
    MT_UNUSED = 22,
};
