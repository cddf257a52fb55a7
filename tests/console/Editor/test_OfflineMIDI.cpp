// MIDI in the offline editor: the rack's "MIDI Manager" and "MIDI MMC Mediator" are built
// with the engine, the MIDI-over-TCP server listens on the settings' port, and a stop
// takes them all down.
#include "ApplicationTestSupport.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cMIDIMMCMediatorNetObj.h"
#include "cRegistryRouter.h"
#include "cRoravAzuMIDIManager.h"
#include "cTCPMidiServerThread.h"

#include <QTcpSocket>

namespace
{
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
    EXPECT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName("TCP MIDI Manager 00") != nullptr;
    }));
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter ? gRegistryRouter->FindObjectByName("TCP MIDI Manager 00") : nullptr, nullptr);
}
} // namespace
