// The external-device worker without a wireless client: requests that need no device are
// carried out on the manager, the others go nowhere; and the threaded controller loses no
// request sent right after it is built.
#include "ExternalDeviceTestSupport.h"
#include "TestWait.h"

#include <QSignalSpy>

#include <tuple>

namespace
{
std::vector<UBYTE> SetSourceRequest(const char* node, UBYTE channel, UBYTE type, UWORD number)
{
    std::vector<UBYTE> payload(13, 0);
    memcpy(payload.data(), node, strnlen(node, 8));
    payload[9] = channel;
    payload[10] = type;
    payload[11] = static_cast<UBYTE>(number >> 8);
    payload[12] = static_cast<UBYTE>(number);
    return payload;
}
} // namespace

TEST_F(ExternalDeviceTest, WithoutAClientAssignmentsReachTheSlotDirectly)
{
    Register(NODE);
    Subscribe(Slot(50), *mB, 4104);
    Send(*mManager, *mA, 4099, SetSourceRequest(NODE, 0, 0, 4));
    ASSERT_EQ(mB->Received(4104).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(4104)[0]), (std::vector<UBYTE>{0, 0, 4}));
    EXPECT_FALSE(mWorker->HasClient());
}

TEST_F(ExternalDeviceTest, AChannelBeyondTheFourPostsNothing)
{
    Register(NODE);
    QSignalSpy requests(mManager.get(), &cExternalDeviceManager::DeviceSetAudioSourceRequested);
    Subscribe(Slot(50), *mB, 4108);
    for (UWORD c = 0; c < 4; ++c)
        Subscribe(Slot(50), *mB, static_cast<UWORD>(4104 + c));
    ClearReceived();
    Send(*mManager, *mA, 4099, SetSourceRequest(NODE, 4, 0, 4));
    Send(*mManager, *mA, 4099, std::vector<UBYTE>(12, 0));
    mManager->DeviceAudioSourceSet(NODE, sAudioSource(SOURCE_LOCAL_INPUT, 1), 4);
    mManager->DeviceGainUpdated(NODE, DEV_CATEGORY_ULXD, 3, 4);
    mWorker->DeviceSetAudioSourceRequested(NODE, 9, sAudioSource(SOURCE_LOCAL_INPUT, 1));
    Pump();
    EXPECT_EQ(requests.count(), 0);
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(mTrace.Count("does not exist"), 4);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(ExternalDeviceTest, GainAndMuteRequestsOnlyEmitWithoutAClient)
{
    Register(NODE);
    std::vector<std::tuple<QString, int, int>> gains;
    QObject::connect(mManager.get(), &cExternalDeviceManager::DeviceSetGainRequested,
                     [&gains](QString name, UBYTE channel, SBYTE gain) { gains.emplace_back(name, channel, gain); });
    QSignalSpy mute(mManager.get(), &cExternalDeviceManager::DeviceSetMuteRequested);
    Subscribe(Slot(50), *mB, 4148);
    Subscribe(Slot(50), *mB, 4133);
    ClearReceived();
    Send(Slot(50), *mA, 4149, {0xFA});
    Send(Slot(50), *mA, 4152, {1});
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0], std::make_tuple(QString(NODE), 1, -6));
    EXPECT_EQ(mute.count(), 1);
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(ExternalDeviceTest, AValueFromAnUnknownDeviceRegistersItAndAsksForItsFullStatus)
{
    QSignalSpy full(mManager.get(), &cExternalDeviceManager::RequestingFullStatusUpdate);
    Subscribe(Slot(50), *mB, 4132);
    mManager->DeviceGainUpdated(NODE, DEV_CATEGORY_QLXD, 3, 0);
    Pump();
    EXPECT_STREQ(Slot(50).GetNodeName(), NODE);
    ASSERT_EQ(full.count(), 1);
    EXPECT_TRUE(mB->Received(4132).empty());
    mManager->DeviceGainUpdated(NODE, DEV_CATEGORY_QLXD, 3, 0);
    Pump();
    EXPECT_EQ(mB->Received(4132).size(), 1u);
}

class ExternalDeviceThreadTest : public ExternalDeviceTest
{
};

TEST_F(ExternalDeviceThreadTest, ARequestRightAfterTheControllerIsBuiltIsCarriedOut)
{
    Drop();
    mManager = std::make_unique<cExternalDeviceManager>(*mStore);
    Register(NODE);
    auto controller = std::make_unique<cExternalDeviceController>(*mManager);
    Send(*mManager, *mA, 4099, SetSourceRequest(NODE, 0, 0, 4));
    EXPECT_TRUE(WaitUntil([this] {
        Pump();
        return Slot(50).GetAudioSource(0) == sAudioSource(SOURCE_LOCAL_INPUT, 4);
    }));
    // Switching on without an installed client starts nothing; the request is still served.
    Send(*mManager, *mA, 4104, {1});
    Send(*mManager, *mA, 4099, SetSourceRequest(NODE, 0, 0, 5));
    EXPECT_TRUE(WaitUntil([this] {
        Pump();
        return Slot(50).GetAudioSource(0) == sAudioSource(SOURCE_LOCAL_INPUT, 5);
    }));
    EXPECT_FALSE(controller->GetWorker()->HasClient());
    controller.reset();
    EXPECT_LE(mTrace.Count("Unable to set ExternalDevice priority"), 1);
}
