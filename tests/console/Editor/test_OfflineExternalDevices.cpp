// The offline editor's external device manager as a network client sees it: found by
// name, switched on through 4104 with the change announced on 4103, and its status block
// answered.
#include "ApplicationTestSupport.h"
#include "RawNetClientTestSupport.h"


namespace
{
const UWORD SHURE_SYSTEM_ACTIVE = 4103;
const UWORD SET_SHURE_SYSTEM_ACTIVE = 4104;
const UWORD GET_STATUS = 11;
} // namespace

TEST_F(ApplicationTest, AnOfflineEditorsExternalDeviceManagerSwitchesOnFromTheNetwork)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    ASSERT_TRUE(cApplication::Instance()->IsRunningOffline());

    {
        cRawClient client;
        ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
        const UWORD manager = client.Find("External Device Manager");
        ASSERT_NE(manager, 0xFFFF);

        client.Subscribe(manager, SHURE_SYSTEM_ACTIVE);
        client.Write(Frame(manager, SET_SHURE_SYSTEM_ACTIVE, QByteArray("\x01", 1)));

        const sFrame* announced = client.WaitFor(SHURE_SYSTEM_ACTIVE, manager);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->mPayload, QByteArray("\x01", 1));

        client.Write(Frame(manager, GET_STATUS, QByteArray()));
        const sFrame* status = client.WaitFor(REPLY_OK, manager);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->mPayload, QByteArray("\x01\x01\x00", 3));
    }
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
}
