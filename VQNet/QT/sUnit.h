#pragma once
// One unit seen on the network. Passed by value through queued signals, hence the meta
// type. Two records are the same unit when address, name and find string agree; the
// details are free text and may differ between sightings of one unit.
#include <QHostAddress>
#include <QMetaType>
#include <QString>

struct sUnit
{
    QHostAddress mAddress;
    QString mName;
    QString mFindString;
    QString mDetails;

    bool operator==(const sUnit& other) const
    {
        return mAddress == other.mAddress && mName == other.mName && mFindString == other.mFindString;
    }
    bool operator!=(const sUnit& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(sUnit)
