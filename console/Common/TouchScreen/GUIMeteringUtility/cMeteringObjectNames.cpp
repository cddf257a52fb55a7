#include "cMeteringObjectNames.h"

#include "MeteringNames.h"
#include "cDiscovery.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceDiscoveryObject.h"

std::string cMeteringObjectNames::RackPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    cRoravAzuDiscoveryObject* rack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
    return rack ? rack->GetHostPrefix() : "";
}

std::string cMeteringObjectNames::SurfacePrefix()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetHostPrefix() : "";
}

std::string cMeteringObjectNames::MeterPointRepeaterName()
{
    return RackPrefix() + nMeteringNames::METERING_REPEATER;
}

std::string cMeteringObjectNames::SelectedChannelRepeaterName()
{
    cDiscovery* discovery = cDiscovery::Instance();
    cRoravAzuDiscoveryObject* rack = discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
    if (!rack || rack->GetLocalObjects() == ELO_ENABLE_LOCAL_OBJECTS)
        return nMeteringNames::METERING_REPEATER;
    return std::string(rack->GetHostPrefix()) + nMeteringNames::METERING_REPEATER;
}

std::string cMeteringObjectNames::BallisticsRepeaterName()
{
    return SurfacePrefix() + nMeteringNames::METERING_REPEATER;
}

std::string cMeteringObjectNames::RackMeteringSourcesName()
{
    return RackPrefix() + nMeteringNames::METERING_SOURCES;
}
