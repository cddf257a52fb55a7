#pragma once
// The two texts a control shows for one parameter value: the number and its units (the
// units carry their own leading separator, so a display simply joins them).
//
// A small value type rather than an object with identity: conversions run on every value
// change and hand their result straight to a signal, so it is copied, never shared.
#include <QMetaType>
#include <QString>

class cValueUnitStrings
{
    Q_GADGET
    Q_PROPERTY(QString valueString READ GetValueString)
    Q_PROPERTY(QString unitsString READ GetUnitsString)

public:
    cValueUnitStrings() = default;
    cValueUnitStrings(const QString& value, const QString& units)
        : mValueString(value)
        , mUnitsString(units)
    {
    }

    const QString& GetValueString() const { return mValueString; }
    const QString& GetUnitsString() const { return mUnitsString; }

    bool operator==(const cValueUnitStrings& other) const
    {
        return mValueString == other.mValueString && mUnitsString == other.mUnitsString;
    }

private:
    QString mValueString;
    QString mUnitsString;
};

Q_DECLARE_METATYPE(cValueUnitStrings)
