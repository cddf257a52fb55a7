#include "cEditorUnitInfo.h"

cEditorUnitInfo::cEditorUnitInfo(const sUnit& unit, QObject* parent)
    : QObject(parent)
    , mUnit(unit)
{
}

bool cEditorUnitInfo::IsUnit(const sUnit& unit) const
{
    return mUnit.mAddress.toString() == unit.mAddress.toString() && mUnit.mName == unit.mName
        && mUnit.mFindString == unit.mFindString;
}
