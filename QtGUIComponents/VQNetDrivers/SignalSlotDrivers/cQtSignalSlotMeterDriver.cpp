#include "cQtSignalSlotMeterDriver.h"

#include "DriverObjectCreation.h"
#include "Syscall.h"
#include "cMeterNet.h"

#include <QMetaType>

namespace
{
// Gains cross threads in queued signals and are read by QML under their own type name.
void RegisterGainType()
{
    static const int registered = qRegisterMetaType<GAIN>("GAIN");
    Q_UNUSED(registered);
}
} // namespace

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char* name, GAIN bottomOfMeter, GAIN topOfMeter,
                                                   GAIN attackStep, GAIN decayStep, bool restAtZero,
                                                   eBallisticsSetting ballistics, QObject* parent)
    : QObject(parent)
    , cMeterDisplayDriverBase(nullptr, attackStep, decayStep, false, 0)
    , mValue(restAtZero ? 0 : cMeterNet::METER_OFF)
    , mPeak(restAtZero ? 0 : cMeterNet::METER_OFF)
    , mBottomOfMeter(bottomOfMeter)
    , mTopOfMeter(topOfMeter)
    , mSpan(static_cast<SLONG>(topOfMeter) - bottomOfMeter)
    , mNoBallistics(ballistics == NO_BALLISTICS)
{
    RegisterGainType();
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(QObject* parent, const char* name, GAIN bottomOfMeter,
                                                   GAIN topOfMeter, GAIN attackStep, GAIN decayStep,
                                                   bool restAtZero, eBallisticsSetting ballistics)
    : cQtSignalSlotMeterDriver(name, bottomOfMeter, topOfMeter, attackStep, decayStep, restAtZero, ballistics,
                               parent)
{
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver()
{
    DestroyDriver();
}

void cQtSignalSlotMeterDriver::setNetObjectName(const QString& name)
{
    if (CreateDriverObject<cMeterNet>(mAudioObject, name, this, GetAttackStep(), GetDecayStep(), false, UBYTE(0)))
        emit netObjectNameChanged();
}

QString cQtSignalSlotMeterDriver::netObjectName() const
{
    return mAudioObject ? QString::fromLocal8Bit(mAudioObject->GetName()) : QString();
}

void cQtSignalSlotMeterDriver::Link(const char* sourceName, UWORD sourceParameter, bool remove)
{
    if (!mAudioObject)
        return;
    AddLinkCommand(sourceName, sourceParameter, mAudioObject->GetName(),
                   mNoBallistics ? M_METER_LEVEL_AND_PEAK : M_METER_LEVEL, remove ? 1 : 0, 0, false);
}

void cQtSignalSlotMeterDriver::DestroyDriver()
{
    DestroyAudioObject();
}

float cQtSignalSlotMeterDriver::GetFloatForUWORD(GAIN value) const
{
    const SLONG bottom = mBottomOfMeter;
    const SLONG top = mTopOfMeter;
    const SLONG span = mSpan;
    if (span <= 0)
        return 0.0f;
    SLONG clamped = value;
    if (clamped < bottom)
        clamped = bottom;
    if (clamped > top)
        clamped = top;
    return static_cast<float>(clamped - bottom) / static_cast<float>(span);
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    if (step == GetAttackStep())
        return;
    cMeterDisplayDriverBase::AttackStepSet(step);
    if (cMeterNet* meter = GetMeterNet())
    {
        cSyscallPollLocker lock;
        meter->SetAttackStep(step);
    }
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    if (step == GetDecayStep())
        return;
    cMeterDisplayDriverBase::DecayStepSet(step);
    if (cMeterNet* meter = GetMeterNet())
    {
        cSyscallPollLocker lock;
        meter->SetDecayStep(step);
    }
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::AttackStepSet(SWORD step)
{
    cMeterDisplayDriverBase::AttackStepSet(step);
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(SWORD step)
{
    cMeterDisplayDriverBase::DecayStepSet(step);
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    if (cMeterNet* meter = GetMeterNet())
    {
        cSyscallPollLocker lock;
        meter->ResetBallistics();
    }
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(SWORD level, SWORD peak)
{
    bool changed = false;
    if (level != mValue)
    {
        mValue = level;
        changed = true;
        emit GainValueChanged(level);
        emit FloatValueChanged(GetFloatForUWORD(level));
        emit ValueChanged();
    }
    const GAIN highest = level > peak ? level : peak;
    if (highest != mPeak)
    {
        mPeak = highest;
        changed = true;
        emit PeakChanged();
    }
    if (changed)
    {
        emit MeterValuesChanged1();
        emit MeterValuesChanged(level, highest);
    }
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN arg)
{
    if (arg == mBottomOfMeter)
        return;
    mBottomOfMeter = arg;
    mSpan = static_cast<SLONG>(mTopOfMeter) - arg;
    emit BottomOfMeterChanged(arg);
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN arg)
{
    if (arg == mTopOfMeter)
        return;
    mTopOfMeter = arg;
    mSpan = static_cast<SLONG>(arg) - mBottomOfMeter;
    emit TopOfMeterChanged(arg);
}

void cQtSignalSlotMeterDriver::setNoBallistics(bool noBallistics)
{
    if (noBallistics == mNoBallistics)
        return;
    mNoBallistics = noBallistics;
    emit noBallisticsChanged(noBallistics);
}
