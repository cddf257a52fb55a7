#include "cQtSignalSlotContinuousControllerDriver.h"

#include "DriverObjectCreation.h"
#include "cContinuousControllerWithDelta.h"

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum,
                                                                                 UWORD maximum, bool levelType,
                                                                                 UBYTE readDivider, QObject* parent)
    : QObject(parent)
    , cContinuousControllerWithDeltaDriver(nullptr, minimum, maximum, levelType, false)
    , mCurrentValue(minimum)
    , mReadDivider(readDivider)
    , mReadCounter(0)
    , mDeltaRemainder(0)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(QObject* parent, const char* name,
                                                                                 UWORD minimum, UWORD maximum,
                                                                                 bool levelType, UBYTE readDivider)
    : cQtSignalSlotContinuousControllerDriver(name, minimum, maximum, levelType, readDivider, parent)
{
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    DestroyDriver();
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString& name)
{
    if (CreateDriverObject<cContinuousControllerWithDelta>(mAudioObject, name, this,
                                                           NUMBER_OF_DELTA_CONTROLLER_PARAMETERS))
        emit NetObjectNameChanged();
}

QString cQtSignalSlotContinuousControllerDriver::netObjectName() const
{
    return mAudioObject ? QString::fromLocal8Bit(mAudioObject->GetName()) : QString();
}

const char* cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return ControllerName();
}

void cQtSignalSlotContinuousControllerDriver::DestroyDriver()
{
    DestroyAudioObject();
}

float cQtSignalSlotContinuousControllerDriver::GetValue() const
{
    return GetFloatForUWORD(mCurrentValue);
}

float cQtSignalSlotContinuousControllerDriver::valueFromNetworkValue(int NetworkValue) const
{
    return GetFloatForUWORD(ClampValue(NetworkValue));
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    WriteControllerRange(Min, Max, LevelType);
}

void cQtSignalSlotContinuousControllerDriver::StoreAndAnnounce(UWORD value)
{
    mCurrentValue = value;
    emit ValueChanged(static_cast<int>(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int Value)
{
    const UWORD value = EncodeLevelTypeValue(ClampValue(Value));
    if (value == mCurrentValue)
        return;
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float Value)
{
    const UWORD value = GetUWORDForFloat(Value);
    if (value == mCurrentValue)
        return;
    StoreAndAnnounce(value);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    const UWORD value = mCurrentValue;
    ++mReadCounter;
    if (mReadCounter == mReadDivider)
    {
        mReadCounter = 0;
        emit ControllerValueRead(value);
    }
    return EncodeLevelTypeValue(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    StoreAndAnnounce(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, levelType);
    emit rangeChanged();
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerDelta(SWORD delta)
{
    const UWORD span = GetSpan();
    if (span == 0)
        return;
    const sDeltaResult result = ApplyDelta(delta, span, mDeltaRemainder, false, false);
    mDeltaRemainder = result.mRemainder;
    if (result.mApply)
        ApplyRawModifierInt(delta, result.mSteps);
}

void cQtSignalSlotContinuousControllerDriver::ApplyRawModifierInt(SWORD delta, ULONG steps)
{
    // Worked out in signed 32 bits and clamped, so a large step never wraps round the
    // 16-bit value; a level-type driver at off counts from its minimum.
    const SLONG minimum = GetMinimum();
    const SLONG maximum = GetMaximum();
    const UWORD before = ReadControllerValue();
    SLONG current = DecodeLevelTypeValue(before);
    if (current < minimum)
        current = minimum;
    if (current > maximum)
        current = maximum;
    const SLONG bounded = steps > 0xFFFFu ? 0xFFFF : static_cast<SLONG>(steps);
    if (delta >= 0)
    {
        const SLONG next = current + bounded < maximum ? current + bounded : maximum;
        WriteControllerValue(static_cast<UWORD>(next));
        if (ReadControllerValue() == before && current < maximum)
            WriteControllerValue(static_cast<UWORD>(current + 1));
    }
    else
    {
        const SLONG next = current - bounded > minimum ? current - bounded : minimum;
        WriteControllerValue(static_cast<UWORD>(next));
        if (ReadControllerValue() == before && current > minimum)
            WriteControllerValue(static_cast<UWORD>(current - 1));
    }
}
