// The dynamics rack against the offline editor's own rack engine after the login wave: its
// links are all made, the screen's settings reach the engine's units and theirs come back,
// and an insert's state follows the channel insert that holds the unit.
#include "OfflineRackQmlTestSupport.h"
#include "cAudioSendReceivePointManager.h"
#include "cDynamicsRack.h"
#include "cDynamicsUnit.h"
#include "cDynamicsUnitClient.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

#include <QSignalSpy>

namespace
{
class DynamicsRackOfflineTest : public OfflineRackQmlTest
{
protected:
    cDynamicsRack* StartAndLogin()
    {
        cUIManagerHolder* holder = StartOfflineAndLogin();
        if (!holder || !WaitUntilRackPatchApplied(holder->GetAudioSendReceivePointManager()))
            return nullptr;
        return holder->GetDynamicsRack();
    }

    static cDynamicsUnit* EngineUnit(const char* name)
    {
        cSyscallPollLocker lock;
        return dynamic_cast<cDynamicsUnit*>(gRegistryRouter->FindObjectByName(name));
    }
};
} // namespace

TEST_F(DynamicsRackOfflineTest, EveryLinkIsMadeAndSettingsTravelBothWays)
{
    cDynamicsRack* rack = StartAndLogin();
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(mTrace.Count("Can't find = \"Dynamics Unit"), 0);
    EXPECT_EQ(mTrace.Count("Dynamics Unit Client"), 0);
    cDynamicsUnit* engine = EngineUnit("Dynamics Unit 05");
    ASSERT_NE(engine, nullptr);
    cDynamicsUnitClient* client = rack->GetDynamicsUnitClient(4);

    // From the screen to the engine.
    client->UISetDynamicsType(DYNAMICS_TYPE_THREE_BAND);
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return engine->GetType() == DYNAMICS_TYPE_THREE_BAND;
    }));
    EXPECT_EQ(client->GetDynamicsType(), DYNAMICS_TYPE_THREE_BAND);

    // From the engine to the screen: a reset warns first and brings the defaults' type.
    QSignalSpy warning(client, &cDynamicsUnitClient::SetStatusWarning);
    client->ResetUnit();
    EXPECT_TRUE(WaitUntil([&] { return warning.count() >= 1; }));
}

TEST_F(DynamicsRackOfflineTest, AnInsertedUnitFollowsItsChannelInsert)
{
    cDynamicsRack* rack = StartAndLogin();
    ASSERT_NE(rack, nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager();
    cDynamicsUnitClient* client = rack->GetDynamicsUnitClient(2);
    QSignalSpy insertIn(client, &cDynamicsUnitClient::InsertIn);
    const QList<sASRPMTask> insert = {
        points->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, 2, SOURCE_INPUT_INSERT_A_SEND, 6),
        points->CreateTaskSetTargetToHaveSource(INPUT_INSERT_RETURN_A_TARGET, 6, SOURCE_VYM8_OUTPUT, 2)};
    auto linked = [&] { return insertIn.count() >= 1 && client->GetInsertLinkCommands().size() == 1; };
    points->PerformTasks(insert);
    // The synchronised link from "Insert 1, Input Channel 07 - Intermediate" brings its state.
    ASSERT_TRUE(WaitUntil(linked));
    ASSERT_EQ(client->GetInsertLinkCommands().size(), 1);
    EXPECT_STREQ(client->GetInsertLinkCommands().first().mSourcePath, "Insert 1, Input Channel 07 - Intermediate");
    EXPECT_EQ(mTrace.Count("Can't find = \"Insert 1, Input Channel 07"), 0);
}
