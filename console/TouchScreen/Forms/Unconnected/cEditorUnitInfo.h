#pragma once
// One console found on the network, as the start page lists it.
#include "sUnit.h"

#include <QObject>
#include <QString>

class cEditorUnitInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName CONSTANT)
    Q_PROPERTY(QString address READ GetAddress CONSTANT)
    Q_PROPERTY(QString unit READ GetFindString CONSTANT)
public:
    cEditorUnitInfo(const sUnit& unit, QObject* parent);

    QString GetName() const { return mUnit.mName; }
    QString GetAddress() const { return mUnit.mAddress.toString(); }
    QString GetFindString() const { return mUnit.mFindString; }
    const sUnit& GetUnit() const { return mUnit; }
    // The same unit: address, name and find string equal.
    bool IsUnit(const sUnit& unit) const;

private:
    sUnit mUnit;
};
