// The FX unit's audio points: claims, the primary receive point, the insert and dual-mono
// states, the back panel's task lists and the validation that completes half-made inserts
// and keeps the FX return fed.
#include "FXUnitTestSupport.h"

#include <QSignalSpy>

namespace
{
std::string Describe(const cAudioReceivePoint* point)
{
    return point ? std::to_string(point->GetTarget().mTargetType) + ":" + std::to_string(point->GetTarget().mTargetNumber)
                 : "-";
}

std::string Describe(const cAudioSendPoint* point)
{
    return point ? std::to_string(point->GetSource().mSourceType) + ":" + std::to_string(point->GetSource().mSourceNumber)
                 : "-";
}

std::vector<std::string> Describe(const QList<sASRPMTask>& tasks)
{
    std::vector<std::string> result;
    for (const sASRPMTask& task : tasks)
        result.push_back(std::to_string(task.mTaskType) + " " + Describe(task.mReceivePoint) + " " +
                         Describe(task.mSendPoint));
    return result;
}
} // namespace

class FXUnitPointsTest : public FXUnitTest
{
protected:
    sAudioSource Feed(eAudioTargetType type, UWORD number)
    {
        return Points()->GetReceivePoint(type, number)->GetSendPoint()->GetSource();
    }
    void Patch(eAudioTargetType target, UWORD targetNumber, eAudioSourceType source, UWORD sourceNumber)
    {
        Points()->PerformTaskSetTargetToHaveSource(target, targetNumber, source, sourceNumber);
        RunQueued();
    }
};

TEST_F(FXUnitPointsTest, EachUnitClaimsItsFourPointsAndKeepsItsReturnFed)
{
    cFXRack* rack = LoginRack();
    for (UBYTE n = 0; n < cFXRack::NUMBER_OF_FX_UNITS; ++n)
    {
        SCOPED_TRACE(static_cast<int>(n));
        cFXUnit* unit = rack->GetFXUnit(n);
        ASSERT_EQ(unit->GetReceivePoints().size(), 2);
        ASSERT_EQ(unit->GetSendPoints().size(), 2);
        EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetTarget(), sAudioTarget(FX_UNIT_INPUT_TARGET, 2 * n));
        EXPECT_EQ(unit->GetAudioReceivePoint(1)->GetTarget(), sAudioTarget(FX_UNIT_INPUT_TARGET, 2 * n + 1));
        EXPECT_EQ(unit->GetAudioSendPoint(0)->GetSource(), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * n));
        EXPECT_EQ(unit->GetAudioSendPoint(1)->GetSource(), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * n + 1));
        EXPECT_EQ(unit->GetAudioReceivePoint(0)->GetParentType(), PARENT_FX_UNIT);
        // The construction's validation feeds the FX return from the unit's outputs.
        EXPECT_EQ(Feed(FX_RETURN_TARGET, 2 * n), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * n));
        EXPECT_EQ(Feed(FX_RETURN_TARGET, 2 * n + 1), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2 * n + 1));
        EXPECT_EQ(unit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint(), sAudioTarget(FX_RETURN_TARGET, 2 * n));
        EXPECT_FALSE(unit->IsInserted());
        EXPECT_FALSE(unit->IsDualMonoInsert());
    }
    // A repeated claim keeps two points in each list.
    rack->GetFXUnit(0)->ClaimParentage();
    EXPECT_EQ(rack->GetFXUnit(0)->GetReceivePoints().size(), 2);
    EXPECT_EQ(rack->GetFXUnit(0)->GetSendPoints().size(), 2);
}

TEST_F(FXUnitPointsTest, PointNumbersOutOfRangeAreLogged)
{
    cFXUnit* unit = LoginRack()->GetFXUnit(0);
    EXPECT_EQ(unit->GetAudioReceivePoint(2), nullptr);
    EXPECT_EQ(unit->GetAudioSendPoint(2), nullptr);
    EXPECT_EQ(mTrace.Count("GetAudioReceivePoint(FXInputNumber:2) out of range"), 1);
    EXPECT_EQ(mTrace.Count("GecAudioSendPoint(FXOutputNumber:2) out of range"), 1);
    EXPECT_NE(unit->GetAudioReceivePoint(1), nullptr);
    EXPECT_NE(unit->GetAudioSendPoint(1), nullptr);
}

TEST_F(FXUnitPointsTest, AMonoInputOnInsertB)
{
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(0);
    // Output 1 feeds another insert return first: the list unassigns it.
    Patch(INPUT_INSERT_RETURN_A_TARGET, 7, SOURCE_FX_UNIT_OUTPUT, 0);
    const QList<sASRPMTask> tasks = unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_B);
    const std::vector<std::string> expected{"2 - 6:3",    "1 30:0 -",    "1 30:1 -",   "1 7:7 -",
                                            "0 30:0 6:3", "0 30:1 6:3", "0 8:3 25:0"};
    EXPECT_EQ(Describe(tasks), expected);

    QSignalSpy inserted(unit, &cFXUnit::ReceivePointUpdated);
    QSignalSpy firstName(unit, &cFXUnit::FirstReceivePointNameChanged);
    QSignalSpy secondName(unit, &cFXUnit::SecondReceivePointNameChanged);
    const QString unassignedName = unit->GetFirstReceivePointName();
    cRecordingObject& insertedFlag = Subscribe(unit, 4100);
    Points()->PerformTasks(tasks);
    RunQueued();
    Pump();
    EXPECT_EQ(Feed(FX_UNIT_INPUT_TARGET, 0), sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 3));
    EXPECT_EQ(Feed(FX_UNIT_INPUT_TARGET, 1), sAudioSource(SOURCE_INPUT_INSERT_B_SEND, 3));
    EXPECT_EQ(Feed(INPUT_INSERT_RETURN_B_TARGET, 3), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 0));
    EXPECT_EQ(Feed(INPUT_INSERT_RETURN_A_TARGET, 7), sAudioSource());
    EXPECT_EQ(Feed(FX_RETURN_TARGET, 0), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 0));
    EXPECT_TRUE(unit->IsInserted());
    EXPECT_FALSE(unit->IsDualMonoInsert());
    EXPECT_GE(inserted.count(), 1);
    EXPECT_EQ(unit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint(), sAudioTarget(INPUT_INSERT_RETURN_B_TARGET, 3));
    // Both inputs show what feeds them, named after its owner.
    const QString fedBy = Points()->GetReceivePoint(FX_UNIT_INPUT_TARGET, 0)->GetSendPointsParentBasedName();
    EXPECT_NE(fedBy, unassignedName);
    EXPECT_EQ(unit->GetFirstReceivePointName(), fedBy);
    EXPECT_EQ(unit->GetSecondReceivePointName(), fedBy);
    ASSERT_EQ(firstName.count(), 1);
    EXPECT_EQ(firstName.at(0).at(0).toString(), fedBy);
    EXPECT_EQ(secondName.count(), 1);
    ASSERT_EQ(insertedFlag.Received(4100).size(), 1u);
    EXPECT_EQ(insertedFlag.Received(4100)[0].GetDataBufferUBYTE(0), 1);

    // Unassigning everything leaves the return fed and the unit no longer inserted.
    Points()->PerformTasks(unit->CreateFullyUnassignTasks());
    RunQueued();
    EXPECT_EQ(Feed(FX_UNIT_INPUT_TARGET, 0), sAudioSource());
    EXPECT_EQ(Feed(INPUT_INSERT_RETURN_B_TARGET, 3), sAudioSource());
    EXPECT_EQ(Feed(FX_RETURN_TARGET, 0), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 0));
    EXPECT_EQ(Feed(FX_RETURN_TARGET, 1), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
    EXPECT_FALSE(unit->IsInserted());
}

TEST_F(FXUnitPointsTest, AStereoPairInsertedThroughItsRightChannelUsesTheLeftForInputAndOutputOne)
{
    mConfiguration.mInputs.mInputPairIsStereo[1] = 1;
    cFXRack* rack = LoginRack();
    cFXUnit* unit = rack->GetFXUnit(1);
    const std::vector<std::string> expected{"2 - 5:2",    "2 - 5:3",    "1 30:2 -",   "1 30:3 -",
                                            "0 30:2 5:2", "0 30:3 5:3", "0 7:2 25:2", "0 7:3 25:3"};
    EXPECT_EQ(Describe(unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_A)), expected);
    EXPECT_EQ(Describe(unit->CreateStandardChannelInsertTasks(Input(2), cChannel::INSERT_A)), expected);
    // A dual-mono request with a stereo channel is the standard insert.
    EXPECT_EQ(Describe(unit->CreateDualMonoChannelInsertTasks(Input(3), Input(6), cChannel::INSERT_A)), expected);
}

TEST_F(FXUnitPointsTest, DualMonoInsertTasks)
{
    cFXUnit* unit = LoginRack()->GetFXUnit(0);
    const std::vector<std::string> dual{"2 - 5:1",    "2 - 5:4",    "1 30:0 -",   "1 30:1 -",
                                        "0 30:0 5:1", "0 30:1 5:4", "0 7:1 25:0", "0 7:4 25:1"};
    EXPECT_EQ(Describe(unit->CreateDualMonoChannelInsertTasks(Input(1), Input(4), cChannel::INSERT_A)), dual);
    // The same channel twice is its standard insert.
    EXPECT_EQ(Describe(unit->CreateDualMonoChannelInsertTasks(Input(1), Input(1), cChannel::INSERT_A)),
              Describe(unit->CreateStandardChannelInsertTasks(Input(1), cChannel::INSERT_A)));
    Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(1), Input(4), cChannel::INSERT_A));
    RunQueued();
    EXPECT_TRUE(unit->IsDualMonoInsert());
    EXPECT_EQ(Feed(INPUT_INSERT_RETURN_A_TARGET, 4), sAudioSource(SOURCE_FX_UNIT_OUTPUT, 1));
}

TEST_F(FXUnitPointsTest, ValidationRepairsHalfMadeInsertsAndKeepsTheReturnFed)
{
    cFXRack* rack = LoginRack();
    struct sPatch
    {
        sAudioTarget mTarget;
        sAudioSource mSource;
    };
    struct sCase
    {
        const char* mLabel;
        UBYTE mUnit;
        std::vector<sPatch> mPatches;
        std::vector<sPatch> mExpected;
        bool mInserted;
    };
    const sAudioSource unassigned;
    const sCase cases[] = {
        {"input 1 from an insert A send, input 2 unassigned", 0,
         {{{FX_UNIT_INPUT_TARGET, 0}, {SOURCE_INPUT_INSERT_A_SEND, 5}}},
         {{{FX_UNIT_INPUT_TARGET, 1}, {SOURCE_INPUT_INSERT_A_SEND, 5}},
          {{INPUT_INSERT_RETURN_A_TARGET, 5}, {SOURCE_FX_UNIT_OUTPUT, 0}},
          {{FX_RETURN_TARGET, 0}, {SOURCE_FX_UNIT_OUTPUT, 0}}},
         true},
        {"input 2 from an insert B send, input 1 unassigned", 1,
         {{{FX_UNIT_INPUT_TARGET, 3}, {SOURCE_INPUT_INSERT_B_SEND, 9}}},
         {{{FX_UNIT_INPUT_TARGET, 2}, {SOURCE_INPUT_INSERT_B_SEND, 9}},
          {{INPUT_INSERT_RETURN_B_TARGET, 9}, {SOURCE_FX_UNIT_OUTPUT, 2}}},
         true},
        {"no insert send: only the return is restored", 2,
         {{{FX_UNIT_INPUT_TARGET, 4}, {SOURCE_LOCAL_INPUT, 1}}, {{FX_RETURN_TARGET, 4}, {SOURCE_LOCAL_INPUT, 3}}},
         {{{FX_UNIT_INPUT_TARGET, 4}, {SOURCE_LOCAL_INPUT, 1}},
          {{FX_UNIT_INPUT_TARGET, 5}, unassigned},
          {{FX_RETURN_TARGET, 4}, {SOURCE_FX_UNIT_OUTPUT, 4}}},
         false},
        {"an insert return on output 2 only", 3,
         {{{INPUT_INSERT_RETURN_A_TARGET, 6}, {SOURCE_FX_UNIT_OUTPUT, 7}}},
         {{{FX_UNIT_INPUT_TARGET, 6}, {SOURCE_INPUT_INSERT_A_SEND, 6}},
          {{FX_UNIT_INPUT_TARGET, 7}, {SOURCE_INPUT_INSERT_A_SEND, 6}},
          {{INPUT_INSERT_RETURN_A_TARGET, 6}, {SOURCE_FX_UNIT_OUTPUT, 6}}},
         true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLabel);
        for (const sPatch& patch : c.mPatches)
            Patch(patch.mTarget.mTargetType, patch.mTarget.mTargetNumber, patch.mSource.mSourceType,
                  patch.mSource.mSourceNumber);
        for (const sPatch& expected : c.mExpected)
            EXPECT_EQ(Feed(expected.mTarget.mTargetType, expected.mTarget.mTargetNumber), expected.mSource)
                << expected.mTarget.mTargetType << ":" << expected.mTarget.mTargetNumber;
        EXPECT_EQ(rack->GetFXUnit(c.mUnit)->IsInserted(), c.mInserted);
    }
}

TEST_F(FXUnitPointsTest, AShortReturnKeepsTheFXReturnAsPrimaryReceivePoint)
{
    cFXUnit* unit = LoginRack()->GetFXUnit(0);
    QSignalSpy primary(unit, &cFXUnit::PrimaryReceivePointForFirstAudioSendPointUpdated);
    Send(unit, 4098, {1});
    RunQueued();
    Patch(LOCAL_OUTPUT_TARGET, 2, SOURCE_FX_UNIT_OUTPUT, 0);
    Patch(INPUT_INSERT_RETURN_A_TARGET, 7, SOURCE_FX_UNIT_OUTPUT, 0);
    EXPECT_EQ(unit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint(), sAudioTarget(FX_RETURN_TARGET, 0));
    EXPECT_EQ(primary.count(), 0);
    // Long again: the first place output 1 feeds, in the send point's order, other than the
    // FX return.
    Send(unit, 4098, {0});
    RunQueued();
    const QList<cAudioReceivePoint*> fed = unit->GetAudioSendPoint(0)->GetReceivePoints();
    ASSERT_EQ(fed.size(), 3);
    EXPECT_EQ(fed.at(0)->GetTarget(), sAudioTarget(INPUT_INSERT_RETURN_A_TARGET, 7));
    EXPECT_EQ(unit->GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint(), sAudioTarget(INPUT_INSERT_RETURN_A_TARGET, 7));
    EXPECT_EQ(primary.count(), 1);
    EXPECT_EQ(unit->GetPrimaryReceivePointName(), fed.at(0)->GetParentBasedName());
}

TEST_F(FXUnitPointsTest, DualMonoStateByFeed)
{
    mConfiguration.mInputs.mInputPairIsStereo[1] = 1;
    cFXUnit* unit = LoginRack()->GetFXUnit(5);
    struct sCase
    {
        const char* mLabel;
        sAudioSource mFirst;
        sAudioSource mSecond;
        bool mDualMono;
    };
    const sCase cases[] = {
        {"two mono inputs", {SOURCE_INPUT_INSERT_A_SEND, 0}, {SOURCE_INPUT_INSERT_A_SEND, 5}, true},
        {"one input twice", {SOURCE_INPUT_INSERT_A_SEND, 0}, {SOURCE_INPUT_INSERT_A_SEND, 0}, false},
        {"a stereo pair", {SOURCE_INPUT_INSERT_A_SEND, 2}, {SOURCE_INPUT_INSERT_A_SEND, 3}, false},
        {"insert A and B", {SOURCE_INPUT_INSERT_A_SEND, 0}, {SOURCE_INPUT_INSERT_B_SEND, 5}, false},
        {"stereo group sides", {SOURCE_STEREO_GROUP_INSERT_SEND, 0}, {SOURCE_STEREO_GROUP_INSERT_SEND, 1}, false},
        {"two mono groups", {SOURCE_MONO_GROUP_INSERT_SEND, 0}, {SOURCE_MONO_GROUP_INSERT_SEND, 1}, true},
        {"not inserts", {SOURCE_LOCAL_INPUT, 0}, {SOURCE_LOCAL_INPUT, 1}, false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mLabel);
        QList<sASRPMTask> tasks = unit->CreateFullyUnassignTasks();
        tasks << Points()->CreateTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 10, c.mFirst.mSourceType, c.mFirst.mSourceNumber);
        tasks << Points()->CreateTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 11, c.mSecond.mSourceType, c.mSecond.mSourceNumber);
        Points()->PerformTasks(tasks);
        RunQueued();
        EXPECT_EQ(unit->CheckIfFXIsDualMonoInsert(), c.mDualMono);
        EXPECT_EQ(unit->IsDualMonoInsert(), c.mDualMono);
    }
}

TEST_F(FXUnitPointsTest, MultipleTargetsAreCountedPerOutput)
{
    cFXUnit* unit = LoginRack()->GetFXUnit(0);
    EXPECT_FALSE(unit->CheckIfMultipleTargets());
    Patch(LOCAL_OUTPUT_TARGET, 0, SOURCE_FX_UNIT_OUTPUT, 0);
    Patch(LOCAL_OUTPUT_TARGET, 1, SOURCE_FX_UNIT_OUTPUT, 1);
    EXPECT_FALSE(unit->CheckIfMultipleTargets());
    Patch(LOCAL_OUTPUT_TARGET, 2, SOURCE_FX_UNIT_OUTPUT, 1);
    EXPECT_TRUE(unit->CheckIfMultipleTargets());
}

TEST_F(FXUnitPointsTest, StereoPredicatesFollowTheConfiguration)
{
    mConfiguration.mInputs.mInputPairIsStereo[2] = 1;
    LoginRack();
    struct sSourceCase
    {
        sAudioSource mSource;
        bool mStereo;
        bool mStereoMixSend;
    };
    const UWORD mono = mConfiguration.mMixer.mMonoFXSends;
    const sSourceCase sources[] = {
        {{SOURCE_INPUT_DIRECT_OUTPUT, 4}, true, false},   {{SOURCE_INPUT_INSERT_A_SEND, 1}, false, false},
        {{SOURCE_STEREO_GROUP_OUTPUT, 0}, true, true},    {{SOURCE_MONO_GROUP_OUTPUT, 0}, false, false},
        {{SOURCE_STEREO_MATRIX_INSERT_SEND, 0}, true, true}, {{SOURCE_FX_UNIT_OUTPUT, 3}, true, false},
        {{SOURCE_FX_SEND, static_cast<UWORD>(mono + mConfiguration.mMixer.mStereoFXSends)}, false, false},
        {{SOURCE_LOCAL_INPUT, 0}, false, false},
    };
    for (const sSourceCase& c : sources)
    {
        SCOPED_TRACE(std::to_string(c.mSource.mSourceType) + ":" + std::to_string(c.mSource.mSourceNumber));
        EXPECT_EQ(cFXUnit::TreatSourceAsStereo(c.mSource), c.mStereo);
        EXPECT_EQ(cFXUnit::IsAudioSourceStereoMixSend(c.mSource), c.mStereoMixSend);
    }
    struct sTargetCase
    {
        sAudioTarget mTarget;
        bool mStereo;
    };
    const sTargetCase targets[] = {
        {{INPUT_INSERT_RETURN_A_TARGET, 5}, true}, {{INPUT_INSERT_RETURN_B_TARGET, 1}, false},
        {{FX_RETURN_TARGET, 0}, true},             {{MONO_AUX_INSERT_RETURN_TARGET, 0}, false},
        {{STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET, 0}, true}, {{FX_UNIT_INPUT_TARGET, 0}, true},
        {{INVALID_TARGET, 0}, false},              {{VYM8_INPUT_TARGET, 0}, false},
    };
    for (const sTargetCase& c : targets)
    {
        SCOPED_TRACE(std::to_string(c.mTarget.mTargetType));
        EXPECT_EQ(cFXUnit::TreatTargetAsStereo(c.mTarget), c.mStereo);
    }
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioSourceType(SOURCE_INPUT_INSERT_B_SEND), cChannel::INSERT_B);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioSourceType(SOURCE_MAIN_INSERT_SEND), cChannel::INSERT_A);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioTargetType(INPUT_INSERT_RETURN_B_TARGET), cChannel::INSERT_B);
    EXPECT_EQ(cFXUnit::GetInsertPointForAudioTargetType(MAIN_INSERT_RETURN_TARGET), cChannel::INSERT_A);
    EXPECT_FALSE(cFXUnit::IsSourceAvailable(nullptr));
    EXPECT_TRUE(cFXUnit::IsSourceAvailable(Points()->GetSendPoint(SOURCE_FX_UNIT_OUTPUT, 0)));
}
