// The rack's "Channel Mapper": its default map, status block and its safes, scene store
// updates, table parameters and the answers to new subscribers.
#include "RackChannelMapperTestSupport.h"

namespace
{
const size_t INPUTS = 1;
const size_t ACTIVE = 961;
const size_t INSERT_A = 1060;
const size_t LOCAL = 3184;
const size_t FX_INPUTS = 3619;
const size_t IO_PORT_1 = 3727;
const size_t USB = 4711;
const size_t MOD_MINI = 4723;
} // namespace

TEST_F(ChannelMapperTest, AFreshImageAnswersTheDefaultMapInTheStatusBlock)
{
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 5491u);
    EXPECT_EQ(status[0], 1);
    // Input 20 from local input 6.
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 61, status.begin() + 64), (std::vector<UBYTE>{0x00, 0x00, 0x06}));
    // FX unit 3 fed by FX send 3 on both inputs.
    EXPECT_EQ(std::vector<UBYTE>(status.begin() + 3637, status.begin() + 3643),
              (std::vector<UBYTE>{0x1A, 0x00, 0x03, 0x1A, 0x00, 0x03}));
    // Virtual sound check: every input takes its virtual source when on, range 0 to 128.
    EXPECT_EQ(status[ACTIVE], 1);
    EXPECT_EQ(status[1059], 128);
    EXPECT_EQ(Table(T::T_VIRTUAL)[7], sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 7));
    EXPECT_EQ(Table(T::T_INSERT_A)[7], sAudioSource(SOURCE_MUTED_CHANNEL, 0));
}

TEST_F(ChannelMapperTest, NewSubscribersGetTheWholeTableInTheReceivedForm)
{
    const struct
    {
        UWORD mParameter;
        UWORD mLength;
    } cases[] = {{T::P_USB, 12},          {T::P_EXTERNAL_INPUTS + 4, 18}, {T::P_MIX_INSERT_RETURNS + 4, 18},
                 {T::P_INPUT_SOURCES, 288}, {T::P_VIRTUAL_SOUND_CHECK, 672}, {T::P_TALKBACK_SOURCE, 3},
                 {T::P_EXTERNAL_TALK_TO_PAFL, 12}, {T::P_MOD_MINI_OUTPUTS, 768}, {T::P_RANGE_END_INFO, 5},
                 {T::P_VIRTUAL_ACTIVE + 3, 1}, {T::P_SHORT_SEND + 3, 1}};
    for (const auto& c : cases)
    {
        mA->mReceived.clear();
        Subscribe(*mA, c.mParameter, true);
        const std::vector<cVQNetMessage> received = mA->Received(c.mParameter);
        ASSERT_EQ(received.size(), 1u) << c.mParameter;
        EXPECT_EQ(received[0].GetLength(), c.mLength) << c.mParameter;
    }
    // FX unit 3 is fed by its FX send: its send is short.
    EXPECT_EQ(mA->Received(T::P_SHORT_SEND + 3)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(ChannelMapperTest, ATableIsStoredRepatchedAndEchoedToTheOthers)
{
    Subscribe(*mA, T::P_INPUT_SOURCES);
    Subscribe(*mB, T::P_INPUT_SOURCES);
    SendTable(T::P_INPUT_SOURCES, T::T_INPUT, {sAudioSource(SOURCE_IO_PORT_1_INPUT, 9)});
    EXPECT_EQ(Table(T::T_INPUT)[0], sAudioSource(SOURCE_IO_PORT_1_INPUT, 9));
    EXPECT_TRUE(mA->Received(T::P_INPUT_SOURCES).empty());
    ASSERT_EQ(mB->Received(T::P_INPUT_SOURCES).size(), 1u);
    // The preamp links of the channel's old socket go and those of the new one come.
    EXPECT_EQ(mLinks.mCalls, (std::vector<std::string>{"input 0 remove", "input 0 add"}));
    // Input channel 0 reads I/O port 1 element 9 (virtual sound check is off).
    const cHardwareChannelMap& map = mMapper->GetHardwareMap();
    const int index = map.GetDestinationIndex(cHardwareChannelMap::INPUT_PROCESSOR_PORT, 128);
    ASSERT_GE(index, 0);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(index)).mPortNumber, cHardwareChannelMap::IO_MODULE_1_PORT);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(index)).mElement, 9);
}

TEST_F(ChannelMapperTest, AShortTableOrBlockIsRefusedWhole)
{
    const std::vector<sAudioSource> before = Table(T::T_INPUT);
    Subscribe(*mB, T::P_INPUT_SOURCES);
    std::vector<UBYTE> payload = Pack(std::vector<sAudioSource>(96, sAudioSource(SOURCE_NPATH_INPUT, 1)));
    payload.pop_back();
    Send(T::P_INPUT_SOURCES, payload);
    EXPECT_EQ(Table(T::T_INPUT), before);
    EXPECT_TRUE(mB->Received(T::P_INPUT_SOURCES).empty());
    EXPECT_GT(mTrace.Count("too short"), 0);

    std::vector<UBYTE> status = Status();
    Put(status, INPUTS, sAudioSource(SOURCE_NPATH_INPUT, 1));
    status.pop_back();
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Table(T::T_INPUT), before);
}

TEST_F(ChannelMapperTest, AnUnforcedStatusSkipsTheSectionsItsSafeFlagsKeep)
{
    SendInputStereoConfiguration(sIPStereoConfigurationData());
    std::vector<UBYTE> status = Status();
    Put(status, INPUTS, sAudioSource(SOURCE_IO_PORT_2_INPUT, 1));
    Put(status, INSERT_A + 3, sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
    status[ACTIVE + 2] = 0;
    Put(status, LOCAL, sAudioSource(SOURCE_LOCAL_INPUT, 2));
    Put(status, IO_PORT_1, sAudioSource(SOURCE_LOCAL_INPUT, 3));
    Put(status, USB, sAudioSource(SOURCE_LOCAL_INPUT, 4));
    Put(status, MOD_MINI, sAudioSource(SOURCE_LOCAL_INPUT, 5));

    sChannelMapperSceneSafeRecallFilter all;
    all.mInputPatchbay = all.mInsertPatchbay = all.mOutputPatchbay = all.mVirtualSoundCheck = true;
    mMapper->SetRecallFilter(all);
    Subscribe(*mB, T::P_INPUT_SOURCES);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Table(T::T_INPUT)[0], sAudioSource(SOURCE_LOCAL_INPUT, 0));
    EXPECT_TRUE(mB->Received(T::P_INPUT_SOURCES).empty());

    sChannelMapperSceneSafeRecallFilter outputs;
    outputs.mOutputPatchbay = true;
    mMapper->SetRecallFilter(outputs);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Table(T::T_INPUT)[0], sAudioSource(SOURCE_IO_PORT_2_INPUT, 1));
    EXPECT_EQ(Table(T::T_INSERT_A)[1], sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
    EXPECT_EQ(Status()[ACTIVE + 2], 0);
    EXPECT_EQ(mB->Received(T::P_INPUT_SOURCES).size(), 1u);
    // Outputs, the mod-mini outputs among them, stay as they were.
    EXPECT_NE(Table(T::T_LOCAL)[0], sAudioSource(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(Table(T::T_IO_PORT_1)[0], sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(Table(T::T_USB)[0], sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(Table(T::T_MOD_MINI)[0], sAudioSource(SOURCE_MUTED_CHANNEL, 0));

    // Forced, every section is taken.
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Table(T::T_LOCAL)[0], sAudioSource(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(Table(T::T_IO_PORT_1)[0], sAudioSource(SOURCE_LOCAL_INPUT, 3));
    EXPECT_EQ(Table(T::T_USB)[0], sAudioSource(SOURCE_LOCAL_INPUT, 4));
    EXPECT_EQ(Table(T::T_MOD_MINI)[0], sAudioSource(SOURCE_LOCAL_INPUT, 5));
}

// The kept virtual section is stepped over by exactly its length: every later section is read
// from its own place, and the last one ends at the block's end.
TEST_F(ChannelMapperTest, AKeptVirtualSectionLeavesTheLaterSectionsInPlace)
{
    SendInputStereoConfiguration(sIPStereoConfigurationData());
    std::vector<UBYTE> status = Status();
    status[ACTIVE + 2] = 0;
    Put(status, INSERT_A + 3, sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
    Put(status, LOCAL, sAudioSource(SOURCE_LOCAL_INPUT, 2));
    Put(status, IO_PORT_1, sAudioSource(SOURCE_LOCAL_INPUT, 3));
    Put(status, USB, sAudioSource(SOURCE_LOCAL_INPUT, 4));
    Put(status, MOD_MINI, sAudioSource(SOURCE_LOCAL_INPUT, 5));
    const size_t lastModMini = status.size() - sAudioSource::WIRE_LENGTH;
    Put(status, lastModMini, sAudioSource(SOURCE_LOCAL_INPUT, 6));

    sChannelMapperSceneSafeRecallFilter virtualOnly;
    virtualOnly.mVirtualSoundCheck = true;
    mMapper->SetRecallFilter(virtualOnly);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);

    EXPECT_EQ(Status()[ACTIVE + 2], 1);
    EXPECT_EQ(Table(T::T_INSERT_A)[1], sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
    EXPECT_EQ(Table(T::T_LOCAL)[0], sAudioSource(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(Table(T::T_IO_PORT_1)[0], sAudioSource(SOURCE_LOCAL_INPUT, 3));
    EXPECT_EQ(Table(T::T_USB)[0], sAudioSource(SOURCE_LOCAL_INPUT, 4));
    EXPECT_EQ(Table(T::T_MOD_MINI)[0], sAudioSource(SOURCE_LOCAL_INPUT, 5));
    EXPECT_EQ(Table(T::T_MOD_MINI).back(), sAudioSource(SOURCE_LOCAL_INPUT, 6));
}

TEST_F(ChannelMapperTest, TheInsertPatchbayFlagProtectsOutputsThatCarryInsertSends)
{
    std::vector<UBYTE> status = Status();
    Put(status, IO_PORT_1 + 3, sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4));
    sChannelMapperSceneSafeRecallFilter inserts;
    inserts.mInsertPatchbay = true;
    mMapper->SetRecallFilter(inserts);
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    EXPECT_EQ(Table(T::T_IO_PORT_1)[1], sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Table(T::T_IO_PORT_1)[1], sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4));
}

TEST_F(ChannelMapperTest, AStatusOfAnotherVersionIsRefusedAndLogged)
{
    std::vector<UBYTE> status = Status();
    status[0] = 2;
    Put(status, INPUTS, sAudioSource(SOURCE_NPATH_INPUT, 7));
    Send(M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(Table(T::T_INPUT)[0], sAudioSource(SOURCE_LOCAL_INPUT, 0));
    EXPECT_EQ(mTrace.Count("Version number mismatch: 2"), 1);
}

TEST_F(ChannelMapperTest, AStoreUpdateKeepsWhatChangedSinceTrackingBegan)
{
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    std::vector<UBYTE> stored = Status();
    for (size_t i = 0; i < 96; ++i)
        Put(stored, INPUTS + 3 * i, sAudioSource(SOURCE_NPATH_INPUT, static_cast<UWORD>(i)));
    mA->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mA->Received(M_REPLY_FAIL)[0].GetLength(), 0);

    SendTable(T::P_INPUT_SOURCES, T::T_INPUT, {sAudioSource(SOURCE_LOCAL_INPUT, 0), sAudioSource(SOURCE_USB, 1)});
    mA->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(mA->Received(M_REPLY_OK).size(), 1u);
    const std::vector<UBYTE> answer = Bytes(mA->Received(M_REPLY_OK)[0]);
    ASSERT_EQ(answer.size(), 5491u);
    EXPECT_EQ(std::vector<UBYTE>(answer.begin() + 4, answer.begin() + 7), (std::vector<UBYTE>{37, 0, 1}));
    EXPECT_EQ(std::vector<UBYTE>(answer.begin() + 7, answer.begin() + 10), (std::vector<UBYTE>{3, 0, 2}));
    EXPECT_EQ(std::vector<UBYTE>(answer.begin() + 1, answer.begin() + 4), (std::vector<UBYTE>{3, 0, 0}));

    stored[0] = 2;
    mA->mReceived.clear();
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    EXPECT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
}

TEST_F(ChannelMapperTest, TheVirtualSoundCheckRangeIsLimitedAndAnnounced)
{
    Subscribe(*mB, T::P_RANGE_START_INFO);
    Subscribe(*mB, T::P_RANGE_END_INFO);
    Send(T::P_RANGE_END, {0, 10});
    Send(T::P_RANGE_START, {0, 0});
    std::vector<UBYTE> status = Status();
    EXPECT_EQ(status[1058], 127);
    EXPECT_EQ(status[1059], 127);
    ASSERT_EQ(mB->Received(T::P_RANGE_START_INFO).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(T::P_RANGE_START_INFO)[0]), (std::vector<UBYTE>{0, 128, 0, 128, 0}));

    Send(T::P_RANGE_START, {0, 1});
    Send(T::P_RANGE_END, {0x01, 0x2C}); // 300
    status = Status();
    EXPECT_EQ(status[1058], 0);
    EXPECT_EQ(status[1059], 44);
}

TEST_F(ChannelMapperTest, SwitchingVirtualSoundCheckOnInformsOnlyTheFlagsThatChanged)
{
    Send(T::P_VIRTUAL_ACTIVE + 3, {0});
    for (UWORD channel : {2, 3, 4})
        Subscribe(*mB, static_cast<UWORD>(T::P_VIRTUAL_ACTIVE + channel));
    Send(T::P_MODE, {2});
    EXPECT_TRUE(mB->Received(T::P_VIRTUAL_ACTIVE + 2).empty());
    ASSERT_EQ(mB->Received(T::P_VIRTUAL_ACTIVE + 3).size(), 1u);
    EXPECT_EQ(mB->Received(T::P_VIRTUAL_ACTIVE + 3)[0].GetDataBufferUBYTE(0), 1);
    // Playing back: input 0 reads its virtual source, I/O port 1 element 0.
    const cHardwareChannelMap& map = mMapper->GetHardwareMap();
    const int index = map.GetDestinationIndex(cHardwareChannelMap::INPUT_PROCESSOR_PORT, 128);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(index)).mPortNumber, cHardwareChannelMap::IO_MODULE_1_PORT);

    // A mode that does not exist is not taken: every view is told the mode again.
    Subscribe(*mA, T::P_MODE);
    Subscribe(*mB, T::P_MODE);
    mB->mReceived.clear();
    Send(T::P_MODE, {7});
    ASSERT_EQ(mA->Received(T::P_MODE).size(), 1u);
    EXPECT_EQ(mA->Received(T::P_MODE)[0].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(mB->Received(T::P_MODE).size(), 1u);
}

TEST_F(ChannelMapperTest, TheVirtualSoundCheckIntermediateDrivesBothLegsOfItsPair)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[2] = 1;
    SendInputStereoConfiguration(pairs);
    SettleLinks();
    Send(T::P_VIRTUAL_ACTIVE + 4, {0});
    Send(T::P_VIRTUAL_ACTIVE + 5, {0});
    cNetObject* intermediate =
        gRegistryRouter->FindObjectByName("Virtual Sound Check Input Channel 05 - Intermediate");
    ASSERT_NE(intermediate, nullptr);
    cVQNetMessage write = Message(intermediate->GetHandle(), mA->GetHandle(), 4096, 1);
    write.SetDataBufferUBYTE(1, 0);
    Post(write);
    Pump();
    const std::vector<UBYTE> status = Status();
    EXPECT_EQ(status[ACTIVE + 4], 1);
    EXPECT_EQ(status[ACTIVE + 5], 1);
}

TEST_F(ChannelMapperTest, AnInsertReturnOnAnIOPortSocketIsResetToZerodBAndLeftUnlinked)
{
    cProcessingObjectCatalog::Add("Zero dB Mic-Pre");
    cProcessingObjectCatalog::Add("RoravAzu Port B Analogue Input");
    const std::string socket = "RoravAzu Port B Analogue Input, Slot 1, Number 04";
    auto linksTo = [&]() {
        std::vector<std::pair<UWORD, UBYTE>> links;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (socket == command.mDestinationPath)
            {
                EXPECT_STREQ(command.mSourcePath, "Zero dB Mic-Pre");
                EXPECT_TRUE(command.mSync && command.mBidirect);
                links.push_back({command.mDestParam, command.mRemove});
            }
        return links;
    };
    SendTable(T::P_INSERT_A_RETURNS, T::T_INSERT_A, {sAudioSource(), sAudioSource(SOURCE_IO_PORT_1_INPUT, 3)});
    const std::vector<std::pair<UWORD, UBYTE>> expected = {{4097, 0}, {4099, 0}, {4100, 0},
                                                           {4097, 1}, {4099, 1}, {4100, 1}};
    EXPECT_EQ(linksTo(), expected);
    EXPECT_EQ(mClients.Count("input insert 0 1 on"), 1);
    EXPECT_EQ(mClients.Count("input insert 0 0 off"), 1);

    // Moved away: the insert goes and nothing more is linked to the socket.
    SendTable(T::P_INSERT_A_RETURNS, T::T_INSERT_A, {sAudioSource(), sAudioSource()});
    EXPECT_EQ(linksTo(), expected);
    EXPECT_EQ(mClients.Count("input insert 0 1 off"), 1);
}

TEST_F(ChannelMapperTest, NoResetIsQueuedWhileTheZerodBObjectIsNotBuilt)
{
    cProcessingObjectCatalog::Add("RoravAzu Analogue Input");
    const size_t before = gSystemBuilder->GetPendingLinks().size();
    SendTable(T::P_INSERT_B_RETURNS, T::T_INSERT_B, {sAudioSource(SOURCE_LOCAL_INPUT, 3)});
    EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), before);
    EXPECT_EQ(Table(T::T_INSERT_B)[0], sAudioSource(SOURCE_LOCAL_INPUT, 3));
}

TEST_F(ChannelMapperTest, ThePatchSurvivesARestartOfTheRackEngine)
{
    SendTable(T::P_INPUT_SOURCES, T::T_INPUT, {sAudioSource(SOURCE_NPATH_INPUT, 12)});
    Send(T::P_MODE, {1});
    mMapper->SetClients(nullptr);
    mMapper->SetChannelSelectorLinks(nullptr);
    Stop(mBox);
    mBox = Start();
    mMapper = mBox->GetAudioCore()->GetChannelMapper();
    mMapper->SetClients(&mClients);
    mMapper->SetChannelSelectorLinks(&mLinks);
    EXPECT_EQ(Table(T::T_INPUT)[0], sAudioSource(SOURCE_NPATH_INPUT, 12));
    EXPECT_EQ(Table(T::T_INPUT)[1], sAudioSource(SOURCE_LOCAL_INPUT, 1));
    Subscribe(*mA, T::P_MODE, true);
    ASSERT_EQ(mA->Received(T::P_MODE).size(), 1u);
    EXPECT_EQ(mA->Received(T::P_MODE)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(ChannelMapperTest, AStatusChangingOneUSBFeedPatchesItAndAnnouncesAllFour)
{
    Subscribe(*mB, T::P_USB);
    std::vector<UBYTE> status = Status();
    Put(status, USB + 3, sAudioSource(SOURCE_LOCAL_INPUT, 7));
    Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, status);
    ASSERT_EQ(mB->Received(T::P_USB).size(), 1u);
    EXPECT_EQ(mB->Received(T::P_USB)[0].GetLength(), 12);
    const cHardwareChannelMap& map = mMapper->GetHardwareMap();
    const int index = map.GetDestinationIndex(cHardwareChannelMap::SERIAL_IO_PORT, 3);
    ASSERT_GE(index, 0);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(index)).mPortNumber, cHardwareChannelMap::LOCAL_INPUT_PORT);
    EXPECT_EQ(Table(T::T_USB)[1], sAudioSource(SOURCE_LOCAL_INPUT, 7));
}
