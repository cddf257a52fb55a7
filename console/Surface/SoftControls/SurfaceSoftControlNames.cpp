#include "SurfaceSoftControlNames.h"

#include "cSoftControlAssignmentHelpers.h"

#include <cstdio>

namespace nSurfaceSoftControlNames
{
std::string Prefixed(const cSoftControlAssignmentHelpers* helpers, const char* name)
{
    return std::string(helpers ? helpers->GetLocalPrefix() : "") + name;
}

std::string ChannelSelector(const cSoftControlAssignmentHelpers* helpers, int number)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Control Surface Channel Selector %02d", number);
    return Prefixed(helpers, name);
}

std::string DCAStrip(const cSoftControlAssignmentHelpers* helpers, int dcaNumber)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Surface Strip, DCA Group %02d", dcaNumber + 1);
    return Prefixed(helpers, name);
}
} // namespace nSurfaceSoftControlNames
