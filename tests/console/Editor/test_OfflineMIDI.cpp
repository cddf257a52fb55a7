// MIDI in the offline editor: the rack's "MIDI Manager" and "MIDI MMC Mediator" are built
// with the engine, the MIDI-over-TCP server listens on the settings' port, a mixer change
// that a raw network client makes reaches a MIDI-over-TCP client as MIDI, and a stop
// takes them all down.
#include "ApplicationTestSupport.h"
#include "RawNetClientTestSupport.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cMIDIMMCMediatorNetObj.h"
#include "cRegistryRouter.h"
#include "cRoravAzuMIDIManager.h"
#include "cTCPMidiServerThread.h"

#include <QTcpSocket>
#include <QUdpSocket>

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
} // namespace
