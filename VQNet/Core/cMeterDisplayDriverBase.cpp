#include "cMeterDisplayDriverBase.h"

#include "cMeterNet.h"

cMeterDisplayDriverBase::cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold,
                                                 UBYTE holdTime)
    : mAttackStep(attackStep)
    , mDecayStep(decayStep)
{
    if (name)
        mAudioObject = new cMeterNet(name, this, attackStep, decayStep, peakHold, holdTime);
}

cMeterDisplayDriverBase::~cMeterDisplayDriverBase()
{
    DestroyAudioObject();
}

cMeterNet* cMeterDisplayDriverBase::GetMeterNet() const
{
    return static_cast<cMeterNet*>(mAudioObject);
}

void cMeterDisplayDriverBase::SetDisplayStateToggle(bool)
{
}

void cMeterDisplayDriverBase::AttackStepSet(SWORD step)
{
    mAttackStep = step;
}

void cMeterDisplayDriverBase::DecayStepSet(SWORD step)
{
    mDecayStep = step;
}
