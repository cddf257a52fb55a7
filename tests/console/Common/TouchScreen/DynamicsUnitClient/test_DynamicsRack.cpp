// The dynamics rack: its 32 paired clients and their start values, the links to the rack's
// units, the links of the dynamics screens' controls, free units and teardown.
#include "DynamicsRackTestSupport.h"
#include "cContinuousController.h"
#include "cDynamicsProgramDefines.h"

#include <QSignalSpy>

TEST_F(DynamicsRackTest, ANewRackHoldsThirtyTwoPairedClientsWithTheirStartValues)
{
    for (UBYTE unit = 0; unit < cDynamicsRack::NUMBER_OF_UNITS; ++unit)
    {
        SCOPED_TRACE(unit);
        cDynamicsUnitClient* client = Unit(unit);
        ASSERT_NE(client, nullptr);
        char name[64];
        std::snprintf(name, sizeof(name), "Dynamics Unit Client %02d", unit + 1);
        EXPECT_STREQ(client->GetName(), name);
        EXPECT_TRUE(IsRegistered(name));
        EXPECT_EQ(client->GetNumberOfParameters(), 6);
        EXPECT_EQ(client->GetDynamicsUnitNumber(), unit);
        EXPECT_EQ(client->GetPairedUnit(), Unit(static_cast<UBYTE>(unit ^ 1)));
        EXPECT_EQ(client->GetDynamicsType(), DYNAMICS_TYPE_FOUR_BAND);
        const cDynamicsUnitClient::sSideChainSettings keys = client->GetSideChainSettings();
        for (int flag = 0; flag < cDynamicsUnitClient::NUMBER_OF_SIDE_CHAIN_FLAGS; ++flag)
            EXPECT_EQ(keys.mFlags[static_cast<size_t>(flag)], flag < 8) << flag;
        EXPECT_EQ(keys.mStripType, UNUSED_CHANNEL);
        EXPECT_EQ(keys.mStripNumber, 0);
        EXPECT_FALSE(client->IsInsertIn());
        EXPECT_FALSE(client->IsPrefixSet());
        // Exactly one input and one output, owned by the client.
        ASSERT_EQ(client->GetReceivePoints().size(), 1);
        ASSERT_EQ(client->GetSendPoints().size(), 1);
        EXPECT_EQ(client->GetFirstAudioReceivePoint(), mManager->GetReceivePoint(VYM8_INPUT_TARGET, unit));
        EXPECT_EQ(client->GetAudioSendPoint(), mManager->GetSendPoint(SOURCE_VYM8_OUTPUT, unit));
        EXPECT_EQ(client->GetFirstAudioReceivePoint()->GetParentType(), PARENT_DYNAMICS_UNIT);
        EXPECT_EQ(client->GetAudioSendPoint()->GetParentType(), PARENT_DYNAMICS_UNIT);
        EXPECT_TRUE(IsUnpatched(unit));
    }
    EXPECT_EQ(mRack->GetDynamicsUnitClient(32), nullptr);
}

TEST_F(DynamicsRackTest, APartnerIsSetOnlyOnce)
{
    Unit(1)->SetPairedUnit(Unit(4));
    EXPECT_EQ(Unit(1)->GetPairedUnit(), Unit(0));
    EXPECT_EQ(mTrace.Count("Paired Unit already set! Dynamics Unit Client 01"), 1);
}

TEST_F(DynamicsRackTest, LinkingQueuesFourCommandsPerUnit)
{
    mRack->SetTargetHostName("");
    EXPECT_EQ(Links("Dynamics Unit").size(), 128u);
    const std::vector<sParameterLinkingCommand> unit3 = Links("Dynamics Unit Client 03");
    ASSERT_EQ(unit3.size(), 4u);
    const struct
    {
        const char* mSource;
        UWORD mSourceParameter;
        const char* mDestination;
        UWORD mDestinationParameter;
        UBYTE mBidirect;
        UBYTE mSync;
    } expected[] = {
        {"Dynamics Unit 03", 4097, "Dynamics Unit Client 03", 4097, 1, 255},
        {"Dynamics Unit 03", 4098, "Dynamics Unit Client 03", 4098, 1, 255},
        {"Dynamics Unit Client 03", 4100, "Dynamics Unit 03", 4100, 0, 0},
        {"Dynamics Unit 03", 4101, "Dynamics Unit Client 03", 4101, 0, 0},
    };
    for (size_t i = 0; i < unit3.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(unit3[i].mSourcePath, expected[i].mSource);
        EXPECT_EQ(unit3[i].mSourceParam, expected[i].mSourceParameter);
        EXPECT_STREQ(unit3[i].mDestinationPath, expected[i].mDestination);
        EXPECT_EQ(unit3[i].mDestParam, expected[i].mDestinationParameter);
        EXPECT_EQ(unit3[i].mBidirect, expected[i].mBidirect);
        EXPECT_EQ(unit3[i].mSync, expected[i].mSync);
        EXPECT_EQ(unit3[i].mRemove, 0);
    }
}

TEST_F(DynamicsRackTest, OfflineWithoutTheRackUnitsNothingIsQueued)
{
    cProcessingObjectCatalog::Remove("Dynamics Unit");
    mRack->SetTargetHostName("");
    EXPECT_TRUE(Links("Dynamics Unit").empty());
}

TEST_F(DynamicsRackTest, ARemotePrefixIsKeptAndALaterEmptyOneChangesNothing)
{
    mRack->SetTargetHostName("Desk1/");
    EXPECT_EQ(Links("Desk1/Dynamics Unit 32").size(), 4u);
    mRack->SetTargetHostName("");
    for (UBYTE unit = 0; unit < cDynamicsRack::NUMBER_OF_UNITS; ++unit)
    {
        EXPECT_STREQ(Unit(unit)->GetRackPrefix(), "Desk1/");
        EXPECT_TRUE(Unit(unit)->IsPrefixSet());
    }
    EXPECT_EQ(Links("Desk1/Dynamics Unit 32").size(), 8u);
    // A prefix that does not fit (a host name of more than 16 characters) is refused whole.
    Unit(0)->SetTargetHostNameAndLink("AVeryLongHostName1/");
    EXPECT_STREQ(Unit(0)->GetRackPrefix(), "Desk1/");
    EXPECT_EQ(mTrace.Count("Rack prefix too long for Dynamics Unit Client 01"), 1);
}

TEST_F(DynamicsRackTest, ControlsLinkStraightToALocalUnit)
{
    mRack->SetTargetHostName("");
    char name[cDynamicsUnitClient::NAME_BUFFER_SIZE];
    Unit(2)->GetCCNameToLinkTo(name, 5);
    EXPECT_STREQ(name, "Dynamics Unit 03");
    EXPECT_EQ(Unit(2)->GetCCValueParamToLinkTo(5), 4108);
    EXPECT_EQ(Unit(2)->GetCCRangeParamToLinkTo(5), 4168);
    EXPECT_EQ(Unit(0)->GetCCValueParamToLinkTo(59), 4162);
    EXPECT_EQ(Unit(0)->GetCCRangeParamToLinkTo(0), 4163);
    EXPECT_EQ(Unit(2)->GetCCIntermediate(5), nullptr);
    EXPECT_TRUE(Links("Continuous Control Intermediate").empty());
}

TEST_F(DynamicsRackTest, ControlsOfARemoteUnitShareOneIntermediatePerPoint)
{
    mRack->SetTargetHostName("Desk1/");
    char name[cDynamicsUnitClient::NAME_BUFFER_SIZE];
    Unit(2)->GetCCNameToLinkTo(name, 5);
    EXPECT_STREQ(name, "Dyn 03 Continuous Control Intermediate 06");
    EXPECT_EQ(Unit(2)->GetCCValueParamToLinkTo(5), 4096);
    EXPECT_EQ(Unit(2)->GetCCRangeParamToLinkTo(5), 4098);
    cDynamicsUnitClient::cDyncCCIntermediate* intermediate = Unit(2)->GetCCIntermediate(5);
    ASSERT_NE(intermediate, nullptr);
    EXPECT_TRUE(IsRegistered("Dyn 03 Continuous Control Intermediate 06"));
    const auto point = static_cast<eZerazuParamPoint>(5);
    const sZerazuParameterType type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    EXPECT_EQ(intermediate->GetMinimum(), type.mMinimum);
    EXPECT_EQ(intermediate->GetMaximum(), type.mMaximum);
    EXPECT_EQ(intermediate->ReadControllerValue(),
              cDynamicsProgramDefines::GetDefaultValueForParamPoint(DYNAMICS_TYPE_FOUR_BAND, point));
    EXPECT_FALSE(intermediate->ReadControllerTouched());

    // A second control of the same point makes nothing new.
    Unit(2)->GetCCNameToLinkTo(name, 5);
    EXPECT_EQ(Unit(2)->GetCCIntermediate(5), intermediate);
    const std::vector<sParameterLinkingCommand> links = Links("Dyn 03 Continuous Control Intermediate 06");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_STREQ(links[0].mSourcePath, "Desk1/Dynamics Unit 03");
    EXPECT_EQ(links[0].mSourceParam, 4168);
    EXPECT_EQ(links[0].mDestParam, 4098);
    EXPECT_EQ(links[0].mBidirect, 0);
    EXPECT_EQ(links[0].mSync, 255);
    EXPECT_EQ(links[1].mSourceParam, 4108);
    EXPECT_EQ(links[1].mDestParam, 4096);
    EXPECT_EQ(links[1].mBidirect, 1);
    EXPECT_EQ(links[1].mSync, 255);
}

TEST_F(DynamicsRackTest, APointBeyondTheUnitLinksNothing)
{
    for (const char* prefix : {"", "Desk1/"})
    {
        SCOPED_TRACE(prefix);
        mRack->SetTargetHostName(prefix);
        mTrace.Clear();
        char name[cDynamicsUnitClient::NAME_BUFFER_SIZE] = "stale";
        Unit(1)->GetCCNameToLinkTo(name, 60);
        EXPECT_STREQ(name, "");
        EXPECT_EQ(Unit(1)->GetCCValueParamToLinkTo(60), 0);
        EXPECT_EQ(Unit(1)->GetCCRangeParamToLinkTo(1000), 0);
        Unit(1)->CreateCCIntermediate(60);
        EXPECT_EQ(Unit(1)->GetCCIntermediate(60), nullptr);
        EXPECT_EQ(mTrace.Count("out of range for Dynamics Unit Client 02"), 4);
        EXPECT_TRUE(Links("Dyn 02 Continuous Control").empty());
    }
}

TEST_F(DynamicsRackTest, FirstFreeUnit)
{
    // Everything free.
    EXPECT_EQ(mRack->FindFirstFreeUnit(true), 0);
    EXPECT_EQ(mRack->FindFirstFreeUnit(false), 0);
    // Unit 1 in use as the mono insert of input 3; 0, 2 and 3 free.
    Patch(1, SOURCE_INPUT_INSERT_A_SEND, 2, INPUT_INSERT_RETURN_A_TARGET, 2);
    ASSERT_FALSE(IsUnpatched(1));
    EXPECT_EQ(mRack->FindFirstFreeUnit(false), 2);
    EXPECT_EQ(mRack->FindFirstFreeUnit(true), 0);
    // Unit 0 in use as well.
    Patch(0, SOURCE_INPUT_INSERT_A_SEND, 4, INPUT_INSERT_RETURN_A_TARGET, 4);
    EXPECT_EQ(mRack->FindFirstFreeUnit(true), 2);
    // No free pair at all: 0.
    for (UBYTE unit = 2; unit < cDynamicsRack::NUMBER_OF_UNITS; unit += 2)
        Patch(unit, SOURCE_INPUT_INSERT_B_SEND, unit, INPUT_INSERT_RETURN_B_TARGET, unit);
    EXPECT_EQ(mRack->FindFirstFreeUnit(false), 0);
    EXPECT_EQ(mRack->FindFirstFreeUnit(true), 3);
}

TEST_F(DynamicsRackTest, DestroyDriversUnregistersClientsAndIntermediates)
{
    mRack->SetTargetHostName("Desk1/");
    Unit(4)->CreateCCIntermediate(0);
    ASSERT_TRUE(IsRegistered("Dyn 05 Continuous Control Intermediate 01"));
    mRack->DestroyDrivers();
    EXPECT_FALSE(IsRegistered("Dyn 05 Continuous Control Intermediate 01"));
    EXPECT_FALSE(IsRegistered("Dynamics Unit Client 01"));
    EXPECT_FALSE(IsRegistered("Dynamics Unit Client 32"));
    EXPECT_EQ(Unit(4)->GetCCIntermediate(0), nullptr);
    // Deleting afterwards is safe.
    mRack.reset();
}

TEST_F(DynamicsRackTest, DeletingTheRackGivesItsPointsBack)
{
    mRack.reset();
    EXPECT_EQ(mManager->GetReceivePoint(VYM8_INPUT_TARGET, 0)->GetParent(), nullptr);
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_VYM8_OUTPUT, 31)->GetParent(), nullptr);
    EXPECT_FALSE(IsRegistered("Dynamics Unit Client 01"));
}

TEST_F(DynamicsRackTest, ClaimingAgainKeepsOnePointEachWay)
{
    Unit(6)->ClaimParentage();
    Unit(6)->ClaimParentage();
    ASSERT_EQ(Unit(6)->GetReceivePoints().size(), 1);
    ASSERT_EQ(Unit(6)->GetSendPoints().size(), 1);
    EXPECT_EQ(mManager->GetReceivePoint(VYM8_INPUT_TARGET, 6)->GetParent(), Unit(6));
    EXPECT_EQ(mManager->GetSendPoint(SOURCE_VYM8_OUTPUT, 6)->GetParent(), Unit(6));
    EXPECT_EQ(mTrace.Count("Parent already set"), 0);
}
