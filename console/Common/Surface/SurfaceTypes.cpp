#include "SurfaceTypes.h"

const char* SAS_ToString(int state)
{
    static const char* const names[] = {
        "SAS_INITIALISING",  "SAS_CONNECTING_TO_RORAVAZU", "SAS_SURFACE_HARDWARE_FAILURE", "SAS_CONNECTED_OK",
        "SAS_CONNECTION_FAILED", "SAS_CONNECTION_CANCELED",  "SAS_LOST_COMMS",               "SAS_SAFE_SHUTDOWN",
    };
    if (state < 0 || state >= static_cast<int>(sizeof(names) / sizeof(names[0])))
        return "Invalid";
    return names[state];
}
