#include "cPrePostSwitchManager.h"

#include "DiscoveryTypes.h"
#include "cQtBooleanSwitchDriver.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceDiscoveryObject.h"

#include <string>

const char* const cPrePostSwitchManager::DRIVER_NAME = "Pre Switch Manager";

namespace
{
const UBYTE READ_INTERVAL = 50;
const UWORD PRE_POST_SWITCH_PARAMETER = 4096;

// The surface's own objects are local when the surface was connected with local objects.
std::string SurfaceObjectPrefix()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (!surface || surface->GetLocalObjects() == ELO_ENABLE_LOCAL_OBJECTS)
        return std::string();
    return surface->GetHostPrefix();
}
} // namespace

cPrePostSwitchManager::cPrePostSwitchManager(QObject* parent)
    : QObject(parent)
    , mDriver(new cQtBooleanSwitchDriver(DRIVER_NAME, READ_INTERVAL, true, this))
{
    connect(mDriver, &cQtBooleanSwitchDriver::valueChanged, this, &cPrePostSwitchManager::overlaysVisibleChanged);
    const std::string name = SurfaceObjectPrefix() + "Control Surface Pre Post Switch";
    mDriver->Link(name.c_str(), PRE_POST_SWITCH_PARAMETER, 0, 1, true);
}

bool cPrePostSwitchManager::GetOverlaysVisible() const
{
    return mDriver->GetValue();
}

void cPrePostSwitchManager::DestroyDrivers()
{
    mDriver->DestroyDriver();
}
