#include "cConnectionFormBackend.h"

#include "cDiscovery.h"
#include "cEditorContextProperties.h"
#include "cMultiUnitFinder.h"

#include <QRegularExpression>

const char* const cConnectionFormBackend::CONSOLE_FIND_STRING = "Zorvel Find";

cConnectionFormBackend::cConnectionFormBackend(QObject* parent)
    : QObject(parent)
    , mUnits(new QQmlObjectListModel<cEditorUnitInfo>(this, QByteArray(), QByteArray()))
{
    if (gMultiUnitFinder)
    {
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitFound, this, &cConnectionFormBackend::UnitFound);
        connect(gMultiUnitFinder, &cMultiUnitFinder::UnitLost, this, &cConnectionFormBackend::UnitLost);
    }
}

void cConnectionFormBackend::SetInhibit()
{
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, true);
}

void cConnectionFormBackend::connectToUnit(QString Unit, bool MirrorMode)
{
    SetInhibit();
    emit connectToRemoteUnitSignal(Unit, MirrorMode);
}

void cConnectionFormBackend::runOffline()
{
    SetInhibit();
    emit runOfflineSignal();
}

void cConnectionFormBackend::disconnectFromUnit()
{
    SetInhibit();
    emit disconnectFromRemoteUnitSignal();
}

bool cConnectionFormBackend::isIPAddressValid(QString IPAddress) const
{
    static const QRegularExpression expression(
        QRegularExpression::anchoredPattern("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}"));
    return expression.match(IPAddress).hasMatch();
}

bool cConnectionFormBackend::unitNameConflict(QString UnitName) const
{
    cDiscovery* discovery = cDiscovery::Instance();
    cRoravAzuDiscoveryObject* rack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
    return rack && UnitName == QString::fromUtf8(rack->GetUnitName());
}

bool cConnectionFormBackend::IsThisUnit(sUnit Unit) const
{
    return unitNameConflict(Unit.mName);
}

bool cConnectionFormBackend::IsListed(const sUnit& unit) const
{
    for (int row = 0; row < mUnits->count(); ++row)
    {
        if (mUnits->at(row)->IsUnit(unit))
            return true;
    }
    return false;
}

void cConnectionFormBackend::UnitFound(sUnit FoundUnit)
{
    if (IsThisUnit(FoundUnit) || IsListed(FoundUnit) || FoundUnit.mFindString != CONSOLE_FIND_STRING)
        return;
    mUnits->append(new cEditorUnitInfo(FoundUnit, mUnits));
}

void cConnectionFormBackend::UnitLost(sUnit LostUnit)
{
    for (int row = 0; row < mUnits->count(); ++row)
    {
        if (mUnits->at(row)->IsUnit(LostUnit))
        {
            mUnits->remove(row);
            return;
        }
    }
}

void cConnectionFormBackend::populateUnitsCombo()
{
    mFoundUnits = gMultiUnitFinder ? gMultiUnitFinder->GetFoundUnits() : QList<sUnit>();
    mUnits->clear();
    for (const sUnit& unit : mFoundUnits)
    {
        if (unit.mFindString != CONSOLE_FIND_STRING || IsListed(unit) || IsThisUnit(unit))
            continue;
        mUnits->append(new cEditorUnitInfo(unit, mUnits));
    }
}
