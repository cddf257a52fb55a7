#pragma once
// One meter point: a kind of meter and the number within that kind (from 0). Type 0 is no
// meter. Passed by value.
#include "eMeterType.h"

struct sMeterPoint
{
    sMeterPoint() : mMeterType(MT_NONE), mTypeNumber(0) {}
    sMeterPoint(eMeterType type, UBYTE number) : mMeterType(type), mTypeNumber(number) {}

    // True for the kinds with a right-hand partner (the left leg of a stereo meter).
    bool HasRHSMeterPoint() const;
    // The right-hand partner; a kind without one is traced and gives the empty point.
    sMeterPoint GetRHSMeterPoint() const;

    bool operator==(const sMeterPoint& other) const
    {
        return mMeterType == other.mMeterType && mTypeNumber == other.mTypeNumber;
    }

    eMeterType mMeterType;
    UBYTE mTypeNumber;
};
