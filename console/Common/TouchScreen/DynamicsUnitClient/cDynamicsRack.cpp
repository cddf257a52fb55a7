#include "cDynamicsRack.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAudioSendReceivePointManager.h"
#include "cDynamicsUnitClient.h"

#include <cstdio>

cDynamicsRack::cDynamicsRack(cAudioSendReceivePointManager* manager)
    : mClients{}
{
    for (UBYTE left = 0; left < NUMBER_OF_UNITS; left += 2)
    {
        const UBYTE right = static_cast<UBYTE>(left + 1);
        char name[cDynamicsUnitClient::NAME_BUFFER_SIZE];
        {
            cSyscallPollLocker lock;
            std::snprintf(name, sizeof(name), "Dynamics Unit Client %02d", left + 1);
            mClients[left] = new cDynamicsUnitClient(left, name, manager);
            std::snprintf(name, sizeof(name), "Dynamics Unit Client %02d", right + 1);
            mClients[right] = new cDynamicsUnitClient(right, name, manager);
        }
        mClients[left]->SetPairedUnit(mClients[right]);
        mClients[right]->SetPairedUnit(mClients[left]);
        if (manager)
        {
            manager->PerformInitialSendPointValidation(mClients[left]);
            manager->PerformInitialSendPointValidation(mClients[right]);
        }
    }
}

cDynamicsRack::~cDynamicsRack()
{
    for (cDynamicsUnitClient*& client : mClients)
    {
        delete client;
        client = nullptr;
    }
}

void cDynamicsRack::DestroyDrivers()
{
    for (cDynamicsUnitClient* client : mClients)
        client->DestroyDrivers();
}

void cDynamicsRack::SetTargetHostName(const char* prefix)
{
    for (cDynamicsUnitClient* client : mClients)
        client->SetTargetHostNameAndLink(prefix);
}

cDynamicsUnitClient* cDynamicsRack::GetDynamicsUnitClient(UBYTE unit) const
{
    if (unit >= NUMBER_OF_UNITS)
    {
        DEBUG_ERR("Dynamics unit %d out of range", unit);
        return nullptr;
    }
    return mClients[unit];
}

bool cDynamicsRack::IsUnitFree(UBYTE unit) const
{
    const sAudioSource source = mClients[unit]->GetAudioSourceForFirstAudioReceivePoint();
    return source.mSourceType == SOURCE_MUTED_CHANNEL && source.mSourceNumber == 0;
}

UBYTE cDynamicsRack::FindFirstFreeUnit(bool mono) const
{
    if (mono)
    {
        for (UBYTE unit = 0; unit < NUMBER_OF_UNITS; ++unit)
            if (IsUnitFree(unit))
                return unit;
        return 0;
    }
    for (UBYTE unit = 0; unit < NUMBER_OF_UNITS; unit += 2)
        if (IsUnitFree(unit) && IsUnitFree(static_cast<UBYTE>(unit + 1)))
            return unit;
    return 0;
}

void cDynamicsRack::MixerConfigurationChanged(bool restoringShow)
{
    if (!restoringShow)
        InputConfigurationChanged();
}

void cDynamicsRack::InputConfigurationChanged()
{
    for (cDynamicsUnitClient* client : mClients)
        client->ConfigurationChanged();
}
