#include "cQtSignalSlotListBoxDriver.h"

#include <algorithm>
#include <cstdlib>

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(QObject* parent, const char* name,
                                                       const QList<UBYTE>& values, UBYTE readDivider)
    : QObject(parent)
    , cQtSwitchDriverBase(readDivider)
    , mFinePosition(0)
{
    for (UBYTE value : values)
        AddValue(value);
    SetCurrentIndex(0);
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), true);
}

cQtSignalSlotListBoxDriver::~cQtSignalSlotListBoxDriver()
{
    DestroyDriver();
}

void cQtSignalSlotListBoxDriver::setNetObjectName(const QString& name, bool poll)
{
    // The list box's object always polls: choices made on screen must reach the engine.
    Q_UNUSED(poll);
    if (CreateSwitchObject(name, true))
        emit netObjectNameChanged();
}

int cQtSignalSlotListBoxDriver::GetCurrentIndex() const
{
    const UBYTE value = mValue;
    for (auto it = mList.constBegin(); it != mList.constEnd(); ++it)
        if (it.value() == value)
            return it.key();
    return -1;
}

void cQtSignalSlotListBoxDriver::HoldValue(UBYTE value)
{
    mValue = value;
    const int index = GetCurrentIndex();
    mFinePosition = index < 0 ? NOT_IN_LIST : index * 256;
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int Index)
{
    const UBYTE value = mList.value(Index, 0);
    if (value == mValue)
        return;
    HoldValue(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE arg)
{
    if (arg == mValue)
        return;
    bool inList = false;
    for (UBYTE entry : mList)
        inList = inList || entry == arg;
    if (!inList)
        return;
    HoldValue(arg);
    emit ValueChanged(arg);
}

void cQtSignalSlotListBoxDriver::AddValue(UBYTE value)
{
    const int index = mList.isEmpty() ? 0 : mList.lastKey() + 1;
    mList.insert(index, value);
}

void cQtSignalSlotListBoxDriver::ClearValues()
{
    mList.clear();
}

UBYTE cQtSignalSlotListBoxDriver::ReadSwitch()
{
    const UBYTE value = mValue;
    if (CountRead())
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE state)
{
    // The engine may hold a value that is not offered here; it is shown as no selection.
    HoldValue(state);
    emit ValueChanged(state);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    const int entries = mList.size();
    if (entries == 0)
        return;
    const int k = 3 * entries - 3;
    const SLONG multiplier = k == 0 ? 1 : std::min(k, 256);
    // In 32 bits and clamped, so a large delta never wraps to the other end of the list.
    const SLONG top = static_cast<SLONG>(entries - 1) * 256;
    SLONG position = static_cast<SLONG>(mFinePosition) + multiplier * delta;
    position = std::max<SLONG>(0, std::min(position, top));
    mFinePosition = static_cast<int>(position);
    SetCurrentIndex(static_cast<int>((position + 128) / 256));
}
