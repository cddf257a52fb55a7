#pragma once
// One smoothed meter: level, held peak and the frames left before the peak drops; and the
// ballistics that move it one step per metering frame.
#include "eMeterType.h"

struct sMeterBallistics
{
    static const SWORD INSTANT_ATTACK = 32767;
    static const SWORD INSTANT_RELEASE = -32767;
    static const SWORD DEFAULT_ATTACK = 10240;   // 40 dB a frame
    static const SWORD DEFAULT_RELEASE = -384;   // -1.5 dB a frame
    static const UWORD DEFAULT_PEAK_HOLD = 25;   // frames; 0 holds until a reset

    SWORD mAttack;
    SWORD mRelease;
    UWORD mPeakHold;
};

struct sMeterRecord
{
    SWORD mLevel = nMeterLevel::NO_SIGNAL;
    SWORD mPeak = nMeterLevel::NO_SIGNAL;
    UWORD mHold = 0;

    // One frame's step towards `value`. A step of the wrong sign (a negative attack, a
    // positive release) counts as no movement, and the step never overshoots its target,
    // so a level can never wrap from silence to full scale.
    void Step(SWORD value, const sMeterBallistics& ballistics)
    {
        if (mLevel < value)
        {
            if (ballistics.mAttack == sMeterBallistics::INSTANT_ATTACK)
                mLevel = value;
            else if (ballistics.mAttack > 0)
            {
                const SLONG sum = static_cast<SLONG>(mLevel) + ballistics.mAttack;
                mLevel = static_cast<SWORD>(sum < value ? sum : value);
            }
        }
        else
        {
            if (ballistics.mRelease == sMeterBallistics::INSTANT_RELEASE)
                mLevel = value;
            else if (ballistics.mRelease < 0)
            {
                const SLONG sum = static_cast<SLONG>(mLevel) + ballistics.mRelease;
                mLevel = static_cast<SWORD>(sum > value ? sum : value);
            }
        }
        if (mPeak < value)
        {
            mPeak = value;
            mHold = ballistics.mPeakHold;
        }
        else if (mHold != 0)
        {
            --mHold;
            if (mHold == 0)
            {
                mPeak = value;
                mHold = ballistics.mPeakHold;
            }
        }
    }
    bool IsPeakLit() const { return mPeak > nMeterLevel::PEAK_INDICATOR_THRESHOLD; }
};
