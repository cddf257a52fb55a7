#pragma once
// The eleven groups in which the permission pages list the user permissions, each with
// its permissions in page order. Five permissions (INPUT_DIGITAL_ATTENUATOR, MAIN_PAN,
// LANGUAGE, TAVRENOR_PUSH, ROLES) belong to no group: no page shows or changes them,
// though every profile still carries them.
//
// Thread rules: constant tables, any thread.
#include "UserPermissions.h"

#include <QList>
#include <QString>

enum eUserPermissionGroups
{
    UPG_SETUP = 0,
    UPG_MEMORIES,
    UPG_ROUTING,
    UPG_INPUT_GROUP,
    UPG_MIX,
    UPG_FX,
    UPG_DCA,
    UPG_MIDI_STRIP,
    UPG_MUTE_GROUP,
    UPG_IP_CONTROLLER,
    UPG_AMM,
    UPG_NUMBER_OF_GROUPS
};

class cUserPermissionGroups
{
public:
    // A group outside 0 to 10 is logged and gives an empty list or text.
    static QList<nPermissions::eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups group);
    // Translated under "User Permission Groups"; some names have two lines.
    static QString GetPermissionGroupName(eUserPermissionGroups group);
};
