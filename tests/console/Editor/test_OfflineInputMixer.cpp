// The offline editor's input mixer as a user of the network protocol sees it: a raw TCP
// client on loopback says hello, finds "Input Mixer", subscribes to a raw-gain parameter,
// moves input 1's fader and hears the new send gain.
#include "ApplicationTestSupport.h"
#include "RawNetClientTestSupport.h"

#include <QTcpSocket>

#include <memory>
#include <vector>

namespace
{
const UWORD INPUT_1_TO_MAIN_LEFT = 4116;
const UWORD INPUT_1_FADER = 9472;
} // namespace

TEST_F(ApplicationTest, AnOfflineEditorsInputMixerAnswersAFaderMoveFromTheNetwork)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    ASSERT_TRUE(cApplication::Instance()->IsRunningOffline());

    {
        cRawClient client;
        ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
        const UWORD mixer = client.Find("Input Mixer");
        ASSERT_NE(mixer, 0xFFFF);

        client.Subscribe(mixer, INPUT_1_TO_MAIN_LEFT);
        client.Write(Frame(mixer, INPUT_1_FADER, QByteArray("\x80\x00", 2)));

        const sFrame* announced = client.WaitFor(INPUT_1_TO_MAIN_LEFT, mixer);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->mDestination, CLIENT_HANDLE);
        ASSERT_EQ(announced->mPayload.size(), 2);
        EXPECT_EQ(Word(announced->mPayload, 0), 0x7C00);
    }
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
