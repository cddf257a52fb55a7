#include "cFXRack.h"

#include <cstdio>

cFXRack::cFXRack(cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , mFXUnits(new QQmlObjectListModel<cFXUnit>(this, QByteArray(), QByteArray()))
{
    for (UBYTE index = 0; index < NUMBER_OF_FX_UNITS; ++index)
    {
        char name[cFXUnit::OBJECT_NAME_SIZE];
        std::snprintf(name, sizeof(name), cFXUnit::NAME_FORMAT, index + 1);
        mFXUnits->append(new cFXUnit(index, name, manager));
    }
}

cFXRack::~cFXRack() = default;

cFXUnit* cFXRack::GetFXUnit(UBYTE index) const
{
    return index < NUMBER_OF_FX_UNITS && index < mFXUnits->count() ? mFXUnits->at(index) : nullptr;
}

void cFXRack::CreateAssignments(const char* prefix)
{
    for (UBYTE index = 0; index < NUMBER_OF_FX_UNITS; ++index)
        if (cFXUnit* unit = GetFXUnit(index))
            unit->CreateAssignments(prefix);
}

void cFXRack::ReCheckIfDualMonoInsert()
{
    for (UBYTE index = 0; index < NUMBER_OF_FX_UNITS; ++index)
        if (cFXUnit* unit = GetFXUnit(index))
            unit->ReCheckIfDualMonoInsert();
}

void cFXRack::DestroyDrivers()
{
    for (int row = 0; row < mFXUnits->count(); ++row)
        mFXUnits->at(row)->DestroyDrivers();
}
