#pragma once
// The network half of a meter. Levels arrive as parameter 4096 (with ballistics: a limited
// rise and fall per update and an optional peak hold) or 4097 (level and peak as given);
// 4098 to 4102 set the attack step, decay step, hold time, peak hold and display toggle.
// Every message it handles is passed on, so meters can be chained.
//
// Thread rules: owned by its driver; all operations on the message thread.
#include "cNetObject.h"

class cMeterDisplayDriverBase;

enum eMeterMethod : UWORD
{
    M_METER_LEVEL = PARAMETER_BASE,
    M_METER_LEVEL_AND_PEAK = PARAMETER_BASE + 1,
    M_METER_ATTACK_STEP = PARAMETER_BASE + 2,
    M_METER_DECAY_STEP = PARAMETER_BASE + 3,
    M_METER_HOLD_TIME = PARAMETER_BASE + 4,
    M_METER_PEAK_HOLD = PARAMETER_BASE + 5,
    M_METER_DISPLAY_STATE_TOGGLE = PARAMETER_BASE + 6,
};

class cMeterNet : public cNetObject
{
public:
    static const UWORD NUMBER_OF_METER_PARAMETERS = 7;
    static const SWORD METER_OFF = -32767;
    static const SWORD NO_ATTACK_LIMIT = 0x7FFF;
    static const SWORD NO_DECAY_LIMIT = -32767;

    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE holdTime);
    ~cMeterNet() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void SetAttackStep(SWORD step) { mAttackStep = step; }
    void SetDecayStep(SWORD step) { mDecayStep = step; }
    // The next level is shown as it comes, without attack or decay (a meter that was hidden
    // or re-linked should not slide from a stale level).
    void ResetBallistics() { mFirstUpdate = true; }
    void MeterDisplayValueLog(cVQNetMessage& message);
    void CalculateNewMeterValues(SWORD level);
    void MeterValueNoBallistics(cVQNetMessage& message);

    SWORD GetDisplayedLevel() const { return mDisplayedLevel; }
    SWORD GetPeak() const { return mPeak; }
    UBYTE GetHoldCountdown() const { return mHoldCountdown; }

private:
    cMeterDisplayDriverBase* mDriver;
    SWORD mDisplayedLevel;
    SWORD mAttackStep;
    SWORD mDecayStep;
    SWORD mPeak;
    bool mPeakHold;
    UBYTE mHoldTime;
    UBYTE mHoldCountdown;
    bool mFirstUpdate;
};
