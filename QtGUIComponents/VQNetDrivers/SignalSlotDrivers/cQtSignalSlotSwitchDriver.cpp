#include "cQtSignalSlotSwitchDriver.h"

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE readDivider, bool poll)
    : QObject(nullptr)
    , cQtSwitchDriverBase(readDivider)
{
    connect(this, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), poll);
}

cQtSignalSlotSwitchDriver::~cQtSignalSlotSwitchDriver()
{
    DestroyDriver();
}

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString& name, bool poll)
{
    if (CreateSwitchObject(name, poll))
        emit netObjectNameChanged();
}

UBYTE cQtSignalSlotSwitchDriver::ReadSwitch()
{
    const UBYTE value = mValue;
    if (CountRead())
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE state)
{
    if (state == mValue)
        return;
    mValue = state;
    emit ValueChanged(static_cast<int>(state));
    emit ValueChanged(state != 0);
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::SetValue(int Value)
{
    const UBYTE value = static_cast<UBYTE>(Value & 0xFF);
    if (value == mValue)
        return;
    mValue = value;
    emit ValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::setValue(bool Value)
{
    SetValue(Value ? 1 : 0);
}
