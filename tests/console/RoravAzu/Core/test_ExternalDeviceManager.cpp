// The external device manager: registration into slots, the status block, restoring a
// block, the wireless system switch and a restart on the same image.
#include "ExternalDeviceTestSupport.h"

#include <QSignalSpy>

#include <cstdio>

TEST_F(ExternalDeviceTest, AFreshImageAnswersEmptyFlagsAndInitialSlotValues)
{
    for (UWORD parameter : {4101, 4102, 4103})
        EXPECT_EQ(Current(*mManager, parameter), (std::vector<UBYTE>{0})) << parameter;
    cExternalDevice& slot = Slot(50);
    EXPECT_STREQ(slot.GetName(), "External Device 050");
    EXPECT_EQ(Current(slot, 4120), (std::vector<UBYTE>{0xFF, 0x88}));
    EXPECT_EQ(Current(slot, 4124), (std::vector<UBYTE>{0xFF, 0xFF, 0xFF, 0xA6}));
    EXPECT_EQ(Current(slot, 4132), (std::vector<UBYTE>{0xEE}));
    EXPECT_EQ(Current(slot, 4144), (std::vector<UBYTE>{0xFF, 0xFF, 0xFF, 0xFF}));
    for (UWORD c = 0; c < 4; ++c)
    {
        EXPECT_EQ(Current(slot, static_cast<UWORD>(4104 + c)), (std::vector<UBYTE>{0x11, 0, 0}));
        EXPECT_EQ(Current(slot, static_cast<UWORD>(4108 + c)), (std::vector<UBYTE>{0}));
    }
}

TEST_F(ExternalDeviceTest, DevicesTakeSlotsFromTheTopAndKeepThem)
{
    for (UWORD parameter : {4096, 4097, 4098})
        Subscribe(Slot(50), *mB, parameter);
    Subscribe(*mManager, *mB, 4101);
    ClearReceived();
    EXPECT_TRUE(mManager->DeviceDiscovered(NODE, DEV_CATEGORY_ULXD, true, true));
    Pump();
    ASSERT_EQ(mB->Received(4096).size(), 1u);
    EXPECT_EQ(NameOf(mB->Received(4096)[0]), NODE);
    EXPECT_EQ(Bytes(mB->Received(4097).at(0)), (std::vector<UBYTE>{3}));
    EXPECT_EQ(Bytes(mB->Received(4098).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Bytes(mB->Received(4101).at(0)), (std::vector<UBYTE>{1}));
    Register("00000049");
    EXPECT_STREQ(Slot(49).GetNodeName(), "00000049");

    // Every slot connected: a known device keeps its slot, the 51st gets none.
    for (int n = 1; n <= 48; ++n)
    {
        char name[16];
        snprintf(name, sizeof(name), "%08d", n);
        Register(name);
    }
    Subscribe(*mManager, *mB, 4102);
    EXPECT_TRUE(mManager->DeviceDiscovered(NODE, DEV_CATEGORY_ULXD, true, true));
    EXPECT_FALSE(mManager->DeviceDiscovered("NEWCOMER", DEV_CATEGORY_QLXD, false, true));
    Pump();
    EXPECT_EQ(Bytes(mB->Received(4102).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(mManager->GetDeviceCapacityExceeded());

    // A disconnected, unassigned device gives its slot up, reset first.
    mManager->DeviceConnectionUpdated("00000049", false, DEV_CATEGORY_ULXD);
    Pump();
    mB->mReceived.clear();
    Subscribe(Slot(49), *mB, 4096);
    EXPECT_TRUE(mManager->DeviceDiscovered("NEWCOMER", DEV_CATEGORY_QLXD, false, true));
    Pump();
    EXPECT_STREQ(Slot(49).GetNodeName(), "NEWCOMER");
    const auto names = mB->Received(4096);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(NameOf(names[0]), "");
    EXPECT_EQ(Bytes(mB->Received(4102).back()), (std::vector<UBYTE>{0}));
}

TEST_F(ExternalDeviceTest, OnlyTheSlotFamiliesRegister)
{
    for (DevCategory_t category : {DEV_CATEGORY_NONE, DEV_CATEGORY_AXT, DEV_CATEGORY_PSM1000,
                                   static_cast<DevCategory_t>(6)})
        EXPECT_FALSE(mManager->DeviceDiscovered(NODE, category, true, true));
    EXPECT_TRUE(mManager->DeviceDiscovered(NODE, DEV_CATEGORY_AD, true, true));
}

TEST_F(ExternalDeviceTest, TheStatusBlockListsAssignedDevicesOnlyWhileOn)
{
    Register(NODE);
    mManager->ChannelCountUpdated(NODE, DEV_CATEGORY_ULXD, 1);
    Assign(NODE, 0, SOURCE_LOCAL_INPUT, 4);
    auto replies = Ask(*mA, mManager->GetHandle(), 11);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), (std::vector<UBYTE>{1, 0, 0}));

    Send(*mManager, *mA, 4104, {1});
    replies = Ask(*mA, mManager->GetHandle(), 11);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]),
              (std::vector<UBYTE>{0x01, 0x01, 0x01, 0x31, 0x41, 0x32, 0x42, 0x33, 0x43, 0x34, 0x44, 0x00, 0x03,
                                  0x01, 0x00, 0x00, 0x00, 0x04, 0x11, 0x00, 0x00, 0x11, 0x00, 0x00, 0x11, 0x00,
                                  0x00}));
}

TEST_F(ExternalDeviceTest, FiftyAssignedSlotsMakeTheLongestBlock)
{
    Send(*mManager, *mA, 4104, {1});
    for (int n = 1; n <= 50; ++n)
    {
        char name[16];
        snprintf(name, sizeof(name), "%08d", n);
        Register(name);
        Assign(name, 3, SOURCE_LOCAL_INPUT, static_cast<UWORD>(n));
    }
    const auto replies = Ask(*mA, mManager->GetHandle(), 11);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].GetLength(), 1203);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(2), 50);
}

TEST_F(ExternalDeviceTest, BadBlocksAreRefusedWholeBeforeAnythingIsEmitted)
{
    QSignalSpy unassign(mManager.get(), &cExternalDeviceManager::UnassignAllChannels);
    QSignalSpy restore(mManager.get(), &cExternalDeviceManager::DeviceSetAllAudioSourceRequested);
    QSignalSpy active(mManager.get(), &cExternalDeviceManager::SetShureSystemActive);
    Subscribe(*mManager, *mB, 4100);
    ClearReceived();
    std::vector<UBYTE> version2 = {2, 1, 0};
    Send(*mManager, *mA, 10, version2);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);

    std::vector<UBYTE> shortBlock = Header(1, 2);
    AppendRecord(shortBlock, NODE, 3, 1, 0, FirstOnly(0, 1));
    ASSERT_EQ(shortBlock.size(), 27u);
    Send(*mManager, *mA, 10, shortBlock);
    Send(*mManager, *mA, 4100, shortBlock);
    Send(*mManager, *mA, 10, {1, 1, 51});
    Send(*mManager, *mA, 10, {1, 1});
    EXPECT_EQ(unassign.count() + restore.count() + active.count(), 0);
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_FALSE(mManager->IsShureSystemActive());

    // A name field without its NUL gives its first 8 characters.
    std::vector<UBYTE> unterminated = Header(1, 1);
    AppendRecord(unterminated, "ABCDEFGHI", 3, 1, 0, FirstOnly(0, 1));
    Send(*mManager, *mA, 10, unterminated);
    ASSERT_EQ(restore.count(), 1);
    EXPECT_EQ(restore.at(0).at(0).toString(), QString("ABCDEFGH"));
    EXPECT_EQ(mB->Received(4100).size(), 1u);
}

TEST_F(ExternalDeviceTest, RestoringRefillsFreedSlotsFromTheTopOfTheStack)
{
    for (int number : {1, 2})
    {
        const char* name = number == 1 ? "AAAA0001" : "BBBB0002";
        Send(Slot(number), *mA, 4096, Text(name));
        Send(Slot(number), *mA, 4097, {3});
        Send(Slot(number), *mA, 4104, {0, 0, static_cast<UBYTE>(number)});
    }
    Restart();
    std::vector<UBYTE> block = Header(1, 3);
    AppendRecord(block, "AAAA0001", 3, 1, 0, FirstOnly(0, 7));
    AppendRecord(block, "BBBB0002", 3, 1, 0, FirstOnly(0, 8));
    AppendRecord(block, "ABCDEF01", 1, 2, 0, FirstOnly(0, 9));
    Send(*mManager, *mA, 10, block);
    EXPECT_STREQ(Slot(2).GetNodeName(), "AAAA0001");
    EXPECT_STREQ(Slot(1).GetNodeName(), "BBBB0002");
    EXPECT_EQ(Slot(2).GetAudioSource(0), sAudioSource(SOURCE_LOCAL_INPUT, 7));
    EXPECT_EQ(Slot(1).GetAudioSource(0), sAudioSource(SOURCE_LOCAL_INPUT, 8));
    EXPECT_EQ(mTrace.Count("Could not restore External RF Device: \"ABCDEF01\", could not register device"), 1);
    EXPECT_TRUE(mManager->IsShureSystemActive());
}

TEST_F(ExternalDeviceTest, ARestoredConnectedDeviceKeepsItsOwnLayout)
{
    Register(NODE, DEV_CATEGORY_AD);
    mManager->ChannelCountUpdated(NODE, DEV_CATEGORY_AD, 2);
    Pump();
    std::vector<UBYTE> block = Header(1, 1);
    AppendRecord(block, NODE, 5, 4, 1, FirstOnly(1, 3));
    Send(*mManager, *mA, 10, block);
    EXPECT_EQ(Slot(50).GetChannelCount(), 2);
    EXPECT_EQ(Slot(50).GetQuadversityMode(), 0);
    EXPECT_EQ(Slot(50).GetAudioSource(0), sAudioSource(SOURCE_IO_PORT_1_INPUT, 3));
}

TEST_F(ExternalDeviceTest, SwitchingOffUnassignsAllAndFreesOnlyUnconnectedDevices)
{
    Send(*mManager, *mA, 4104, {1});
    Register("CONNECT1");
    Register("CONNECT2");
    Register("OFFLINE1", DEV_CATEGORY_ULXD, false);
    for (const char* name : {"CONNECT1", "CONNECT2", "OFFLINE1"})
        Assign(name, 0, SOURCE_LOCAL_INPUT, 1);
    Subscribe(*mManager, *mB, 4103);
    ClearReceived();
    Send(*mManager, *mA, 4104, {0});
    EXPECT_EQ(Bytes(mB->Received(4103).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_STREQ(Slot(50).GetNodeName(), "CONNECT1");
    EXPECT_STREQ(Slot(49).GetNodeName(), "CONNECT2");
    EXPECT_STREQ(Slot(48).GetNodeName(), "");
    for (int number : {50, 49, 48})
        EXPECT_EQ(Slot(number).GetAudioSource(0), sAudioSource(SOURCE_MUTED_CHANNEL, 0));

    // The same state again: 4104 informs nothing, 4103 is still passed on.
    ClearReceived();
    Send(*mManager, *mA, 4104, {0});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mManager, *mA, 4103, {0});
    EXPECT_EQ(mB->Received(4103).size(), 1u);
}

TEST_F(ExternalDeviceTest, ARestartKeepsSlotsNamesAndSourcesButNotTheConnection)
{
    Register(NODE);
    Assign(NODE, 1, SOURCE_IO_PORT_2_INPUT, 12);
    Send(Slot(50), *mA, 4101, Text("Stage Left Rack"));
    Send(*mManager, *mA, 4104, {1});
    Restart();
    EXPECT_STREQ(Slot(50).GetNodeName(), NODE);
    EXPECT_EQ(Current(Slot(50), 4101), Text("Stage Left Rack"));
    EXPECT_EQ(Current(Slot(50), 4105), (std::vector<UBYTE>{2, 0, 12}));
    EXPECT_EQ(Current(Slot(50), 4098), (std::vector<UBYTE>{0}));
    EXPECT_EQ(Current(*mManager, 4101), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(mManager->IsShureSystemActive());
    // Known again after the restart: the same slot.
    Register(NODE);
    EXPECT_STREQ(Slot(49).GetNodeName(), "");
}
