#pragma once
// The kinds of meter. A meter point is a kind and a number within it (an input, a mix, an
// FX unit, a dynamics unit, an RTA band); the metering repeater publishes each point as one
// parameter (cMeteringUtility). Values are stored and exchanged: never renumber.
#include "VQTypes.h"

enum eMeterType : SLONG
{
    MT_NONE = 0,
    MT_INPUT_POST_DIGITAL_ATTEN = 1,
    MT_INPUT_POST_PREAMP = 2,
    MT_INPUT_POST_PEQ = 3,
    MT_INPUT_POST_COMP = 4,
    MT_INPUT_POST_DELAY = 5,
    MT_INPUT_POST_GATE_SC = 6,
    MT_INPUT_POST_COMP_SC = 7,
    MT_INPUT_GATE_GR = 8,
    MT_INPUT_COMP_GR = 9,
    MT_MIX_POST_DIGITAL_ATTEN = 10,
    MT_MIX_POST_MIX_MATRIX = 11,
    MT_MIX_POST_PEQ = 12,
    MT_MIX_POST_GEQ = 13,
    MT_MIX_POST_COMP = 14,
    MT_MIX_POST_FADER_MUTE = 15,
    MT_MIX_POST_INSERT = 16,
    MT_MIX_POST_COMP_SC = 17,
    MT_MIX_COMP_GR = 18,
    MT_MONITOR_STEREO_LEFT = 19,
    MT_MONITOR_STEREO_RIGHT = 20,
    MT_MONITOR_MONO = 21,
    MT_TALKBACK = 22,
    MT_SIGNAL_GENERATOR = 23,
    MT_FX_SEND_LEFT = 24,
    MT_FX_SEND_RIGHT = 25,
    MT_FX_SEND_MONO = 26,
    MT_FX_RETURN_PRE_EQ_LEFT = 27,
    MT_FX_RETURN_PRE_EQ_RIGHT = 28,
    MT_FX_RETURN_POST_EQ_LEFT = 29,
    MT_FX_RETURN_POST_EQ_RIGHT = 30,
    MT_FX_UNIT_OUTPUT_1 = 31,
    MT_FX_UNIT_OUTPUT_2 = 32,
    MT_FX_UNIT_OUTPUT_3 = 33,
    MT_FX_UNIT_OUTPUT_4 = 34,
    MT_FX_UNIT_OUTPUT_5 = 35,
    MT_FX_UNIT_OUTPUT_6 = 36,
    MT_FX_UNIT_OUTPUT_7 = 37,
    MT_FX_UNIT_OUTPUT_8 = 38,
    MT_FX_UNIT_OUTPUT_9 = 39,
    MT_FX_UNIT_OUTPUT_10 = 40,
    MT_FX_UNIT_OUTPUT_11 = 41,
    MT_FX_UNIT_OUTPUT_12 = 42,
    MT_FX_UNIT_OUTPUT_13 = 43,
    MT_FX_UNIT_OUTPUT_14 = 44,
    MT_FX_UNIT_OUTPUT_15 = 45,
    MT_FX_UNIT_OUTPUT_16 = 46,
    MT_RTA_LEFT = 47,
    MT_RTA_RIGHT = 48,
    MT_TAP_TEMPO = 49,
    MT_DYNAMICS_1 = 50,
    MT_DYNAMICS_2 = 51,
    MT_DYNAMICS_3 = 52,
    MT_DYNAMICS_4 = 53,
    MT_DYNAMICS_5 = 54,
    MT_DYNAMICS_6 = 55,
    MT_DYNAMICS_7 = 56,
    MT_DYNAMICS_8 = 57,
    MT_DYNAMICS_9 = 58,
    MT_DYNAMICS_10 = 59,
    MT_DYNAMICS_11 = 60,
    MT_DYNAMICS_12 = 61,
    MT_DYNAMICS_13 = 62,
    MT_DYNAMICS_14 = 63,
    MT_DYNAMICS_15 = 64,
    MT_DYNAMICS_16 = 65,
    MT_DYNAMICS_IN = 66,
    MT_DYNAMICS_OUT = 67,
    MT_PAFL_LEFT = 68,
    MT_PAFL_RIGHT = 69,
};

// A meter level: 1/256 dB relative to digital full scale.
namespace nMeterLevel
{
const SWORD NO_SIGNAL = -32767;
// Every peak indicator lights above this (-3 dB).
const SWORD PEAK_INDICATOR_THRESHOLD = -768;
} // namespace nMeterLevel
