// The bank keys: the mix key selects the strip as the mix (or names it to copy, paste and
// reset), a refused key goes back, PAFL may select the strip or its mix, and the assign
// key toggles the strip's assignment to the selected mix.
#include "BankTestSupport.h"
#include "cBankSwitches.h"
#include "cStripInputChannel.h"

#include <set>

namespace
{
class cTestPermissions : public cSurfacePermissionSource
{
public:
    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const override
    {
        return mDenied.count(permission) == 0;
    }
    void NotifyPermissionBlocked() override { ++mBlocked; }

    std::set<nPermissions::eUserPermissions> mDenied;
    int mBlocked = 0;
};

class BankSwitchesTest : public BankTest
{
protected:
    void SetUp() override
    {
        BankTest::SetUp();
        mPermissions = &mUser;
    }
    cBankSwitches& Switches(eBank bank) const { return *Bank(bank).GetSwitches(); }

    cTestPermissions mUser;
};
} // namespace

TEST_F(BankSwitchesTest, TheMixKeySelectsTheStripAsTheMixAndAgainTheDefault)
{
    cBankSwitcherManager& manager = Build();
    Watch(Switches(BANK_LEFT), cBankSwitches::P_MIX_LED_FIRST + 2);
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 2, {1});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(INPUT_CHANNEL, 2));
    EXPECT_EQ(manager.GetSelectedMixBus(), 2);
    ASSERT_FALSE(Heard(cBankSwitches::P_MIX_LED_FIRST + 2).empty());
    EXPECT_EQ(Heard(cBankSwitches::P_MIX_LED_FIRST + 2).back().GetDataBufferUBYTE(0), 1);
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 2, {1});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
    EXPECT_EQ(Heard(cBankSwitches::P_MIX_LED_FIRST + 2).back().GetDataBufferUBYTE(0), 0);
}

TEST_F(BankSwitchesTest, ARefusedMixKeyGoesBackAndCopyHeldNamesTheStripInstead)
{
    cBankSwitcherManager& manager = Build();
    Watch(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 1);
    Watch(Switches(BANK_LEFT), cBankSwitches::P_PASTE_HELD);
    mUser.mDenied.insert(nPermissions::CHANNEL_MIX);
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 1, {1});
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 1, {0});
    EXPECT_EQ(mUser.mBlocked, 2);
    const std::vector<cVQNetMessage> back = Heard(cBankSwitches::P_MIX_FIRST + 1);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(back[1].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
    mUser.mDenied.clear();
    Send(Switches(BANK_LEFT), cBankSwitches::P_COPY_HELD, {1});
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_FIRST + 1, {1});
    const std::vector<cVQNetMessage> named = Heard(cBankSwitches::P_PASTE_HELD);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].GetDataBufferUBYTE(0), INPUT_CHANNEL);
    EXPECT_EQ(named[0].GetDataBufferUBYTE(1), 1);
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
}

TEST_F(BankSwitchesTest, TheAssignKeyTogglesOnlyOnAPressAndOnlyWithPermission)
{
    Build();
    cStripInputChannel* input = mManager->GetSurfaceChannels()->GetInputStrip(0);
    const bool before = input->GetMainAssign();
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_ASSIGN_FIRST, {0});
    EXPECT_EQ(input->GetMainAssign(), before);
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_ASSIGN_FIRST, {1});
    EXPECT_EQ(input->GetMainAssign(), !before);
    mUser.mDenied.insert(nPermissions::CHANNEL_ASSIGNMENTS);
    Send(Switches(BANK_LEFT), cBankSwitches::P_MIX_ASSIGN_FIRST, {1});
    EXPECT_EQ(input->GetMainAssign(), !before);
    EXPECT_GE(mUser.mBlocked, 1);
}

TEST_F(BankSwitchesTest, PAFLSelectsTheStripAndItsMixWhenTheFollowSettingsAskForIt)
{
    cBankSwitcherManager& manager = Build();
    Watch(Bank(BANK_LEFT), cBankSwitcher::P_SELECTED_CHANNEL);
    Send(Switches(BANK_LEFT), cBankSwitches::P_PAFL_FIRST + 2, {1});
    EXPECT_EQ(Bank(BANK_LEFT).GetSelectedStrip(), Bank(BANK_LEFT).GetEmptyStrip());
    EXPECT_TRUE(mManager->GetSurfaceChannels()->GetInputStrip(2)->IsPAFLd());
    Send(manager, cBankSwitcherManager::P_SELECT_FOLLOWS_PAFL, {1});
    Send(Switches(BANK_LEFT), cBankSwitches::P_PAFL_FIRST + 2, {1});
    EXPECT_EQ(Bank(BANK_LEFT).GetSelectedStrip(), mManager->GetSurfaceChannels()->GetInputStrip(2));
    ASSERT_FALSE(Heard(cBankSwitcher::P_SELECTED_CHANNEL).empty());
    EXPECT_EQ(Heard(cBankSwitcher::P_SELECTED_CHANNEL).back().GetDataBufferUBYTE(1), 2);
    Send(Switches(BANK_LEFT), cBankSwitches::P_PAFL_FIRST + 2, {0});
    EXPECT_EQ(Bank(BANK_LEFT).GetSelectedStrip(), Bank(BANK_LEFT).GetEmptyStrip());
    // Mix follows mix PAFL: an aux's PAFL selects the aux; a DCA's does not.
    Send(manager, cBankSwitcherManager::P_MIX_FOLLOWS_MIX_PAFL, {1});
    std::vector<sChannelStripKey> right = Bank(BANK_RIGHT).GetStripConfigs();
    right[1] = sChannelStripKey(DCA_CHANNEL, 0);
    std::vector<UBYTE> block = {1, 12};
    for (const sChannelStripKey& key : right)
    {
        block.push_back(static_cast<UBYTE>(key.mChannelStripType));
        block.push_back(key.mChannelStripTypeNumber);
    }
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, block);
    Send(Switches(BANK_RIGHT), cBankSwitches::P_PAFL_FIRST + 1, {1});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
    Send(Switches(BANK_RIGHT), cBankSwitches::P_PAFL_FIRST + 0, {1});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MONO_AUX_CHANNEL, 0));
    // Released while its mix lamp is on: the default mix again.
    Send(Switches(BANK_RIGHT), cBankSwitches::P_PAFL_FIRST + 0, {0});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
}
