// The editor's surface-side objects: online with local objects, the editor takes part in
// the system like one more surface. Built once per connection after the show recall, on a
// memory image of the editor's own; nothing of it exists offline or in mirror mode.
#include "cApplication.h"

#include "DebugTrace.h"
#include "MeteringNames.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "cEditorSurfaceControls.h"
#include "cFileLocations.h"
#include "cMeteringObjectNames.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceSoftControlManager.h"
#include "cSystemBuilder.h"
#include "cTouchScreenMeteringRepeater.h"

namespace
{
const UBYTE NUMBER_OF_SOFT_KEYS = 24;

// The editor's soft keys mirror the surface's settings through one-way synchronised links.
void LinkSoftControlsToSurface(const std::string& prefix)
{
    // Without a host prefix the surface's object is the editor's own.
    if (prefix.empty() || !gSystemBuilder)
        return;
    const std::string surfaceSoftControls = prefix + cSurfaceSoftControlManager::OBJECT_NAME;
    for (UWORD parameter = cSurfaceSoftControlManager::P_SWITCH_SETTING;
         parameter < PARAMETER_BASE + cSurfaceSoftControlManager::NUMBER_OF_PARAMETERS; ++parameter)
        cAudioDriver::AddLinkCommand(surfaceSoftControls.c_str(), parameter, cSurfaceSoftControlManager::OBJECT_NAME,
                                     parameter, 0, 1, false);
}
} // namespace

void cApplication::InitialShowRecallComplete()
{
    if (mOffline || mLocalObjects != ELO_ENABLE_LOCAL_OBJECTS || mSurfaceSideObjectsBuilt)
        return;
    mSurfaceSideStore = std::make_unique<cNonVolatileStorageManager>(
        cFileLocations::TavrenorSRAMFilePath(), cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, false, true);
    // The layout is the connected surface's, as its discovery object found it.
    const cSurfaceDiscovery* surfaceDiscovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = surfaceDiscovery ? surfaceDiscovery->GetSurfaceDiscoveryObject() : nullptr;
    if (surface && surface->GetHardwareDiscovery())
        mSurfaceControls =
            std::make_unique<cEditorSurfaceControls>(*surface->GetHardwareDiscovery(), this, SurfacePermissions());
    else
        DEBUG_ERR("No surface layout: the editor's own surface controls are not built");
    // Places of: the rack's and the port-B expander status managers (between the surface
    // controls and their port-B copies); the rack USB manager and the port B plus manager;
    // the channel mapper discovery, preamp options and channel selectors.
    {
        cSyscallPollLocker lock;
        mMeteringRepeater = std::make_unique<cTouchScreenMeteringRepeater>(nMeteringNames::METERING_REPEATER,
                                                                           mSurfaceSideStore.get());
    }
    // The editor only listens to the rack's sources; it never turns them on or off.
    mMeteringRepeater->CreateAssignments(cMeteringObjectNames::RackMeteringSourcesName().c_str(), 0, false);
    // Places of the bank switcher manager and copy/paste/reset.
    {
        const std::string prefix = cMeteringObjectNames::SurfacePrefix();
        cSyscallPollLocker lock;
        mSurfaceSoftControls =
            new cSurfaceSoftControlManager(prefix.c_str(), *mSurfaceSideStore, nullptr, NUMBER_OF_SOFT_KEYS);
        LinkSoftControlsToSurface(prefix);
    }
    mSurfaceSideObjectsBuilt = true;
}

void cApplication::DeleteSurfaceSideObjects()
{
    if (!mSurfaceSideObjectsBuilt)
        return;
    mSurfaceSideObjectsBuilt = false;
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder)
        {
            gSystemBuilder->RemovePendingLinks(mSurfaceSoftControls->GetObjectNames());
            gSystemBuilder->RemovePendingLinks({nMeteringNames::METERING_REPEATER});
            if (mSurfaceControls)
                gSystemBuilder->RemovePendingLinks(mSurfaceControls->GetObjectNames());
        }
        delete mSurfaceSoftControls;
        mSurfaceSoftControls = nullptr;
        mMeteringRepeater.reset();
    }
    mSurfaceControls.reset();
    mSurfaceSideStore.reset();
}
