#pragma once
// A colour setting. Only a valid colour that differs from the stored one is taken: a name
// that names no colour, or an invalid colour, changes nothing.
//
// Thread rules: GUI thread only.
#include "cProperty.h"

#include <QColor>

class cColourProperty : public cProperty
{
    Q_OBJECT

public:
    cColourProperty(const QString& name, const QColor& colour, QObject* parent = nullptr, bool editable = true);

    QVariant value() const override { return QVariant(mColour); }
    void setValue(const QVariant& value) override;
    QString stringValue() const override;
    void setStringValue(const QString& value) override;
    void setColourValue(const QColor& colour);

    const QColor& GetColour() const { return mColour; }

private:
    QColor mColour;
};
