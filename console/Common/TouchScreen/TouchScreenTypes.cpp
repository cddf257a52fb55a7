#include "TouchScreenTypes.h"

#include <cstddef>

namespace
{
template <size_t N>
const char* NameOf(const char* const (&names)[N], int value)
{
    return value >= 0 && value < static_cast<int>(N) ? names[value] : "Invalid";
}
} // namespace

const char* TSAS_ToString(int state)
{
    static const char* const names[] = {
        "TSAS_INITIALISING",
        "TSAS_CONNECTING_TO_SURFACE",
        "TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU",
        "TSAS_CONNECTED_TO_SURFACE_CONNECTING_TO_RORAVAZU",
        "TSAS_CONNECTED_OK",
        "TSAS_CONNECTION_FAILED",
        "TSAS_LOST_COMMS",
        "TSAS_SAFE_SHUTDOWN",
    };
    return NameOf(names, state);
}

const char* TSCFST_ToString(int subType)
{
    static const char* const names[] = {
        "TSCFST_INVALID_STATE",
        "TSCFST_SURFACE_CONNECTION_TIMEOUT",
        "TSCFST_SURFACE_HARDWARE_FAILURE",
        "TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH",
        "TSCFST_SURFACE_UNIT_TYPE_INVALID",
        "TSCFST_RORAVAZU_CONNECTION_TIMEOUT_OR_CANCELLED",
        "TSCFST_RORAVAZU_HARDWARE_FAILURE",
        "TSCFST_RORAVAZU_FIRMWARE_VERSION_MISMATCH",
        "TSCFST_RORAVAZU_UNIT_TYPE_INVALID",
        "TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED",
        "TSCFST_SURFACE_REPORTS_RORAVAZU_HARDWARE_FAILURE",
        "TSCFST_SURFACE_REPORTS_RORAVAZU_FIRMWARE_VERSION_MISMATCH",
        "TSCFST_SURFACE_REPORTS_RORAVAZU_UNIT_TYPE_INVALID",
        "TSCFST_CONNECTION_CANCELLED",
    };
    return NameOf(names, subType);
}
