#pragma once
// Enumerations reported by a surface and used by its hardware layout.
#include "VQTypes.h"

enum eSurfaceApplicationState : UBYTE
{
    SAS_INITIALISING = 0,
    SAS_CONNECTING_TO_RORAVAZU = 1,
    SAS_SURFACE_HARDWARE_FAILURE = 2,
    SAS_CONNECTED_OK = 3,
    SAS_CONNECTION_FAILED = 4,
    SAS_CONNECTION_CANCELED = 5,
    SAS_LOST_COMMS = 6,
    SAS_SAFE_SHUTDOWN = 7,
};

// Set by the surface and passed on unchanged; the editor gives no meaning to the values.
enum eSurfaceConnectionFailedSubTypes : UBYTE
{
    SCFS_NONE = 0,
};

enum eBank : SLONG
{
    BANK_LEFT = 0,
    BANK_RIGHT = 1,
};
