#pragma once
// Small enumerations shared by the discovery objects and the application.
#include "VQTypes.h"

enum eUnitType : SLONG
{
    UNIT_TYPE_NONE = 0,
    UNIT_TYPE_ZORVEL = 1,
    // A unit of this line that cannot name its own type.
    UNIT_TYPE_ZORVEL_UNKNOWN = 3,
};

enum eEnableLocalObjects : SLONG
{
    ELO_NO_LOCAL_OBJECTS = 0,
    ELO_ENABLE_LOCAL_OBJECTS = 1,
};

enum eForceLocalConnection : SLONG
{
    FLC_NETWORK_CONNECTION = 0,
    FLC_FORCE_LOCAL_CONNECTION = 1,
};
