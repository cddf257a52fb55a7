// The point model whole: counts, texts and joined descriptions, the sorted lists that views
// follow, parents' claims and releases, and nested transactions told once, outside the lock.
#include "AudioPointTestSupport.h"

#include <QSignalSpy>
#include <QThread>

#include <thread>

namespace
{
int CountPoints(const cAudioSendReceivePointManager& manager, bool send)
{
    int count = 0;
    if (send)
        for (int type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type)
            count += manager.GetNumberOfSendPoints(static_cast<eAudioSourceType>(type));
    else
        for (int type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
            count += manager.GetNumberOfReceivePoints(static_cast<eAudioTargetType>(type));
    return count;
}
} // namespace

TEST_F(AudioPointManagerTest, ConstructionFeedsEveryTargetFromTheMutedSource)
{
    EXPECT_EQ(CountPoints(*mManager, true), 1807);
    EXPECT_EQ(CountPoints(*mManager, false), 1612);
    cAudioSendPoint* muted = mManager->GetUnassignedSendPoint();
    cAudioReceivePoint* invalid = mManager->GetInvalidReceivePoint();
    for (int type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
        for (UWORD n = 0; n < mManager->GetNumberOfReceivePoints(static_cast<eAudioTargetType>(type)); ++n)
            ASSERT_EQ(mManager->GetReceivePoint(static_cast<eAudioTargetType>(type), n)->GetSendPoint(), muted)
                << type << "/" << n;
    for (int type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type)
        for (UWORD n = 0; n < mManager->GetNumberOfSendPoints(static_cast<eAudioSourceType>(type)); ++n)
        {
            cAudioSendPoint* point = mManager->GetSendPoint(static_cast<eAudioSourceType>(type), n);
            if (point == muted)
                continue;
            ASSERT_EQ(point->GetReceivePoints(), QList<cAudioReceivePoint*>{invalid}) << type << "/" << n;
            ASSERT_EQ(point->GetConcatenatedReceivePointDescriptions(), "Unassigned");
        }
    EXPECT_EQ(muted->GetConcatenatedReceivePointDescriptions(), "Muted");
    EXPECT_TRUE(muted->property("isMutedSendPoint").toBool());
    EXPECT_FALSE(mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 0)->property("isMutedSendPoint").toBool());

    // Nothing was recorded for the screen or the rack.
    EXPECT_FALSE(mManager->AreNetworkChangesPending());
    QQmlObjectListModel<cSendPointHolder>* mutedPoints = mManager->GetMutedSendPoints();
    ASSERT_NE(mutedPoints, nullptr);
    EXPECT_EQ(mutedPoints->count(), 1);
    auto* holder = qobject_cast<cSendPointHolder*>(mutedPoints->get(0));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->property("audioSendPoint").value<cAudioSendPoint*>(), muted);
    EXPECT_EQ(holder->property("reallyShortNameMono").toString(), "");
    EXPECT_EQ(mManager->property("mutedSendPoints").value<QObject*>(), mutedPoints);
}

TEST_F(AudioPointManagerTest, OutOfRangeRequestsLogAndFallBack)
{
    EXPECT_EQ(mManager->GetSendPoint(static_cast<eAudioSourceType>(42), 0), mManager->GetUnassignedSendPoint());
    EXPECT_EQ(mTrace.Count("SourceType out of range: 42"), 1);
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 16), mManager->GetInvalidReceivePoint());
    EXPECT_EQ(mTrace.Count("TargetNumber out of range: Type 1, Num: 16"), 1);
    EXPECT_EQ(mManager->GetReceivePoint(static_cast<eAudioTargetType>(36), 0), mManager->GetInvalidReceivePoint());
    EXPECT_EQ(mTrace.Count("TargetType out of range: 36"), 1);

    // A claim of a source type without points takes the muted point.
    cCountingParent parent;
    parent.ClaimChildSource(SOURCE_MIX_INSERT_SEND, 0, mManager.get(), false);
    EXPECT_EQ(mTrace.Count("SourceType out of range: Type 8, Num: 0"), 1);
    ASSERT_EQ(parent.cAudioSendPointParent::GetSendPoints().size(), 1);
    EXPECT_EQ(parent.cAudioSendPointParent::GetSendPoints()[0], mManager->GetUnassignedSendPoint());
}

TEST_F(AudioPointManagerTest, TextsFollowTheSourceAndTheQueuedRefresh)
{
    cAudioSendPoint* local = mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 11);
    EXPECT_EQ(local->GetDescription(), "Local Input, 12");
    EXPECT_EQ(local->GetShortDescription(), "Local 12");
    EXPECT_EQ(local->property("description").toString(), "Local Input, 12");
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 31)->GetParentBasedName(), "FX - 16");
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_VYM8_OUTPUT, 2)->GetParentBasedName(), "Vym8 3");
    EXPECT_EQ(mManager->GetReceivePoint(VYM8_INPUT_TARGET, 2)->GetParentBasedName(), "Vym - 3");
    EXPECT_EQ(mManager->GetReceivePoint(FX_UNIT_INPUT_TARGET, 5)->GetParentBasedName(), "FX - 3");
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_USB, 0)->GetParentBasedName(), "USB Rec L");
    EXPECT_EQ(mManager->GetUnassignedSendPoint()->GetParentBasedName(), "Unassigned");
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_VIRTUAL_RECORD_SEND, 7)->GetParentBasedName(),
              "Unhandled Send Point. SourceType: 36  Num: 7");
    // An FX send beyond the configuration's belongs to no strip.
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_FX_SEND, 15)->GetParentBasedName(), "Bus Unavailable");

    // A socket owner names its point after itself, once the queued refresh has run; two
    // requests rebuild twice but signal once.
    struct cSocketParent : cCountingParent
    {
        QString GetPointParentName() const override { return "Stage Box 3"; }
    } socket;
    QSignalSpy named(local, &cAudioSendPoint::ParentBasedNameChanged);
    socket.ClaimChildSource(SOURCE_LOCAL_INPUT, 11, mManager.get(), false);
    local->UpdateParentBasedName();
    EXPECT_EQ(local->GetParentBasedName(), "Local Input, 12");
    RunQueued();
    EXPECT_EQ(local->GetParentBasedName(), "Stage Box 3");
    EXPECT_EQ(named.size(), 1);
    socket.cAudioSendPointParent::ReleaseAllSendPoints();
    EXPECT_EQ(local->GetParentType(), PARENT_NONE);
    EXPECT_EQ(local->CreateParentBasedName(), "Local Input, 12");
}

TEST_F(AudioPointManagerTest, ListsAreSortedAndJoinedAndViewsFollowTheOrder)
{
    cAudioSendPoint* source = mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 0);
    cAudioReceivePoint* channel = mManager->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 3);
    cAudioReceivePoint* fxInput = mManager->GetReceivePoint(FX_UNIT_INPUT_TARGET, 4);
    QAbstractItemModel* model = source->GetReceivePointsModel();
    QSignalSpy aboutToReorder(model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy reordered(model, &QAbstractItemModel::layoutChanged);
    QSignalSpy joined(source, &cAudioSendPoint::ConcatenatedReceivePointDescriptionsChanged);
    mManager->PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_SOURCE_TARGET, 3, SOURCE_LOCAL_INPUT, 0);
    QPersistentModelIndex first = model->index(0, 0);
    mManager->PerformTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 4, SOURCE_LOCAL_INPUT, 0);
    EXPECT_EQ(source->GetReceivePoints(), (QList<cAudioReceivePoint*>{fxInput, channel}));
    EXPECT_EQ(source->GetConcatenatedReceivePointDescriptions(), fxInput->GetDescription() + ";  " + channel->GetDescription());
    EXPECT_EQ(joined.size(), 2);
    EXPECT_EQ(joined.last().at(0).toString(), source->GetConcatenatedReceivePointDescriptions());
    EXPECT_EQ(aboutToReorder.size(), 1);
    EXPECT_EQ(reordered.size(), 1);
    // A view's persistent index stays on its item.
    EXPECT_EQ(first.row(), 1);

    // Moving both away restores the placeholder.
    mManager->PerformTasks({mManager->CreateTaskUnassignReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 3),
                            mManager->CreateTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 4, SOURCE_LOCAL_INPUT, 1)});
    EXPECT_EQ(source->GetReceivePoints(), QList<cAudioReceivePoint*>{mManager->GetInvalidReceivePoint()});
    EXPECT_EQ(source->GetConcatenatedReceivePointDescriptions(), "Unassigned");
    // A source that feeds nothing has nothing to unassign.
    mManager->PerformTaskUnassignSendPoint(SOURCE_LOCAL_INPUT, 0);
    EXPECT_EQ(source->GetFirstReceivePoint(), mManager->GetInvalidReceivePoint());
}

TEST_F(AudioPointManagerTest, ParentsClaimReleaseAndBuildUnassignTasks)
{
    cCountingParent first;
    cCountingParent second;
    EXPECT_TRUE(first.CreateUnassignReceivePointTasks().isEmpty());
    for (UWORD n : {2, 0, 1})
        first.ClaimChildTarget(LOCAL_OUTPUT_TARGET, n, mManager.get(), false);
    const QList<sASRPMTask> tasks = first.CreateUnassignReceivePointTasks();
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks[0].mTaskType, sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(tasks[0].mReceivePoint, mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 2));
    EXPECT_EQ(tasks[2].mReceivePoint, mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 1));
    EXPECT_EQ(tasks[1].mSendPoint, nullptr);

    // Taking a point over logs and moves it; the old owner's release leaves it with the new.
    cAudioReceivePoint* taken = mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 0);
    second.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 0, mManager.get(), false);
    EXPECT_EQ(mTrace.Count("Parent already set"), 1);
    EXPECT_EQ(taken->GetParent(), static_cast<cAudioReceivePointParent*>(&second));
    first.cAudioReceivePointParent::ReleaseAllReceivePoints();
    EXPECT_EQ(taken->GetParent(), static_cast<cAudioReceivePointParent*>(&second));
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 2)->GetParentType(), PARENT_NONE);

    second.ClaimChildSource(SOURCE_LOCAL_INPUT, 4, mManager.get(), false);
    const QList<sASRPMTask> sendTasks = second.CreateUnassignSendPointTasks();
    ASSERT_EQ(sendTasks.size(), 1);
    EXPECT_EQ(sendTasks[0].mTaskType, sASRPMTask::TASK_UNASSIGN_SEND_POINT);
    EXPECT_EQ(sendTasks[0].mSendPoint, mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 4));
    mTrace.Clear();
    second.PrintSendPoints();
    second.PrintReceivePoints();
    EXPECT_EQ(mTrace.Count("Number of Send Points: 1"), 1);
    EXPECT_EQ(mTrace.Count("SendPoint 1, Desc: Local Input, 5"), 1);
    EXPECT_EQ(mTrace.Count("ReceivePoint 1, Desc: Local Output, 1"), 1);
    EXPECT_EQ(mTrace.Count("-- SendPoint, Type: 17,  Num: 0,  Desc: Unassigned"), 1);
}

TEST_F(AudioPointManagerTest, NestedTransactionsTellEachPointOnceAfterValidationAndOutsideTheLock)
{
    // A channel-like owner of two targets keeps the second on the first one's source, with
    // a nested transaction of its own.
    cCountingParent owner(PARENT_CHANNEL);
    owner.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 5, mManager.get(), true);
    owner.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 6, mManager.get(), true);
    cAudioReceivePoint* left = mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 5);
    cAudioReceivePoint* right = mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 6);
    owner.mValidate = [&] {
        const sAudioSource source = left->GetSendPoint()->GetSource();
        mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 6, source.mSourceType, source.mSourceNumber);
    };
    int told = 0;
    bool lockFree = false;
    QObject::connect(right, &cAudioReceivePoint::SendPointHasChanged, [&] {
        ++told;
        // The tick, on another thread, only gets through when the transaction's lock is gone.
        std::thread tick([&] {
            cSyscallPollLocker lock;
            mManager->ActionTick();
        });
        tick.join();
        lockFree = !mManager->AreNetworkChangesPending();
    });
    mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 5, SOURCE_LOCAL_INPUT, 3);
    EXPECT_EQ(right->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 3));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(lockFree);
    EXPECT_EQ(owner.mReceiveUpdates, 1);
    EXPECT_GE(owner.mValidations, 1);

    // An empty list still validates what is queued and tells what that changed.
    owner.mValidate = [&] { mManager->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 6, SOURCE_LOCAL_INPUT, 9); };
    mManager->ParentWantsToValidate(static_cast<cAudioReceivePointParent*>(&owner));
    mManager->PerformTasks({});
    EXPECT_EQ(right->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 9));
    EXPECT_EQ(told, 2);

    // The fallback points refuse to be unassigned; the rest of the list still runs.
    mTrace.Clear();
    owner.mValidate = nullptr;
    mManager->PerformTasks({mManager->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0),
                            mManager->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0),
                            mManager->CreateTaskUnassignReceivePoint(LOCAL_OUTPUT_TARGET, 5)});
    EXPECT_EQ(mTrace.Count("Attempt to unassign INVALID_TARGET"), 1);
    EXPECT_EQ(mTrace.Count("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
    EXPECT_EQ(left->GetSendPoint(), mManager->GetUnassignedSendPoint());
}

TEST_F(AudioPointManagerTest, DynamicsUnitsWaitWhileARackTableIsApplied)
{
    cCountingParent unit(PARENT_DYNAMICS_UNIT);
    unit.ClaimChildTarget(VYM8_INPUT_TARGET, 0, mManager.get(), true);
    EXPECT_TRUE(mManager->ParentAllowedToValidate(PARENT_DYNAMICS_UNIT));
    EXPECT_FALSE(mManager->ParentAllowedToValidate(PARENT_NONE));
    cRecordingObject& rack = Subscribe({4122});
    QByteArray table = Table(VYM8_INPUT_TARGET);
    table[0] = static_cast<char>(SOURCE_LOCAL_INPUT);
    table[2] = 2;
    SendTable(rack, 4122, table);
    EXPECT_EQ(mManager->GetReceivePoint(VYM8_INPUT_TARGET, 0)->GetSendPoint(), mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(unit.mValidations, 0);
    EXPECT_EQ(unit.mReceiveUpdates, 1);
    mManager->PerformTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, 0, SOURCE_LOCAL_INPUT, 3);
    EXPECT_EQ(unit.mValidations, 1);
}

TEST_F(AudioPointManagerTest, ConfigurationChangesRefreshTextsOnly)
{
    cAudioReceivePoint* virtualSource = mManager->GetReceivePoint(INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 1);
    cAudioSendPoint* directOut = mManager->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 1);
    const QString virtualText = virtualSource->GetDescription();
    const QString directText = directOut->GetDescription();
    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    mManager->NewInputConfiguration();
    RunQueued();
    EXPECT_NE(directOut->GetDescription(), directText);
    EXPECT_TRUE(directOut->GetDescription().endsWith("Right")) << qPrintable(directOut->GetDescription());
    EXPECT_TRUE(directOut->IsStereoRightHandSide());
    EXPECT_FALSE(mManager->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 0)->IsStereoRightHandSide());
    EXPECT_EQ(virtualSource->GetDescription(), virtualText);

    QSignalSpy mainText(mManager->GetSendPoint(SOURCE_MAIN_OUTPUT, 0), &cAudioSendPoint::RequestUpdateDescription);
    mManager->NewMixerConfiguration();
    EXPECT_EQ(mainText.size(), 1);
    EXPECT_FALSE(mManager->AreNetworkChangesPending());
}
