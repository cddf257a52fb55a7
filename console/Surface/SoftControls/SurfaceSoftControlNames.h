#pragma once
// Names of the surface objects the surface soft controls link to. They carry the surface
// name prefix of the controls' helpers (empty in the surface engine, the surface's host
// prefix in the editor's own copy), so a copy in another process links to the surface's own
// objects.
#include "VQTypes.h"

#include <string>

class cSoftControlAssignmentHelpers;

namespace nSurfaceSoftControlNames
{
constexpr const char* BANK_SWITCHER_MANAGER = "Bank Switcher Manager";
constexpr const char* SCENE_SELECT = "Surface Scene Select";
constexpr UWORD BSM_MIX_SELECTION = 4101;
constexpr UWORD BSM_SPILL_ACTIVE = 4117;
constexpr UWORD BSM_SPILL_CHANNEL = 4122;
constexpr UWORD CHANNEL_SELECTOR_STRIP = 4241;
constexpr UWORD DCA_STRIP_MIX_LED = 4135;
constexpr UWORD METER_PEAK_RESET = 6723;

std::string Prefixed(const cSoftControlAssignmentHelpers* helpers, const char* name);
// "Control Surface Channel Selector %02d" (1 left, 2 right).
std::string ChannelSelector(const cSoftControlAssignmentHelpers* helpers, int number);
// "Surface Strip, DCA Group %02d" for DCA number + 1.
std::string DCAStrip(const cSoftControlAssignmentHelpers* helpers, int dcaNumber);
} // namespace nSurfaceSoftControlNames
