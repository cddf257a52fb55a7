// The bank switcher manager: its status block and kept settings, the mix selection, sends
// on faders, linked layers, and the refusal of values outside their ranges.
#include "BankTestSupport.h"
#include "cBankRotaries.h"
#include "cStripInputChannel.h"

namespace
{
const std::vector<UBYTE> FRESH_STATUS = {1, 0, 0, 0, 1, 1, 0, 0, 1, 2,  0, 0, 3, 3, 0, 0, 4, 10, 0, 0, 0, 6,
                                         4, 0, 6, 8, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 1, 1, 0, 1,  0, 0, 1};
const UBYTE POSITION_0DB = 196;
} // namespace

TEST_F(BankTest, AFreshImageAnswersTheDefaultsAndAKeptImageKeepsAChange)
{
    cBankSwitcherManager& manager = Build();
    EXPECT_EQ(Status(manager), FRESH_STATUS);
    EXPECT_TRUE(manager.GetMasterStripsMode());
    Send(manager, cBankSwitcherManager::P_MASTER_STRIPS, {0});
    Destroy();
    Build();
    const std::vector<UBYTE> status = Status(*mManager);
    ASSERT_EQ(status.size(), 43u);
    EXPECT_EQ(status[39], 0);
    EXPECT_FALSE(mManager->GetMasterStripsMode());
}

TEST_F(BankTest, AStatusBlockOfAnyOtherLengthOrAnOutOfRangeActiveRotaryIsRefusedWhole)
{
    cBankSwitcherManager& manager = Build();
    std::vector<UBYTE> block = FRESH_STATUS;
    block[1] = 1;   // select follows PAFL
    block[39] = 0;  // master strips off
    for (size_t length : {size_t(0), size_t(1), size_t(42), size_t(44)})
    {
        std::vector<UBYTE> wrong = block;
        wrong.resize(length, 0);
        Send(manager, M_ALL_SET_CURRENT_STORE, wrong);
        EXPECT_EQ(Status(manager), FRESH_STATUS) << length;
    }
    EXPECT_EQ(mTrace.Count("Length is wrong 43 42"), 1);
    std::vector<UBYTE> badRotary = block;
    badRotary[29] = 6;
    Send(manager, M_ALL_SET_CURRENT_STORE, badRotary);
    EXPECT_EQ(Status(manager), FRESH_STATUS);
    Send(manager, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(Status(manager), block);
}

TEST_F(BankTest, AStatusBlockInformsOnlyWhatChangedAndTheLayerLinksAlways)
{
    cBankSwitcherManager& manager = Build();
    for (UWORD parameter : {4106, 4110, 4112, 4118, 4119, 4124})
        Watch(manager, parameter);
    std::vector<UBYTE> block = FRESH_STATUS;
    block[6] = 4;  // definition 0 (gain/trim) with another send channel: no meaning under its mode
    block[22] = 5; // definition 4 (send level) names mono aux 6... of type 5
    block[34] = 1; // spill order
    block[35] = 2; // unknown spill layout: the block ends there
    block[39] = 0;
    Send(manager, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(Heard(4106).empty());
    ASSERT_EQ(Heard(4110).size(), 1u);
    EXPECT_EQ(Heard(4110)[0].GetDataBufferUBYTE(1), 5);
    EXPECT_EQ(Heard(4112).size(), 1u);
    EXPECT_EQ(Heard(4118).size(), 1u);
    EXPECT_TRUE(Heard(4119).empty());
    EXPECT_TRUE(Heard(4124).empty());
    EXPECT_EQ(mTrace.Count("Unknown spill layout"), 1);
    EXPECT_TRUE(manager.GetMasterStripsMode());
}

TEST_F(BankTest, ValuesOutsideTheirRangesAreRefusedAndTheStoredValueToldAgain)
{
    cBankSwitcherManager& manager = Build();
    for (UWORD parameter : {cBankSwitcherManager::P_ACTIVE_ROTARY, cBankSwitcherManager::P_GEQ_FLIP,
                            cBankSwitcherManager::P_SELECTED_MIX})
        Watch(manager, parameter);
    Send(manager, cBankSwitcherManager::P_ACTIVE_ROTARY, {6});
    ASSERT_EQ(Heard(cBankSwitcherManager::P_ACTIVE_ROTARY).size(), 1u);
    EXPECT_EQ(Heard(cBankSwitcherManager::P_ACTIVE_ROTARY)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(manager.GetActiveRotary(), 0);
    Send(manager, cBankSwitcherManager::P_GEQ_FLIP, {3, MONO_AUX_CHANNEL, 0});
    ASSERT_EQ(Heard(cBankSwitcherManager::P_GEQ_FLIP).size(), 1u);
    EXPECT_EQ(Heard(cBankSwitcherManager::P_GEQ_FLIP)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_FALSE(Bank(BANK_LEFT).IsGEQActive());
    const sChannelStripKey before = manager.GetSelectedMixChannel();
    Send(manager, cBankSwitcherManager::P_SELECTED_MIX, {MONO_AUX_CHANNEL, 0, 56});
    Send(manager, cBankSwitcherManager::P_SELECTED_MIX, {DCA_CHANNEL, 0, 16});
    Send(manager, cBankSwitcherManager::P_SELECTED_MIX, {MIDI_STRIP, 0, 0});
    EXPECT_EQ(manager.GetSelectedMixChannel(), before);
    EXPECT_EQ(Heard(cBankSwitcherManager::P_SELECTED_MIX).size(), 3u);
    EXPECT_EQ(mTrace.Count("refused"), 5);
    // Values in range are taken.
    Send(manager, cBankSwitcherManager::P_ACTIVE_ROTARY, {5});
    EXPECT_EQ(manager.GetActiveRotary(), 5);
    Send(manager, cBankSwitcherManager::P_SELECTED_MIX, {INPUT_CHANNEL, 90, 90});
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(INPUT_CHANNEL, 90));
}

TEST_F(BankTest, TheDefaultMixIsTheFirstMainAndNoneWithoutMains)
{
    cBankSwitcherManager& manager = Build();
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey(MAIN_CHANNEL, 0));
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(3)->GetMixChannelStrip(), sChannelStripKey(MAIN_CHANNEL, 0));
    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMainMixMode = nMixerConfig::eMainMixMode(0);
    mixes.UpdateCache();
    SetMixerConfiguration(mixes);
    manager.NewMixerConfiguration(false);
    EXPECT_EQ(manager.GetSelectedMixChannel(), sChannelStripKey());
    // The banks show the new strips.
    EXPECT_EQ(Shown(BANK_LEFT, 3), sChannelStripKey(INPUT_CHANNEL, 3));
    EXPECT_EQ(Bank(BANK_LEFT).GetChannelStripControl(3), mManager->GetSurfaceChannels()->GetInputStrip(3));
}

TEST_F(BankTest, SendsOnFadersShowEachInputsSendUntilTheyAreHidden)
{
    cBankSwitcherManager& manager = Build();
    cStripInputChannel* input = mManager->GetSurfaceChannels()->GetInputStrip(0);
    cBankFader& fader = *Bank(BANK_LEFT).GetFader();
    Watch(fader, cBankFader::P_POSITION_FIRST);
    // The rack reports the input's level and its send to mix bus 10.
    Send(*input, cChannelStripControl::P_MAIN_GAIN, {0x80, 0x00});
    Send(*input, cStripInputChannel::P_SEND_LEVEL_FIRST + 10, {0x70, 0x00});
    EXPECT_EQ(fader.GetCurrentFaderValue(0), POSITION_0DB);
    mWatcher->mReceived.clear();
    Send(manager, cBankSwitcherManager::P_SELECTED_MIX, {MONO_AUX_CHANNEL, 0, 10});
    const UWORD sendPosition = cStripListenerFader::PositionOfLevel(0x7000);
    EXPECT_EQ(fader.GetCurrentFaderValue(0), sendPosition);
    EXPECT_EQ(fader.GetListener(0)->GetActiveFader(), FADER_SENDS);
    ASSERT_FALSE(Heard(cBankFader::P_POSITION_FIRST).empty());
    EXPECT_EQ(Heard(cBankFader::P_POSITION_FIRST).back().GetDataBufferUWORD(0), sendPosition);
    // A send change in the rack moves the sends fader.
    Send(*input, cStripInputChannel::P_SEND_LEVEL_FIRST + 10, {0x80, 0x00});
    EXPECT_EQ(fader.GetCurrentFaderValue(0), POSITION_0DB);
    Send(*input, cChannelStripControl::P_MAIN_GAIN, {0x70, 0x00});
    EXPECT_EQ(fader.GetCurrentFaderValue(0), POSITION_0DB);
    Send(manager, cBankSwitcherManager::P_NO_SENDS_ON_FADERS, {1});
    EXPECT_EQ(fader.GetListener(0)->GetActiveFader(), FADER_MAIN);
    EXPECT_EQ(fader.GetCurrentFaderValue(0), sendPosition);
    // Making send-on-rotaries the active function hides them as well.
    Send(manager, cBankSwitcherManager::P_NO_SENDS_ON_FADERS, {0});
    EXPECT_EQ(fader.GetListener(0)->GetActiveFader(), FADER_SENDS);
    Send(manager, cBankSwitcherManager::P_ACTIVE_ROTARY, {2});
    EXPECT_TRUE(manager.SendsOnFadersHidden());
    EXPECT_EQ(fader.GetListener(0)->GetActiveFader(), FADER_MAIN);
}

TEST_F(BankTest, LinkedLayersFollowTheOtherBank)
{
    cBankSwitcherManager& manager = Build();
    Watch(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {2});
    for (UBYTE s = 0; s < 12; ++s)
        EXPECT_EQ(Shown(BANK_LEFT, s), sChannelStripKey(INPUT_CHANNEL, UBYTE(24 + s))) << int(s);
    EXPECT_EQ(Bank(BANK_RIGHT).GetCurrentLayer(), 0);
    Send(manager, cBankSwitcherManager::P_LAYERS_LINKED, {1, 1});
    // Linking copies the left bank's layer to the right one.
    EXPECT_EQ(Bank(BANK_RIGHT).GetCurrentLayer(), 2);
    ASSERT_FALSE(Heard(cBankSwitcher::P_LAYER).empty());
    EXPECT_EQ(Heard(cBankSwitcher::P_LAYER).back().GetDataBufferUBYTE(0), 2);
    Send(Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, {4});
    EXPECT_EQ(Bank(BANK_LEFT).GetCurrentLayer(), 4);
    EXPECT_EQ(Shown(BANK_LEFT, 0), sChannelStripKey(INPUT_CHANNEL, 48));
    // The home key puts both banks on the first layer.
    Send(manager, cBankSwitcherManager::P_HOME_KEY, {0});
    EXPECT_EQ(Bank(BANK_LEFT).GetCurrentLayer(), 4);
    Send(manager, cBankSwitcherManager::P_HOME_KEY, {1});
    EXPECT_EQ(Bank(BANK_LEFT).GetCurrentLayer(), 0);
    EXPECT_EQ(Bank(BANK_RIGHT).GetCurrentLayer(), 0);
}

TEST_F(BankTest, ALayerBeyondTheTableIsRefusedAndTheLayerToldAgain)
{
    Build();
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {3});
    Watch(Bank(BANK_LEFT), cBankSwitcher::P_LAYER);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {6});
    EXPECT_EQ(Bank(BANK_LEFT).GetCurrentLayer(), 3);
    ASSERT_EQ(Heard(cBankSwitcher::P_LAYER).size(), 1u);
    EXPECT_EQ(Heard(cBankSwitcher::P_LAYER)[0].GetDataBufferUBYTE(0), 3);
    EXPECT_EQ(mTrace.Count("layer 6 refused"), 1);
    // The same layer again informs nothing of its own.
    mWatcher->mReceived.clear();
    Send(Bank(BANK_LEFT), cBankSwitcher::P_LAYER, {3});
    EXPECT_TRUE(Heard(cBankSwitcher::P_LAYER).empty());
}

TEST_F(BankTest, TheManagerRunsWithoutARackAndAnswersTheSurfaceDiscoverysPAFLQuestion)
{
    mRack.reset();
    cBankSwitcherManager& manager = Build(false);
    EXPECT_EQ(Status(manager).size(), 43u);
    mWatcher->mReceived.clear();
    Post(Subscription(manager.GetHandle(), mWatcher->GetHandle(), 4101, cBankSwitcherManager::P_PAFL_NUMBER, true));
    Pump();
    ASSERT_EQ(Heard(4101).size(), 1u);
    EXPECT_EQ(Heard(4101)[0].GetDataBufferUBYTE(0), 0);
}
