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

// Why a surface reports SAS_CONNECTION_FAILED: what went wrong with its rack.
enum eSurfaceConnectionFailedSubTypes : UBYTE
{
    SCFS_NONE = 0,
    SCFS_RORAVAZU_CONNECTION_TIMEOUT_OR_CANCELLED = 1,
    SCFS_RORAVAZU_HARDWARE_FAILURE = 2,
    SCFS_RORAVAZU_FIRMWARE_VERSION_MISMATCH = 3,
    SCFS_RORAVAZU_UNIT_TYPE_INVALID = 4,
};

// The state's enumerator name, or "Invalid".
const char* SAS_ToString(int state);

enum eBank : SLONG
{
    BANK_LEFT = 0,
    BANK_RIGHT = 1,
};
