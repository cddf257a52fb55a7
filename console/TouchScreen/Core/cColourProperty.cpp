#include "cColourProperty.h"

cColourProperty::cColourProperty(const QString& name, const QColor& colour, QObject* parent, bool editable)
    : cProperty(Colour, name, editable, parent)
    , mColour(colour)
{
}

void cColourProperty::setValue(const QVariant& value)
{
    if (value.userType() == QMetaType::QColor)
    {
        setColourValue(value.value<QColor>());
        return;
    }
    QVariant converted = value;
    setColourValue(converted.convert(QMetaType::QColor) ? converted.value<QColor>() : QColor());
}

QString cColourProperty::stringValue() const
{
    return QVariant(mColour).toString();
}

void cColourProperty::setStringValue(const QString& value)
{
    QColor colour;
    colour.setNamedColor(value);
    setColourValue(colour);
}

void cColourProperty::setColourValue(const QColor& colour)
{
    if (!colour.isValid() || colour == mColour)
        return;
    emit ValueAboutToChange();
    mColour = colour;
    emit valueChanged();
}
