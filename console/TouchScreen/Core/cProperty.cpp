#include "cProperty.h"

cProperty::cProperty(ePropertyType type, const QString& name, bool editable, QObject* parent)
    : QObject(parent)
    , mType(type)
    , mName(name)
    , mVisible(true)
    , mEditable(editable)
{
}

void cProperty::setStringValue(const QString&)
{
}

void cProperty::setVisible(bool visible)
{
    if (visible == mVisible)
        return;
    mVisible = visible;
    emit visibleChanged(visible);
}
