#pragma once
// The touch screen's dynamics rack: one client for each of the rack's 32 dynamics units,
// built in partner pairs (0 and 1, 2 and 3, ...) with their audio points claimed and
// validated. The UI singleton builds it at login, gives it the rack's object-name prefix
// and passes configuration changes on.
//
// Thread rules: GUI thread (the clients' own rules apply to their net faces). Call
// DestroyDrivers before deleting it while the message thread runs.
#include "VQTypes.h"

#include <array>

class cAudioSendReceivePointManager;
class cDynamicsUnitClient;

class cDynamicsRack
{
public:
    static const UBYTE NUMBER_OF_UNITS = 32;

    explicit cDynamicsRack(cAudioSendReceivePointManager* manager);
    virtual ~cDynamicsRack();

    void DestroyDrivers();
    void SetTargetHostName(const char* prefix);
    // The caller keeps the number below 32; a larger one is traced and gives null.
    cDynamicsUnitClient* GetDynamicsUnitClient(UBYTE unit) const;
    // The lowest free unit (mono) or the lower unit of the lowest free even pair (not mono);
    // 0 when none is free.
    UBYTE FindFirstFreeUnit(bool mono) const;
    // A new configuration: every client links its insert again (the rack rebuilt its
    // intermediates). With the show-restore flag nothing changes.
    void MixerConfigurationChanged(bool restoringShow);
    void InputConfigurationChanged();

private:
    bool IsUnitFree(UBYTE unit) const;

    std::array<cDynamicsUnitClient*, NUMBER_OF_UNITS> mClients;
};
