#include "cQtIntegerSwitchDriver.h"

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(const char* name, UBYTE readDivider, bool poll, QObject* parent)
    : QObject(parent)
    , cQtSwitchDriverBase(readDivider)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), poll);
}

cQtIntegerSwitchDriver::cQtIntegerSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool poll)
    : cQtIntegerSwitchDriver(name, readDivider, poll, parent)
{
}

cQtIntegerSwitchDriver::~cQtIntegerSwitchDriver()
{
    DestroyDriver();
}

void cQtIntegerSwitchDriver::setNetObjectName(const QString& name, bool poll)
{
    if (CreateSwitchObject(name, poll))
        emit netObjectNameChanged();
}

UBYTE cQtIntegerSwitchDriver::ReadSwitch()
{
    const UBYTE value = mValue;
    if (CountRead())
        emit SwitchRead(value);
    return value;
}

void cQtIntegerSwitchDriver::WriteSwitch(UBYTE state)
{
    if (state == mValue)
        return;
    mValue = state;
    emit ValueChanged(state);
}

void cQtIntegerSwitchDriver::SetValue(int Value)
{
    if (static_cast<int>(mValue) == Value)
        return;
    mValue = static_cast<UBYTE>(Value & 0xFF);
    emit ValueChanged(Value);
}
