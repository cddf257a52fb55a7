// A dynamics unit client in the patching model: the insert link that follows its input,
// the check that keeps it a valid mono or stereo insert, and configuration changes.
#include "DynamicsRackTestSupport.h"

namespace
{
struct sInsert
{
    eAudioSourceType mIn;
    UWORD mInNumber;
    eAudioTargetType mOut;
    UWORD mOutNumber;
};
} // namespace

class DynamicsClientPatchTest : public DynamicsRackTest
{
protected:
    void SetStereoInputPair(UWORD pair)
    {
        mConfiguration.mInputs.mInputPairIsStereo[pair] = 1;
    }
    void SetStereoMixes()
    {
        sMixerConfigurationSettings mixer = cFixedChannelConfiguration::Default();
        mixer.mMonoGroups = 4;
        mixer.mStereoGroups = 2;
        mixer.mMonoAuxes = 4;
        mixer.mStereoAuxes = 2;
        mixer.mStereoMatrices = 2;
        mixer.UpdateCache();
        ASSERT_TRUE(mixer.IsValid());
        mConfiguration.mMixer = mixer;
    }
    void Patch(UBYTE unit, const sInsert& insert)
    {
        DynamicsRackTest::Patch(unit, insert.mIn, insert.mInNumber, insert.mOut, insert.mOutNumber);
    }
    // Both legs of a stereo insert in one batch, so the check sees them together.
    void PatchPair(UBYTE left, const sInsert& leftInsert, const sInsert& rightInsert)
    {
        const auto right = static_cast<UBYTE>(left + 1);
        mManager->PerformTasks(
            {mManager->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, left, leftInsert.mIn, leftInsert.mInNumber),
             mManager->CreateTaskSetTargetToHaveSource(leftInsert.mOut, leftInsert.mOutNumber, SOURCE_VYM8_OUTPUT, left),
             mManager->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, right, rightInsert.mIn, rightInsert.mInNumber),
             mManager->CreateTaskSetTargetToHaveSource(rightInsert.mOut, rightInsert.mOutNumber, SOURCE_VYM8_OUTPUT, right)});
        RunQueued();
    }
    bool IsPatchedAs(UBYTE unit, const sInsert& insert) const
    {
        return Unit(unit)->GetAudioSourceForFirstAudioReceivePoint() == sAudioSource(insert.mIn, insert.mInNumber) &&
               Unit(unit)->GetAudioTargetForAudioSendPoint() == sAudioTarget(insert.mOut, insert.mOutNumber);
    }
};

TEST_F(DynamicsClientPatchTest, AnInputInsertLinksItsIntermediateToTheInsertState)
{
    Patch(2, {SOURCE_INPUT_INSERT_A_SEND, 6, INPUT_INSERT_RETURN_A_TARGET, 6});
    ASSERT_FALSE(IsUnpatched(2));
    const std::vector<sParameterLinkingCommand> links = Links("Dynamics Unit Client 03");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "Insert 1, Input Channel 07 - Intermediate");
    EXPECT_EQ(links[0].mSourceParam, 4097);
    EXPECT_STREQ(links[0].mDestinationPath, "Dynamics Unit Client 03");
    EXPECT_EQ(links[0].mDestParam, 4099);
    EXPECT_EQ(links[0].mBidirect, 0);
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[0].mRemove, 0);
    EXPECT_EQ(Unit(2)->GetInsertLinkCommands().size(), 1);

    // Moved to insert B of input 9: the old link is removed, the new one made.
    Patch(2, {SOURCE_INPUT_INSERT_B_SEND, 8, INPUT_INSERT_RETURN_B_TARGET, 8});
    const std::vector<sParameterLinkingCommand> after = Links("Dynamics Unit Client 03");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_STREQ(after[1].mSourcePath, "Insert 1, Input Channel 07 - Intermediate");
    EXPECT_EQ(after[1].mRemove, 255);
    EXPECT_STREQ(after[2].mSourcePath, "Insert 2, Input Channel 09 - Intermediate");
    EXPECT_EQ(after[2].mRemove, 0);
    EXPECT_EQ(Unit(2)->GetInsertLinkCommands().size(), 1);
}

TEST_F(DynamicsClientPatchTest, AMixInsertLinksTheMixIntermediate)
{
    Patch(6, {SOURCE_MONO_AUX_INSERT_SEND, 1, MONO_AUX_INSERT_RETURN_TARGET, 1});
    ASSERT_FALSE(IsUnpatched(6));
    const std::vector<sParameterLinkingCommand> links = Links("Dynamics Unit Client 07");
    ASSERT_EQ(links.size(), 1u);
    const sMixerConfigurationSettings mixer = mConfiguration.mMixer;
    char expected[64];
    std::snprintf(expected, sizeof(expected), "Insert, Mix Channel %02d - Intermediate",
                  mixer.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1) + 1);
    EXPECT_STREQ(links[0].mSourcePath, expected);
}

TEST_F(DynamicsClientPatchTest, TheRightHandUnitOfAStereoInputPairLinksNothing)
{
    SetStereoInputPair(3);
    PatchPair(0, {SOURCE_INPUT_INSERT_A_SEND, 6, INPUT_INSERT_RETURN_A_TARGET, 6},
              {SOURCE_INPUT_INSERT_A_SEND, 7, INPUT_INSERT_RETURN_A_TARGET, 7});
    EXPECT_TRUE(IsPatchedAs(0, {SOURCE_INPUT_INSERT_A_SEND, 6, INPUT_INSERT_RETURN_A_TARGET, 6}));
    EXPECT_TRUE(IsPatchedAs(1, {SOURCE_INPUT_INSERT_A_SEND, 7, INPUT_INSERT_RETURN_A_TARGET, 7}));
    EXPECT_EQ(Links("Dynamics Unit Client 01").size(), 1u);
    EXPECT_TRUE(Links("Dynamics Unit Client 02").empty());
}

TEST_F(DynamicsClientPatchTest, ValidInsertsStayPatched)
{
    SetStereoMixes();
    SetStereoInputPair(5);
    const struct
    {
        const char* mName;
        UBYTE mUnit;
        sInsert mInsert;
        bool mHasPartner;
        sInsert mPartner;
    } cases[] = {
        {"mono input A", 4, {SOURCE_INPUT_INSERT_A_SEND, 3, INPUT_INSERT_RETURN_A_TARGET, 3}, false, {}},
        {"mono input B", 5, {SOURCE_INPUT_INSERT_B_SEND, 3, INPUT_INSERT_RETURN_B_TARGET, 3}, false, {}},
        {"mono group", 6, {SOURCE_MONO_GROUP_INSERT_SEND, 2, MONO_GROUP_INSERT_RETURN_TARGET, 2}, false, {}},
        {"mono aux", 7, {SOURCE_MONO_AUX_INSERT_SEND, 3, MONO_AUX_INSERT_RETURN_TARGET, 3}, false, {}},
        {"mono matrix", 9, {SOURCE_MONO_MATRIX_INSERT_SEND, 0, MONO_MATRIX_INSERT_RETURN_TARGET, 0}, false, {}},
        {"stereo input", 10, {SOURCE_INPUT_INSERT_B_SEND, 10, INPUT_INSERT_RETURN_B_TARGET, 10}, true,
         {SOURCE_INPUT_INSERT_B_SEND, 11, INPUT_INSERT_RETURN_B_TARGET, 11}},
        {"stereo group", 12, {SOURCE_STEREO_GROUP_INSERT_SEND, 2, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 1}, true,
         {SOURCE_STEREO_GROUP_INSERT_SEND, 3, STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 1}},
        {"stereo aux", 14, {SOURCE_STEREO_AUX_INSERT_SEND, 0, STEREO_AUX_INSERT_RETURN_LEFT_TARGET, 0}, true,
         {SOURCE_STEREO_AUX_INSERT_SEND, 1, STEREO_AUX_INSERT_RETURN_RIGHT_TARGET, 0}},
        {"stereo matrix", 16, {SOURCE_STEREO_MATRIX_INSERT_SEND, 2, STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET, 1}, true,
         {SOURCE_STEREO_MATRIX_INSERT_SEND, 3, STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET, 1}},
        {"stereo main", 18, {SOURCE_MAIN_INSERT_SEND, 0, MAIN_INSERT_RETURN_TARGET, 0}, true,
         {SOURCE_MAIN_INSERT_SEND, 1, MAIN_INSERT_RETURN_TARGET, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const UBYTE partner = static_cast<UBYTE>(c.mUnit + 1);
        if (c.mHasPartner)
            PatchPair(c.mUnit, c.mInsert, c.mPartner);
        else
            Patch(c.mUnit, c.mInsert);
        EXPECT_TRUE(IsPatchedAs(c.mUnit, c.mInsert));
        if (c.mHasPartner)
        {
            EXPECT_TRUE(IsPatchedAs(partner, c.mPartner));
        }
    }
}

TEST_F(DynamicsClientPatchTest, InsertsThatDoNotFitAreUnpatchedBothWays)
{
    SetStereoMixes();
    SetStereoInputPair(5);
    const struct
    {
        const char* mName;
        UBYTE mUnit;
        sInsert mInsert;
    } cases[] = {
        {"insert 1 send, insert 2 return", 2, {SOURCE_INPUT_INSERT_A_SEND, 4, INPUT_INSERT_RETURN_B_TARGET, 4}},
        {"another channel's return", 2, {SOURCE_INPUT_INSERT_A_SEND, 4, INPUT_INSERT_RETURN_A_TARGET, 5}},
        {"a group send into an aux return", 3, {SOURCE_MONO_GROUP_INSERT_SEND, 1, MONO_AUX_INSERT_RETURN_TARGET, 1}},
        {"a socket", 4, {SOURCE_LOCAL_INPUT, 0, INPUT_INSERT_RETURN_A_TARGET, 0}},
        {"a stereo input leg without its partner", 10, {SOURCE_INPUT_INSERT_A_SEND, 10, INPUT_INSERT_RETURN_A_TARGET, 10}},
        {"a left leg on an odd unit", 11, {SOURCE_INPUT_INSERT_A_SEND, 10, INPUT_INSERT_RETURN_A_TARGET, 10}},
        {"a stereo group's left send into the right return", 12,
         {SOURCE_STEREO_GROUP_INSERT_SEND, 0, STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 0}},
        {"a stereo group returned by leg number", 12,
         {SOURCE_STEREO_GROUP_INSERT_SEND, 2, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Patch(c.mUnit, c.mInsert);
        EXPECT_TRUE(IsUnpatched(c.mUnit));
        EXPECT_EQ(mManager->GetReceivePoint(c.mInsert.mOut, c.mInsert.mOutNumber)->GetSendPoint(),
                  mManager->GetUnassignedSendPoint());
    }
}

TEST_F(DynamicsClientPatchTest, AMonoInsertBesideAStereoHalfUnpatchesThePartner)
{
    SetStereoMixes();
    const sInsert left{SOURCE_STEREO_GROUP_INSERT_SEND, 0, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 0};
    const sInsert right{SOURCE_STEREO_GROUP_INSERT_SEND, 1, STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET, 0};
    PatchPair(2, left, right);
    ASSERT_TRUE(IsPatchedAs(2, left));
    ASSERT_TRUE(IsPatchedAs(3, right));
    // Unit 3 becomes the mono insert of input 1.
    mManager->PerformTasks({mManager->CreateTaskUnassignReceivePoint(right.mOut, right.mOutNumber),
                            mManager->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, 3, SOURCE_INPUT_INSERT_A_SEND, 0),
                            mManager->CreateTaskSetTargetToHaveSource(INPUT_INSERT_RETURN_A_TARGET, 0, SOURCE_VYM8_OUTPUT, 3)});
    EXPECT_TRUE(IsPatchedAs(3, {SOURCE_INPUT_INSERT_A_SEND, 0, INPUT_INSERT_RETURN_A_TARGET, 0}));
    EXPECT_TRUE(IsUnpatched(2));
}

TEST_F(DynamicsClientPatchTest, UnpatchingOneHalfOfAStereoInsertUnpatchesTheOther)
{
    SetStereoInputPair(0);
    PatchPair(0, {SOURCE_INPUT_INSERT_A_SEND, 0, INPUT_INSERT_RETURN_A_TARGET, 0},
              {SOURCE_INPUT_INSERT_A_SEND, 1, INPUT_INSERT_RETURN_A_TARGET, 1});
    ASSERT_FALSE(IsUnpatched(0));
    ASSERT_FALSE(IsUnpatched(1));
    Unit(1)->FullyUnassign();
    EXPECT_TRUE(IsUnpatched(1));
    EXPECT_TRUE(IsUnpatched(0));
}

TEST_F(DynamicsClientPatchTest, InsertReturnTasksCoverOnlyTheReturns)
{
    Patch(8, {SOURCE_INPUT_INSERT_A_SEND, 12, INPUT_INSERT_RETURN_A_TARGET, 12});
    const QList<sASRPMTask> tasks = Unit(8)->CreateUnassignInsertReturnTasks();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks[0].mTaskType, sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(tasks[0].mReceivePoint, mManager->GetReceivePoint(INPUT_INSERT_RETURN_A_TARGET, 12));
    EXPECT_EQ(tasks[0].mSendPoint, nullptr);
    EXPECT_TRUE(Unit(9)->CreateUnassignInsertReturnTasks().isEmpty());
    const QList<sASRPMTask> all = Unit(8)->CreateFullyUnassignTasks();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].mTaskType, sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT);
    EXPECT_EQ(all[1].mTaskType, sASRPMTask::TASK_UNASSIGN_SEND_POINT);
}

TEST_F(DynamicsClientPatchTest, ConfigurationChangesRebuildTheInsertLinkWithoutRemovingIt)
{
    Patch(2, {SOURCE_INPUT_INSERT_A_SEND, 6, INPUT_INSERT_RETURN_A_TARGET, 6});
    ASSERT_EQ(Links("Dynamics Unit Client 03").size(), 1u);
    // A show restore leaves every link as it is.
    mRack->MixerConfigurationChanged(true);
    EXPECT_EQ(Links("Dynamics Unit Client 03").size(), 1u);
    mRack->MixerConfigurationChanged(false);
    mRack->InputConfigurationChanged();
    const std::vector<sParameterLinkingCommand> links = Links("Dynamics Unit Client 03");
    ASSERT_EQ(links.size(), 3u);
    for (const sParameterLinkingCommand& command : links)
        EXPECT_EQ(command.mRemove, 0);
    EXPECT_EQ(Unit(2)->GetInsertLinkCommands().size(), 1);
    // A free unit links nothing.
    EXPECT_TRUE(Links("Dynamics Unit Client 04").empty());
    EXPECT_EQ(mTrace.Count("but the QList was not empty"), 0);
}

TEST_F(DynamicsClientPatchTest, PointAccessorsAndTheirRefusals)
{
    EXPECT_EQ(Unit(0)->GetAudioReceivePoint(1), nullptr);
    EXPECT_EQ(mTrace.Count("GetAudioReceivePoint(DynamicsTargetIndex:1) out of range"), 1);
    // An output that feeds nothing shows the placeholder target.
    EXPECT_EQ(Unit(0)->GetReceivePointForAudioSendPoint(), mManager->GetInvalidReceivePoint());
    EXPECT_EQ(Unit(0)->GetAudioTargetForAudioSendPoint(), sAudioTarget());
    Unit(0)->PrintSendReceivePoints();
    EXPECT_EQ(mTrace.Count("Vym8: 0"), 1);
    cDynamicsUnitClient orphan(40, "Test Orphan Dynamics Client", nullptr);
    EXPECT_EQ(orphan.GetAudioSendPoint(), nullptr);
    EXPECT_EQ(mTrace.Count("GecAudioSendPoint() was empty!"), 1);
}
