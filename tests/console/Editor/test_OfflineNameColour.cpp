// The touch screen's name and colour manager against the offline editor's own rack: it
// fills from the rack's managers, and a name that a raw network client gives the rack
// reaches the screen's listeners on the GUI thread.
#include "ApplicationTestSupport.h"
#include "../Common/TouchScreen/UIManagers/NameListenerTestSupport.h"
#include "RawNetClientTestSupport.h"
#include "TestWait.h"
#include "Syscall.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cUINameColourManager.h"

#include <QUdpSocket>

#include <memory>

namespace
{
const UWORD INPUT_2_NAME = 4097;
} // namespace

TEST_F(ApplicationTest, TheNameColourManagerFillsFromTheOfflineRackAndHearsItsChanges)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    cApplication* application = cApplication::Instance();
    ASSERT_NE(application, nullptr);
    // The offline surface engine does not exist yet (the login wave is not reached): the
    // manager is made here as the wave makes it, once the rack's managers are built.
    ASSERT_TRUE(WaitUntil([] {
        cSyscallPollLocker lock;
        return gRegistryRouter && gRegistryRouter->FindObjectByName("Monitor Channel Name Colour Manager");
    }, 20000));
    std::unique_ptr<cUINameColourManager> owned;
    {
        cSyscallPollLocker lock;
        owned = std::make_unique<cUINameColourManager>(cUINameColourManager::OBJECT_NAME, nullptr);
    }
    cUINameColourManager* manager = owned.get();
    ASSERT_TRUE(WaitUntil([&] { return manager->GetName(INPUT_CHANNEL, 0) == "1"; }, 20000));
    EXPECT_TRUE(WaitUntil([&] { return !gSystemBuilder->HasPendingLinks(); }, 20000));
    EXPECT_EQ(manager->GetLCDBacklightColour(INPUT_CHANNEL, 0), RGB_LED_GREEN);
    EXPECT_EQ(manager->GetName(MONO_WEDGE_CHANNEL, 0), "Wedge");
    EXPECT_EQ(manager->GetName(STEREO_IEM_CHANNEL, 0), "IEM");
    EXPECT_EQ(manager->GetName(DCA_CHANNEL, 15), "16");
    // Nothing builds the surface's MIDI strip manager here: never linked, so never filled.
    EXPECT_EQ(manager->GetName(MIDI_STRIP, 0), "NoName");

    cRecordingNameListener names;
    manager->ListenToNameChanges(&names, sChannelStripKey(INPUT_CHANNEL, 1));
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    {
        cRawClient client;
        ASSERT_TRUE(client.Connect(cNetworkSettings::GetTCPPort()));
        ASSERT_TRUE(client.SayHello(udp.localPort()));
        const UWORD rack = client.Find("Input Channel Name Colour Manager");
        ASSERT_NE(rack, 0xFFFF);
        client.Write(Frame(rack, INPUT_2_NAME, QByteArray("Snare\0\0\0\0", 9)));
        ASSERT_TRUE(WaitUntil([&] { return !names.mCalls.empty(); }, 20000));
    }
    ASSERT_EQ(names.mCalls.size(), 1u);
    EXPECT_EQ(names.mCalls[0].second, "Snare");
    EXPECT_TRUE(names.mOnGuiThread);
    EXPECT_EQ(manager->GetName(INPUT_CHANNEL, 1), "Snare");
    manager->StopListeningToNameChanges(&names, sChannelStripKey(INPUT_CHANNEL, 1));
    {
        cSyscallPollLocker lock;
        owned->DestroyDrivers();
        owned.reset();
    }
    launcher.disconnectFromRemoteUnitSlot();
}
