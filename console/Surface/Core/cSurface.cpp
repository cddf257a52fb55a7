#include "cSurface.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "SoftControlLinks.h"
#include "StripRotaryTypes.h"
#include "SurfaceImageLayout.h"
#include "cAudioDriver.h"
#include "cBankSwitcherManager.h"
#include "cDisplayADriver.h"
#include "cLEDBrightnessNetObject.h"
#include "cLEDBrightnessUSBDriver.h"
#include "cRotaryUSBDriver.h"
#include "cDiscovery.h"
#include "cHomeKeyManager.h"
#include "cKWVSceneStorageManager.h"
#include "cKWVSurfaceSceneManager.h"
#include "cFaderCalibrationManager.h"
#include "cLibraryFileManager.h"
#include "cMotorFaderUSBDriver.h"
#include "cNameColourManager.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cQV7300ChannelMapperDiscovery.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cShowArchiverTable.h"
#include "cShowFileManager.h"
#include "cSystemBuilder.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cSceneManagerIntermediate.h"
#include "cSceneSelectNetObject.h"
#include "cSurfaceChannelColours.h"
#include "cSurfaceChannels.h"
#include "cSurfaceHardwareDiscovery.h"
#include "cSurfaceIdentification.h"
#include "cSurfaceMIDIManager.h"
#include "cSurfacePermissionSource.h"
#include "cSurfacePortBSocketType.h"
#include "cSurfaceRoleManager.h"
#include "cSurfaceSceneSafeManager.h"
#include "cSurfaceSoftControlManager.h"
#include "cSurfaceSwitchManager.h"
#include "cSurfaceUserIdentification.h"
#include "cSwitchLEDUSBDriver.h"
#include "cTalkbackSettings.h"
#include "cUSBManager.h"
#include "cContinuousControllerWithDeltaAndInformWatch.h"
#include "Syscall.h"

#include <cstdio>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
const char* const TALKBACK_SETTINGS_NAME = "Talkback Settings";
const char* const SURFACE_SWITCH_MANAGER = "Surface Switch Manager";
const char* const USER_PROFILE_MANAGER = "User Profile Manager";
const UBYTE MIDI_STRIP_DEFAULT_COLOUR = RGB_LED_WHITE;
const UBYTE MIDI_STRIP_FIRST_NUMBER = 1;
const UWORD SCENE_MANAGER_FIRST = 4096;
const UWORD SCENE_MANAGER_ONE_WAY_OFFSET = 6;
const UWORD SCENE_MANAGER_PAIRS = 5;
const UWORD MIDI_MANAGER_PARAMETERS[] = {4097, 4098};
const UWORD MONO_METER_FIRST = 5249;
const UWORD MONO_PEAK_FIRST = 6624;
const UBYTE THIRD_MAIN = 2;

using namespace nSurfaceImageLayout;
} // namespace

cSurface::cSurface(const sSetup& setup)
    : mSetup(setup), mInitialEnquiryComplete(false), mRack(nullptr), mHardwareError(HF_HARDWARE_OK)
{
    Construct();
}

std::unique_ptr<cUSBManager> cSurface::OpenBoard(const char* device, const char* version) const
{
    if (mSetup.mUSBManagers)
        return mSetup.mUSBManagers(device, version);
    return std::make_unique<cUSBManager>(device, version);
}

void cSurface::Construct()
{
    mStorage = std::make_unique<cNonVolatileStorageManager>(mSetup.mImagePath,
                                                            cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
    mProcessorManager = OpenBoard(PROCESSOR_DEVICE, PROCESSOR_VERSION);
    eUnitType unitType = UNIT_TYPE_ZORVEL;
    if (!mProcessorManager)
        mHardwareError = HF_SURFACE_PROCESSING_BOARD;
    else
    {
        mHardwareDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(mProcessorManager.get());
        unitType = mHardwareDiscovery->GetUnitType();
    }
    mIdentification = std::make_unique<cSurfaceIdentification>(mSetup.mOwner, unitType);
    if (mHardwareError != HF_HARDWARE_OK)
        return;
    mIdentification->SetProcessingBoardVersion(PROCESSOR_VERSION);
    mMotorLeftManager = OpenBoard(MOTOR_LEFT_DEVICE, MOTOR_VERSION);
    if (!mMotorLeftManager)
    {
        mHardwareError = HF_LEFT_MOTOR_FADERS;
        return;
    }
    mIdentification->SetMotorFaderLeftVersion(MOTOR_VERSION);
    mMotorRightManager = OpenBoard(MOTOR_RIGHT_DEVICE, MOTOR_VERSION);
    if (!mMotorRightManager)
    {
        mHardwareError = HF_RIGHT_MOTOR_FADERS;
        return;
    }
    mIdentification->SetMotorFaderRightVersion(MOTOR_VERSION);
    Enter(*mStorage, MOTOR_FADERS_LEFT);
    mMotorLeftDriver = std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mMotorLeftManager.get(), *mStorage, 0);
    Leave(*mStorage, MOTOR_FADERS_LEFT);
    Enter(*mStorage, MOTOR_FADERS_RIGHT);
    mMotorRightDriver = std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, mMotorRightManager.get(), *mStorage, 1);
    Leave(*mStorage, MOTOR_FADERS_RIGHT);

    mSwitchLEDDriver = std::make_unique<cSwitchLEDUSBDriver>(*mHardwareDiscovery, mProcessorManager.get());
    mSwitchLEDDriver->SetPermissionSource(mSetup.mPermissions);
    Enter(*mStorage, TALKBACK_SETTINGS);
    mTalkbackSettings = std::make_unique<cTalkbackSettings>(TALKBACK_SETTINGS_NAME, mSwitchLEDDriver.get(), *mStorage);
    Leave(*mStorage, TALKBACK_SETTINGS);
    mRotaryDriver =
        std::make_unique<cRotaryUSBDriver>(*mHardwareDiscovery, mProcessorManager.get(), mSwitchLEDDriver.get());
    CreateDisplayDrivers();
    Enter(*mStorage, LED_BRIGHTNESS);
    mLEDBrightnessDriver = std::make_unique<cLEDBrightnessUSBDriver>(mProcessorManager.get(), *mStorage);
    Leave(*mStorage, LED_BRIGHTNESS);
    cProcessingObjectCatalog::Add(cLEDBrightnessNetObject::OBJECT_NAME);
    mSceneStore = std::make_unique<cKWVSceneStorageManager>(cKWVSceneStorageManager::SURFACE_SCENES);
    mSceneManager = std::make_unique<cKWVSurfaceSceneManager>(SURFACE_SCENE_MANAGER, this, mSceneStore.get());
    cProcessingObjectCatalog::Add(SURFACE_SCENE_MANAGER);
    Enter(*mStorage, SURFACE_SCENE_SAFES);
    mSceneSafeManager = std::make_unique<cSurfaceSceneSafeManager>(cSurfaceSceneSafeManager::GLOBAL_NAME, *mStorage);
    Leave(*mStorage, SURFACE_SCENE_SAFES);
    Enter(*mStorage, MIDI_STRIP_NAME_COLOURS);
    mMIDIStripNameColours = std::make_unique<cNameColourManager>(
        MIDI_STRIP_NAME_COLOUR_MANAGER, NUMBER_OF_MIDI_STRIPS, static_cast<eRGBLEDColours>(MIDI_STRIP_DEFAULT_COLOUR),
        "", *mStorage, MIDI_STRIP_FIRST_NUMBER);
    Leave(*mStorage, MIDI_STRIP_NAME_COLOURS);
    // Places of: the scene-import store and manager; the soft rotary control manager (it
    // reads the scene manager's update filter set).
    mMIDIManager = std::make_unique<cSurfaceMIDIManager>();
    CreateScreenRotaryLinks();
    mHomeKeyManager = std::make_unique<cHomeKeyManager>();
    Enter(*mStorage, ROLE_MANAGER);
    mRoleManager = std::make_unique<cSurfaceRoleManager>(this, *mStorage);
    Leave(*mStorage, ROLE_MANAGER);
    for (UBYTE slot = 0; slot < 2; ++slot)
        mPortBSocketTypes[slot] =
            std::make_unique<cSurfacePortBSocketType>(cSurfacePortBSocketType::NameOfSlot(slot).c_str(), this, slot);
    // Place of "Chromatic Meter Settings".
}

cSurface::~cSurface()
{
    // The show file manager's archivers link to the objects below.
    mShowFileManager.reset();
    // The scene hub and its relay go first; links still waiting for them would be sought
    // for ever once they are gone.
    const std::vector<std::string> sceneHubNames = {
        cSceneManagerIntermediate::OBJECT_NAME, cSceneManagerIntermediate::RACK_CACHE_NAME,
        cSceneManagerIntermediate::SURFACE_CACHE_NAME, cSceneSelectNetObject::OBJECT_NAME, SURFACE_SWITCH_MANAGER};
    if (gSystemBuilder && mSceneHub)
        gSystemBuilder->RemovePendingLinks({sceneHubNames.begin(), sceneHubNames.end()});
    mSceneHub.reset();
    mSceneSelect.reset();
    for (const std::string& name : sceneHubNames)
        cProcessingObjectCatalog::Remove(name);
    // The banks and strips go first: they use the objects below.
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->SetBankSwitcherManager(nullptr);
    mBankSwitcherManager.reset();
    DestroyChannelMapperDiscovery();
    mSoftControls.reset();
    if (mFaderCalibrationManager)
        cProcessingObjectCatalog::Remove(nFaderCalibration::MANAGER_NAME);
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({nFaderCalibration::MANAGER_NAME});
    mFaderCalibrationManager.reset();
    mSwitchManager.reset();
    mUserIdentification.reset();
    for (auto& socketTypes : mPortBSocketTypes)
        socketTypes.reset();
    mRoleManager.reset();
    mHomeKeyManager.reset();
    mMIDIManager.reset();
    mMIDIStripNameColours.reset();
    mSceneSafeManager.reset();
    // Links still waiting for the scene manager would be sought for ever once it is gone.
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({SURFACE_SCENE_MANAGER});
    mSceneManager.reset();
    cProcessingObjectCatalog::Remove(SURFACE_SCENE_MANAGER);
    mSceneStore.reset();
    DestroyRotaryDisplayAndBrightnessDrivers();
    mTalkbackSettings.reset();
    mSwitchLEDDriver.reset();
    for (cMotorFaderUSBDriver* driver : GetMotorFaderUSBDrivers())
        if (gSystemBuilder)
            gSystemBuilder->RemovePendingLinks({driver->GetObjectNames().begin(), driver->GetObjectNames().end()});
    mMotorRightDriver.reset();
    mMotorLeftDriver.reset();
    mMotorRightManager.reset();
    mMotorLeftManager.reset();
    mIdentification.reset();
    mHardwareDiscovery.reset();
    mProcessorManager.reset();
    mStorage.reset();
}

cSurfaceChannels* cSurface::GetSurfaceChannels() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetSurfaceChannels() : nullptr;
}

cSurfaceChannelColours* cSurface::GetChannelColours() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetChannelColours() : nullptr;
}

cUSBManager* cSurface::GetMotorFaderManager(int side) const
{
    return side == 0 ? mMotorLeftManager.get() : mMotorRightManager.get();
}

void cSurface::CreateDisplayDrivers()
{
    mDisplayDrivers = cDisplayADriver::CreateForStrips(*mHardwareDiscovery);
    mDisplays.clear();
    for (const auto& display : mDisplayDrivers)
        mDisplays.push_back(display.get());
}

void cSurface::CreateScreenRotaryLinks()
{
    const char* const rotaries[2] = {cRotaryUSBDriver::LEFT_SCREEN_ROTARY, cRotaryUSBDriver::RIGHT_SCREEN_ROTARY};
    const char* const leds[2] = {"Control Surface Left Screen TFT LED", "Control Surface Right Screen TFT LED"};
    for (int side = 0; side < 2; ++side)
        if (IsSoftControlLinkTarget(rotaries[side]) && IsSoftControlLinkTarget(leds[side]))
            cAudioDriver::AddLinkCommand(rotaries[side], cContinuousControllerWithDeltaAndInformWatch::P_WATCH,
                                         leds[side], PARAMETER_BASE, 0, 0, false);
}

void cSurface::DestroyRotaryDisplayAndBrightnessDrivers()
{
    std::unordered_set<std::string> names{cLEDBrightnessNetObject::OBJECT_NAME};
    for (const auto& display : mDisplayDrivers)
        if (display)
            names.insert(display->GetName());
    if (mRotaryDriver)
        for (const std::string& name : mRotaryDriver->GetLinkableNames())
            names.insert(name);
    // Links still waiting for these objects would be sought for ever once they are gone.
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(names);
    mLEDBrightnessDriver.reset();
    cProcessingObjectCatalog::Remove(cLEDBrightnessNetObject::OBJECT_NAME);
    mDisplays.clear();
    cDisplayADriver::DestroySet(mDisplayDrivers);
    mRotaryDriver.reset();
}

cDisplayADriver* cSurface::GetDisplayDriver(UBYTE index) const
{
    return index < mDisplayDrivers.size() ? mDisplayDrivers[index].get() : nullptr;
}

std::vector<cMotorFaderUSBDriver*> cSurface::GetMotorFaderUSBDrivers() const
{
    std::vector<cMotorFaderUSBDriver*> drivers;
    for (cMotorFaderUSBDriver* driver : {mMotorLeftDriver.get(), mMotorRightDriver.get()})
        if (driver)
            drivers.push_back(driver);
    return drivers;
}

void cSurface::DestroyChannelMapperDiscovery()
{
    if (!mChannelMapperDiscovery)
        return;
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(
            {cChannelMapperDiscovery::OBJECT_NAME, cQV7300ChannelMapperDiscovery::ZERO_DB_INPUT});
    mChannelMapperDiscovery.reset();
}

void cSurface::InitialEnquiryComplete(const cRoravAzuDiscoveryObjectBase* rack)
{
    // A root whose construction stopped at a failed board has none of the objects below.
    if (mHardwareError != HF_HARDWARE_OK || !mRoleManager)
    {
        DEBUG_ERR("Surface hardware error %d: the surface engine stays without its rack objects",
                  static_cast<int>(mHardwareError));
        return;
    }
    if (mInitialEnquiryComplete || !rack)
        return;
    mInitialEnquiryComplete = true;
    mRack = rack;
    const std::string rackPrefix = rack->GetHostPrefix();
    mRoleManager->Init();
    Enter(*mStorage, USER_IDENTIFICATION);
    mUserIdentification = std::make_unique<cSurfaceUserIdentification>(this, mStorage.get(),
                                                                        (rackPrefix + USER_PROFILE_MANAGER).c_str());
    Leave(*mStorage, USER_IDENTIFICATION);
    mUserIdentification->Init();
    mMixerConfiguration = rack->GetMixerConfiguration();
    mInputConfiguration = rack->GetInputConfiguration();
    // Place of the expander status managers (until they exist the copy sees no expander
    // cards).
    const cPortBSocketType* socketTypes[2] = {mPortBSocketTypes[0].get(), mPortBSocketTypes[1].get()};
    mChannelMapperDiscovery = std::make_unique<cQV7300ChannelMapperDiscovery>(
        cChannelMapperDiscovery::OBJECT_NAME, rack, nullptr, nullptr, socketTypes, nullptr);
    Enter(*mStorage, BANK_SWITCHER_MANAGER);
    cBankSwitcherManager::sSetup banks;
    banks.mRack = rack;
    banks.mPortBSocketTypes = socketTypes;
    banks.mHardware = mHardwareDiscovery.get();
    banks.mDisplays = mDisplays.empty() ? nullptr : mDisplays.data();
    banks.mPermissions = mSetup.mPermissions;
    banks.mMotorFaders = GetMotorFaderUSBDrivers();
    mBankSwitcherManager = std::make_unique<cBankSwitcherManager>(banks, *mStorage);
    Leave(*mStorage, BANK_SWITCHER_MANAGER);
    // The copy's patch hooks reach the strips through the banks: linked once they exist.
    mChannelMapperDiscovery->SetBankSwitcherManager(mBankSwitcherManager.get());
    mBankSwitcherManager->InitialEnquiryComplete(mChannelMapperDiscovery.get());
    mChannelMapperDiscovery->CreateAssignments();
    CreatePortBSocketTypeAssignments(rackPrefix.c_str());
    // Place of the preamp option discovery.
    mSwitchManager = std::make_unique<cSurfaceSwitchManager>(SURFACE_SWITCH_MANAGER);
    cProcessingObjectCatalog::Add(SURFACE_SWITCH_MANAGER);
    CreateRoravAzuAssignments(rackPrefix.c_str());
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    cProcessingObjectCatalog::Add(cSceneSelectNetObject::OBJECT_NAME);
    Enter(*mStorage, SOFT_CONTROLS);
    mSoftControls =
        std::make_unique<cSurfaceSoftControlManager>("", *mStorage, mSceneManager.get(), NUMBER_OF_SOFT_KEYS);
    Leave(*mStorage, SOFT_CONTROLS);
    // Place of the copy-paste-reset managers.
    mFaderCalibrationManager =
        std::make_unique<cFaderCalibrationManager>([this] { return GetMotorFaderUSBDrivers(); });
    cProcessingObjectCatalog::Add(nFaderCalibration::MANAGER_NAME);
    // Places of the custom metering and preferences managers.
    mLibraryFileManager = std::make_unique<cLibraryFileManager>(mSetup.mUSBHotPlug);
    // Place of the quick name manager.
    Enter(*mStorage, SCENE_MANAGER_INTERMEDIATE);
    mSceneHub = std::make_unique<cSceneManagerIntermediate>(*mStorage, this, rackPrefix.c_str());
    Leave(*mStorage, SCENE_MANAGER_INTERMEDIATE);
    for (const char* name : {cSceneManagerIntermediate::OBJECT_NAME, cSceneManagerIntermediate::RACK_CACHE_NAME,
                             cSceneManagerIntermediate::SURFACE_CACHE_NAME})
        cProcessingObjectCatalog::Add(name);
    mSceneHub->RoleChanged(mRoleManager->GetCurrentRoleID());
    mSceneHub->RoleProfileChanged();
    // Place of the remote-controller holder.
}

void cSurface::CreatePortBSocketTypeAssignments(const char* rackPrefix)
{
    for (UBYTE slot = 0; slot < 2; ++slot)
    {
        char rackName[80];
        char format[80];
        std::snprintf(format, sizeof(format), "%s%s", rackPrefix, cSurfacePortBSocketType::RACK_NAME_FORMAT);
        std::snprintf(rackName, sizeof(rackName), format, slot + 1);
        if (IsSoftControlLinkTarget(rackName))
            mPortBSocketTypes[slot]->CreateAssignments(rackName);
    }
}

void cSurface::CreateRoravAzuAssignments(const char* rackPrefix)
{
    const std::string rackSceneManager = std::string(rackPrefix) + RACK_SCENE_MANAGER;
    // Both scene managers must exist: a link to one that nothing builds would hold the
    // system builder for ever.
    if (IsSoftControlLinkTarget(rackSceneManager.c_str()) && IsSoftControlLinkTarget(SURFACE_SCENE_MANAGER))
    {
        for (UWORD i = 0; i < SCENE_MANAGER_PAIRS; ++i)
        {
            const UWORD both = static_cast<UWORD>(SCENE_MANAGER_FIRST + i);
            const UWORD oneWay = static_cast<UWORD>(both + SCENE_MANAGER_ONE_WAY_OFFSET);
            cAudioDriver::AddLinkCommand(rackSceneManager.c_str(), both, SURFACE_SCENE_MANAGER, both, 0, 0, true);
            cAudioDriver::AddLinkCommand(rackSceneManager.c_str(), oneWay, SURFACE_SCENE_MANAGER, oneWay, 0, 0, false);
        }
    }
    const std::string rackMIDIManager = std::string(rackPrefix) + RACK_MIDI_MANAGER;
    for (UWORD parameter : MIDI_MANAGER_PARAMETERS)
        QueueSoftControlLink(cSurfaceMIDIManager::NAME, rackMIDIManager.c_str(), parameter, cSurfaceMIDIManager::NAME,
                             parameter, 0, true);
}

void cSurface::NewMixerConfiguration(bool showRecalling, bool configurationChanged)
{
    if (!mInitialEnquiryComplete || !mRack)
        return;
    if (configurationChanged)
    {
        mChannelMapperDiscovery->NewMixerConfiguration();
        mBankSwitcherManager->NewMixerConfiguration(showRecalling);
        if (mSoftControls)
            mSoftControls->MixerConfigurationChanged(showRecalling);
        // Places of the copy-paste-reset manager and the remote-controller holder.
        mMixerConfiguration = mRack->GetMixerConfiguration();
    }
    else if (showRecalling)
        mBankSwitcherManager->ShowRecalling();
    if (mShowFileManager)
        mShowFileManager->NewMixerConfiguration(showRecalling);
}

void cSurface::NewInputConfiguration()
{
    if (!mInitialEnquiryComplete || !mRack)
        return;
    mChannelMapperDiscovery->NewInputStereoConfiguration();
    mBankSwitcherManager->NewInputConfiguration();
    mInputConfiguration = mRack->GetInputConfiguration();
    if (mSoftControls)
        mSoftControls->InputConfigurationChanged();
    if (mShowFileManager)
        mShowFileManager->NewInputConfiguration();
}

void cSurface::CreateShowFileManager()
{
    cSyscallPollLocker lock;
    if (mShowFileManager)
        return;
    cRoravAzuDiscoveryObjectBase* rack = cDiscovery::Instance()->GetRoravAzuDiscoveryObject();
    cShowFileManager::sSetup setup;
    cSceneManagerIntermediate* hub = mSceneHub.get();
    setup.mCreateArchivers = [rack, hub](sShowArchivers& archivers)
    { nShowArchiverTable::CreateArchiverRestorers(archivers, rack, hub); };
    setup.mRack = rack;
    setup.mUSB = mSetup.mUSBHotPlug;
    setup.mSceneHub = hub;
    mShowFileManager = std::make_unique<cShowFileManager>(setup, nullptr);
}

void cSurface::TickEvent()
{
    for (cUSBManager* manager : {mProcessorManager.get(), mMotorLeftManager.get(), mMotorRightManager.get()})
        if (manager)
            manager->KickerTick();
}

void cSurface::SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE roleId)
{
    cSurfaceSceneSafesOrRecallFilter combined;
    if (mSceneSafeManager)
        combined = mSceneSafeManager->GetRecord();
    combined.Or(filter);
    if (roleId != 0 && mRoleManager)
        if (const cSurfaceSceneSafeManager* role = mRoleManager->GetRoleSceneSafeManager(roleId))
            combined.Or(role->GetRecord());
    mRecallFilter = combined;
    if (mBankSwitcherManager)
        mBankSwitcherManager->SetRecallFilters(combined);
    if (mMIDIStripNameColours)
        for (UBYTE strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
            mMIDIStripNameColours->SetChannelRecallFilter(
                strip, combined.mMIDIStrips[strip].mFlags[sMIDIStripSceneSafeRecallFilters::NAME_AND_COLOUR]);
    if (mLEDBrightnessDriver)
        mLEDBrightnessDriver->SetRecallFilter(
            combined.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::SURFACE_ILLUMINATION]);
    // Place of the soft rotary control manager.
    if (mSoftControls)
        for (UWORD key = 0; key < NUMBER_OF_SOFT_KEYS; ++key)
            mSoftControls->SetSceneSafe(key, combined.mSoftKeys[key].mFlags[0]);
    // Place of the remote-controller holder.
}

void cSurface::SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!mMIDIStripNameColours)
        return;
    mMIDIStripNameColours->ResetUpdateFilters();
    for (UBYTE strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
        mMIDIStripNameColours->SetSceneUpdateFilter(
            strip, filter.mMIDIStrips[strip].mFlags[sMIDIStripSceneSafeRecallFilters::NAME_AND_COLOUR]);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    if (mode < nMixerConfig::LRM_SUM || mode > nMixerConfig::LCR_PLUS)
        return 0;
    return static_cast<UWORD>(MONO_METER_FIRST + mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, THIRD_MAIN));
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    if (mode < nMixerConfig::LRM_SUM || mode > nMixerConfig::LCR_PLUS)
        return 0;
    return static_cast<UWORD>(MONO_PEAK_FIRST + mMixerConfiguration.GetBusNumberForMix(MAIN_CHANNEL, THIRD_MAIN));
}

void cSurface::SetSurfaceLock(bool locked)
{
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLock(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLock(locked);
    for (cMotorFaderUSBDriver* driver : GetMotorFaderUSBDrivers())
        driver->SetSurfaceLock(locked);
}

void cSurface::PortBInputSocketTypeChanging(UBYTE slot, UBYTE socket)
{
    if (cSurfaceChannels* channels = GetSurfaceChannels())
        channels->PortBInputSocketTypeChanging(slot, socket);
}

void cSurface::PortBInputSocketTypeChanged(UBYTE slot, UBYTE socket)
{
    if (cSurfaceChannels* channels = GetSurfaceChannels())
        channels->PortBInputSocketTypeChanged(slot, socket);
}

void cSurface::RoleChanged(UBYTE roleId)
{
    if (mSceneHub)
        mSceneHub->RoleChanged(roleId);
    if (mSoftControls)
        mSoftControls->RoleChanged(roleId);
}

void cSurface::CurrentRoleProfileChanged()
{
    if (mSceneHub)
        mSceneHub->RoleProfileChanged();
}

void cSurface::SceneControlBlocked()
{
    // Place of the preferences manager's control-blocked notice.
    DEBUG_DIAG("Scene control blocked");
}

void cSurface::UserChanged()
{
    if (!mBankSwitcherManager)
        return;
    for (UBYTE rotary = 0; rotary < NUMBER_OF_STRIP_ROTARIES; ++rotary)
        mBankSwitcherManager->GetSurfaceChannels()->NewRotaryMode(rotary);
    mBankSwitcherManager->ReloadAllStrips();
    if (mSetup.mPermissions && !mSetup.mPermissions->GetCurrentUserPermission(nPermissions::MIX_GEQ))
        mBankSwitcherManager->CancelFlipFaderGEQ();
}
