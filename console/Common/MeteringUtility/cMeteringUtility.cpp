#include "cMeteringUtility.h"

#include "DebugTrace.h"

namespace
{
bool IsFXUnitOutputType(eMeterType type)
{
    return type >= MT_FX_UNIT_OUTPUT_1 && type <= MT_FX_UNIT_OUTPUT_16;
}

bool IsDynamicsType(eMeterType type)
{
    return type >= MT_DYNAMICS_1 && type <= MT_DYNAMICS_OUT;
}
} // namespace

UBYTE cMeteringUtility::GetMaxNumberWithinType(eMeterType type)
{
    if (type >= MT_INPUT_POST_DIGITAL_ATTEN && type <= MT_INPUT_COMP_GR)
        return NUMBER_OF_INPUTS;
    if (type >= MT_MIX_POST_DIGITAL_ATTEN && type <= MT_MIX_COMP_GR)
        return NUMBER_OF_MIXES;
    switch (type)
    {
    case MT_MONITOR_STEREO_LEFT:
    case MT_MONITOR_STEREO_RIGHT:
    case MT_MONITOR_MONO:
        return 2;
    case MT_TALKBACK:
    case MT_SIGNAL_GENERATOR:
    case MT_TAP_TEMPO:
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT:
        return NUMBER_OF_MONITOR_SLOTS;
    case MT_RTA_LEFT:
    case MT_RTA_RIGHT:
        return NUMBER_OF_RTA_BANDS;
    default:
        break;
    }
    if (type >= MT_FX_SEND_LEFT && type <= MT_FX_RETURN_POST_EQ_RIGHT)
        return NUMBER_OF_FX_UNITS;
    // Meters 9 to 16 of an FX unit are carried but not addressable.
    if (type >= MT_FX_UNIT_OUTPUT_1 && type <= MT_FX_UNIT_OUTPUT_8)
        return NUMBER_OF_FX_UNITS;
    if (IsDynamicsType(type))
        return NUMBER_OF_DYNAMICS_UNITS;
    return 0;
}

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& point)
{
    if (point.mMeterType == MT_NONE)
        return 0;
    return GetParamPoint(point.mMeterType, point.mTypeNumber);
}

UWORD cMeteringUtility::GetParamPoint(eMeterType type, UBYTE number)
{
    const UBYTE max = GetMaxNumberWithinType(type);
    if (number >= max)
    {
        DEBUG_ERR("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", static_cast<int>(type), number,
                  max);
        number = 0;
    }
    if (type >= MT_INPUT_POST_DIGITAL_ATTEN && type <= MT_INPUT_COMP_GR)
        return GetInputParamPoint(type, static_cast<UBYTE>(number % NUMBER_OF_INPUTS));
    if (type >= MT_MIX_POST_DIGITAL_ATTEN && type <= MT_MIX_COMP_GR)
        return GetMixParamPoint(type, number);
    if ((type >= MT_MONITOR_STEREO_LEFT && type <= MT_SIGNAL_GENERATOR) || type == MT_TAP_TEMPO ||
        type == MT_PAFL_LEFT || type == MT_PAFL_RIGHT)
        return GetMonitorProcParamPoint(type, number);
    if (type >= MT_FX_SEND_LEFT && type <= MT_FX_RETURN_POST_EQ_RIGHT)
        return GetFXChannelProcessingParamPoint(type, number);
    if (IsFXUnitOutputType(type))
    {
        if (number >= NUMBER_OF_FX_UNITS)
        {
            DEBUG_ERR("FX Metering type out of range");
            return 0;
        }
        return GetFXUnitOutputParamPoint(static_cast<UBYTE>(type - MT_FX_UNIT_OUTPUT_1), number);
    }
    if (type == MT_RTA_LEFT)
        return static_cast<UWORD>(RTA_LEFT_BASE + number);
    if (type == MT_RTA_RIGHT)
        return static_cast<UWORD>(RTA_RIGHT_BASE + number);
    if (IsDynamicsType(type))
        return GetDynamcisParamPoint(type, number);
    DEBUG_ERR("Unhandled eMeterType:%d, TypeNumber:%d", static_cast<int>(type), number);
    return 0;
}

UWORD cMeteringUtility::GetInputParamPoint(eMeterType type, UBYTE channel)
{
    switch (type)
    {
    case MT_INPUT_POST_DIGITAL_ATTEN:
        return static_cast<UWORD>(INPUT_POST_DIGITAL_ATTEN_BASE + channel);
    case MT_INPUT_POST_PREAMP:
        return static_cast<UWORD>(INPUT_POST_PREAMP_BASE + channel);
    case MT_INPUT_POST_PEQ:
        return static_cast<UWORD>(INPUT_POST_PEQ_BASE + channel);
    case MT_INPUT_POST_COMP:
        return static_cast<UWORD>(INPUT_POST_COMP_BASE + channel);
    case MT_INPUT_POST_DELAY:
        return static_cast<UWORD>(INPUT_POST_DELAY_BASE + channel);
    case MT_INPUT_POST_GATE_SC:
        return static_cast<UWORD>(INPUT_POST_GATE_SC_BASE + channel);
    case MT_INPUT_POST_COMP_SC:
        return static_cast<UWORD>(INPUT_POST_COMP_SC_BASE + channel);
    case MT_INPUT_GATE_GR:
        return static_cast<UWORD>(INPUT_GATE_GR_BASE + channel);
    case MT_INPUT_COMP_GR:
        return static_cast<UWORD>(INPUT_COMP_GR_BASE + channel);
    default:
        DEBUG_ERR("Unhandled eMeterType:%d, InputChannel:%d", static_cast<int>(type), channel);
        return 0;
    }
}

UWORD cMeteringUtility::GetMixParamPoint(eMeterType type, UBYTE mix)
{
    if (type < MT_MIX_POST_DIGITAL_ATTEN || type > MT_MIX_COMP_GR)
    {
        DEBUG_ERR("Unhandled eMeterType:%d, MixNumber:%d", static_cast<int>(type), mix);
        return 0;
    }
    return static_cast<UWORD>(MIX_BASE + NUMBER_OF_MIXES * (type - MT_MIX_POST_DIGITAL_ATTEN) + mix);
}

UWORD cMeteringUtility::GetFXChannelProcessingParamPoint(eMeterType type, UBYTE channel)
{
    if (type < MT_FX_SEND_LEFT || type > MT_FX_RETURN_POST_EQ_RIGHT)
    {
        DEBUG_ERR("Unhandled eMeterType:%d, MonitorNumber:%d", static_cast<int>(type), channel);
        return 0;
    }
    return static_cast<UWORD>(FX_CHANNEL_BASE + NUMBER_OF_FX_UNITS * (type - MT_FX_SEND_LEFT) + channel);
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE meter, UBYTE unit)
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        DEBUG_ERR("FX Metering type out of range");
        return 0;
    }
    return static_cast<UWORD>(FX_UNIT_OUTPUT_BASE + METERS_PER_FX_UNIT * unit + meter);
}

UWORD cMeteringUtility::GetMonitorProcParamPoint(eMeterType type, UBYTE number)
{
    switch (type)
    {
    case MT_SIGNAL_GENERATOR:
        return static_cast<UWORD>(SIGNAL_GENERATOR_BASE + number);
    case MT_TALKBACK:
        return static_cast<UWORD>(TALKBACK_BASE + number);
    case MT_TAP_TEMPO:
        return static_cast<UWORD>(TAP_TEMPO_BASE + number);
    case MT_MONITOR_MONO:
        return static_cast<UWORD>(MONITOR_MONO_BASE + number);
    case MT_MONITOR_STEREO_LEFT:
        return static_cast<UWORD>(MONITOR_STEREO_LEFT_BASE + number);
    case MT_MONITOR_STEREO_RIGHT:
        return static_cast<UWORD>(MONITOR_STEREO_RIGHT_BASE + number);
    case MT_PAFL_LEFT:
        return static_cast<UWORD>(PAFL_LEFT_BASE + number);
    case MT_PAFL_RIGHT:
        return static_cast<UWORD>(PAFL_RIGHT_BASE + number);
    default:
        DEBUG_ERR("Unhandled eMeterType:%d, MonitorNumber:%d", static_cast<int>(type), number);
        return 0;
    }
}

UWORD cMeteringUtility::GetDynamcisParamPoint(eMeterType type, UBYTE unit)
{
    if (!IsDynamicsType(type))
    {
        DEBUG_ERR("Unhandled eMeterType:%d, DynamicsUnit:%d", static_cast<int>(type), unit);
        return 0;
    }
    return static_cast<UWORD>(DYNAMICS_BASE + NUMBER_OF_DYNAMICS_UNITS * (type - MT_DYNAMICS_1) + unit);
}
