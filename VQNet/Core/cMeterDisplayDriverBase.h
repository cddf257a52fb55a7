#pragma once
// The drawing half of a meter: owns the cMeterNet object that receives levels from the
// object network, applies the ballistics and hands the displayed level and the peak to
// NewMeterValueLog.
//
// Thread rules: NewMeterValueLog, SetDisplayStateToggle and the step setters are called on
// the message thread; a driver that draws on another thread passes the values on itself.
#include "cAudioDriver.h"

class cMeterNet;

class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // No object without a name.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE holdTime);
    ~cMeterDisplayDriverBase() override;

    // Levels in 1/256 dB, -32767 for off.
    virtual void NewMeterValueLog(SWORD level, SWORD peak) = 0;
    virtual void SetDisplayStateToggle(bool state);
    virtual void AttackStepSet(SWORD step);
    virtual void DecayStepSet(SWORD step);

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }
    cMeterNet* GetMeterNet() const;

private:
    SWORD mAttackStep;
    SWORD mDecayStep;
};
