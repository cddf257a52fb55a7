#include "cQtBooleanSwitchDriver.h"

#include "DebugTrace.h"

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(const char* name, UBYTE readDivider, bool poll, QObject* parent)
    : QObject(parent)
    , cQtSwitchDriverBase(readDivider)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), poll);
}

cQtBooleanSwitchDriver::cQtBooleanSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool poll)
    : cQtBooleanSwitchDriver(name, readDivider, poll, parent)
{
}

cQtBooleanSwitchDriver::~cQtBooleanSwitchDriver()
{
    DestroyDriver();
}

void cQtBooleanSwitchDriver::setNetObjectName(const QString& name, bool poll)
{
    if (CreateSwitchObject(name, poll))
        emit netObjectNameChanged();
}

bool cQtBooleanSwitchDriver::GetValue() const
{
    const UBYTE value = mValue;
    if (value > 1)
        DEBUG_ERR("Bad conversion to boolean for UBYTE with value 0x%X", value);
    return value != 0;
}

UBYTE cQtBooleanSwitchDriver::ReadSwitch()
{
    const UBYTE value = mValue;
    if (CountRead())
        emit SwitchRead(value);
    return value;
}

void cQtBooleanSwitchDriver::WriteSwitch(UBYTE state)
{
    if (state == mValue)
        return;
    mValue = state;
    emit valueChanged(state != 0);
    emit ValuePropertyChanged();
}

void cQtBooleanSwitchDriver::setValue(bool Value)
{
    const UBYTE value = Value ? 1 : 0;
    if (value == mValue)
        return;
    mValue = value;
    emit valueChanged(Value);
    emit ValuePropertyChanged();
}
