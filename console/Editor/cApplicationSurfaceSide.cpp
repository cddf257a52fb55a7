// The editor's surface-side objects: online with local objects, the editor takes part in
// the system like one more surface. Built once per connection after the show recall, on a
// memory image of the editor's own; nothing of it exists offline or in mirror mode.
#include "cApplication.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cFileLocations.h"
#include "cMeteringObjectNames.h"
#include "cNonVolatileStorageManager.h"
#include "cSystemBuilder.h"
#include "cTouchScreenMeteringRepeater.h"
#include "MeteringNames.h"

void cApplication::InitialShowRecallComplete()
{
    if (mOffline || mLocalObjects != ELO_ENABLE_LOCAL_OBJECTS || mSurfaceSideObjectsBuilt)
        return;
    mSurfaceSideStore = std::make_unique<cNonVolatileStorageManager>(
        cFileLocations::TavrenorSRAMFilePath(), cNonVolatileStorageManager::TAVRENOR_SRAM_SIZE, false, true);
    // Places of: the processing USB manager, the surface identification and its drivers;
    // the expander status managers and port B socket types; the rack USB manager and the
    // port B plus manager; the channel mapper discovery, preamp options and channel
    // selectors.
    {
        cSyscallPollLocker lock;
        mMeteringRepeater = std::make_unique<cTouchScreenMeteringRepeater>(nMeteringNames::METERING_REPEATER,
                                                                           mSurfaceSideStore.get());
    }
    // The editor only listens to the rack's sources; it never turns them on or off.
    mMeteringRepeater->CreateAssignments(cMeteringObjectNames::RackMeteringSourcesName().c_str(), 0, false);
    // Place of the bank switcher manager, copy/paste/reset and the soft controls, and
    // their links to the surface.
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
            gSystemBuilder->RemovePendingLinks({nMeteringNames::METERING_REPEATER});
        mMeteringRepeater.reset();
    }
    mSurfaceSideStore.reset();
}
