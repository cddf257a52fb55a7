// The bank switchers: their default layouts and status blocks, a fader move from the
// surface to the rack and back to every other slot, master strips across scene and show
// recalls, freezing and hidden FX strips.
#include "BankTestSupport.h"
#include "cBankRotaries.h"
#include "cBankSwitches.h"
#include "cStripInputChannel.h"

namespace
{
const UWORD LAYERS_X_STRIPS = 72;
const UWORD INPUT_MIXER_LEVEL = 9472;

std::vector<UBYTE> BlockOf(const std::vector<sChannelStripKey>& keys, UBYTE strips = 12)
{
    std::vector<UBYTE> block = {1, strips};
    for (const sChannelStripKey& key : keys)
    {
        block.push_back(static_cast<UBYTE>(key.mChannelStripType));
        block.push_back(key.mChannelStripTypeNumber);
    }
    return block;
}
} // namespace

TEST_F(BankTest, TheLeftBankStartsWithTheInputsInOrderAndAStereoPairTakesOneStrip)
{
    Build();
    const std::vector<sChannelStripKey> left = Bank(BANK_LEFT).GetStripConfigs();
    ASSERT_EQ(left.size(), LAYERS_X_STRIPS);
    for (UBYTE slot = 0; slot < 64; ++slot)
        EXPECT_EQ(left[slot], sChannelStripKey(INPUT_CHANNEL, slot)) << int(slot);
    for (UBYTE slot = 64; slot < LAYERS_X_STRIPS; ++slot)
        EXPECT_EQ(left[slot], sChannelStripKey()) << int(slot);
    // A kept image keeps the layout even when the inputs' pairing changes.
    Destroy();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetInputPairs(pairs);
    Build();
    EXPECT_EQ(Bank(BANK_LEFT).GetStripConfigs()[1], sChannelStripKey(INPUT_CHANNEL, 1));
    // The right input of a stereo pair shows as an empty strip.
    EXPECT_EQ(Shown(BANK_LEFT, 1), sChannelStripKey());
}

TEST_F(BankTest, OnAFreshImageWithPairZeroStereoTheSecondStripHoldsInputTwo)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetInputPairs(pairs);
    Build();
    const std::vector<sChannelStripKey> left = Bank(BANK_LEFT).GetStripConfigs();
    EXPECT_EQ(left[0], sChannelStripKey(INPUT_CHANNEL, 0));
    EXPECT_EQ(left[1], sChannelStripKey(INPUT_CHANNEL, 2));
    EXPECT_EQ(left[62], sChannelStripKey(INPUT_CHANNEL, 63));
    EXPECT_EQ(left[63], sChannelStripKey());
    EXPECT_EQ(Shown(BANK_LEFT, 0), sChannelStripKey(INPUT_CHANNEL, 0));
    EXPECT_TRUE(Bank(BANK_LEFT).GetChannelStripControl(0)->IsStereo());
}

TEST_F(BankTest, TheRightBankStartsWithItsListedStripsAndAnswersItsStatusBlock)
{
    Build();
    std::vector<sChannelStripKey> expected(LAYERS_X_STRIPS);
    for (UBYTE i = 0; i < 4; ++i)
    {
        expected[i] = sChannelStripKey(MONO_AUX_CHANNEL, i);
        expected[12 + i] = sChannelStripKey(MONO_GROUP_CHANNEL, i);
        expected[16 + i] = sChannelStripKey(MONO_FX_SEND_CHANNEL, i);
        expected[20 + i] = sChannelStripKey(FX_RETURN_CHANNEL, i);
    }
    for (UBYTE i = 0; i < 3; ++i)
        expected[8 + i] = sChannelStripKey(MAIN_CHANNEL, i);
    expected[24] = sChannelStripKey(INPUT_CHANNEL, 63);
    expected[28] = sChannelStripKey(STEREO_MATRIX_CHANNEL, 0);
    expected[30] = sChannelStripKey(MONO_WEDGE_CHANNEL, 0);
    expected[31] = sChannelStripKey(STEREO_IEM_CHANNEL, 0);
    EXPECT_EQ(Bank(BANK_RIGHT).GetStripConfigs(), expected);
    const std::vector<UBYTE> status = Status(Bank(BANK_RIGHT));
    EXPECT_EQ(status, BlockOf(expected));
    ASSERT_EQ(status.size(), 146u);
    EXPECT_EQ(status[0], 0x01);
    EXPECT_EQ(status[1], 0x0C);
    // The layout's parameter carries the same slots without the header.
    Post(Subscription(Bank(BANK_RIGHT).GetHandle(), mWatcher->GetHandle(), 4097, 4097, true));
    Pump();
    ASSERT_EQ(Heard(4097).size(), 1u);
    EXPECT_EQ(Heard(4097)[0].GetLength(), 144);
    EXPECT_EQ(Heard(4097)[0].GetDataBufferUBYTE(16), MAIN_CHANNEL);
}

TEST_F(BankTest, AFaderMoveReachesTheRackAndEveryOtherSlotShowingTheStrip)
{
    Build();
    // The right bank shows input 1 on its first strip too.
    std::vector<sChannelStripKey> right = Bank(BANK_RIGHT).GetStripConfigs();
    right[0] = sChannelStripKey(INPUT_CHANNEL, 0);
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, BlockOf(right));
    ASSERT_EQ(Shown(BANK_RIGHT, 0), sChannelStripKey(INPUT_CHANNEL, 0));
    cBankFader& left = *Bank(BANK_LEFT).GetFader();
    cBankFader& rightFader = *Bank(BANK_RIGHT).GetFader();
    cRecordingObject leftMotor("Left Motor Fader", 2);
    cRecordingObject rightMotor("Right Motor Fader", 2);
    Post(Subscription(left.GetHandle(), leftMotor.GetHandle(), PARAMETER_BASE, cBankFader::P_POSITION_FIRST));
    Post(Subscription(rightFader.GetHandle(), rightMotor.GetHandle(), PARAMETER_BASE, cBankFader::P_POSITION_FIRST));
    Pump();
    mInputMixer->mReceived.clear();
    cVQNetMessage move = Value(left.GetHandle(), cBankFader::P_POSITION_FIRST, {0, 196});
    move.mSource = leftMotor.GetHandle();
    Post(move);
    Pump();
    ASSERT_EQ(mInputMixer->Received(INPUT_MIXER_LEVEL).size(), 1u);
    EXPECT_EQ(mInputMixer->Received(INPUT_MIXER_LEVEL)[0].GetDataBufferUWORD(0), 0x8000);
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(0)->GetMainGain(), 0x8000);
    ASSERT_EQ(rightMotor.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(rightMotor.Received(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 196);
    EXPECT_TRUE(leftMotor.Received(PARAMETER_BASE).empty());
    EXPECT_EQ(left.GetCurrentFaderValue(0), 196);
    // A change in the rack moves both faders.
    cVQNetMessage level = Value(INVALID_HANDLE, INPUT_MIXER_LEVEL, {0x00, 0x00});
    mInputMixer->InformOtherObjects(level);
    Pump();
    ASSERT_EQ(leftMotor.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(leftMotor.Received(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 0);
    EXPECT_EQ(rightMotor.Received(PARAMETER_BASE).back().GetDataBufferUWORD(0), 0);
    // A position beyond the fader's travel is held at the top, never wrapped to the bottom.
    cVQNetMessage beyond = Value(left.GetHandle(), cBankFader::P_POSITION_FIRST, {0x01, 0x00});
    Post(beyond);
    Pump();
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(0)->GetMainGain(), 35328);
}

TEST_F(BankTest, TheResetKeySendsAMovedFaderToItsResetPosition)
{
    Build();
    cBankFader& fader = *Bank(BANK_LEFT).GetFader();
    cBankSwitches& switches = *Bank(BANK_LEFT).GetSwitches();
    Send(fader, cBankFader::P_POSITION_FIRST + 2, {0, 100});
    Watch(fader, cBankFader::P_POSITION_FIRST + 2);
    Send(switches, cBankSwitches::P_RESET_HELD, {1});
    Send(fader, cBankFader::P_POSITION_FIRST + 2, {0, 120});
    ASSERT_FALSE(Heard(cBankFader::P_POSITION_FIRST + 2).empty());
    EXPECT_EQ(Heard(cBankFader::P_POSITION_FIRST + 2)[0].GetDataBufferUWORD(0), 196);
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(2)->GetMainGain(), 0x8000);
    Send(switches, cBankSwitches::P_RESET_HELD, {0});
    Send(fader, cBankFader::P_POSITION_FIRST + 2, {0, 0});
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(2)->GetMainGain(), 0);
}

TEST_F(BankTest, MasterStripsSurviveASceneRecallButNotAShowRecallAndBadBlocksAreRefused)
{
    Build();
    cBankSwitcher& right = Bank(BANK_RIGHT);
    const std::vector<sChannelStripKey> before = right.GetStripConfigs();
    // Master strips: the last four strips show the first layer on every layer.
    EXPECT_EQ(right.GetFreezeLayer(11), 0);
    Send(right, cBankSwitcher::P_LAYER, {1});
    EXPECT_EQ(Shown(BANK_RIGHT, 8), sChannelStripKey(MAIN_CHANNEL, 0));
    EXPECT_EQ(Shown(BANK_RIGHT, 0), sChannelStripKey(MONO_GROUP_CHANNEL, 0));
    std::vector<sChannelStripKey> recalled(LAYERS_X_STRIPS);
    for (UBYTE slot = 0; slot < LAYERS_X_STRIPS; ++slot)
        recalled[slot] = sChannelStripKey(INPUT_CHANNEL, slot);
    // Blocks of another length, version or strip count change nothing.
    std::vector<UBYTE> block = BlockOf(recalled);
    std::vector<UBYTE> shortBlock(block.begin(), block.end() - 1);
    std::vector<UBYTE> longBlock = block;
    longBlock.push_back(0);
    std::vector<UBYTE> wrongVersion = block;
    wrongVersion[0] = 2;
    std::vector<UBYTE> tooManyStrips = BlockOf(std::vector<sChannelStripKey>(78), 13);
    for (const std::vector<UBYTE>& bad : {shortBlock, longBlock, wrongVersion, tooManyStrips, std::vector<UBYTE>{1}})
    {
        Send(right, M_ALL_SET_CURRENT_STORE, bad);
        EXPECT_EQ(right.GetStripConfigs(), before);
    }
    EXPECT_EQ(mTrace.Count("Bank switcher versions mismatch"), 1);
    Send(right, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    std::vector<sChannelStripKey> scene = right.GetStripConfigs();
    for (UBYTE slot = 0; slot < LAYERS_X_STRIPS; ++slot)
        EXPECT_EQ(scene[slot], slot >= 8 && slot < 12 ? before[slot] : recalled[slot]) << int(slot);
    Send(right, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(right.GetStripConfigs(), recalled);
    // A scene-safe bank ignores scene recalls.
    right.SetSceneSafe(true);
    Send(right, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, BlockOf(before));
    EXPECT_EQ(right.GetStripConfigs(), recalled);
}

TEST_F(BankTest, ABlockOfAnotherBankWithFewerStripsFillsTheSlotsInBlockOrder)
{
    Build();
    std::vector<sChannelStripKey> eight(48);
    for (UBYTE slot = 0; slot < 48; ++slot)
        eight[slot] = sChannelStripKey(INPUT_CHANNEL, UBYTE(slot + 10));
    Send(Bank(BANK_LEFT), M_ALL_SET_CURRENT_STORE, BlockOf(eight, 8));
    const std::vector<sChannelStripKey> keys = Bank(BANK_LEFT).GetStripConfigs();
    for (UBYTE slot = 0; slot < LAYERS_X_STRIPS; ++slot)
        EXPECT_EQ(keys[slot], slot < 48 ? eight[slot] : sChannelStripKey()) << int(slot);
}

TEST_F(BankTest, TrackingAnswersNoChangeUntilTheLayoutChanges)
{
    Build();
    Send(Bank(BANK_LEFT), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mWatcher->mReceived.clear();
    Post(Message(Bank(BANK_LEFT).GetHandle(), mWatcher->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE));
    Pump();
    ASSERT_EQ(mWatcher->Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mWatcher->Received(M_REPLY_FAIL)[0].GetLength(), 0);
    std::vector<UBYTE> pairs(2 * LAYERS_X_STRIPS, 0);
    Send(Bank(BANK_LEFT), cBankSwitcher::P_STRIP_SETTINGS, pairs);
    mWatcher->mReceived.clear();
    Post(Message(Bank(BANK_LEFT).GetHandle(), mWatcher->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE));
    Pump();
    ASSERT_EQ(mWatcher->Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mWatcher->Received(M_REPLY_OK)[0].GetLength(), 146);
    EXPECT_EQ(Shown(BANK_LEFT, 0), sChannelStripKey());
}

TEST_F(BankTest, AFrozenStripStaysOnItsLayerAndHiddenFXStripsShowNothing)
{
    Build();
    cBankSwitcher& left = Bank(BANK_LEFT);
    Send(left, cBankSwitcher::P_LAYER, {1});
    Send(left, cBankSwitcher::P_FREEZE_FIRST + 3, {1});
    Send(left, cBankSwitcher::P_LAYER, {4});
    EXPECT_EQ(Shown(BANK_LEFT, 3), sChannelStripKey(INPUT_CHANNEL, 15));
    EXPECT_EQ(Shown(BANK_LEFT, 4), sChannelStripKey(INPUT_CHANNEL, 52));
    Send(left, cBankSwitcher::P_FREEZE_FIRST + 3, {0});
    EXPECT_EQ(Shown(BANK_LEFT, 3), sChannelStripKey(INPUT_CHANNEL, 51));
    // FX returns show only while in use (without master strips, which would keep the
    // first layer's strips on strips 9 to 12).
    Send(*mManager, cBankSwitcherManager::P_MASTER_STRIPS, {0});
    cBankSwitcher& right = Bank(BANK_RIGHT);
    Send(right, cBankSwitcher::P_LAYER, {1});
    EXPECT_EQ(Shown(BANK_RIGHT, 8), sChannelStripKey());
    Watch(right, cBankSwitcher::P_VISIBLE_SETTINGS);
    Send(right, cBankSwitcher::P_FX_RETURN_IN_USE_FIRST, {1});
    EXPECT_EQ(Shown(BANK_RIGHT, 8), sChannelStripKey(FX_RETURN_CHANNEL, 0));
    ASSERT_EQ(Heard(cBankSwitcher::P_VISIBLE_SETTINGS).size(), 1u);
    EXPECT_EQ(Heard(cBankSwitcher::P_VISIBLE_SETTINGS)[0].GetDataBufferUBYTE(2 * 20), FX_RETURN_CHANNEL);
    EXPECT_EQ(Heard(cBankSwitcher::P_VISIBLE_SETTINGS)[0].GetDataBufferUBYTE(2 * 21), UNUSED_CHANNEL);
    Send(right, cBankSwitcher::P_FX_RETURN_IN_USE_FIRST, {0});
    EXPECT_EQ(Shown(BANK_RIGHT, 8), sChannelStripKey());
    // Read-only parameters are refused.
    Send(right, cBankSwitcher::P_VISIBLE_SETTINGS, {0});
    EXPECT_EQ(mTrace.Count("Channel Strip Settings with Freeze is read only"), 1);
}

TEST_F(BankTest, AConfigurationChangeMovesEverySlotOffTheOldStrips)
{
    cBankSwitcherManager& manager = Build();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[1] = 1;
    SetInputPairs(pairs);
    manager.NewInputConfiguration();
    EXPECT_EQ(Shown(BANK_LEFT, 2), sChannelStripKey(INPUT_CHANNEL, 2));
    EXPECT_EQ(Shown(BANK_LEFT, 3), sChannelStripKey());
    EXPECT_EQ(mTrace.Count("still show it"), 0);
    // Deleting the manager leaves no slot on a strip either.
    Destroy();
    EXPECT_EQ(mTrace.Count("still show it"), 0);
}

TEST_F(BankTest, ARotaryTurnReachesTheStripAndTheSameStripsRotaryOnTheOtherBank)
{
    cBankSwitcherManager& manager = Build();
    // The right bank shows input 1 on its first strip as well; both show the channel level.
    std::vector<sChannelStripKey> right = Bank(BANK_RIGHT).GetStripConfigs();
    right[0] = sChannelStripKey(INPUT_CHANNEL, 0);
    Send(Bank(BANK_RIGHT), M_ALL_SET_CURRENT_STORE, BlockOf(right));
    Send(manager, cBankSwitcherManager::P_ACTIVE_ROTARY, {5});
    cBankRotaries& left = *Bank(BANK_LEFT).GetRotaries();
    cBankRotaries& rightRotaries = *Bank(BANK_RIGHT).GetRotaries();
    const UWORD levelOfStrip0 = cBankRotaries::P_VALUE_FIRST + 5 * 12;
    Watch(left, levelOfStrip0);
    Watch(rightRotaries, levelOfStrip0);
    mWatcher->mReceived.clear();
    Send(left, levelOfStrip0, {0x70, 0x00});
    EXPECT_EQ(mManager->GetSurfaceChannels()->GetInputStrip(0)->GetMainGain(), 0x7000);
    ASSERT_EQ(mInputMixer->Received(9472).size(), 1u);
    // The turning rotary is not told its own value back; the other bank's rotary is moved
    // to it.
    const std::vector<cVQNetMessage> heard = Heard(levelOfStrip0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].GetDataBufferUWORD(0), 0x7000);
    // A synchronised subscriber of a rotary's range gets the level range.
    mWatcher->mReceived.clear();
    Post(Subscription(left.GetHandle(), mWatcher->GetHandle(), 300, cBankRotaries::P_RANGE_FIRST + 5 * 12, true));
    Pump();
    ASSERT_EQ(Heard(300).size(), 1u);
    EXPECT_EQ(Heard(300)[0].GetDataBufferUWORD(0), 0x5800);
    EXPECT_EQ(Heard(300)[0].GetDataBufferUWORD(2), 0x8A00);
}
