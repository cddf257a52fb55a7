// The surface engine root: what it builds, a root whose construction stopped at a failed
// board, the fixed places of its memory-image blocks, and a clean teardown.
#include "SurfaceStripCensus.h"
#include "SurfaceStripTestSupport.h"
#include "SurfaceImageLayout.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cChannelStripControl.h"
#include "cFaderCalibrationManager.h"
#include "cMotorFaderDriver.h"
#include "cMotorFaderUSBDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cSceneManagerIntermediate.h"
#include "cSceneSelectNetObject.h"
#include "cStripInputChannel.h"
#include "cSurface.h"
#include "cSurfaceChannels.h"
#include "cSurfaceIdentification.h"
#include "cSurfaceRoleManager.h"
#include "cSurfacePortBSocketType.h"
#include "cSurfaceSceneSafeManager.h"
#include "cSurfaceSwitchManager.h"
#include "cSwitchLEDUSBDriver.h"
#include "cTalkbackSettings.h"
#include "cUSBManager.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

namespace
{
class SurfaceRootTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // Only these rack objects exist here; links to any other object of this process are
        // left out, as offline for objects nothing builds.
        cProcessingObjectCatalog::Clear();
        cProcessingObjectCatalog::Add("Input Mixer");
        cSyscallPollLocker lock;
        mInputMixer = std::make_unique<cRecordingObject>("Input Mixer", 40300);
        mUserProfiles = std::make_unique<cRecordingObject>("User Profile Manager", 40);
        mRoles = std::make_unique<cRecordingObject>("Role Manager", 8);
    }
    void TearDown() override
    {
        Destroy();
        mRoles.reset();
        mUserProfiles.reset();
        mInputMixer.reset();
        StripTest::TearDown();
    }
    cSurface::sSetup Setup(const char* failingDevice = nullptr)
    {
        cSurface::sSetup setup;
        setup.mImagePath = mDir.filePath("Surface SRAM");
        if (failingDevice)
        {
            const std::string failing = failingDevice;
            setup.mUSBManagers = [failing](const char* device, const char* version) {
                return failing == device ? nullptr : std::make_unique<cUSBManager>(device, version);
            };
        }
        return setup;
    }
    cSurface& Build(const char* failingDevice = nullptr)
    {
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cSurface>(Setup(failingDevice));
        return *mSurface;
    }
    void Destroy()
    {
        cSyscallPollLocker lock;
        mSurface.reset();
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    static int RegisteredObjects() { return CountRegisteredObjects(); }
    int SurfaceSubscribersOfInputMixer() const
    {
        int subscribers = 0;
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + mInputMixer->GetNumberOfParameters(); ++method)
            subscribers += mInputMixer->GetNumberOfInformListItems(method);
        return subscribers;
    }

    QTemporaryDir mDir;
    std::unique_ptr<cRecordingObject> mInputMixer;
    std::unique_ptr<cRecordingObject> mUserProfiles;
    std::unique_ptr<cRecordingObject> mRoles;
    std::unique_ptr<cSurface> mSurface;
};
} // namespace

TEST_F(SurfaceRootTest, AfterTheInitialEnquiryExactlyTheConfigurationsStripsExist)
{
    cSurface& surface = Build();
    EXPECT_EQ(surface.GetHardwareError(), 0);
    // Before the rack has answered: the unused strip and the MIDI strips do not exist yet.
    EXPECT_EQ(surface.GetSurfaceChannels(), nullptr);
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    EXPECT_EQ(CountSurfaceStrips(), DefaultSurfaceStrips());
    EXPECT_EQ(surface.GetSurfaceChannels()->GetAllChannelStrips().size(), 96u + 16u + 16u + 10u + 10u + 1u + 2u);
    // Every input strip is linked to the input mixer, its main level both ways.
    EXPECT_EQ(mInputMixer->GetNumberOfInformListItems(9472 + 95), 1);
    EXPECT_EQ(mTrace.Count("took more than"), 0);
}

TEST_F(SurfaceRootTest, TheSmallObjectsHaveTheBoardAndTheModeKeysReachTheSwitchManager)
{
    cSurface& surface = Build();
    cSwitchLEDUSBDriver* board = surface.GetSwitchLEDDriver();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(surface.GetTalkbackSettings(), nullptr);
    EXPECT_STREQ(surface.GetTalkbackSettings()->GetName(), "Talkback Settings");
    EXPECT_EQ(surface.GetTalkbackSettings()->GetSwitchLEDDriver(), board);
    ASSERT_NE(surface.GetPortBSocketType(1), nullptr);
    EXPECT_STREQ(surface.GetPortBSocketType(0)->GetName(), "Surface Port B Plus Socket Type, 01");
    EXPECT_STREQ(surface.GetPortBSocketType(1)->GetName(), "Surface Port B Plus Socket Type, 02");
    EXPECT_EQ(surface.GetPortBSocketType(1)->GetSlot(), 1);
    EXPECT_EQ(surface.GetPortBSocketType(2), nullptr);
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Surface Identification"));
    // The mode keys' manager waits for the rack.
    EXPECT_EQ(surface.GetSwitchManager(), nullptr);
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    cSurfaceSwitchManager* switches = surface.GetSwitchManager();
    ASSERT_NE(switches, nullptr);
    EXPECT_STREQ(switches->GetName(), "Surface Switch Manager");

    cRecordingObject overlay("Safes Overlay", 8);
    Post(Subscription(switches->GetHandle(), overlay.GetHandle(), 4098, 4098));
    Post(Subscription(switches->GetHandle(), overlay.GetHandle(), 4099, 4099));
    Tick();
    // The reset key, then the safes key, pressed on the board.
    board->SetKeyByte(13, static_cast<UBYTE>(0xFF & ~0x04));
    Tick();
    Tick();
    ASSERT_EQ(overlay.Received(4098).size(), 1u);
    EXPECT_EQ(overlay.Received(4098)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_TRUE(switches->CurrentlyPressedSwitchesContains(cSurfaceSwitchManager::SST_RESET));
    board->SetKeyByte(9, static_cast<UBYTE>(0xFF & ~0x02));
    Tick();
    Tick();
    ASSERT_FALSE(overlay.Received(4099).empty());
    EXPECT_EQ(overlay.Received(4099).back().GetDataBufferUBYTE(0), 1);

    Destroy();
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Surface Identification"));
}

TEST_F(SurfaceRootTest, LinksWorkBothWaysThroughTheInputMixer)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    cStripInputChannel* strip = surface.GetSurfaceChannels()->GetInputStrip(1);
    ASSERT_NE(strip, nullptr);
    EXPECT_STREQ(strip->GetName(), "Surface Strip, Input Channel 02");
    // The input mixer informs its subscribers of a change; here the test plays its part.
    cVQNetMessage level = Value(INVALID_HANDLE, 9473, {0x7C, 0x00});
    mInputMixer->InformOtherObjects(level);
    Pump();
    EXPECT_EQ(strip->GetMainGain(), 0x7C00);
    mInputMixer->mReceived.clear();
    strip->SurfaceMute(true);
    strip->SetAuxAssign(true, 10);
    Pump();
    ASSERT_EQ(mInputMixer->Received(9761).size(), 1u);
    EXPECT_EQ(mInputMixer->Received(9761)[0].GetDataBufferUBYTE(0), 1);
    ASSERT_EQ(mInputMixer->Received(16192 + 56 + 10).size(), 1u);
}

TEST_F(SurfaceRootTest, DeletingTheRootLeavesTheRegistryAsItWasAndNoRackSubscriber)
{
    const int before = RegisteredObjects();
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    EXPECT_GT(SurfaceSubscribersOfInputMixer(), 96 * 40);
    Destroy();
    Pump();
    Settle();
    EXPECT_EQ(RegisteredObjects(), before);
    EXPECT_EQ(SurfaceSubscribersOfInputMixer(), 0);
    EXPECT_EQ(mUserProfiles->GetNumberOfInformListItems(PARAMETER_BASE), 0);
}

TEST_F(SurfaceRootTest, AFailedProcessorBoardLeavesOnlyTheImageItsManagerSlotAndTheIdentification)
{
    const int before = RegisteredObjects();
    cSurface& surface = Build(cSurface::PROCESSOR_DEVICE);
    EXPECT_EQ(surface.GetHardwareError(), 5);
    EXPECT_NE(surface.GetStorage(), nullptr);
    EXPECT_EQ(surface.GetProcessorManager(), nullptr);
    ASSERT_NE(surface.GetIdentification(), nullptr);
    EXPECT_EQ(surface.GetSwitchLEDDriver(), nullptr);
    EXPECT_EQ(RegisteredObjects(), before + 1);
    // The rack's answer, configuration changes, the lock and the hooks find nothing to use.
    surface.InitialEnquiryComplete(mRack.get());
    surface.NewMixerConfiguration(false, true);
    surface.NewInputConfiguration();
    surface.SetSurfaceLock(true);
    surface.PortBInputSocketTypeChanged(0, 3);
    surface.UserChanged();
    surface.RoleChanged(2);
    surface.TickEvent();
    EXPECT_FALSE(surface.IsInitialEnquiryComplete());
    EXPECT_EQ(surface.GetSurfaceChannels(), nullptr);
    EXPECT_GT(mTrace.Count("Surface hardware error 5"), 0);
    EXPECT_EQ(RegisteredObjects(), before + 1);
}

TEST_F(SurfaceRootTest, AFailedRightFaderBoardKeepsTheLeftChainOnly)
{
    cSurface& surface = Build(cSurface::MOTOR_RIGHT_DEVICE);
    EXPECT_EQ(surface.GetHardwareError(), 4);
    EXPECT_NE(surface.GetProcessorManager(), nullptr);
    EXPECT_NE(surface.GetMotorFaderManager(0), nullptr);
    EXPECT_EQ(surface.GetMotorFaderManager(1), nullptr);
    EXPECT_EQ(surface.GetSwitchLEDDriver(), nullptr);
    surface.InitialEnquiryComplete(mRack.get());
    EXPECT_EQ(surface.GetSurfaceChannels(), nullptr);
}

TEST_F(SurfaceRootTest, TheFaderBoardsAreLinkedToTheBanksFollowTheLockAndTheFaderTouchSetting)
{
    cSurface& surface = Build();
    const std::vector<cMotorFaderUSBDriver*> boards = surface.GetMotorFaderUSBDrivers();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0]->GetFirstFaderNumber(), 0);
    EXPECT_EQ(boards[1]->GetFirstFaderNumber(), 12);
    EXPECT_EQ(boards[1]->GetManager(), surface.GetMotorFaderManager(1));
    // Each board's blocks lie in its own area of the image.
    const UBYTE* image = surface.GetStorage()->GetStartAddress();
    EXPECT_EQ(*reinterpret_cast<const UWORD*>(image + nSurfaceImageLayout::Offset(nSurfaceImageLayout::MOTOR_FADERS_RIGHT)),
              cMotorFaderUSBDriver::START_SENTINEL);
    EXPECT_EQ(surface.GetFaderCalibrationManager(), nullptr);
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    ASSERT_NE(surface.GetFaderCalibrationManager(), nullptr);
    EXPECT_STREQ(surface.GetFaderCalibrationManager()->GetName(), "Fader Calibration Manager");
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Fader Calibration Manager"));
    // Every motor fader is linked both ways to its bank's fader object.
    for (UBYTE fader = 0; fader < 24; ++fader)
    {
        const cNetObject* motor = boards[fader / 12]->GetFaderDriver(fader % 12)->GetAudioObject();
        EXPECT_EQ(motor->GetNumberOfInformListItems(PARAMETER_BASE), 1) << motor->GetName();
    }
    const cNetObject* leftBank = gRegistryRouter->FindObjectByName("Channel Left Bank Switcher Fader");
    ASSERT_NE(leftBank, nullptr);
    EXPECT_EQ(leftBank->GetNumberOfInformListItems(PARAMETER_BASE + 11), 1);

    surface.SetSurfaceLock(true);
    EXPECT_TRUE(boards[0]->IsBoardDisabled());
    EXPECT_TRUE(boards[1]->IsBoardDisabled());
    surface.SetSurfaceLock(false);
    EXPECT_FALSE(boards[1]->IsBoardDisabled());
    EXPECT_EQ(boards[1]->GetMoveFlags().mBits, cMotorFaderUSBDriver::ALL_FADERS);

    cBankSwitcherManager* banks = surface.GetBankSwitcherManager();
    for (UBYTE enabled : {0, 1, 0})
    {
        cVQNetMessage touch = Value(banks->GetHandle(), cBankSwitcherManager::P_FADER_TOUCH, {enabled});
        Post(touch);
        Pump();
        EXPECT_EQ(boards[0]->IsTouchEnabled(), enabled != 0);
        EXPECT_EQ(boards[1]->IsTouchEnabled(), enabled != 0);
    }
    Destroy();
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Fader Calibration Manager"));
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Motor Fader 13"));
}

TEST_F(SurfaceRootTest, ConfigurationChangesRebuildTheStripsAndAShowRecallWaitsForTheInputs)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetInputPairs(pairs);
    surface.NewInputConfiguration();
    Settle();
    cSurfaceChannels* channels = surface.GetSurfaceChannels();
    EXPECT_EQ(channels->GetChannel(INPUT_CHANNEL, 1), nullptr);
    ASSERT_NE(channels->GetChannel(INPUT_CHANNEL, 0), nullptr);
    EXPECT_TRUE(channels->GetChannel(INPUT_CHANNEL, 0)->IsStereo());
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Strip, Input Channel 02"), nullptr);
    EXPECT_EQ(surface.GetInputConfiguration().mInputPairIsStereo[0], 1);

    surface.NewMixerConfiguration(true, true);
    EXPECT_TRUE(channels->GetAllChannelStrips().empty());
    EXPECT_TRUE(channels->IsWaitingForShowConfiguration());
    channels->PAFLNumberChanged(0);
    surface.NewInputConfiguration();
    Settle();
    EXPECT_EQ(channels->GetAllChannelStrips().size(), 95u + 16u + 16u + 10u + 10u + 1u + 2u);
    EXPECT_EQ(mTrace.Count("took more than"), 0);
}

TEST_F(SurfaceRootTest, GetChannelAnswersByTypeAndRange)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    cSurfaceChannels* channels = surface.GetSurfaceChannels();
    EXPECT_STREQ(channels->GetChannel(UNUSED_CHANNEL, 9)->GetName(), "Surface Strip, Unused Channel");
    EXPECT_STREQ(channels->GetChannel(MIDI_STRIP, 31)->GetName(), "Surface Strip, MIDI 32");
    EXPECT_STREQ(channels->GetChannel(MAIN_CHANNEL, 0)->GetName(), "Surface Strip, Mix Channel Main 01");
    EXPECT_EQ(channels->GetChannel(MAIN_CHANNEL, 6), nullptr);
    EXPECT_EQ(channels->GetChannel(INPUT_CHANNEL, 96), nullptr);
    EXPECT_EQ(mTrace.Count("Unknown eChannelStripType"), 0);
    EXPECT_EQ(channels->GetChannel(STEREO_PAFL_CHANNEL, 0), nullptr);
    EXPECT_EQ(mTrace.Count("Unknown eChannelStripType 0x11"), 1);
}

TEST_F(SurfaceRootTest, EachObjectFindsItsBlocksAtItsFixedPlaceInAKeptImage)
{
    // The areas follow one another and fit the image.
    size_t end = 0;
    for (int area = 0; area < nSurfaceImageLayout::NUMBER_OF_AREAS; ++area)
    {
        const auto a = static_cast<nSurfaceImageLayout::eArea>(area);
        EXPECT_EQ(nSurfaceImageLayout::Offset(a), end) << nSurfaceImageLayout::Name(a);
        end = nSurfaceImageLayout::Offset(a) + nSurfaceImageLayout::Size(a);
    }
    EXPECT_LE(end, static_cast<size_t>(cNonVolatileStorageManager::SURFACE_SRAM_SIZE));

    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    EXPECT_EQ(mTrace.Count("took more than"), 0);
    // The talkback key's latching state is kept where the talkback settings' area is.
    cNetObject* talkback = gRegistryRouter->FindObjectByName("Talkback Settings");
    ASSERT_NE(talkback, nullptr);
    cVQNetMessage latch = Value(talkback->GetHandle(), PARAMETER_BASE, {1});
    talkback->EntrypointMessage(latch);
    const UBYTE* area = surface.GetStorage()->GetStartAddress() +
                        nSurfaceImageLayout::Offset(nSurfaceImageLayout::TALKBACK_SETTINGS);
    bool found = false;
    for (size_t i = 0; i < nSurfaceImageLayout::Size(nSurfaceImageLayout::TALKBACK_SETTINGS); ++i)
        found = found || area[i] == 1;
    EXPECT_TRUE(found);
    Destroy();
    Settle();

    cSurface& again = Build();
    talkback = gRegistryRouter->FindObjectByName("Talkback Settings");
    ASSERT_NE(talkback, nullptr);
    cRecordingObject asker("Talkback Asker", 1);
    Post(Subscription(talkback->GetHandle(), asker.GetHandle(), PARAMETER_BASE, PARAMETER_BASE, true));
    Pump();
    ASSERT_FALSE(asker.Received(PARAMETER_BASE).empty());
    EXPECT_EQ(asker.Received(PARAMETER_BASE).back().GetDataBufferUBYTE(0), 1);
    (void)again;
}

TEST_F(SurfaceRootTest, TheMonoMeterPointsNameTheThirdMainsMix)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    // LR: no third main.
    EXPECT_EQ(surface.GetMonoMeterParamPoint(), 0);
    EXPECT_EQ(surface.GetMonoMeterPeakParamPoint(), 0);
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMainMixMode = nMixerConfig::LRM;
    mixes.mMainStereo = false;
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    surface.NewMixerConfiguration(false, true);
    const UBYTE mix = mixes.GetBusNumberForMix(MAIN_CHANNEL, 2);
    EXPECT_EQ(surface.GetMonoMeterParamPoint(), 5249 + mix);
    EXPECT_EQ(surface.GetMonoMeterPeakParamPoint(), 6624 + mix);
}

TEST_F(SurfaceRootTest, TheRecallFilterCombinesTheSurfaceSafesTheScenesFilterAndTheRolesSafes)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    {
        cSyscallPollLocker lock;
        surface.GetRoleManager()->GetRoleSceneSafeManager(1)->SetMIDIStripAllSafe(4, true);
    }
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mSoftKeys[3].mFlags[0] = true;
    surface.SetRecallFiltersAndRoleID(scene, 0);
    EXPECT_TRUE(surface.GetRecallFilter().mSoftKeys[3].mFlags[0]);
    EXPECT_FALSE(surface.GetRecallFilter().mMIDIStrips[4].mFlags[1]);
    surface.SetRecallFiltersAndRoleID(scene, 1);
    EXPECT_TRUE(surface.GetRecallFilter().mSoftKeys[3].mFlags[0]);
    EXPECT_TRUE(surface.GetRecallFilter().mMIDIStrips[4].mFlags[1]);
    EXPECT_FALSE(surface.GetRecallFilter().mMIDIStrips[5].mFlags[1]);
}

TEST_F(SurfaceRootTest, TheBankSwitcherManagerOwnsTheStripsAndTheBanksTakeTheRecallFilter)
{
    cSurface& surface = Build();
    surface.InitialEnquiryComplete(mRack.get());
    Settle();
    cBankSwitcherManager* manager = surface.GetBankSwitcherManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(surface.GetSurfaceChannels(), manager->GetSurfaceChannels());
    cBankSwitcher* left = manager->GetBankSwitcher(BANK_LEFT);
    ASSERT_NE(left, nullptr);
    EXPECT_STREQ(left->GetName(), "Channel Left Bank Switcher");
    EXPECT_EQ(left->GetChannelStripControl(0), surface.GetSurfaceChannels()->GetInputStrip(0));
    // A scene-safe left bank keeps its layout through a scene recall.
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::LEFT_STRIP_ASSIGNMENTS] = true;
    surface.SetRecallFiltersAndRoleID(scene, 0);
    const std::vector<sChannelStripKey> before = left->GetStripConfigs();
    cVQNetMessage block = Message(left->GetHandle(), INVALID_HANDLE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 146);
    for (int i = 2; i < 146; ++i)
        block.SetDataBufferUBYTE(0, i);
    block.SetDataBufferUBYTE(1, 0);
    block.SetDataBufferUBYTE(12, 1);
    Post(block);
    Pump();
    EXPECT_EQ(left->GetStripConfigs(), before);
    // A show recall sets it all the same.
    block.mMethod = M_ALL_SET_CURRENT_STORE;
    Post(block);
    Pump();
    EXPECT_EQ(left->GetStripConfigs(), std::vector<sChannelStripKey>(72));
}

TEST_F(SurfaceRootTest, TheSceneHubAndItsKeyRelayComeWithTheRackAndReachEachOther)
{
    cSurface& surface = Build();
    EXPECT_EQ(surface.GetSceneManagerIntermediate(), nullptr);
    // The rack's scene manager, which the hub's rack cache follows.
    cRecordingObject rackScenes("RoravAzu Scene Manager", 21);
    surface.InitialEnquiryComplete(mRack.get());
    cSceneManagerIntermediate* hub = surface.GetSceneManagerIntermediate();
    ASSERT_NE(hub, nullptr);
    EXPECT_STREQ(hub->GetName(), "Scene Manager Intermediate");
    ASSERT_NE(gRegistryRouter->FindObjectByName("Surface Scene Select"), nullptr);
    // The relay follows the Reset key both ways; the hub takes the keys from the relay and
    // links nothing to the preferences manager, which this surface does not have.
    EXPECT_EQ(LinksFrom("Surface Switch Manager", 4098).size(), 1u);
    EXPECT_EQ(LinksFrom("Surface Scene Select", 4104).size(), 1u);
    EXPECT_TRUE(LinksFrom("Preferences Manager").empty());
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Scene Manager Intermediate"));
    // Its memory-image block lies in its own area.
    const UBYTE* area = surface.GetStorage()->GetStartAddress() +
                        nSurfaceImageLayout::Offset(nSurfaceImageLayout::SCENE_MANAGER_INTERMEDIATE);
    UWORD sentinel = 0;
    std::memcpy(&sentinel, area, sizeof(sentinel));
    EXPECT_EQ(sentinel, cSceneManagerIntermediate::START_SENTINEL);
    Settle();
    EXPECT_FALSE(gSystemBuilder->IsBusy());

    // An update key pressed on the relay reaches the hub, which opens the update page.
    cRecordingObject screen("Scene Screen", 41);
    Post(Subscription(hub->GetHandle(), screen.GetHandle(), 4112, 4112));
    cNetObject* relay = gRegistryRouter->FindObjectByName("Surface Scene Select");
    Post(Value(relay->GetHandle(), 4104, {1}));
    Pump();
    ASSERT_EQ(screen.Received(4112).size(), 1u);
    EXPECT_EQ(screen.Received(4112)[0].GetDataBufferUBYTE(0), 1);

    // The role goes to the hub's caches.
    surface.GetRoleManager()->SetCurrentRoleID(2);
    EXPECT_EQ(hub->GetSurfaceData()->mRoleID, 2);
    EXPECT_EQ(hub->GetRoravAzuData()->mRoleID, 2);
    Destroy();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Scene Select"), nullptr);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Scene Manager Intermediate"));
}
