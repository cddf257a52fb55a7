// The send/receive point manager and the channels' points: the fallback points, patch
// transactions told once to the points and parents, claims by strip type, the stereo
// follower rules and dynamics inserts.
#include "AudioPointTestSupport.h"
#include "cUINameColourManager.h"

#include <QSignalSpy>

TEST_F(AudioPointManagerTest, EveryTargetStartsUnassignedAndLookupsFallBack)
{
    cAudioSendPoint* muted = mManager->GetUnassignedSendPoint();
    cAudioReceivePoint* invalid = mManager->GetInvalidReceivePoint();
    EXPECT_EQ(muted->GetSource(), sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    EXPECT_EQ(invalid->GetTarget(), sAudioTarget(INVALID_TARGET, 0));
    EXPECT_EQ(mManager->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 5)->GetSendPoint(), muted);
    EXPECT_EQ(invalid->GetSendPoint(), muted);
    cAudioSendPoint* local = mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 4);
    EXPECT_EQ(local->GetFirstReceivePoint(), invalid);
    EXPECT_TRUE(muted->IsMutedSendPoint());
    EXPECT_FALSE(local->IsMutedSendPoint());

    EXPECT_EQ(mManager->GetSendPoint(static_cast<eAudioSourceType>(42), 0), muted);
    EXPECT_EQ(mTrace.Count("SourceType out of range: 42"), 1);
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_MIX_INSERT_SEND, 0), muted);
    EXPECT_EQ(mTrace.Count("SourceType out of range: Type 8, Num: 0"), 1);
    EXPECT_EQ(mManager->GetReceivePoint(LOCAL_OUTPUT_TARGET, 16), invalid);
    EXPECT_EQ(mTrace.Count("TargetNumber out of range: Type 1, Num: 16"), 1);
}

TEST_F(AudioPointManagerTest, ATransactionTellsEachChangedPointAndParentOnce)
{
    cCountingParent parent;
    parent.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 0, mManager.get(), false);
    parent.ClaimChildTarget(LOCAL_OUTPUT_TARGET, 1, mManager.get(), false);
    cAudioReceivePoint* first = parent.cAudioReceivePointParent::GetReceivePoints()[0];
    cAudioReceivePoint* second = parent.cAudioReceivePointParent::GetReceivePoints()[1];
    cAudioSendPoint* source = mManager->GetSendPoint(SOURCE_LOCAL_INPUT, 2);
    QSignalSpy changed(first, &cAudioReceivePoint::SendPointChanged);
    mManager->PerformTasks({mManager->CreateTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 0, SOURCE_LOCAL_INPUT, 2),
                           mManager->CreateTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 1, SOURCE_LOCAL_INPUT, 2),
                           mManager->CreateTaskUnassignReceivePoint(LOCAL_OUTPUT_TARGET, 0),
                           mManager->CreateTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 0, SOURCE_LOCAL_INPUT, 2)});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(parent.mReceiveUpdates, 1);
    EXPECT_EQ(first->GetSendPoint(), source);
    // Listed in target order, whatever the order of patching.
    EXPECT_EQ(source->GetReceivePoints(), (QList<cAudioReceivePoint*>{first, second}));
    EXPECT_TRUE(first->IsUpdated(&parent));
    EXPECT_FALSE(first->IsUpdated(&parent));

    // Unassigning the source puts the placeholder back; the fallback points refuse.
    mManager->PerformTasks({mManager->CreateTaskUnassignSendPoint(SOURCE_LOCAL_INPUT, 2),
                           mManager->CreateTaskUnassignSendPoint(SOURCE_MUTED_CHANNEL, 0),
                           mManager->CreateTaskUnassignReceivePoint(INVALID_TARGET, 0)});
    EXPECT_EQ(source->GetFirstReceivePoint(), mManager->GetInvalidReceivePoint());
    EXPECT_EQ(first->GetSendPoint(), mManager->GetUnassignedSendPoint());
    EXPECT_EQ(mTrace.Count("Attempt to unassign SOURCE_MUTED_CHANNEL"), 1);
    EXPECT_EQ(mTrace.Count("Attempt to unassign INVALID_TARGET"), 1);
    parent.cAudioReceivePointParent::ReleaseAllReceivePoints();
    EXPECT_EQ(first->GetParentType(), PARENT_NONE);
}

TEST_F(ChannelModelTest, ChannelsClaimTheirStripsPoints)
{
    cChannelManager* manager = Login();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    ASSERT_NE(points, nullptr);
    cChannel* input = manager->GetChannel(INPUT_CHANNEL, 4);
    EXPECT_EQ(input->GetChannelStart(), points->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 4));
    EXPECT_EQ(input->GetInsertSendPoint(cChannel::INSERT_B), points->GetSendPoint(SOURCE_INPUT_INSERT_B_SEND, 4));
    EXPECT_EQ(input->GetChannelStart()->GetParentType(), PARENT_CHANNEL);
    EXPECT_FALSE(input->HasInputAssigned());

    cChannel* aux = manager->GetChannel(MONO_AUX_CHANNEL, 3);
    EXPECT_EQ(aux->GetChannelStart(), points->GetReceivePoint(MONO_AUX_EXTERNAL_INPUT_TARGET, 3));
    EXPECT_EQ(aux->GetMixOutputSendPoint(0), points->GetSendPoint(SOURCE_MONO_AUX_OUTPUT, 3));
    mTrace.Clear();
    EXPECT_EQ(aux->GetInsertSendPoint(cChannel::INSERT_B), points->GetUnassignedSendPoint());
    EXPECT_EQ(mTrace.Count("no insert send point found"), 1);

    // Both halves of a stereo FX return claim their own FX return source.
    cChannel* fxLeft = manager->GetChannel(FX_RETURN_CHANNEL, 2);
    EXPECT_EQ(fxLeft->GetChannelStart(), points->GetReceivePoint(FX_RETURN_TARGET, 4));
    EXPECT_EQ(fxLeft->GetPairedChannel()->GetChannelStart(), points->GetReceivePoint(FX_RETURN_TARGET, 5));

    cChannel* mainRight = manager->GetChannel(MAIN_CHANNEL, 0)->GetPairedChannel();
    ASSERT_NE(mainRight, nullptr);
    EXPECT_EQ(mainRight->GetMixOutputSendPoint(0), points->GetSendPoint(SOURCE_MAIN_OUTPUT, 1));

    // An unused mix holds nothing; a mix that becomes another strip holds the new points.
    sMixerConfigurationSettings mixer = cFixedChannelConfiguration::Default();
    mixer.mMonoGroups = 4;
    mixer.mStereoGroups = 2;
    mixer.UpdateCache();
    mConfiguration.mMixer = mixer;
    mHolder->NewMixerConfiguration(false);
    cChannel* groupRight = manager->GetChannel(STEREO_GROUP_CHANNEL, 0)->GetPairedChannel();
    EXPECT_EQ(groupRight->GetChannelStart(), points->GetReceivePoint(STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET, 0));
    EXPECT_EQ(groupRight->GetMixOutputSendPoint(0), points->GetSendPoint(SOURCE_STEREO_GROUP_OUTPUT, 1));
    EXPECT_EQ(points->GetReceivePoint(MONO_GROUP_EXTERNAL_INPUT_TARGET, 5)->GetParentType(), PARENT_NONE);
}

TEST_F(ChannelModelTest, TheRightHalfOfAStereoInputFollowsTheLeft)
{
    cChannelManager* manager = Login();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    mConfiguration.mInputs.mInputPairIsStereo[2] = 1;
    mHolder->NewInputConfiguration();
    cChannel* left = manager->GetChannel(INPUT_CHANNEL, 4);
    cChannel* right = manager->GetChannel(INPUT_CHANNEL, 5);
    ASSERT_TRUE(left->IsStereo());
    QSignalSpy assigned(right, &cChannel::HasInputAssignedChanged);

    // Only the left half is patched: the validation moves the right half to the next input.
    points->PerformTasks(left->CreateSetInputTask(points->GetSendPoint(SOURCE_LOCAL_INPUT, 5)));
    EXPECT_EQ(right->GetInputSource(), points->GetSendPoint(SOURCE_LOCAL_INPUT, 6));
    EXPECT_TRUE(right->HasInputAssigned());
    EXPECT_FALSE(assigned.isEmpty());

    // A mono group output feeds both halves.
    left->SetInputSource(points->GetSendPoint(SOURCE_MONO_GROUP_OUTPUT, 1), points->GetSendPoint(SOURCE_LOCAL_INPUT, 9));
    EXPECT_EQ(right->GetInputSource(), points->GetSendPoint(SOURCE_MONO_GROUP_OUTPUT, 1));

    // Either half validates the same way; a consistent pair needs nothing.
    EXPECT_TRUE(left->StereoInputAndMixValidation().isEmpty());
    EXPECT_TRUE(right->StereoInputAndMixValidation().isEmpty());
    EXPECT_EQ(left->GetInputSource(), points->GetSendPoint(SOURCE_MONO_GROUP_OUTPUT, 1));
}

TEST_F(ChannelModelTest, DynamicsInsertsNeedOneUnitPerHalfInOrder)
{
    cChannelManager* manager = Login();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    mHolder->NewInputConfiguration();
    cChannel* left = manager->GetChannel(INPUT_CHANNEL, 0);
    cChannel* right = manager->GetChannel(INPUT_CHANNEL, 1);
    auto patch = [&](int leftUnit, int rightUnit) {
        QList<sASRPMTask> tasks;
        tasks << sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, points->GetReceivePoint(VYM8_INPUT_TARGET, leftUnit),
                            left->GetInsertSendPoint(cChannel::INSERT_A)};
        tasks << sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, points->GetReceivePoint(VYM8_INPUT_TARGET, rightUnit),
                            right->GetInsertSendPoint(cChannel::INSERT_A)};
        tasks << sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, left->GetInsertReturnPoint(cChannel::INSERT_A),
                            points->GetSendPoint(SOURCE_VYM8_OUTPUT, leftUnit)};
        tasks << sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, right->GetInsertReturnPoint(cChannel::INSERT_A),
                            points->GetSendPoint(SOURCE_VYM8_OUTPUT, rightUnit)};
        points->PerformTasks({sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, left->GetInsertSendPoint(cChannel::INSERT_A)},
                              sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, right->GetInsertSendPoint(cChannel::INSERT_A)}});
        points->PerformTasks(tasks);
    };
    patch(4, 5);
    EXPECT_TRUE(left->HasValidDynamicsInsertA());
    EXPECT_TRUE(right->HasValidDynamicsInsertA());
    patch(5, 6);
    EXPECT_FALSE(left->HasValidDynamicsInsertA());
    EXPECT_FALSE(manager->GetChannel(DCA_CHANNEL, 0)->HasValidDynamicsInsertA());
}

TEST_F(ChannelModelTest, PointsFollowStripNamesOnceTheNamesAreBuilt)
{
    mHolder->InitialEnquiryComplete();
    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    // The wave builds the points but leaves the names unbuilt.
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(mHolder->PeekNameColourManager(), nullptr);
    cAudioSendPoint* directOut = points->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 4);
    cUINameColourManager* names = mHolder->GetNameColourManager();
    ASSERT_NE(names, nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(directOut->GetParentBasedName(), "Direct Out - " + names->GetName(sChannelStripKey(INPUT_CHANNEL, 4)));

    QSignalSpy renamed(directOut, &cAudioSendPoint::ParentBasedNameChanged);
    names->SetName(sChannelStripKey(INPUT_CHANNEL, 4), "Kick");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(directOut->GetParentBasedName(), "Direct Out - Kick");
    EXPECT_EQ(renamed.size(), 1);
    EXPECT_TRUE(directOut->GetDescription().contains("Kick")) << qPrintable(directOut->GetDescription());
    cAudioReceivePoint* start = points->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 4);
    EXPECT_EQ(start->GetParentBasedName(), "Kick - Ip");

    // The login wave links the patch to the rack's mapper, when the rack builds one.
    mHolder->UnloadAll();
    DeleteLaterNow();
    cProcessingObjectCatalog::Add("Channel Mapper");
    Login();
    int links = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        if (std::strcmp(command.mDestinationPath, cAudioSendReceivePointManager::OBJECT_NAME) == 0)
            ++links;
    cProcessingObjectCatalog::Remove("Channel Mapper");
    EXPECT_EQ(links, 28);
}
