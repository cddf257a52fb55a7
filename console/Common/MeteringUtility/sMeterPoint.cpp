#include "sMeterPoint.h"

#include "DebugTrace.h"

namespace
{
// The partner's kind, or MT_NONE where a point has no partner. Kinds whose partner is the
// next channel of the same kind map to themselves.
eMeterType PartnerType(eMeterType type)
{
    if ((type >= MT_INPUT_POST_DIGITAL_ATTEN && type <= MT_INPUT_POST_DELAY) ||
        (type >= MT_MIX_POST_DIGITAL_ATTEN && type <= MT_MIX_POST_INSERT) || type == MT_DYNAMICS_IN ||
        type == MT_DYNAMICS_OUT)
        return type;
    switch (type)
    {
    case MT_MONITOR_STEREO_LEFT:
        return MT_MONITOR_STEREO_RIGHT;
    case MT_FX_SEND_LEFT:
    case MT_FX_SEND_MONO:
        return MT_FX_SEND_RIGHT;
    case MT_FX_RETURN_PRE_EQ_LEFT:
        return MT_FX_RETURN_PRE_EQ_RIGHT;
    case MT_FX_RETURN_POST_EQ_LEFT:
        return MT_FX_RETURN_POST_EQ_RIGHT;
    case MT_RTA_LEFT:
        return MT_RTA_RIGHT;
    case MT_PAFL_LEFT:
        return MT_PAFL_RIGHT;
    default:
        return MT_NONE;
    }
}
} // namespace

bool sMeterPoint::HasRHSMeterPoint() const
{
    return PartnerType(mMeterType) != MT_NONE;
}

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const eMeterType partner = PartnerType(mMeterType);
    if (partner == MT_NONE)
    {
        DEBUG_ERR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", static_cast<int>(mMeterType),
                  mTypeNumber);
        return sMeterPoint();
    }
    // The right leg of a stereo channel pair is the next channel; the number is not range
    // tested here (GetParamPoint does that).
    if (partner == mMeterType)
        return sMeterPoint(partner, static_cast<UBYTE>(mTypeNumber + 1));
    return sMeterPoint(partner, mTypeNumber);
}
