#pragma once
// The one place that decides which unit's "Metering Repeater" a user links to:
// - meter points (every meter of every screen): the rack's, behind the rack prefix;
// - the selected-channel meters: by the channel selector's rule, no prefix when this
//   process builds its local objects (its own repeater follows its own selectors), else
//   the rack's prefix;
// - the ballistics settings page: the surface's, behind the surface prefix.
// A prefix is empty for the in-process unit and before the unit is discovered.
//
// Thread rules: reads the discovery objects; call on the GUI thread or under the poll lock.
#include <string>

class cMeteringObjectNames
{
public:
    static std::string MeterPointRepeaterName();
    static std::string SelectedChannelRepeaterName();
    static std::string BallisticsRepeaterName();
    // The rack's "Metering Sources", behind the rack prefix.
    static std::string RackMeteringSourcesName();
    static std::string RackPrefix();
    static std::string SurfacePrefix();
};
