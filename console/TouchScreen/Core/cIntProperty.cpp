#include "cIntProperty.h"

#include "DebugTrace.h"

cIntProperty::cIntProperty(const QString& name, int value, QObject* parent, int minimum, int maximum)
    : cProperty(Int, name, true, parent)
    , mValue(value)
    , mMinimum(minimum)
    , mMaximum(maximum)
{
}

void cIntProperty::setValue(const QVariant& value)
{
    bool converted = false;
    const int number = value.toInt(&converted);
    SetIntValue(number);
    if (!converted)
        DEBUG_ERR("Error setting property int");
}

void cIntProperty::SetIntValue(int value)
{
    if (value == mValue)
        return;
    emit ValueAboutToChange();
    mValue = value;
    emit valueChanged();
}
