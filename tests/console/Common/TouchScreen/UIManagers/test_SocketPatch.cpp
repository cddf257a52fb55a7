// A socket's side of the patch: assignment state and texts, the patch tasks built for it,
// tie lines, and virtual sound check (the range object and the sockets that follow it).
#include "NetTestSupport.h"
#include "SocketTestSupport.h"
#include "cFXRack.h"

#include <QStringList>

namespace
{
using F = cSocketManager;

bool HasTask(const QList<sASRPMTask>& tasks, sASRPMTask::eASRPMTaskType type)
{
    for (const sASRPMTask& task : tasks)
        if (task.mTaskType == type)
            return true;
    return false;
}
} // namespace

class SocketPatchTest : public SocketTest
{
protected:
    // The rack's default input patch: input channel i from local input i % 14.
    void ApplyDefaultInputPatch()
    {
        QList<sASRPMTask> tasks;
        for (UWORD i = 0; i < mPoints->GetNumberOfReceivePoints(INPUT_CHANNEL_SOURCE_TARGET); ++i)
            tasks << mPoints->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_SOURCE_TARGET, i, SOURCE_LOCAL_INPUT,
                                                               static_cast<UWORD>(i % 14));
        mPoints->PerformTasks(tasks);
        QCoreApplication::sendPostedEvents();
    }
    cVirtualSoundCheckRangeNetObject* Range() const { return mHolder->GetVirtualSoundCheckManager(); }
};

TEST_F(SocketPatchTest, AnInputDescribesEveryChannelItFeeds)
{
    LoginSockets();
    ApplyDefaultInputPatch();
    cSocket* input = At(F::F_LOCAL_INPUTS, 0);
    ASSERT_EQ(input->GetName(), "Local Input 1");
    EXPECT_TRUE(input->Assigned());
    EXPECT_TRUE(input->property("Assigned").toBool());
    QString expected;
    for (UWORD channel : {0, 14, 28, 42, 56})
        expected += mPoints->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, channel)->GetDescription() + "\n";
    EXPECT_EQ(input->GetAssignmentsDescription(), expected);
    EXPECT_EQ(input->GetAssignmentsDescription().count('\n'), 5);
    EXPECT_FALSE(input->GetAssignedInvalid());
    EXPECT_TRUE(input->HasMultiple());
    EXPECT_EQ(input->GetChannel(), mHolder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 0));
    EXPECT_EQ(input->GetAudioPointParentType(), PARENT_CHANNEL);
    EXPECT_FALSE(input->TieLineAssigned());

    cSocket* unpatched = At(F::F_IO_PORT_1_INPUTS, 7);
    EXPECT_FALSE(unpatched->Assigned());
    EXPECT_EQ(unpatched->GetAssignmentsDescription(), "Unassigned\n");
    EXPECT_FALSE(unpatched->GetAssignedInvalid());
    EXPECT_FALSE(unpatched->HasMultiple());
    EXPECT_EQ(unpatched->GetChannel(), nullptr);
    EXPECT_EQ(unpatched->GetReceivePoint(), mPoints->GetInvalidReceivePoint());
    EXPECT_EQ(unpatched->GetSendPoint(), mPoints->GetSendPoint(SOURCE_IO_PORT_1_INPUT, 7));
}

TEST_F(SocketPatchTest, APatchChangeTellsTheSocketInOrder)
{
    LoginSockets();
    cSocket* output = At(F::F_LOCAL_OUTPUTS, 2);
    QStringList order;
    QObject::connect(output, &cSocket::SocketAudioChanged, [&] { order << "audio"; });
    QObject::connect(output, &cSocket::AssignmentsDescriptionChanged, [&] { order << "description"; });
    QObject::connect(output, &cSocket::AssignedChanged, [&](bool assigned) { order << (assigned ? "assigned" : "unassigned"); });
    QObject::connect(output, &cSocket::AssignedInvalidChanged, [&] { order << "invalid"; });
    QObject::connect(output, &cSocket::ShortDescriptionChanged, [&] { order << "short"; });
    Patch(LOCAL_OUTPUT_TARGET, 2, SOURCE_MONO_AUX_OUTPUT, 0);
    // The socket's own handler of SocketAudioChanged rebuilds the description first.
    EXPECT_EQ(order, QStringList({"description", "audio", "assigned", "invalid", "short"}));
    EXPECT_TRUE(output->Assigned());
    EXPECT_EQ(output->GetAssignmentsDescription(), mPoints->GetSendPoint(SOURCE_MONO_AUX_OUTPUT, 0)->GetDescription());
    EXPECT_EQ(output->GetChannel(), mHolder->GetChannelManager()->GetChannel(MONO_AUX_CHANNEL, 0));
    EXPECT_EQ(output->GetSendPoint(), mPoints->GetUnassignedSendPoint());
}

TEST_F(SocketPatchTest, AnOutputFedByAMixTheConfigurationLacksIsInvalid)
{
    LoginSockets();
    cSocket* output = At(F::F_LOCAL_OUTPUTS, 0);
    Patch(LOCAL_OUTPUT_TARGET, 0, SOURCE_MONO_MATRIX_OUTPUT, 0);
    EXPECT_TRUE(output->Assigned());
    EXPECT_TRUE(output->GetAssignmentsDescription().endsWith(" (Unavailable)"));
    EXPECT_TRUE(output->GetAssignedInvalid());
    EXPECT_EQ(output->GetChannel(), nullptr);

    // An insert send names no channel but is owned by one.
    Patch(LOCAL_OUTPUT_TARGET, 0, SOURCE_INPUT_INSERT_A_SEND, 0);
    EXPECT_FALSE(output->GetAssignedInvalid());
    EXPECT_EQ(output->GetChannel(), nullptr);
    EXPECT_EQ(output->GetAudioPointParentType(), PARENT_CHANNEL);
    EXPECT_FALSE(output->GetAssignmentsDescription().contains("Unavailable"));

    Patch(LOCAL_OUTPUT_TARGET, 0, SOURCE_MUTED_CHANNEL, 0);
    EXPECT_FALSE(output->Assigned());
    EXPECT_FALSE(output->GetAssignedInvalid());
    EXPECT_FALSE(output->GetAssignmentsDescription().contains("Unavailable"));
}

TEST_F(SocketPatchTest, UnpatchingLeavesInsertReturnsToTheRoutingPermission)
{
    LoginSockets();
    cSocket* input = At(F::F_LOCAL_INPUTS, 3);
    Patch(INPUT_CHANNEL_SOURCE_TARGET, 3, SOURCE_LOCAL_INPUT, 3);
    Patch(INPUT_INSERT_RETURN_A_TARGET, 5, SOURCE_LOCAL_INPUT, 3);
    ASSERT_EQ(input->GetSendPoint()->GetReceivePoints().size(), 2);

    bool allowed = false;
    cUserInterfaceDialog::SetPermissionHandlers(
        [&](nPermissions::eUserPermissions permission) {
            return permission == nPermissions::OUTPUT_INSERT_FX_ROUTING && allowed;
        },
        nullptr);
    QList<sASRPMTask> tasks = input->CreateSetInputTargetTask(mPoints->GetInvalidReceivePoint());
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTaskType, sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(tasks[0].mReceivePoint, mPoints->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 3));
    EXPECT_FALSE(HasTask(tasks, sASRPMTask::TASK_UNASSIGN_SEND_POINT));

    allowed = true;
    tasks = input->CreateSetInputTargetTask(mPoints->GetInvalidReceivePoint());
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTaskType, sASRPMTask::TASK_UNASSIGN_SEND_POINT);
    EXPECT_EQ(tasks[0].mSendPoint, input->GetSendPoint());
    // Building changes nothing.
    EXPECT_EQ(input->GetSendPoint()->GetReceivePoints().size(), 2);

    // Patching to a target and an output to a source are one task each.
    cAudioReceivePoint* target = mPoints->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 9);
    tasks = input->CreateSetInputTargetTask(target);
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mReceivePoint, target);
    EXPECT_EQ(tasks[0].mSendPoint, input->GetSendPoint());
    cSocket* output = At(F::F_LOCAL_OUTPUTS, 1);
    QList<sASRPMTask> outputs;
    output->AddSetOutputSourceTask(input->GetSendPoint(), outputs);
    At(F::F_LOCAL_OUTPUTS, 2)->AddSetOutputSourceTask(input->GetSendPoint(), outputs);
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs[0].mReceivePoint, output->GetReceivePoint());
    EXPECT_EQ(outputs[0].mTaskType, sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE);
}

TEST_F(SocketPatchTest, ATieLineNamesTheSocketAtTheOtherEnd)
{
    LoginSockets();
    cSocket* input = At(F::F_LOCAL_INPUTS, 2);
    cSocket* output = At(F::F_LOCAL_OUTPUTS, 5);
    mPoints->PerformTask(output->CreateSetOutputSourceTask(input->GetSendPoint()));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(input->TieLineAssigned());
    EXPECT_EQ(input->GetTieLineSocket(), output);
    EXPECT_EQ(input->GetAudioPointParentType(), PARENT_SOCKET);
    EXPECT_TRUE(output->TieLineAssigned());
    EXPECT_EQ(output->GetTieLineSocket(), input);
    EXPECT_EQ(output->GetChannel(), nullptr);
    EXPECT_FALSE(At(F::F_LOCAL_INPUTS, 4)->TieLineAssigned());
}

TEST_F(SocketPatchTest, TheRangeObjectFollowsTheChannelMapperAndRefusesBadValues)
{
    LoginSockets();
    cVirtualSoundCheckRangeNetObject* range = Range();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(mHolder->property("virtualSoundCheckManager").value<cVirtualSoundCheckRangeNetObject*>(), range);
    EXPECT_EQ(range->GetStart(), 1);
    EXPECT_EQ(range->GetEnd(), 128);
    cRecordingObject other("Range Listener", 2);
    SubscribeTo(*range, other, 4096);
    range->setStart(4);
    EXPECT_EQ(range->property("start").toInt(), 5);

    QSignalSpy started(range, &cVirtualSoundCheckRangeNetObject::startChanged);
    QSignalSpy changed(range, &cVirtualSoundCheckRangeNetObject::rangeChanged);
    auto send = [&](UWORD method, std::initializer_list<UBYTE> bytes) {
        cVQNetMessage message(static_cast<UWORD>(bytes.size()));
        int offset = 0;
        for (UBYTE b : bytes)
            message.SetDataBufferUBYTE(b, offset++);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = range->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    };
    send(4096, {0, 1});
    EXPECT_EQ(range->GetStart(), 1);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0].toInt(), 1);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(range->inRange(0));
    EXPECT_FALSE(range->inRange(range->GetEnd()));
    EXPECT_EQ(other.Received(4096).size(), 1u);

    // The same value again: nothing emitted, still passed on.
    send(4096, {0, 1});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(other.Received(4096).size(), 2u);

    // Short, zero and too large values change nothing and go no further.
    mTrace.Clear();
    send(4096, {3});
    EXPECT_EQ(mTrace.Count("too short"), 1);
    send(4096, {0, 0});
    send(4097, {0, 129});
    EXPECT_EQ(mTrace.Count("out of range"), 2);
    EXPECT_EQ(range->GetStart(), 1);
    EXPECT_EQ(range->GetEnd(), 128);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(other.Received(4096).size(), 2u);

    send(4097, {0, 20});
    EXPECT_EQ(range->GetEnd(), 20);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_TRUE(range->inRange(19));
    EXPECT_FALSE(range->inRange(20));
}

TEST_F(SocketPatchTest, VirtualInputsFollowTheRange)
{
    LoginSockets();
    cVirtualSoundCheckRangeNetObject* range = Range();
    cSocket* input = At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 4);
    QSignalSpy active(input, &cSocket::virtualInputActiveChanged);
    range->setStart(0);
    range->setEnd(5);
    EXPECT_TRUE(input->virtualInputActive());
    range->setEnd(4);
    EXPECT_FALSE(input->virtualInputActive());
    EXPECT_FALSE(input->property("virtualInputActive").toBool());
    range->setEnd(4);
    EXPECT_EQ(active.size(), 2);
    EXPECT_FALSE(At(F::F_IO_PORT_1_INPUTS, 4)->virtualInputActive());
}

TEST_F(SocketPatchTest, VirtualSourcesNameTheHalfOfAStereoChannel)
{
    LoginSockets();
    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    mHolder->NewInputConfiguration();
    QCoreApplication::sendPostedEvents();
    Patch(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 0, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 0);
    Patch(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 1, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 1);
    Patch(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 6, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 6);
    Patch(INPUT_CHANNEL_SOURCE_TARGET, 6, SOURCE_LOCAL_INPUT, 9);
    EXPECT_TRUE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 0)->VirtualAssignmentDescription().endsWith(" L"));
    const QString right = At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 1)->property("virtualSource").toString();
    EXPECT_TRUE(right.endsWith(" R")) << right.toStdString();
    cChannel* mono = mHolder->GetChannelManager()->GetChannel(INPUT_CHANNEL, 6);
    cSocket* six = At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 6);
    EXPECT_EQ(six->VirtualAssignmentDescription(),
              QString("%1 %2").arg(mono->GetChannelTypeName()).arg(mono->GetChannelNumberString()));
    EXPECT_EQ(six->VirtualOutputSource(), mPoints->GetSendPoint(SOURCE_LOCAL_INPUT, 9)->GetDescription());
    // The virtual source is no assignment line.
    EXPECT_FALSE(six->GetAssignmentsDescription().contains(mono->GetChannelNumberString()));
    EXPECT_TRUE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 7)->VirtualAssignmentDescription().isEmpty());
    EXPECT_TRUE(At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 7)->VirtualOutputSource().isEmpty());
}

TEST_F(SocketPatchTest, ValidationBringsThePairedRecordSendInLine)
{
    LoginSockets();
    cSocket* input = At(F::F_VIRTUAL_SOUND_CHECK_INPUTS, 4);
    cSocket* output = At(F::F_IO_PORT_1_OUTPUTS, 4);
    EXPECT_TRUE(input->VirtualSoundCheckValidation().isEmpty());
    input->SetPairedSocket(output);
    output->SetPairedSocket(input);
    Patch(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 4, SOURCE_VIRTUAL_SOUND_CHECK_INPUT, 4);
    Patch(INPUT_CHANNEL_SOURCE_TARGET, 4, SOURCE_LOCAL_INPUT, 7);
    const QList<sASRPMTask> tasks = output->VirtualSoundCheckValidation();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTaskType, sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE);
    EXPECT_EQ(tasks[0].mReceivePoint, output->GetReceivePoint());
    EXPECT_EQ(tasks[0].mSendPoint, mPoints->GetSendPoint(SOURCE_LOCAL_INPUT, 7));
    mPoints->PerformTasks(tasks);
    EXPECT_TRUE(input->VirtualSoundCheckValidation().isEmpty());

    // Two outputs paired with each other ask nobody.
    cSocket* other = At(F::F_IO_PORT_1_OUTPUTS, 5);
    output->SetPairedSocket(other);
    other->SetPairedSocket(output);
    EXPECT_TRUE(output->VirtualSoundCheckValidation().isEmpty());
}

TEST_F(SocketPatchTest, AnOutputFedByAnFXUnitNamesThatUnitAndNoOther)
{
    LoginSockets();
    ASSERT_NE(mHolder->GetFXRack(), nullptr);
    cSocket* output = At(F::F_LOCAL_OUTPUTS, 1);
    Patch(LOCAL_OUTPUT_TARGET, 1, SOURCE_FX_UNIT_OUTPUT, 6);
    EXPECT_EQ(output->GetAudioPointParentType(), PARENT_FX_UNIT);
    EXPECT_EQ(output->GetFXUnit(), mHolder->GetFXRack()->GetFXUnit(3));
    EXPECT_EQ(output->GetChannel(), nullptr);
    EXPECT_EQ(output->GetTieLineSocket(), nullptr);

    Patch(LOCAL_OUTPUT_TARGET, 1, SOURCE_MONO_AUX_OUTPUT, 0);
    EXPECT_EQ(output->GetFXUnit(), nullptr);
}
