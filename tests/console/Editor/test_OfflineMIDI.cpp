// MIDI in the offline editor: the rack's "MIDI Manager" and "MIDI MMC Mediator" are built
// with the engine, the MIDI-over-TCP server listens on the settings' port, a mixer change
// that a raw network client makes reaches a MIDI-over-TCP client as MIDI, MIDI from such a
// client reaches the surface's MIDI strip matcher, and a stop takes them all down.
#include "ApplicationTestSupport.h"
#include "NetTestSupport.h"
#include "RawNetClientTestSupport.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cMasterMIDIStripMatcher.h"
#include "cMIDIMMCMediatorNetObj.h"
#include "cRegistryRouter.h"
#include "cRoravAzuMIDIManager.h"
#include "cSurfaceMIDIManager.h"
#include "cTCPMidiServerThread.h"

#include <QTcpSocket>
#include <QUdpSocket>

#include <cstring>
#include <memory>

namespace
{
const UWORD INPUT_8_MUTE = 9767;

TEST_F(ApplicationTest, AnOfflineEditorRunsTheRacksMIDIAndItsTCPServer)
{
    const UWORD port = cNetworkSettings::GetMIDIPort();
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    ASSERT_TRUE(cApplication::Instance()->IsRunningOffline());
    cKZBox* box = cApplication::Instance()->GetRoravAzuEngine();
    ASSERT_NE(box, nullptr);
    {
        cSyscallPollLocker lock;
        ASSERT_NE(gRegistryRouter->FindObjectByName(cRoravAzuMIDIManager::NAME), nullptr);
        EXPECT_NE(gRegistryRouter->FindObjectByName(cMIDIMMCMediatorNetObj::NAME), nullptr);
        EXPECT_EQ(box->GetMIDIManager()->GetBaseChannel(), 11);
    }
    ASSERT_TRUE(WaitUntil([&] { return box->GetTCPMIDIServerThread()->IsStarted(); }));
    EXPECT_EQ(box->GetTCPMIDIServerThread()->GetPort(), port);

    QTcpSocket midi;
    midi.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(midi.waitForConnected(10000));
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        cNetObject* manager = gRegistryRouter->FindObjectByName("TCP MIDI Manager 00");
        return manager && manager->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 1;
    }));

    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    {
        cRawClient client;
        ASSERT_TRUE(client.Connect(cNetworkSettings::GetTCPPort()));
        ASSERT_TRUE(client.SayHello(udp.localPort()));
        const UWORD mixer = client.Find("Input Mixer");
        ASSERT_NE(mixer, 0xFFFF);
        client.Write(Frame(mixer, INPUT_8_MUTE, QByteArray("\x01", 1)));

        QByteArray received;
        EXPECT_TRUE(WaitUntil([&] {
            midi.waitForReadyRead(5);
            received.append(midi.readAll());
            return received.size() >= 5;
        }));
        EXPECT_EQ(received, QByteArray("\x9B\x07\x7F\x07\x00", 5));
    }
    midi.close();
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
// A subscription of `subscriber` to `target`'s parameter, as the system builder sends it.
void Subscribe(UWORD target, UWORD subscriber, UWORD method)
{
    cVQNetMessage message(cNetObject::SUBSCRIPTION_LENGTH);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target;
    message.mSource = subscriber;
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    message.SetDataBufferUWORD(subscriber, 2);
    message.SetDataBufferUWORD(method, 4);
    message.SetDataBufferUWORD(method, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(0, 9);
    SyscallSendMessage(message);
}

// The offline surface engine's MIDI manager is linked to the rack's both ways. The
// MIDI-over-TCP client connects first, as above, so that its link is queued early.
TEST_F(ApplicationTest, MIDIFromATCPClientReachesTheSurfacesMIDIStripMatcher)
{
    const UWORD value5 = cMIDIStripMatcher::P_VALUE_BASE + 5;
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    cKZBox* box = cApplication::Instance()->GetRoravAzuEngine();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return box->GetTCPMIDIServerThread()->IsStarted(); }));

    QTcpSocket midi;
    midi.connectToHost(QHostAddress::LocalHost, cNetworkSettings::GetMIDIPort());
    ASSERT_TRUE(midi.waitForConnected(10000));
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        cNetObject* manager = gRegistryRouter->FindObjectByName("TCP MIDI Manager 00");
        return manager && manager->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 1;
    }));

    cSurfaceMIDIManager* surface = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        surface = static_cast<cSurfaceMIDIManager*>(gRegistryRouter->FindObjectByName(cSurfaceMIDIManager::NAME));
        return surface && box->GetMIDIManager()->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) >= 1;
    }));
    std::unique_ptr<cRecordingObject> strip;
    {
        cSyscallPollLocker lock;
        strip = std::make_unique<cRecordingObject>("MIDI Strip Probe", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
    }
    cMasterMIDIStripMatcher* matcher = surface->GetMIDIStripMatcher();
    Subscribe(matcher->GetHandle(), strip->GetHandle(), value5);
    cVQNetMessage setting(4);
    setting.mConnectionId = LOCAL_CONNECTION_ID;
    setting.mDestination = matcher->GetHandle();
    setting.mSource = INVALID_HANDLE;
    setting.mMethod = cMIDIStripMatcher::P_SETTING_BASE + 5;
    const UBYTE bytes[] = {0x03, 0xB0, 0x07, 0xFF};
    std::memcpy(setting.GetDataBuffer(), bytes, sizeof(bytes));
    SyscallSendMessage(setting);
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return surface->GetNumberOfInformListItems(cMIDIManager::P_MIDI_DATA) == 1 &&
               matcher->GetNumberOfInformListItems(value5) == 1 && matcher->GetValuePosition(5) == 2;
    }));

    midi.write(QByteArray("\xB0\x07\x40", 3));
    ASSERT_TRUE(midi.waitForBytesWritten(10000));
    std::vector<QByteArray> received;
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        received.clear();
        for (const cVQNetMessage& message : strip->Received(value5))
            received.emplace_back(reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength());
        return !received.empty();
    }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], QByteArray("\x40", 1));

    midi.close();
    {
        cSyscallPollLocker lock;
        strip.reset();
    }
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
} // namespace
