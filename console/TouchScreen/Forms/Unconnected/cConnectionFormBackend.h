#pragma once
// Backend of the start page: the consoles that unit discovery reports, a check of a typed
// address, and the operator's choice turned into a request to the application launcher
// (connect, run offline, disconnect).
//
// Thread rules: main thread; the unit finder's signals arrive there.
#include "QQmlObjectListModel.h"
#include "cEditorUnitInfo.h"
#include "sUnit.h"

#include <QList>
#include <QObject>
#include <QString>

class cConnectionFormBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* units READ GetUnits CONSTANT)
public:
    // The find string the consoles of this line answer to; no other unit is listed.
    static const char* const CONSOLE_FIND_STRING;

    explicit cConnectionFormBackend(QObject* parent = nullptr);

    QQmlObjectListModelBase* GetUnits() const { return mUnits; }
    const QQmlObjectListModel<cEditorUnitInfo>& GetUnitList() const { return *mUnits; }

    Q_INVOKABLE void connectToUnit(QString Unit, bool MirrorMode);
    Q_INVOKABLE void runOffline();
    Q_INVOKABLE void disconnectFromUnit();
    Q_INVOKABLE bool isIPAddressValid(QString IPAddress) const;
    bool IsRemoteConnectedUnit(const sUnit&) const { return false; }

signals:
    void connectToRemoteUnitSignal(QString UnitName, bool MirrorMode);
    void runOfflineSignal();
    void disconnectFromRemoteUnitSignal();

public slots:
    bool unitNameConflict(QString UnitName) const;
    void populateUnitsCombo();
    void UnitFound(sUnit FoundUnit);
    void UnitLost(sUnit LostUnit);
    bool IsThisUnit(sUnit Unit) const;

private:
    bool IsListed(const sUnit& unit) const;
    void SetInhibit();

    QQmlObjectListModel<cEditorUnitInfo>* mUnits;
    QList<sUnit> mFoundUnits;
};
