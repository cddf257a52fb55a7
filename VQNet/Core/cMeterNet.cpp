#include "cMeterNet.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cMeterDisplayDriverBase.h"

#include <algorithm>

namespace
{
UWORD RequiredLength(UWORD method)
{
    switch (method)
    {
    case M_METER_LEVEL:
        return 3;
    case M_METER_LEVEL_AND_PEAK:
        return 4;
    case M_METER_ATTACK_STEP:
    case M_METER_DECAY_STEP:
        return 2;
    default:
        return 1;
    }
}
} // namespace

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep,
                     bool peakHold, UBYTE holdTime)
    : cNetObject(name, NUMBER_OF_METER_PARAMETERS, false, false)
    , mDriver(driver)
    , mDisplayedLevel(METER_OFF)
    , mAttackStep(attackStep)
    , mDecayStep(decayStep)
    , mPeak(METER_OFF)
    , mPeakHold(peakHold)
    , mHoldTime(holdTime)
    , mHoldCountdown(0)
    , mFirstUpdate(true)
{
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

void cMeterNet::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod < M_METER_LEVEL || message.mMethod > M_METER_DISPLAY_STATE_TOGGLE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < RequiredLength(message.mMethod))
    {
        DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs %d", GetName(), message.mMethod,
                  message.GetLength(), RequiredLength(message.mMethod));
        return;
    }
    switch (message.mMethod)
    {
    case M_METER_LEVEL:
        MeterDisplayValueLog(message);
        break;
    case M_METER_LEVEL_AND_PEAK:
        MeterValueNoBallistics(message);
        break;
    case M_METER_ATTACK_STEP:
        mAttackStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->AttackStepSet(mAttackStep);
        break;
    case M_METER_DECAY_STEP:
        mDecayStep = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mDriver)
            mDriver->DecayStepSet(mDecayStep);
        break;
    case M_METER_HOLD_TIME:
        mHoldTime = message.GetDataBufferUBYTE(0);
        break;
    case M_METER_PEAK_HOLD:
        mPeakHold = UBYTEToBool(message.GetDataBufferUBYTE(0));
        break;
    case M_METER_DISPLAY_STATE_TOGGLE:
        if (mDriver)
            mDriver->SetDisplayStateToggle(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        break;
    default:
        break;
    }
    InformOtherObjects(message);
}

void cMeterNet::MeterDisplayValueLog(cVQNetMessage& message)
{
    const SWORD level = message.GetDataBufferSWORD(0);
    // The first level is shown at once: there is no earlier level to move from.
    if (message.GetDataBufferUBYTE(2) != 0 || mFirstUpdate)
    {
        mDisplayedLevel = level;
        mPeak = level;
        mFirstUpdate = false;
    }
    else
    {
        CalculateNewMeterValues(level);
    }
    if (mDriver)
        mDriver->NewMeterValueLog(mDisplayedLevel, mPeak);
}

void cMeterNet::CalculateNewMeterValues(SWORD level)
{
    const SLONG target = level;
    const SLONG displayed = mDisplayedLevel;
    SLONG next;
    // A step of the wrong sign is taken as no movement, so the display never moves away
    // from the level it is heading for.
    if (target > displayed)
        next = mAttackStep == NO_ATTACK_LIMIT ? target : std::min(target, displayed + std::max<SLONG>(mAttackStep, 0));
    else
        next = mDecayStep == NO_DECAY_LIMIT ? target : std::max(target, displayed + std::min<SLONG>(mDecayStep, 0));
    mDisplayedLevel = static_cast<SWORD>(next);

    if (!mPeakHold)
    {
        mPeak = mDisplayedLevel;
        return;
    }
    if (mPeak < level)
    {
        mPeak = level;
        mHoldCountdown = mHoldTime;
    }
    else if (mHoldCountdown != 0)
    {
        --mHoldCountdown;
        if (mHoldCountdown == 0)
        {
            mPeak = level;
            mHoldCountdown = mHoldTime;
        }
    }
}

void cMeterNet::MeterValueNoBallistics(cVQNetMessage& message)
{
    mDisplayedLevel = message.GetDataBufferSWORD(0);
    mPeak = message.GetDataBufferSWORD(2);
    if (mDriver)
        mDriver->NewMeterValueLog(mDisplayedLevel, mPeak);
}
