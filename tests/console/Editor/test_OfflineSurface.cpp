// The offline editor's surface engine against its own rack: from a fresh data folder and
// the rack's defaults the surface has exactly its strips, a network client's change of the
// input mixer reaches a strip and a strip's change reaches the input mixer, and a stereo
// input pair has one strip. The surface's identification follows the application's
// surface state, and its board asks the application for the logged-in user's permissions.
#include "ApplicationTestSupport.h"
#include "../Surface/Core/SurfaceStripCensus.h"
#include "RawNetClientTestSupport.h"
#include "Syscall.h"
#include "cChannelStripControl.h"
#include "cDiscovery.h"
#include "cFaderCalibrationManager.h"
#include "cLibraryFileManager.h"
#include "cMotorFaderDriver.h"
#include "cMotorFaderUSBDriver.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cRegistryRouter.h"
#include "cStripInputChannel.h"
#include "cSurface.h"
#include "cSurfaceChannels.h"
#include "cSurfaceIdentification.h"
#include "cSwitchLEDUSBDriver.h"
#include "cTalkbackSettings.h"
#include "cSystemBuilder.h"
#include "cAudioCoreDM.h"
#include "cChannelSelectorManager.h"
#include "cKZBox.h"
#include "cQV7300ChannelMapperDiscovery.h"

#include <map>
#include <string>

namespace
{
const UWORD INPUT_2_FADER = 9473;
const UWORD INPUT_2_MUTE = 9761;
const UWORD INPUT_1_TO_MONO_AUX_1_LEVEL = 26954;
const UWORD INPUT_1_TO_MONO_AUX_1_ON = 16202;

cSurface* SettledSurface()
{
    cSurface* surface = nullptr;
    const bool settled = WaitUntil([&] {
        cSyscallPollLocker lock;
        cApplication* application = cApplication::Instance();
        surface = application ? application->GetSurfaceEngine() : nullptr;
        return surface && surface->IsInitialEnquiryComplete() && gSystemBuilder && !gSystemBuilder->HasPendingLinks();
    }, 30000);
    return settled ? surface : nullptr;
}

} // namespace

TEST_F(ApplicationTest, TheOfflineSurfaceHasTheConfigurationsStripsLinkedToTheRack)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    cSurface* surface = SettledSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetHardwareError(), 0);
    // Every value the rack's objects hand the strips on linking is one they can hold.
    EXPECT_EQ(mTrace.Count("refused"), 0);

    {
        cSyscallPollLocker lock;
        EXPECT_EQ(CountSurfaceStrips(), DefaultSurfaceStrips());
        // The library file manager is made with the rack's first answer, its USB link made.
        ASSERT_NE(surface->GetLibraryFileManager(), nullptr);
        EXPECT_EQ(gRegistryRouter->FindObjectByName("Library File Manager"), surface->GetLibraryFileManager());
    }

    cStripInputChannel* input2 = nullptr;
    cStripInputChannel* input1 = nullptr;
    {
        cSyscallPollLocker lock;
        input1 = surface->GetSurfaceChannels()->GetInputStrip(0);
        input2 = surface->GetSurfaceChannels()->GetInputStrip(1);
    }
    ASSERT_NE(input2, nullptr);
    ASSERT_NE(input1, nullptr);
    // The default patch: input 1 takes the rack's first analogue socket, a mic preamp.
    EXPECT_EQ(input1->GetPreAmpObject(), "RoravAzu Analogue Input, Number 01");
    {
        cRawClient client;
        ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
        const UWORD mixer = client.Find("Input Mixer");
        ASSERT_NE(mixer, 0xFFFF);
        client.Subscribe(mixer, INPUT_2_MUTE);
        client.Subscribe(mixer, INPUT_1_TO_MONO_AUX_1_ON);
        client.Write(Frame(mixer, INPUT_2_FADER, QByteArray("\x7C\x00", 2)));
        client.Write(Frame(mixer, INPUT_1_TO_MONO_AUX_1_LEVEL, QByteArray("\x70\x00", 2)));
        EXPECT_TRUE(WaitUntil([&] {
            cSyscallPollLocker lock;
            return input2->GetMainGain() == 0x7C00 && input1->GetSendLevel(10) == 0x7000;
        }, 20000));
        bool sendOn = false;
        {
            cSyscallPollLocker lock;
            input2->SurfaceMute(true);
            sendOn = !input1->GetSendOn(10);
            input1->SetAuxAssign(sendOn, 10);
        }
        const sFrame* mute = client.WaitFor(INPUT_2_MUTE, mixer);
        ASSERT_NE(mute, nullptr);
        ASSERT_EQ(mute->mPayload.size(), 1);
        EXPECT_EQ(mute->mPayload.at(0), 1);
        const sFrame* on = client.WaitFor(INPUT_1_TO_MONO_AUX_1_ON, mixer);
        ASSERT_NE(on, nullptr);
        EXPECT_EQ(on->mPayload.at(0), sendOn ? 1 : 0);
    }

    // Input pair 1/2 becomes stereo: one strip stands for both.
    {
        cSyscallPollLocker lock;
        sIPStereoConfigurationData pairs;
        pairs.mInputPairIsStereo[0] = 1;
        cDiscovery::Instance()->GetRoravAzuDiscoveryObject()->SendInputConfigurationSetMessage(
            sInputConfigurationSettings(pairs), false);
    }
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        cChannelStripControl* first = surface->GetSurfaceChannels()->GetChannel(INPUT_CHANNEL, 0);
        return !gRegistryRouter->FindObjectByName("Surface Strip, Input Channel 02") && first && first->IsStereo();
    }, 20000));
    EXPECT_TRUE(SettledSurface() != nullptr);
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}

TEST_F(ApplicationTest, AMotorFaderMovesTheInputMixerAndTheInputMixerMovesTheMotorFader)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    cSurface* surface = SettledSurface();
    ASSERT_NE(surface, nullptr);
    cMotorFaderUSBDriver* left = nullptr;
    {
        cSyscallPollLocker lock;
        const std::vector<cMotorFaderUSBDriver*> boards = surface->GetMotorFaderUSBDrivers();
        ASSERT_EQ(boards.size(), 2u);
        left = boards[0];
        // Every motor fader is linked to its bank's fader object.
        for (cMotorFaderUSBDriver* board : boards)
            for (UBYTE fader = 0; fader < board->GetFaderCount(); ++fader)
                EXPECT_EQ(board->GetFaderDriver(fader)->GetAudioObject()->GetNumberOfInformListItems(PARAMETER_BASE), 1)
                    << board->GetFaderDriver(fader)->GetAudioObject()->GetName();
        ASSERT_NE(surface->GetFaderCalibrationManager(), nullptr);
    }
    cRawClient listener;
    cRawClient mover;
    const UWORD mixer = OpenListenerAndMover(listener, mover, cNetworkSettings::GetTCPPort(), "Input Mixer");
    ASSERT_NE(mixer, 0xFFFF);
    const UWORD INPUT_1_FADER = 9472;
    listener.Subscribe(mixer, INPUT_1_FADER);
    // The board reports fader 01 at the top of its travel: +10 dB on input 1.
    {
        cSyscallPollLocker lock;
        left->ReportPosition(0, 255);
    }
    EXPECT_TRUE(Hears(listener, mixer, INPUT_1_FADER, [](const QByteArray& payload) { return IsWord(payload, 0x8A00); }));
    // A client sets input 1 to 0 dB: the motor takes fader 01 to 196.
    mover.Write(Frame(mixer, INPUT_1_FADER, QByteArray("\x80\x00", 2)));
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return left->GetMotorFaderScaleValue(0) == 196 && left->GetMotorFaderMoveFlag(0);
    }, 20000));
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}

TEST_F(ApplicationTest, TheOfflineSurfacesIdentificationFollowsTheStateAndItsBoardAsksTheApplication)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    cSurface* surface = SettledSurface();
    ASSERT_NE(surface, nullptr);
    cApplication* application = cApplication::Instance();
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return surface->GetIdentification()->GetApplicationState() == SAS_CONNECTED_OK;
    }, 20000));
    EXPECT_EQ(application->GetSurfaceApplicationState(), SAS_CONNECTED_OK);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(surface->GetIdentification()->GetBootStatus(), HF_HARDWARE_OK);
        EXPECT_EQ(surface->GetTalkbackSettings()->GetSwitchLEDDriver(), surface->GetSwitchLEDDriver());
    }

    // Nobody has logged in: the application refuses the rotary-function permission, so a
    // press of an encoder-function key is answered with 0, to its sender as well.
    cRawClient client;
    ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
    const UWORD functions = client.Find("Control Surface Encoder Function Switch Manager");
    ASSERT_NE(functions, 0xFFFF);
    const UWORD SECOND_KEY = 4101;
    client.Subscribe(functions, SECOND_KEY);
    client.Write(Frame(functions, SECOND_KEY, QByteArray("\x01", 1)));
    const sFrame* answer = client.WaitFor(SECOND_KEY, functions);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->mPayload.size(), 1);
    EXPECT_EQ(answer->mPayload.at(0), 0);

    // A client's request to cancel the rack connection leaves the editor's own search
    // alone.
    const UWORD identification = client.Find("Surface Identification");
    ASSERT_NE(identification, 0xFFFF);
    client.Write(Frame(identification, cSurfaceIdentification::P_CANCEL_RORAVAZU_CONNECTION, QByteArray("\x01", 1)));
    // A second question on the same link is answered after the request was handled.
    ASSERT_EQ(client.Find("Surface Identification"), identification);
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(cDiscovery::Instance()->GetRoravAzuDiscoveryObject()->IsConnectionCancelled());
    }
    launcher.disconnectFromRemoteUnitSlot();
}

TEST_F(ApplicationTest, TheOfflineSurfacesCopyOfThePatchFollowsTheRackAndTheRackDiscoveryHoldsSelectorOne)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    cSurface* surface = SettledSurface();
    ASSERT_NE(surface, nullptr);
    cSyscallPollLocker lock;
    const cQV7300ChannelMapperDiscovery* copy = surface->GetChannelMapperDiscovery();
    ASSERT_NE(copy, nullptr);
    // The rack's default patch: input i on local socket i mod 14.
    EXPECT_EQ(copy->GetInputChannelSource(20), sAudioSource(SOURCE_LOCAL_INPUT, 6));
    EXPECT_TRUE(copy->HasChannelGotMicPre(AUDIO_CHANNEL_INPUT, 11));
    EXPECT_FALSE(copy->HasChannelGotMicPre(AUDIO_CHANNEL_INPUT, 12));
    EXPECT_TRUE(copy->HasChannelGotTrim(AUDIO_CHANNEL_INPUT, 12));
    cKZBox* rack = cApplication::Instance()->GetRoravAzuEngine();
    ASSERT_NE(rack, nullptr);
    const cChannelSelectorManager* manager = rack->GetAudioCore()->GetChannelSelectorManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetSlotConnection(0), LOCAL_CONNECTION_ID);
    EXPECT_EQ(manager->GetSlotConnection(1), INVALID_CONNECTION_ID);
    EXPECT_EQ(cDiscovery::Instance()->GetRoravAzuDiscoveryObject()->GetChannelSelectorInstanceNumber(), 0);
}
