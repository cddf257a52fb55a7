// The UI singleton's dynamics rack: built in the login wave on the singleton's points,
// linked with the rack's prefix, told of configuration changes, and taken down again.
#include "ChannelModelTestSupport.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cDynamicsRack.h"
#include "cDynamicsUnitClient.h"

namespace
{
size_t LinksOf(const char* fragment, UBYTE remove)
{
    size_t count = 0;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
        if ((std::strstr(command.mSourcePath, fragment) || std::strstr(command.mDestinationPath, fragment)) &&
            command.mRemove == remove)
            ++count;
    return count;
}
} // namespace

class UIManagerHolderDynamicsTest : public ChannelModelTest
{
protected:
    void SetUp() override
    {
        ChannelModelTest::SetUp();
        for (const char* name : {"Dynamics Unit", "Insert 1, Input Channel"})
            cProcessingObjectCatalog::Add(name);
    }
    void TearDown() override
    {
        for (const char* name : {"Dynamics Unit", "Insert 1, Input Channel"})
            cProcessingObjectCatalog::Remove(name);
        ChannelModelTest::TearDown();
    }
};

TEST_F(UIManagerHolderDynamicsTest, TheLoginWaveBuildsAndLinksTheRack)
{
    EXPECT_EQ(mHolder->GetDynamicsRack(), nullptr);
    Login();
    cDynamicsRack* rack = mHolder->GetDynamicsRack();
    ASSERT_NE(rack, nullptr);
    EXPECT_TRUE(IsRegistered("Dynamics Unit Client 01"));
    EXPECT_TRUE(IsRegistered("Dynamics Unit Client 32"));
    EXPECT_EQ(mHolder->GetAudioSendReceivePointManager()->GetReceivePoint(VYM8_INPUT_TARGET, 31)->GetParentType(),
              PARENT_DYNAMICS_UNIT);
    // The rack runs in this process: the links name the local units.
    EXPECT_EQ(LinksOf("Dynamics Unit Client", 0), 128u);
    EXPECT_FALSE(rack->GetDynamicsUnitClient(0)->IsPrefixSet());

    mHolder->UnloadAll();
    EXPECT_EQ(mHolder->GetDynamicsRack(), nullptr);
    EXPECT_FALSE(IsRegistered("Dynamics Unit Client 01"));
}

TEST_F(UIManagerHolderDynamicsTest, ConfigurationChangesReachTheRack)
{
    Login();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    points->PerformTasks({points->CreateTaskSetTargetToHaveSource(VYM8_INPUT_TARGET, 4, SOURCE_INPUT_INSERT_A_SEND, 2),
                          points->CreateTaskSetTargetToHaveSource(INPUT_INSERT_RETURN_A_TARGET, 2, SOURCE_VYM8_OUTPUT, 4)});
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(LinksOf("Insert 1, Input Channel 03 - Intermediate", 0), 1u);
    // A show restore keeps the link; a new configuration makes it again (the rack rebuilt
    // its intermediates), without removing the old one.
    mHolder->NewMixerConfiguration(true);
    EXPECT_EQ(LinksOf("Insert 1, Input Channel 03 - Intermediate", 0), 1u);
    mHolder->NewMixerConfiguration(false);
    EXPECT_EQ(LinksOf("Insert 1, Input Channel 03 - Intermediate", 0), 2u);
    mHolder->NewInputConfiguration();
    EXPECT_EQ(LinksOf("Insert 1, Input Channel 03 - Intermediate", 0), 3u);
    EXPECT_EQ(LinksOf("Insert 1, Input Channel 03 - Intermediate", 255), 0u);
}

TEST_F(UIManagerHolderDynamicsTest, DestroyDriversTakesTheClientsOutOfTheRegistry)
{
    Login();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mHolder->IsInitialEnquiryComplete());
    mHolder->DestroyDrivers();
    EXPECT_FALSE(IsRegistered("Dynamics Unit Client 01"));
    EXPECT_NE(mHolder->GetDynamicsRack(), nullptr);
}
