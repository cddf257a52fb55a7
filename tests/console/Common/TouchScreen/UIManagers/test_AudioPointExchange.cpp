// The patch exchange on a local registry: whole tables sent once per tick, the virtual
// sound-check form, incoming tables applied, passed on and never echoed, short tables
// refused whole.
#include "AudioPointTestSupport.h"

#include <QSignalSpy>

#include <thread>

namespace
{
QByteArray Entry(const cVQNetMessage& message, int index)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()) + 3 * index, 3);
}

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (int b : bytes)
        result.append(static_cast<char>(b));
    return result;
}
} // namespace

TEST_F(AudioPointManagerTest, APatchIsSentWholeAtTheNextTickOnce)
{
    cRecordingObject& rack = Subscribe({4096, 4097, 4098, 4103, 4106});
    mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 3, SOURCE_LOCAL_INPUT, 1);
    EXPECT_TRUE(mManager->IsTargetTypePendingForNetwork(LOCAL_OUTPUT_TARGET));
    EXPECT_TRUE(rack.Received(4098).empty());
    mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 4, SOURCE_LOCAL_INPUT, 2);
    Tick();
    const std::vector<cVQNetMessage> sent = rack.Received(4098);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetLength(), 48);
    EXPECT_EQ(Entry(sent[0], 3), Bytes({0, 0, 1}));
    EXPECT_EQ(Entry(sent[0], 4), Bytes({0, 0, 2}));
    EXPECT_EQ(Entry(sent[0], 0), Bytes({17, 0, 0}));
    EXPECT_FALSE(mManager->IsTargetTypePendingForNetwork(LOCAL_OUTPUT_TARGET));
    EXPECT_EQ(ParameterMessages(rack), 1u);
    Tick();
    EXPECT_EQ(rack.Received(4098).size(), 1u);

    // Targets without a patch parameter are never sent.
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(FX_RETURN_TARGET, 2, SOURCE_LOCAL_INPUT, 1),
                            mManager->CreateTaskSetTargetToHaveSource(STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 0,
                                                                      SOURCE_LOCAL_INPUT, 1)});
    Tick();
    EXPECT_EQ(ParameterMessages(rack), 1u);
}

TEST_F(AudioPointManagerTest, ATickWaitsForATransactionInProgress)
{
    cRecordingObject& rack = Subscribe({4096});
    cCountingParent owner(PARENT_CHANNEL);
    owner.ClaimChildTarget(INPUT_CHANNEL_SOURCE_TARGET, 0, mManager.get(), true);
    owner.mValidate = [&] {
        // A tick during the transaction finds the lock taken and sends nothing.
        std::thread tick([&] {
            cSyscallPollLocker lock;
            mManager->ActionTick();
        });
        tick.join();
    };
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_SOURCE_TARGET, 0, SOURCE_LOCAL_INPUT, 5);
    Pump();
    EXPECT_TRUE(rack.Received(4096).empty());
    Tick();
    ASSERT_EQ(rack.Received(4096).size(), 1u);
    EXPECT_EQ(rack.Received(4096)[0].GetLength(), 288);
}

TEST_F(AudioPointManagerTest, VirtualSoundCheckSendsBothTablesTheHighestChannelWinning)
{
    cRecordingObject& rack = Subscribe({4097});
    mManager->PerformTasks(
        {mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 3, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 5),
         mManager->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 7, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 5)});
    Tick();
    const std::vector<cVQNetMessage> sent = rack.Received(4097);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].GetLength(), 672);
    EXPECT_EQ(Entry(sent[0], 3), Bytes({34, 0, 5}));
    EXPECT_EQ(Entry(sent[0], 7), Bytes({34, 0, 5}));
    // Bytes 303 to 305: entry 5 of the second table.
    EXPECT_EQ(Entry(sent[0], 96 + 5), Bytes({36, 0, 7}));
    for (int j : {0, 4, 6, 127})
        EXPECT_EQ(Entry(sent[0], 96 + j), Bytes({17, 0, 0})) << j;
}

TEST_F(AudioPointManagerTest, IncomingTablesAreAppliedPassedOnAndNotEchoed)
{
    cRecordingObject& rack = Subscribe({4098});
    cRecordingObject& other = Subscribe({4098});
    cCountingParent owner(PARENT_CHANNEL);
    owner.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 2, mManager.get(), true);
    cAudioReceivePoint* output = mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 2);
    QSignalSpy changed(output, &cAudioReceivePoint::SendPointChanged);

    QByteArray table = Table(LOCAL_OUTPUT_TARGET);
    table.replace(6, 3, Bytes({1, 0, 9}));
    SendTable(rack, 4098, table);
    EXPECT_EQ(output->GetSendPoint(), mManager->GetSendPoint(SOURCE_IO_PORT_1_INPUT, 9));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(owner.mReceiveUpdates, 1);
    EXPECT_EQ(other.Received(4098).size(), 1u);
    EXPECT_TRUE(rack.Received(4098).empty());
    // What the table changed is the rack's already: nothing waits to be sent back.
    EXPECT_FALSE(mManager->IsTargetTypePendingForNetwork(LOCAL_OUTPUT_TARGET));
    Tick();
    EXPECT_TRUE(rack.Received(4098).empty());

    // The same table again changes and signals nothing.
    SendTable(rack, 4098, table);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(owner.mReceiveUpdates, 1);
    EXPECT_FALSE(mManager->AreNetworkChangesPending());

    // What a parent changes while validating a table is sent back.
    owner.mValidate = [&] { mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 2, SOURCE_LOCAL_INPUT, 0); };
    table.replace(6, 3, Bytes({1, 0, 10}));
    SendTable(rack, 4098, table);
    EXPECT_EQ(output->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 0));
    EXPECT_TRUE(mManager->IsTargetTypePendingForNetwork(LOCAL_OUTPUT_TARGET));
    Tick();
    ASSERT_EQ(rack.Received(4098).size(), 1u);
    EXPECT_EQ(Entry(rack.Received(4098)[0], 2), Bytes({0, 0, 0}));
}

TEST_F(AudioPointManagerTest, ATableOlderThanAnUnsentChangeKeepsThatChange)
{
    // The rack made this table before it saw the change: applying it whole would undo the
    // change here, and the next tick would send the older state back for good.
    cRecordingObject& rack = Subscribe({4098});
    mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 3, SOURCE_LOCAL_INPUT, 1);
    QByteArray older = Table(LOCAL_OUTPUT_TARGET);
    older.replace(9, 3, Bytes({17, 0, 0}));
    older.replace(15, 3, Bytes({1, 0, 9})); // another target the rack changed meanwhile
    SendTable(rack, 4098, older);
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 3)->GetSendPoint()->GetSource(),
              sAudioSource(SOURCE_LOCAL_INPUT, 1));
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 5)->GetSendPoint()->GetSource(),
              sAudioSource(SOURCE_IO_PORT_1_INPUT, 9));
    Tick();
    ASSERT_EQ(rack.Received(4098).size(), 1u);
    EXPECT_EQ(Entry(rack.Received(4098)[0], 3), Bytes({0, 0, 1}));
    EXPECT_EQ(Entry(rack.Received(4098)[0], 5), Bytes({1, 0, 9}));

    // Once sent, the rack's next table rules again.
    QByteArray newer = Table(LOCAL_OUTPUT_TARGET);
    newer.replace(9, 3, Bytes({1, 0, 4}));
    SendTable(rack, 4098, newer);
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 3)->GetSendPoint()->GetSource(),
              sAudioSource(SOURCE_IO_PORT_1_INPUT, 4));
}

TEST_F(AudioPointManagerTest, ATableQueuedBeforeAChangeWasSentStillKeepsIt)
{
    // Arriving on the message thread, the table waits for the GUI thread; a tick in between
    // sends the change, but the table still predates it.
    cRecordingObject& rack = Subscribe({4098});
    mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 3, SOURCE_LOCAL_INPUT, 1);
    QByteArray older = Table(LOCAL_OUTPUT_TARGET);
    older.replace(9, 3, Bytes({17, 0, 0}));
    cVQNetMessage message(static_cast<UWORD>(older.size()));
    for (int i = 0; i < older.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(older[i]), i);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mManager->GetHandle();
    message.mSource = rack.GetHandle();
    message.mMethod = 4098;
    std::thread arrive([&] {
        cSyscallPollLocker lock;
        mManager->EntrypointMessage(message);
    });
    arrive.join();
    Tick();
    ASSERT_EQ(rack.Received(4098).size(), 1u);
    RunQueued();
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 3)->GetSendPoint()->GetSource(),
              sAudioSource(SOURCE_LOCAL_INPUT, 1));
    Tick();
    EXPECT_EQ(rack.Received(4098).size(), 1u);
}

TEST_F(AudioPointManagerTest, ShortTablesAreRefusedWholeAndLongerOnesRead)
{
    cRecordingObject& rack = Subscribe({4096, 4097, 4123});
    cRecordingObject& other = Subscribe({4096});
    QByteArray inputs = Table(INPUT_CHANNEL_SOURCE_TARGET);
    inputs.replace(0, 3, Bytes({0, 0, 4}));
    mTrace.Clear();
    SendTable(rack, 4096, inputs.left(287));
    EXPECT_EQ(mManager->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 0)->GetSendPoint(), mManager->GetUnassignedSendPoint());
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_TRUE(other.Received(4096).empty());
    SendTable(rack, 4123, Bytes({0, 0, 1, 0, 0}));
    EXPECT_EQ(mTrace.Count("too short"), 2);

    // Twelve bytes of USB feeds: the first two are the record targets.
    SendTable(rack, 4123, Bytes({0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 4}));
    EXPECT_EQ(mManager->GetReceivePoint(USB_RECORD_TARGET, 1)->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 2));
    // The virtual sources are read from the first table of the long form.
    QByteArray virtualTables = Table(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET) + QByteArray(384, '\0');
    virtualTables.replace(3, 3, Bytes({34, 0, 9}));
    SendTable(rack, 4097, virtualTables);
    EXPECT_EQ(mManager->GetReceivePoint(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 1)->GetSendPoint(),
              mManager->GetSendPoint(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 9));
    // An entry out of range is logged and patches the muted source.
    mTrace.Clear();
    inputs.replace(3, 3, Bytes({8, 0, 0}));
    SendTable(rack, 4096, inputs);
    EXPECT_EQ(mTrace.Count("SourceType out of range: Type 8, Num: 0"), 1);
    EXPECT_EQ(mManager->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 0)->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 4));
    EXPECT_EQ(mManager->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 1)->GetSendPoint(), mManager->GetUnassignedSendPoint());
}

TEST_F(AudioPointManagerTest, AssignmentsLinkEveryTableBothWaysInTableOrder)
{
    cProcessingObjectCatalog::Add(cAudioSendReceivePointManager::CHANNEL_MAPPER_NAME);
    const size_t before = gSystemBuilder->GetPendingLinks().size();
    mManager->CreateAssignments();
    std::vector<sParameterLinkingCommand> links;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        if (std::strcmp(command.mDestinationPath, cAudioSendReceivePointManager::OBJECT_NAME) == 0)
            links.push_back(command);
    cProcessingObjectCatalog::Remove(cAudioSendReceivePointManager::CHANNEL_MAPPER_NAME);
    ASSERT_EQ(links.size(), 28u);
    EXPECT_GE(gSystemBuilder->GetPendingLinks().size(), before + 28);
    for (size_t i = 0; i < links.size(); ++i)
    {
        EXPECT_STREQ(links[i].mSourcePath, "Channel Mapper");
        EXPECT_EQ(links[i].mDestParam, 4096 + i);
        EXPECT_EQ(links[i].mSourceParam, cAudioSendReceivePointManager::PATCH_PARAMETERS[i].mMapperParameter);
        EXPECT_EQ(links[i].mSync, 1);
        EXPECT_EQ(links[i].mBidirect, 1);
    }
    EXPECT_EQ(links[2].mSourceParam, 4200);
    EXPECT_EQ(links[27].mSourceParam, 4375);
}
