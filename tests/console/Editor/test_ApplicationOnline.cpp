// The application object against a test unit served on loopback: stand-in identification
// objects registered under their real names answer the surface's and the rack's enquiries
// through a real TCP link to this process's own object-network server.
#include "ApplicationTestSupport.h"

#include "../Common/TouchScreen/FakeSurfaceObjects.h"
#include "Syscall.h"
#include "cNetworkConnection.h"
#include "cShowFileManager.h"
#include "cSystemBuilder.h"
#include "cBankSwitcher.h"
#include "cBankSwitcherManager.h"
#include "cChannelSelectorManager.h"
#include "cQV7300ChannelMapperDiscovery.h"
#include "cRegistryRouter.h"
#include "sParameterLinkingCommand.h"
#include "cSurfaceSoftControlManager.h"
#include "cUserIdentification.h"
#include "cUserProfile.h"
#include "NetObjectSend.h"
#include "TestWait.h"
#include "cMeteringObjectNames.h"
#include "cTouchScreenMeteringRepeater.h"
#include "cEditorSurfaceControls.h"
#include "cMotorFaderUSBDriver.h"
#include "cProcessingObjectCatalog.h"
#include "cRadioSwitchManager.h"
#include "cSurfaceIdentification.h"
#include "cSurfacePortBSocketType.h"
#include "cSurfaceSwitchManager.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
const char LOOPBACK[] = "127.0.0.1";

// The rack's processing objects that the editor's own strips, colours and follow-pan copy
// link to, with enough parameters for the links they take.
struct sRackObject
{
    const char* mName;
    UWORD mParameters;
};
const sRackObject RACK_OBJECTS[] = {
    {"Input Mixer", 36192},
    {"AutoMicMixer", 200},
    {"Global Metering Sources", 1},
    {"PreAmp Option Manager", 96},
    {"Scene safe manager", 104},
    {"Follow Pan Settings", 1},
    {"Input Channel Name Colour Manager", 192},
    {"Main Channel Name Colour Manager", 12},
    {"Mono Aux Channel Name Colour Manager", 112},
    {"Stereo Aux Channel Name Colour Manager", 56},
    {"Mono Group Channel Name Colour Manager", 112},
    {"Stereo Group Channel Name Colour Manager", 56},
    {"Mono Matrix Channel Name Colour Manager", 112},
    {"Stereo Matrix Channel Name Colour Manager", 56},
    {"Mono FX Send Channel Name Colour Manager", 32},
    {"Stereo FX Send Channel Name Colour Manager", 32},
    {"FX Return Channel Name Colour Manager", 32},
    // The monitor strips' outputs and colours.
    {"Monitor Mixer", 4},
    {"Monitor Channel Name Colour Manager", 4},
    // The screens' sockets: output polarity and the personal-monitor stereo links.
    {"Output Socket Polarity", 400},
    {"Roravazu WJ NetObject", 31},
    // The show file manager's last-show and recall-activation partners.
    {"Last Show Recalled Manager", 2},
    {"Show Recall Activation Manager", 9},
};
const sRackObject RACK_INPUT_CHANNEL_OBJECTS[] = {
    {"Direct Output, Input Channel %02d", 2},
    {"Compressor, Input Channel %02d - Intermediate", 64},
    {"Highpass Filter Input Channel %02d - Intermediate", 4},
};
const int RACK_INPUT_CHANNELS = 96;
// The numbered units the interface's FX and dynamics racks link to, and how many of each.
struct sRackUnits
{
    sRackObject mObject;
    int mCount;
};
const sRackUnits RACK_UNITS[] = {{{"FX Manager %02d", 152}, 12}, {{"Dynamics Unit %02d", 127}, 32}};
// The rack's own preamps, whose phantom power the screens' sockets switch.
const int RACK_PREAMPS = 12;

// The rack objects the editor's own channel selectors link to (besides those above): every
// channel's processing, for any mixer configuration. They answer no sync, as the
// rack's answers do not matter here.
class cQuietRackObject : public cRecordingObject
{
public:
    explicit cQuietRackObject(const std::string& name) : cRecordingObject(name.c_str(), 300) {}
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};
const char* const SELECTOR_INPUT_OBJECTS[] = {
    "Virtual Sound Check Input Channel %02d - Intermediate", "Preamp Model Input Channel %02d - Intermediate",
    "Lowpass Filter Input Channel %02d - Intermediate",      "SCF Gate, Input Channel %02d - Intermediate",
    "Gate, Input Channel %02d - Intermediate",               "SC Select Gate, Input Channel %02d - Intermediate",
    "Insert 1, Input Channel %02d - Intermediate",           "Insert 2, Input Channel %02d - Intermediate",
    "Parametric EQ, Input Channel %02d - Intermediate",      "SC Select Compressor, Input Channel %02d - Intermediate",
    "Digital Attenuator Input Channel %02d"};
const char* const SELECTOR_MIX_OBJECTS[] = {
    "Parametric EQ, Mix Channel %02d - Intermediate", "Compressor, Mix Channel %02d - Intermediate",
    "SC Select Compressor, Mix Channel %02d - Intermediate", "Graphic EQ, Mix Channel %02d - Intermediate",
    "Insert, Mix Channel %02d - Intermediate"};

std::vector<std::string> SelectorRackObjectNames()
{
    std::vector<std::string> names = {"DCA Levels and Mutes"};
    char name[96];
    for (const char* format : SELECTOR_INPUT_OBJECTS)
        for (int channel = 1; channel <= RACK_INPUT_CHANNELS; ++channel)
        {
            std::snprintf(name, sizeof(name), format, channel);
            names.push_back(name);
        }
    for (int fx = 1; fx <= 16; ++fx)
    {
        std::snprintf(name, sizeof(name), "Parametric EQ, FX Return %02d - Intermediate", fx);
        names.push_back(name);
    }
    for (int mix = 1; mix <= sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS; ++mix)
        for (const char* format : SELECTOR_MIX_OBJECTS)
        {
            std::snprintf(name, sizeof(name), format, mix);
            names.push_back(name);
        }
    // The mix attenuators of whatever layout the unit reports.
    for (const char* type : {"Mono Group", "Stereo Group", "Mono Aux", "Stereo Aux", "Main", "Mono Matrix",
                             "Stereo Matrix"})
        for (int number = 1; number <= 28; ++number)
            for (const char* side : {"", "Left", "Right"})
            {
                std::snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s", type, number, side);
                names.push_back(name);
            }
    return names;
}

// The objects of a console (surface and rack) as they answer an editor.
struct sTestUnit
{
    explicit sTestUnit(int rackBootStatus = 0)
    {
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cFakeIdentification>("Surface Identification", 7);
        FillSurfaceAnswers(*mSurface, "ZorvelV1.12 - Rev. 7", SAS_CONNECTED_OK, LOOPBACK);
        mBankSwitcher = std::make_unique<cFakeBankSwitcher>();
        mRack = std::make_unique<cFakeIdentification>("KZ Box Identification", 5);
        FillRackAnswers(*mRack);
        mRack->mAnswers[257] = {static_cast<UBYTE>(rackBootStatus)};
        mMapper = std::make_unique<cRecordingObject>("Channel Mapper", 300);
        for (const sRackObject& object : RACK_OBJECTS)
            mRackEngine.push_back(std::make_unique<cRecordingObject>(object.mName, object.mParameters));
        for (const sRackObject& object : RACK_INPUT_CHANNEL_OBJECTS)
            for (int channel = 1; channel <= RACK_INPUT_CHANNELS; ++channel)
            {
                char name[96];
                std::snprintf(name, sizeof(name), object.mName, channel);
                mRackEngine.push_back(std::make_unique<cRecordingObject>(name, object.mParameters));
            }
        for (const sRackUnits& units : RACK_UNITS)
            for (int unit = 1; unit <= units.mCount; ++unit)
            {
                char name[96];
                std::snprintf(name, sizeof(name), units.mObject.mName, unit);
                mRackEngine.push_back(std::make_unique<cRecordingObject>(name, units.mObject.mParameters));
            }
        for (int preamp = 1; preamp <= RACK_PREAMPS; ++preamp)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "RoravAzu Analogue Input, Number %02d", preamp);
            mRackEngine.push_back(std::make_unique<cRecordingObject>(name, 6));
        }
        for (const std::string& name : SelectorRackObjectNames())
            mRackEngine.push_back(std::make_unique<cQuietRackObject>(name));
        mMidi = std::make_unique<cRecordingObject>("MIDI Manager", 1);
        // The rack's profile store answers with the factory profiles. The surface's user
        // identification is the editor's own here (one registry for unit and editor).
        mProfiles = std::make_unique<cFakeIdentification>("User Profile Manager", 20);
        for (UWORD id = 0; id < cUserProfile::NUMBER_OF_USERS; ++id)
        {
            cUserProfile profile;
            if (id == cUserProfile::ADMIN_USER_ID)
                profile.CreateAdminProfile();
            cVQNetMessage packed(512);
            cUserProfile::PackVQNetMessage(profile, packed);
            mProfiles->mParameters[static_cast<UWORD>(PARAMETER_BASE + id)].assign(
                packed.GetDataBuffer(), packed.GetDataBuffer() + packed.GetLength());
        }

        mMeteringSources = std::make_unique<cRecordingObject>("Metering Sources", 10);
        // The editor interface's date and time client looks for it after the login.
        mDateTime = std::make_unique<cRecordingObject>("Date Time Manager", 1);
    }
    ~sTestUnit()
    {
        cSyscallPollLocker lock;
        mSurface.reset();
        mBankSwitcher.reset();
        mRack.reset();
        mMapper.reset();
        mRackEngine.clear();
        mMidi.reset();
        mProfiles.reset();
        mMeteringSources.reset();
        mDateTime.reset();
    }
    std::unique_ptr<cFakeIdentification> mSurface;
    // The surface's own manager, which the surface discovery asks for its PAFL number.
    std::unique_ptr<cFakeBankSwitcher> mBankSwitcher;
    std::unique_ptr<cFakeIdentification> mRack;
    std::unique_ptr<cRecordingObject> mMapper;
    std::vector<std::unique_ptr<cRecordingObject>> mRackEngine;
    std::unique_ptr<cRecordingObject> mMidi;
    std::unique_ptr<cFakeIdentification> mProfiles;
    std::unique_ptr<cRecordingObject> mMeteringSources;
    std::unique_ptr<cRecordingObject> mDateTime;
};

class ApplicationOnlineTest : public ApplicationTest
{
protected:
    void TearDown() override
    {
        mUnit.reset();
        mLauncher.reset();
        ApplicationTest::TearDown();
    }
    // Connects to the test unit; the unit's objects exist once the registry does.
    void Connect(int rackBootStatus = 0)
    {
        mLauncher = std::make_unique<cApplicationLauncher>(nullptr, 1.0);
        QObject::connect(mLauncher.get(), &cApplicationLauncher::lostComms, [this] { ++mLostComms; });
        // The registry is created by the launcher's start; the unit's objects join it
        // before the first tick can reach them.
        QObject::connect(mLauncher.get(), &cApplicationLauncher::applicationChanged, [this, rackBootStatus] {
            if (cApplication::Instance() && !mUnit)
            {
                mUnit = std::make_unique<sTestUnit>(rackBootStatus);
                QObject::connect(cApplication::Instance(), &cApplication::stateChanged, [this] {
                    mStates.push_back(cApplication::Instance()->GetTouchScreenApplicationState());
                });
                QObject::connect(cApplication::Instance(), &cApplication::promptForUserLogin,
                                 [this] { ++mLoginPrompts; });
                QObject::connect(cApplication::Instance(), &cApplication::promptForShowRecall, [this] {
                    ++mShowRecallPrompts;
                    // Here the surface and the editor share one registry, so the surface's
                    // manager makes way for the editor's own, which the show recall builds;
                    // the editor's links from the surface's manager then reach its own.
                    cSyscallPollLocker lock;
                    mUnit->mBankSwitcher.reset();
                });
            }
        });
        mLauncher->connectToRemoteUnitSlot(LOOPBACK, false);
    }
    // Subscribes `subscriber` to the parameter of `target` through the message thread.
    static void SubscribeHere(const cNetObject& target, const cNetObject& subscriber, UWORD parameter,
                              UWORD destinationParameter)
    {
        cVQNetMessage subscribe =
            SubscriptionMessage(target.GetHandle(), subscriber.GetHandle(), destinationParameter, parameter);
        SyscallSendMessage(subscribe);
    }
    static eTouchScreenApplicationState State()
    {
        return cApplication::Instance() ? cApplication::Instance()->GetTouchScreenApplicationState()
                                        : TSAS_INITIALISING;
    }

    std::unique_ptr<cApplicationLauncher> mLauncher;
    std::unique_ptr<sTestUnit> mUnit;
    std::vector<int> mStates;
    int mLoginPrompts = 0;
    int mShowRecallPrompts = 0;
    int mLostComms = 0;
};
} // namespace

TEST_F(ApplicationOnlineTest, StatesRunToTheEditorInterfaceReleasedOnlyWhenLinksAreMade)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    const std::vector<int> expected = {TSAS_CONNECTING_TO_SURFACE, TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU,
                                       TSAS_CONNECTED_TO_SURFACE_CONNECTING_TO_RORAVAZU, TSAS_CONNECTED_OK};
    EXPECT_EQ(mStates, expected);
    cApplication* application = cApplication::Instance();
    EXPECT_TRUE(application->IsConnected());
    // The login is offered once the profiles and the current user have been read.
    ASSERT_TRUE(WaitUntil([this] { return mLoginPrompts > 0; }, 20000));
    EXPECT_EQ(mLoginPrompts, 1);
    ASSERT_NE(application->GetUserIdentification(), nullptr);
    EXPECT_STREQ(application->GetUserIdentification()->GetName(), "Surface User Identification");
    EXPECT_TRUE(Inhibited());

    application->userLoggedIn();
    EXPECT_EQ(mShowRecallPrompts, 1);
    const ULONG requestedBefore = gSystemBuilder->GetRequested();
    application->continueConnection(false);
    ASSERT_TRUE(WaitUntil([] { return !Inhibited(); }, 20000));
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(application->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
    // The editor's own repeater: the rack's nine metering blocks (no channel selector is
    // built here). Its own key board: the three radio managers link six keys each, and
    // the switch manager its five mode keys. Its own soft keys: 48 setting links from the
    // surface, the helpers' 32 links from the rack's channel mapper, and one link to each
    // of the board's 24 user keys and from it to each of their 24 LEDs. The interface's
    // login wave: the date and time client, the virtual sound check mode and the surface
    // lock switches, one link each, and the patch model's 28 links to the rack's channel
    // mapper. Its own banks: 2 layout and 12 setting links from the surface, and the
    // strips' links to the rack, all made.
    ASSERT_NE(application->GetMeteringRepeater(), nullptr);
    ASSERT_NE(application->GetSurfaceSoftControls(), nullptr);
    EXPECT_STREQ(application->GetSurfaceSoftControls()->GetName(), "Surface Soft Controls");
    EXPECT_GT(gSystemBuilder->GetRequested() - requestedBefore,
              9u + 18u + 5u + 48u + 32u + 48u + 3u + 28u + 14u);
    EXPECT_TRUE(gSystemBuilder->GetPendingLinks().empty());
}

TEST_F(ApplicationOnlineTest, RackHardwareFailureEndsInTheFailureStateWithItsTexts)
{
    Connect(HF_MIXER_FPGA);
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTION_FAILED; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(application->GetConnectionFailedSubType(), TSCFST_RORAVAZU_HARDWARE_FAILURE);
    EXPECT_TRUE(application->IsConnectionFailed());
    EXPECT_EQ(application->GetTitleStateString(), "Kelvara hardware failure");
    EXPECT_EQ(application->GetDetailStateString(), "Failed to program Mixer FPGA");
    EXPECT_EQ(mTrace.Count("ConnectionFailed - TSCFST_RORAVAZU_HARDWARE_FAILURE: 6"), 1);
    EXPECT_FALSE(application->IsConnected());
    // Failure is final: a later loss or completion request does not move it on to "connected".
    emit application->SetTouchscreenApplicationState(TSAS_CONNECTED_OK);
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), TSAS_CONNECTION_FAILED);
}

TEST_F(ApplicationOnlineTest, LostUnitIsReportedOnceAndTheLauncherStops)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    const UWORD rackConnection = cApplication::Instance()->GetRoravAzuConnectionId();
    ASSERT_NE(rackConnection, INVALID_CONNECTION_ID);
    // The keep-alive receiver's verdict on the rack's link, twice over.
    cNetworkConnection::GetCurrent()->LostCommsForConnectionID(rackConnection);
    ASSERT_TRUE(WaitUntil([this] { return mLostComms > 0 && !mLauncher->IsStarted(); }, 20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(mLostComms, 1);
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_TRUE(Inhibited());
}

TEST_F(ApplicationOnlineTest, EachKindOfLossCountsOncePerUnitAndOtherLinksAreIgnored)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    const UWORD rack = application->GetRoravAzuConnectionId();
    auto lost = [application](UWORD id) {
        QMetaObject::invokeMethod(application, "LostComms", Qt::DirectConnection, Q_ARG(UWORD, id),
                                  Q_ARG(std::string, std::string("127.0.0.1")));
    };
    lost(69); // a link to something else: no concern of the application
    lost(INVALID_CONNECTION_ID);
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), TSAS_CONNECTED_OK);
    EXPECT_EQ(mTrace.Count("LostComms reported for INVALID_CONNECTION_ID, 127.0.0.1"), 1);

    // Here the surface and the rack share one link (one host), so the surface's record
    // takes the report.
    lost(rack);
    lost(rack);
    EXPECT_EQ(mTrace.Count("LostComms allready reported for m"), 1);
    ASSERT_TRUE(WaitUntil([this] { return mLostComms == 1; }));
}

TEST_F(ApplicationOnlineTest, ASurfaceThatNeverAnswersEndsInTheTimeOutState)
{
    // Nothing listens on the port the link would use: every find of the surface fails and
    // the surface discovery gives up after its tries instead of waiting for ever.
    cNetworkSettings::SetTCPPort(FreeTcpPort());
    mLauncher = std::make_unique<cApplicationLauncher>(nullptr, 1.0);
    mLauncher->connectToRemoteUnitSlot("127.0.0.2", false);
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTION_FAILED; }, 60000)) << TSAS_ToString(State());
    EXPECT_EQ(cApplication::Instance()->GetConnectionFailedSubType(), TSCFST_SURFACE_CONNECTION_TIMEOUT);
    EXPECT_EQ(cApplication::Instance()->GetTitleStateString(), "Connection to Kelvara failed");
    EXPECT_EQ(mTrace.Count("SurfaceConnectionTimeout"), 1);
}

TEST_F(ApplicationOnlineTest, TheEditorsOwnRepeaterIsFedFromTheRacksMeteringSources)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(application->GetMeteringRepeater(), nullptr) << "built only after the show recall";
    application->userLoggedIn();
    application->continueConnection(false);
    ASSERT_NE(application->GetMeteringRepeater(), nullptr);
    EXPECT_EQ(cMeteringObjectNames::RackMeteringSourcesName(), "127.0.0.1/Metering Sources");
    // The interface is released once the repeater's links to the rack are made.
    ASSERT_TRUE(WaitUntil([] { return !Inhibited(); }, 20000));

    std::unique_ptr<cRecordingObject> meter;
    {
        cSyscallPollLocker lock;
        meter = std::make_unique<cRecordingObject>("Editor Meter", 4);
        SubscribeHere(*application->GetMeteringRepeater(), *meter, 4489, 4096);
    }
    auto pairs = [&meter] {
        cSyscallPollLocker lock;
        return meter->Received(4096);
    };
    // The rack's sources send input block 1 (channel 0 post delay at -6 dB) over the link.
    ASSERT_TRUE(WaitUntil(
        [&] {
            cSyscallPollLocker lock;
            if (mUnit->mMeteringSources->GetNumberOfInformListItems(4097) == 0)
                return false;
            cVQNetMessage block(960);
            for (int offset = 0; offset < 960; offset += 2)
                block.SetDataBufferSWORD(-32767, offset);
            block.SetDataBufferSWORD(-1531, 8);
            block.mMethod = 4097;
            InformAllSubscribers(*mUnit->mMeteringSources, block);
            return true;
        },
        20000));
    ASSERT_TRUE(WaitUntil([&] { return !pairs().empty(); }, 20000));
    const cVQNetMessage first = pairs().front();
    ASSERT_EQ(first.GetLength(), 4);
    EXPECT_EQ(first.GetDataBufferSWORD(0), -22527);
    EXPECT_EQ(first.GetDataBufferSWORD(2), -1531);
    {
        cSyscallPollLocker lock;
        EXPECT_TRUE(mUnit->mMeteringSources->Received(4096).empty()) << "the editor never switches the rack's sources";
        meter.reset();
    }
}

TEST_F(ApplicationOnlineTest, TheShowRecallBuildsTheEditorsOwnBanksWithoutASurfaceEngine)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    application->userLoggedIn();
    EXPECT_EQ(application->GetSurfaceSideBankSwitcherManager(), nullptr) << "built only after the show recall";
    application->continueConnection(false);
    cBankSwitcherManager* manager = application->GetSurfaceSideBankSwitcherManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(application->GetSurfaceEngine(), nullptr);
    // Online the editor's own show file manager serves lists only.
    ASSERT_NE(application->GetOnlineShowFileManager(), nullptr);
    EXPECT_FALSE(application->GetOnlineShowFileManager()->HasArchivers());
    EXPECT_STREQ(manager->GetName(), "Bank Switcher Manager");
    ASSERT_NE(manager->GetSurfaceChannels(), nullptr);
    ASSERT_NE(manager->GetBankSwitcher(BANK_LEFT), nullptr);
    EXPECT_STREQ(manager->GetBankSwitcher(BANK_RIGHT)->GetName(), "Channel Right Bank Switcher");
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Bank Switcher Manager"), manager);
    }
    ASSERT_TRUE(WaitUntil([] { return !Inhibited(); }, 20000));
    // A configuration change reaches the editor's strips, which link anew; an unchanged one
    // leaves them.
    cSyscallPollLocker lock;
    const ULONG requested = gSystemBuilder->GetRequested();
    application->NewMixerConfiguration(false, false);
    EXPECT_EQ(gSystemBuilder->GetRequested(), requested);
    application->NewMixerConfiguration(false, true);
    EXPECT_GT(gSystemBuilder->GetRequested(), requested);
    const ULONG afterMixes = gSystemBuilder->GetRequested();
    application->NewInputConfiguration();
    EXPECT_GT(gSystemBuilder->GetRequested(), afterMixes);
}

TEST_F(ApplicationOnlineTest, StoppingWhileTheBanksLinksAreQueuedDeletesThemAndLeavesNoLinkToThem)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    application->userLoggedIn();
    std::unordered_set<std::string> names;
    size_t strips = 0;
    {
        // The message thread makes no link until the queue has been read: the login wave
        // that follows the banks takes long enough for all of the strips' links otherwise.
        cSyscallPollLocker lock;
        application->continueConnection(false);
        cBankSwitcherManager* manager = application->GetSurfaceSideBankSwitcherManager();
        ASSERT_NE(manager, nullptr);
        names = manager->GetObjectNames();
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            for (const char* end : {command.mSourcePath, command.mDestinationPath})
                for (const char* owned : {"Surface Strip", "Surface Channel Colours"})
                    if (std::strncmp(end, owned, std::strlen(owned)) == 0)
                        strips += names.insert(end).second ? 1 : 0;
    }
    ASSERT_GT(strips, 0u);
    // Stopped at once: most of the strips' links to the rack are still queued.
    application->StopApplication();
    EXPECT_EQ(application->GetSurfaceSideBankSwitcherManager(), nullptr);
    EXPECT_EQ(application->GetSurfaceSoftControls(), nullptr);
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Bank Switcher Manager"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Channel Left Bank Switcher"), nullptr);
    // No link still queued names the banks, their strips or colours.
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        for (const char* end : {command.mSourcePath, command.mDestinationPath})
            EXPECT_EQ(names.count(end), 0u) << end;
}

TEST_F(ApplicationOnlineTest, TheEditorsOwnSurfaceControlsComeWithTheShowRecallAndGoWithTheConnection)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(application->GetSurfaceControls(), nullptr) << "built only after the show recall";
    application->userLoggedIn();
    application->continueConnection(false);
    cEditorSurfaceControls* controls = application->GetSurfaceControls();
    ASSERT_NE(controls, nullptr);
    ASSERT_TRUE(WaitUntil([] { return !Inhibited(); }, 20000));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(controls->GetLayout().GetUnitType(), UNIT_TYPE_ZORVEL);
        EXPECT_EQ(controls->GetLayout().GetNumberOfChannelStrips(), 24);
        ASSERT_NE(controls->GetProcessingManager(), nullptr);
        EXPECT_FALSE(controls->GetProcessingManager()->HasDevice());
        ASSERT_NE(controls->GetMotorFaderManager(1), nullptr);
        // Both fader boards with their motor faders, linked to the editor's banks.
        ASSERT_NE(controls->GetMotorFaderUSBDriver(0), nullptr);
        EXPECT_EQ(controls->GetMotorFaderUSBDriver(1)->GetFaderCount(), 12);
        const cNetObject* lastFader = gRegistryRouter->FindObjectByName("Control Surface Motor Fader 24");
        ASSERT_NE(lastFader, nullptr);
        EXPECT_EQ(lastFader->GetNumberOfInformListItems(4096), 1);
        ASSERT_NE(controls->GetIdentification(), nullptr);
        cSwitchLEDUSBDriver* board = controls->GetSwitchLEDDriver();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetSwitchDrivers().size(), 124u);
        EXPECT_EQ(board->GetLEDDrivers().size(), 116u);
        ASSERT_NE(controls->GetSwitchManager(), nullptr);
        EXPECT_STREQ(controls->GetSwitchManager()->GetName(), "Surface Switch Manager");
        EXPECT_STREQ(controls->GetPortBSocketType(1)->GetName(), "Surface Port B Plus Socket Type, 02");
        EXPECT_EQ(controls->GetPortBSocketType(2), nullptr);
        // The mode keys are linked to the editor's own switch manager.
        const cNetObject* copy = gRegistryRouter->FindObjectByName("Control Surface Copy Switch");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetNumberOfInformListItems(4096), 1);
    }
    // The test unit runs in this process and holds the identification's name, so the
    // editor's own copy cannot register here; on a real connection the unit is elsewhere.
    EXPECT_EQ(mTrace.Count("Net object name is not unique, Surface Identification"), 1);

    // The editor's user identification has nobody logged in: the application refuses the
    // rotary-function permission, so a press on the board's encoder-function keys is
    // answered with 0.
    std::unique_ptr<cRecordingObject> listener;
    {
        cSyscallPollLocker lock;
        const cRadioSwitchManager* functions = controls->GetSwitchLEDDriver()->GetSwitchManagers().front();
        listener = std::make_unique<cRecordingObject>("Function Listener", 16);
        SubscribeHere(*functions, *listener, 4102, 4102);
        cVQNetMessage press(1);
        press.mConnectionId = LOCAL_CONNECTION_ID;
        press.mDestination = functions->GetHandle();
        press.mSource = INVALID_HANDLE;
        press.mMethod = 4102;
        press.SetDataBufferUBYTE(1, 0);
        SyscallSendMessage(press);
    }
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return !listener->Received(4102).empty();
    }, 20000));
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(listener->Received(4102).front().GetDataBufferUBYTE(0), 0);
        EXPECT_EQ(controls->GetSwitchLEDDriver()->GetSwitchManagers().front()->GetSelectedIndex(), 0);
        listener.reset();
    }

    mLauncher->disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Copy Switch"));
}

TEST_F(ApplicationOnlineTest, TheShowRecallBuildsTheEditorsOwnCopyOfThePatchAndItsSelectorsOnTheRacksPrefix)
{
    Connect();
    ASSERT_TRUE(WaitUntil([] { return State() == TSAS_CONNECTED_OK; }, 20000)) << TSAS_ToString(State());
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(application->GetSurfaceSideChannelSelectorManager(), nullptr);
    application->userLoggedIn();
    application->continueConnection(false);
    ASSERT_TRUE(WaitUntil([] { return !Inhibited(); }, 20000));
    cSyscallPollLocker lock;
    cChannelSelectorManager* manager = application->GetSurfaceSideChannelSelectorManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(application->GetSurfaceSideChannelMapper(), nullptr);
    EXPECT_EQ(application->GetSurfaceSideChannelMapper()->GetChannelSelectorManager(), manager);
    ASSERT_NE(manager->GetSelector(0), nullptr);
    ASSERT_NE(manager->GetSelector(1), nullptr);
    // Every one of the selectors' links reached the rack through its prefix and was made.
    EXPECT_EQ(manager->GetSelector(0)->GetLinksSkipped(), 0u);
    EXPECT_GT(manager->GetSelector(0)->GetLinksQueued(), 96u * 103 + 16 * 23);
    // Without a rack engine here, only selectors 01 and 02 are handed out.
    manager->UpdateNewObject(1, 7, 4212, 4096);
    manager->UpdateNewObject(2, 7, 4212, 4096);
    manager->UpdateNewObject(3, 7, 4212, 4096);
    EXPECT_EQ(manager->GetSlotConnection(0), 1);
    EXPECT_EQ(manager->GetSlotConnection(1), 2);
    EXPECT_EQ(manager->GetSlotConnection(2), INVALID_CONNECTION_ID);
    EXPECT_EQ(manager->GetSelector(2), nullptr);
}
