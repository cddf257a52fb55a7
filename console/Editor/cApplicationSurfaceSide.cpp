// The editor's own surface-side objects when it is connected to a console: its copy of the
// surface's soft keys ("Surface Soft Controls"), which mirrors the surface's settings
// through one-way synchronised links, kept in the editor's own memory image.
#include "cApplication.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "cFileLocations.h"
#include "cNonVolatileStorageManager.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceDiscoveryObject.h"
#include "cSurfaceSoftControlManager.h"
#include "cSystemBuilder.h"

namespace
{
const UBYTE NUMBER_OF_SOFT_KEYS = 24;

const char* SurfaceHostPrefix()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetHostPrefix() : "";
}
} // namespace

void cApplication::CreateSurfaceSideObjects()
{
    if (mSurfaceSideObjectsBuilt)
        return;
    mSurfaceSideObjectsBuilt = true;
    const std::string prefix = SurfaceHostPrefix();
    cSyscallPollLocker lock;
    if (!mEditorImage)
        mEditorImage.reset(new cNonVolatileStorageManager(cFileLocations::TavrenorSRAMFilePath(),
                                                          cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, false, true));
    mSurfaceSoftControls = new cSurfaceSoftControlManager(prefix.c_str(), *mEditorImage, nullptr, NUMBER_OF_SOFT_KEYS);
    // Without a host prefix the surface's object is this one.
    if (prefix.empty() || !gSystemBuilder)
        return;
    const std::string surfaceSoftControls = prefix + cSurfaceSoftControlManager::OBJECT_NAME;
    for (UWORD parameter = cSurfaceSoftControlManager::P_SWITCH_SETTING;
         parameter < PARAMETER_BASE + cSurfaceSoftControlManager::NUMBER_OF_PARAMETERS; ++parameter)
        cAudioDriver::AddLinkCommand(surfaceSoftControls.c_str(), parameter, cSurfaceSoftControlManager::OBJECT_NAME,
                                     parameter, 0, 1, false);
}

void cApplication::DeleteSurfaceSideObjects()
{
    if (!mSurfaceSoftControls)
        return;
    cSyscallPollLocker lock;
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(mSurfaceSoftControls->GetObjectNames());
    delete mSurfaceSoftControls;
    mSurfaceSoftControls = nullptr;
    mSurfaceSideObjectsBuilt = false;
}
