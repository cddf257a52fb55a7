// The editor's surface-side objects: online with local objects, the editor takes part in
// the system like one more surface. Built once per connection after the show recall, on a
// memory image of the editor's own; nothing of it exists offline or in mirror mode.
#include "cApplication.h"

#include "DebugTrace.h"
#include "MeteringNames.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cChannelSelectorManager.h"
#include "cPreAmpOptionManager.h"
#include "cQV7300ChannelMapperDiscovery.h"
#include "cDiscovery.h"
#include "cEditorSurfaceControls.h"
#include "cFileLocations.h"
#include "cMeteringObjectNames.h"
#include "cNonVolatileStorageManager.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceDiscoveryObject.h"
#include "cSurfaceHardwareDiscoveryBase.h"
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
// The editor's banks follow the surface's layouts and bank settings through one-way
// synchronised links from the surface's objects of the same names.
void LinkBankSwitcherSettings(const std::string& prefix, const cSurfaceHardwareDiscoveryBase* hardware)
{
    if (prefix.empty() || !gSystemBuilder)
        return;
    const UWORD bankLayout = cBankSwitcher::P_STRIP_SETTINGS;
    if (hardware)
        for (eBank bank : hardware->GetBanks())
        {
            const char* name = hardware->GetBankSwitcherName(bank);
            cAudioDriver::AddLinkCommand((prefix + name).c_str(), bankLayout, name, bankLayout, 0, 1, false);
        }
    const std::string manager = prefix + cBankSwitcherManager::OBJECT_NAME;
    using M = cBankSwitcherManager;
    const UWORD rotaries = M::P_ROTARY_DEFINITION_FIRST;
    for (UWORD parameter : {M::P_PAFL_NUMBER, M::P_SELECT_FOLLOWS_PAFL, M::P_MIX_FOLLOWS_INPUT_PAFL,
                            M::P_MIX_FOLLOWS_MIX_PAFL, M::P_LAYERS_LINKED, M::P_NO_SENDS_ON_FADERS, M::P_MASTER_STRIPS,
                            M::P_SINGLE_SELECT, M::P_PARAMETER_ON_DISPLAY, UWORD(rotaries + 3), UWORD(rotaries + 4),
                            UWORD(rotaries + 5)})
        cAudioDriver::AddLinkCommand(manager.c_str(), parameter, cBankSwitcherManager::OBJECT_NAME, parameter, 0, 1,
                                     false);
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
            std::make_unique<cEditorSurfaceControls>(*surface->GetHardwareDiscovery(), this, SurfacePermissions(),
                                                     *mSurfaceSideStore);
    else
        DEBUG_ERR("No surface layout: the editor's own surface controls are not built");
    // Places of: the rack's and the port-B expander status managers (between the surface
    // controls and their port-B copies); the rack USB manager and the port B plus manager.
    // Until they exist the copy and the selectors see no expander or option cards.
    cDiscovery* rackDiscovery = cDiscovery::Instance();
    const cRoravAzuDiscoveryObject* rack = rackDiscovery ? rackDiscovery->GetRoravAzuDiscoveryObject() : nullptr;
    BuildSurfaceSideChannelSelectors(rack);
    {
        cSyscallPollLocker lock;
        mMeteringRepeater = std::make_unique<cTouchScreenMeteringRepeater>(nMeteringNames::METERING_REPEATER,
                                                                           mSurfaceSideStore.get());
    }
    // The editor only listens to the rack's sources; it never turns them on or off.
    mMeteringRepeater->CreateAssignments(cMeteringObjectNames::RackMeteringSourcesName().c_str(), 0, false);
    {
        const std::string prefix = cMeteringObjectNames::SurfacePrefix();
        cBankSwitcherManager::sSetup banks;
        banks.mRack = rack;
        banks.mHardware = surface ? surface->GetHardwareDiscovery() : nullptr;
        banks.mPrefix = prefix.c_str();
        banks.mPermissions = SurfacePermissions();
        cSyscallPollLocker lock;
        // Places of the display drivers and port-B socket types the banks would show and
        // use; the banks work without them.
        mSurfaceBankSwitcherManager = std::make_unique<cBankSwitcherManager>(banks, *mSurfaceSideStore);
        // The copy's patch hooks reach the strips through the banks: linked once they exist.
        if (mSurfaceChannelMapper)
            mSurfaceChannelMapper->SetBankSwitcherManager(mSurfaceBankSwitcherManager.get());
        mSurfaceBankSwitcherManager->InitialEnquiryComplete(mSurfaceChannelMapper.get());
        if (mSurfaceChannelMapper)
            mSurfaceChannelMapper->CreateAssignments();
        LinkBankSwitcherSettings(prefix, banks.mHardware);
        // Place of copy/paste/reset.
        mSurfaceSoftControls =
            new cSurfaceSoftControlManager(prefix.c_str(), *mSurfaceSideStore, nullptr, NUMBER_OF_SOFT_KEYS);
        LinkSoftControlsToSurface(prefix);
    }
    mSurfaceSideObjectsBuilt = true;
}

void cApplication::BuildSurfaceSideChannelSelectors(const cRoravAzuDiscoveryObject* rack)
{
    if (!rack)
    {
        DEBUG_ERR("No rack discovery object: the editor's own channel selectors are not built");
        return;
    }
    cSyscallPollLocker lock;
    mSurfaceChannelMapper = std::make_unique<cQV7300ChannelMapperDiscovery>(
        cChannelMapperDiscovery::OBJECT_NAME, rack, nullptr, nullptr, nullptr, nullptr);
    mSurfacePreAmpOptions = std::make_unique<cPreAmpOptionManager>(*mSurfaceSideStore);
    sChannelSelectorReferences references;
    references.mMapper = mSurfaceChannelMapper.get();
    references.mPreAmpOptions = mSurfacePreAmpOptions.get();
    mSurfaceSelectorManager = std::make_unique<cChannelSelectorManager>(
        rack->GetHostPrefix(), references, rack->GetMixerConfiguration(), rack->GetInputConfiguration());
}

// Under the registry's poll lock.
void cApplication::DeleteSurfaceSideChannelSelectors()
{
    mSurfaceSelectorManager.reset();
    mSurfacePreAmpOptions.reset();
    if (mSurfaceChannelMapper && gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(
            {cChannelMapperDiscovery::OBJECT_NAME, cQV7300ChannelMapperDiscovery::ZERO_DB_INPUT});
    mSurfaceChannelMapper.reset();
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
        if (mSurfaceChannelMapper)
            mSurfaceChannelMapper->SetBankSwitcherManager(nullptr);
        mSurfaceBankSwitcherManager.reset();
        mMeteringRepeater.reset();
        DeleteSurfaceSideChannelSelectors();
    }
    mSurfaceControls.reset();
    mSurfaceSideStore.reset();
}
