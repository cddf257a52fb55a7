#include "NetTestSupport.h"
#include "cSurfaceSwitchManager.h"
#include "cSystemBuilder.h"

namespace
{
typedef cSurfaceSwitchManager cManager;

class SwitchManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mManager.reset(new cManager("Surface Switch Manager"));
        mKey.reset(new cRecordingObject("Key"));
        mOverlay.reset(new cRecordingObject("Overlay"));
        for (int kind = cManager::SST_COPY; kind <= cManager::SST_FREEZE_IN_LAYERS; ++kind)
        {
            const UWORD parameter = cManager::ParameterOf(static_cast<cManager::eSurfaceSwitchType>(kind));
            Post(Subscription(mManager->GetHandle(), mKey->GetHandle(), parameter, parameter));
            Post(Subscription(mManager->GetHandle(), mOverlay->GetHandle(), parameter, parameter));
        }
        Pump();
    }
    void TearDown() override
    {
        mOverlay.reset();
        mKey.reset();
        mManager.reset();
        NetTest::TearDown();
    }
    void Press(cManager::eSurfaceSwitchType type, UBYTE state)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mKey->GetHandle(), cManager::ParameterOf(type), 1);
        message.SetDataBufferUBYTE(state, 0);
        Post(message);
        Pump();
    }
    size_t Count(const cRecordingObject& object, cManager::eSurfaceSwitchType type) const
    {
        return object.Received(cManager::ParameterOf(type)).size();
    }

    std::unique_ptr<cManager> mManager;
    std::unique_ptr<cRecordingObject> mKey;
    std::unique_ptr<cRecordingObject> mOverlay;
};

TEST_F(SwitchManagerTest, ConstructionLinksTheFiveKeys)
{
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 5u);
    EXPECT_STREQ(links[0].mSourcePath, "Control Surface Copy Switch");
    EXPECT_STREQ(links[4].mSourcePath, "Control Surface Freeze In Layers Switch");
    for (size_t i = 0; i < links.size(); ++i)
    {
        EXPECT_STREQ(links[i].mDestinationPath, "Surface Switch Manager");
        EXPECT_EQ(links[i].mSourceParam, 4096);
        EXPECT_EQ(links[i].mDestParam, 4096 + i);
        EXPECT_EQ(links[i].mSync, 0);
        EXPECT_EQ(links[i].mBidirect, i == 2 ? 1 : 0);
    }
}

TEST_F(SwitchManagerTest, ResetThenSafesIsTakenAndFreezeRefused)
{
    Press(cManager::SST_RESET, 1);
    Press(cManager::SST_SAFES, 1);
    EXPECT_EQ(mManager->GetPressedSwitches().size(), 2u);
    EXPECT_EQ(Count(*mOverlay, cManager::SST_SAFES), 1u);
    EXPECT_EQ(Count(*mKey, cManager::SST_SAFES), 0u);
    Press(cManager::SST_FREEZE_IN_LAYERS, 1);
    EXPECT_FALSE(mManager->CurrentlyPressedSwitchesContains(cManager::SST_FREEZE_IN_LAYERS));
    // The refusal reaches everybody, the sender included, as 0.
    ASSERT_EQ(Count(*mKey, cManager::SST_FREEZE_IN_LAYERS), 1u);
    ASSERT_EQ(Count(*mOverlay, cManager::SST_FREEZE_IN_LAYERS), 1u);
    EXPECT_EQ(mKey->Received(cManager::ParameterOf(cManager::SST_FREEZE_IN_LAYERS))[0].GetDataBufferUBYTE(0), 0);
}

TEST_F(SwitchManagerTest, CopyRefusesPasteAndSecondPressesChangeNothing)
{
    Press(cManager::SST_COPY, 1);
    Press(cManager::SST_COPY, 1);
    EXPECT_EQ(Count(*mOverlay, cManager::SST_COPY), 1u);
    Press(cManager::SST_PASTE, 1);
    EXPECT_EQ(mManager->GetPressedSwitches().size(), 1u);
    EXPECT_EQ(mOverlay->Received(cManager::ParameterOf(cManager::SST_PASTE))[0].GetDataBufferUBYTE(0), 0);
    // Held keys stay held across messages until released.
    EXPECT_TRUE(mManager->CurrentlyPressedSwitchesContains(cManager::SST_COPY));
}

TEST_F(SwitchManagerTest, ReleasesPassOnOnlyForHeldKeys)
{
    Press(cManager::SST_PASTE, 0);
    EXPECT_EQ(Count(*mOverlay, cManager::SST_PASTE), 0u);
    Press(cManager::SST_PASTE, 1);
    Press(cManager::SST_PASTE, 0);
    EXPECT_EQ(Count(*mOverlay, cManager::SST_PASTE), 2u);
    EXPECT_TRUE(mManager->GetPressedSwitches().empty());
}

TEST_F(SwitchManagerTest, ReleaseCurrentSwitchesInformsEachHeldKind)
{
    Press(cManager::SST_RESET, 1);
    Press(cManager::SST_SAFES, 1);
    mManager->ReleaseCurrentSwitches();
    Pump();
    ASSERT_EQ(Count(*mKey, cManager::SST_RESET), 1u);
    ASSERT_EQ(Count(*mKey, cManager::SST_SAFES), 1u);
    EXPECT_EQ(mKey->Received(4098)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(mKey->Received(4099)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_TRUE(mManager->GetPressedSwitches().empty());
}

TEST_F(SwitchManagerTest, NewSubscriberLearnsTheStateAndShortMessagesAreDropped)
{
    Press(cManager::SST_RESET, 1);
    cRecordingObject late("Late");
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4098, 4098, true));
    Post(Subscription(mManager->GetHandle(), late.GetHandle(), 4096, 4096, true));
    Pump();
    Pump();
    ASSERT_EQ(late.Received(4098).size(), 1u);
    EXPECT_EQ(late.Received(4098)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(late.Received(4096)[0].GetDataBufferUBYTE(0), 0);
    Post(Message(mManager->GetHandle(), mKey->GetHandle(), 4096, 0));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_FALSE(mManager->CurrentlyPressedSwitchesContains(cManager::SST_COPY));
}
} // namespace
