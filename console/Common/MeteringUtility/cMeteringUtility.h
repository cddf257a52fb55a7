#pragma once
// Maps a meter point to its parameter of the metering repeater. Every screen, strip,
// controller and the repeater itself use this one mapping, so its numbers are a contract:
// 4105 to 5472 inputs and mixes, 5730 to 6305 dynamics units, 6306 to 6369 monitor,
// talkback, signal generator, tap tempo and PAFL (eight slots per kind), 6370 to 6431 the
// first RTA, 6725 to 6836 FX channel processing, 6837 to 7092 FX unit outputs. A bad kind
// or number is traced and answered with 0 (no parameter), never with a wrong meter.
//
// Thread rules: static and stateless; any thread.
#include "sMeterPoint.h"

class cMeteringUtility
{
public:
    static const UWORD INPUT_POST_PREAMP_BASE = 4105;
    static const UWORD INPUT_POST_DIGITAL_ATTEN_BASE = 4201;
    static const UWORD INPUT_POST_PEQ_BASE = 4297;
    static const UWORD INPUT_POST_COMP_BASE = 4393;
    static const UWORD INPUT_POST_DELAY_BASE = 4489;
    static const UWORD INPUT_POST_GATE_SC_BASE = 4585;
    static const UWORD INPUT_POST_COMP_SC_BASE = 4681;
    static const UWORD INPUT_GATE_GR_BASE = 4777;
    static const UWORD INPUT_COMP_GR_BASE = 4873;
    static const UWORD MIX_BASE = 4969; // kinds 10 to 18, 56 apart
    static const UWORD DYNAMICS_BASE = 5730; // kinds 50 to 67, 32 apart
    static const UWORD SIGNAL_GENERATOR_BASE = 6306;
    static const UWORD TALKBACK_BASE = 6314;
    static const UWORD TAP_TEMPO_BASE = 6322;
    static const UWORD MONITOR_MONO_BASE = 6330;
    static const UWORD MONITOR_STEREO_LEFT_BASE = 6338;
    static const UWORD MONITOR_STEREO_RIGHT_BASE = 6346;
    static const UWORD PAFL_LEFT_BASE = 6354;
    static const UWORD PAFL_RIGHT_BASE = 6362;
    static const UWORD RTA_LEFT_BASE = 6370;
    static const UWORD RTA_RIGHT_BASE = 6401;
    static const UWORD FX_CHANNEL_BASE = 6725; // kinds 24 to 30, 16 apart
    static const UWORD FX_UNIT_OUTPUT_BASE = 6837;
    static const UBYTE NUMBER_OF_INPUTS = 96;
    static const UBYTE NUMBER_OF_MIXES = 56;
    static const UBYTE NUMBER_OF_FX_UNITS = 16;
    static const UBYTE METERS_PER_FX_UNIT = 16;
    static const UBYTE NUMBER_OF_DYNAMICS_UNITS = 32;
    static const UBYTE NUMBER_OF_MONITOR_SLOTS = 8;
    static const UBYTE NUMBER_OF_RTA_BANDS = 31;
    static const int LAST_METER_TYPE = MT_PAFL_RIGHT;

    // The number of valid numbers within a kind; 0 for a kind outside 1 to 69.
    static UBYTE GetMaxNumberWithinType(eMeterType type);
    // 0 at once, without a trace, for the empty point.
    static UWORD GetParamPoint(const sMeterPoint& point);
    // A number out of range is traced and taken as 0.
    static UWORD GetParamPoint(eMeterType type, UBYTE number);
    static UWORD GetInputParamPoint(eMeterType type, UBYTE channel);
    static UWORD GetMixParamPoint(eMeterType type, UBYTE mix);
    static UWORD GetFXChannelProcessingParamPoint(eMeterType type, UBYTE channel);
    static UWORD GetFXUnitOutputParamPoint(UBYTE meter, UBYTE unit);
    static UWORD GetMonitorProcParamPoint(eMeterType type, UBYTE number);
    static UWORD GetDynamcisParamPoint(eMeterType type, UBYTE unit);
};
