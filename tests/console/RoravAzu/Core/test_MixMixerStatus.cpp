#include "MixMixerStatusTestSupport.h"

#include <cstring>

namespace
{
// 4 mono groups (0-3), a stereo group (4-5), 2 mono auxes (6-7), a stereo aux (8-9), stereo
// LR mains (10-11), a PAFL bus (12-13), 2 mono matrices (14-15), a stereo matrix (16-17).
sMixerConfigurationSettings FourGroups(UBYTE monoGroups = 4)
{
    sMixerConfigurationSettings c;
    c.mMonoGroups = monoGroups;
    c.mStereoGroups = 1;
    c.mMonoAuxes = 2;
    c.mStereoAuxes = 1;
    c.mMainMixMode = nMixerConfig::LR;
    c.mMainStereo = true;
    c.mStereoPAFLs = 1;
    c.mMonoMatrices = 2;
    c.mStereoMatrices = 1;
    c.UpdateCache();
    return c;
}
} // namespace

TEST_F(MixStatusTest, TheDefaultBlockHasItsSizeAndRoundTrips)
{
    BuildDefault();
    const cVQNetMessage defaults = Block();
    // 11 + 5 x 10 groups x 10 auxes + (10 groups + 10 auxes + 1 main) x 40.
    ASSERT_EQ(defaults.GetLength(), 1351);
    const std::vector<UBYTE> header(defaults.GetDataBuffer(), defaults.GetDataBuffer() + 11);
    EXPECT_EQ(header, (std::vector<UBYTE>{1, 10, 0, 0, 0, 10, 0, 0, 0, 1, 1}));

    mMixer->SetMixGain(3, -10 * DB);
    mMixer->SetMixMute(12, true);
    mMixer->SetMixGain(0, 0);
    mMixer->SetAuxOnSwitch(0, 11, true);
    mMixer->SetAuxGain(0, 11, -6 * DB);
    mMixer->SetDCAGroupAssign(5, 2, true);
    mMixer->SetWedgeOnSwitch(13, true);
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + 2, {0, 10});
    const cVQNetMessage changed = Block();
    const SWORD changedSend = mMixer->GetRawGain(0, 11);
    EXPECT_EQ(Level(changed, 3), -10 * DB);
    EXPECT_EQ(changed.GetDataBufferUBYTE(ChannelOffset(changed, 12) + 2), 1) << "aux 2's mute";
    EXPECT_EQ(SendLevel(changed, 0, 1, false), -6 * DB);
    EXPECT_EQ(changed.GetDataBufferUBYTE(ChannelOffset(changed, 2) + 5), 10) << "image control 1";

    // Back to the defaults and forward again: each recall lands exactly the block.
    Request(M_ALL_SET_CURRENT_STORE, defaults);
    EXPECT_EQ(Bytes(Block()), Bytes(defaults));
    EXPECT_NE(mMixer->GetRawGain(0, 11), changedSend);
    Request(M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(Bytes(Block()), Bytes(changed));
    EXPECT_EQ(mMixer->GetRawGain(0, 11), changedSend) << "the sends are recomputed";

    // Recalling what the mixer holds announces none of its settings.
    for (UWORD parameter : {UWORD(cMixMixer::P_MIX_GAIN + 3), UWORD(cMixMixer::P_MUTE + 12),
                            UWORD(cMixMixer::P_IMAGE_CONTROL_1 + 2), SendParameter(cMixMixer::P_AUX_GAIN, 0, 11)})
        Subscribe(*mView, parameter);
    mView->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_TRUE(mView->mReceived.empty());
}

TEST_F(MixStatusTest, ABlockWithMoreMonoGroupsDropsTheExtraEntriesAndLandsTheRest)
{
    BuildWith(FourGroups());
    for (UBYTE group = 0; group < 4; ++group)
        mMixer->SetMixGain(group, static_cast<SWORD>(-(group + 1) * DB));
    mMixer->SetMixGain(4, -5 * DB);   // stereo group
    mMixer->SetMixGain(7, -6 * DB);   // second mono aux
    mMixer->SetMixGain(8, -7 * DB);   // stereo aux
    mMixer->SetMixGain(10, -8 * DB);  // mains
    mMixer->SetMixGain(15, -9 * DB);  // second mono matrix
    mMixer->SetMixGain(16, -11 * DB); // stereo matrix
    mMixer->SetAuxGain(2, 8, -12 * DB);
    mMixer->SetAuxGain(1, 8, -13 * DB);
    mMixer->SetAuxGain(4, 6, -14 * DB);
    mMixer->SetMatrixGain(10, 16, -15 * DB);
    mMixer->SetMatrixGain(7, 14, -16 * DB);
    const cVQNetMessage block = Block();
    ASSERT_EQ(block.GetDataBufferUBYTE(1), 4);

    // Now 0-1 mono groups, 2-3 stereo group, 4-5 mono auxes, 6-7 stereo aux, 8-9 mains,
    // 10-11 PAFL, 12-13 mono matrices, 14-15 stereo matrix.
    ChangeConfiguration(FourGroups(2));
    Request(M_ALL_SET_CURRENT_STORE, block);
    const struct
    {
        UBYTE mMix;
        int mDB;
    } levels[] = {{0, -1}, {1, -2}, {2, -5}, {3, -5}, {5, -6}, {6, -7}, {7, -7},
                  {8, -8}, {9, -8}, {13, -9}, {14, -11}, {15, -11}};
    for (const auto& l : levels)
        EXPECT_EQ(LiveLevel(l.mMix), l.mDB * DB) << "mix " << int(l.mMix);
    EXPECT_EQ(LiveAux(1, 6), -13 * DB);
    EXPECT_EQ(LiveAux(1, 7), -13 * DB) << "both halves of the stereo aux";
    EXPECT_NE(LiveAux(0, 6), -12 * DB) << "group 2's sends went with it";
    EXPECT_NE(LiveAux(2, 6), -12 * DB);
    EXPECT_EQ(LiveAux(2, 4), -14 * DB);
    EXPECT_EQ(LiveAux(3, 4), -14 * DB);
    EXPECT_EQ(LiveMatrix(8, 14), -15 * DB);
    EXPECT_EQ(LiveMatrix(9, 15), -15 * DB);
    EXPECT_EQ(LiveMatrix(5, 12), -16 * DB);
    EXPECT_EQ(Bytes(Block()).size(), static_cast<size_t>(mMixer->GetStatusLength()));
}

TEST_F(MixStatusTest, MainsTranslateBetweenCombinedAndIndividual)
{
    sMixerConfigurationSettings combined = WorkedConfiguration();
    sMixerConfigurationSettings individual = combined;
    individual.mMainStereo = false;
    individual.UpdateCache();
    BuildWith(combined);
    mMixer->SetMixGain(MAIN_L, -8 * DB);
    const cVQNetMessage combinedBlock = Block();
    ASSERT_EQ(combinedBlock.GetDataBufferUBYTE(9), 1);

    ChangeConfiguration(individual);
    mMixer->SetMixGain(MAIN_L, 0);
    mMixer->SetMixGain(MAIN_R, 0);
    Request(M_ALL_SET_CURRENT_STORE, combinedBlock);
    EXPECT_EQ(LiveLevel(MAIN_L), -8 * DB);
    EXPECT_EQ(LiveLevel(MAIN_R), -8 * DB) << "the one entry sets both mains";

    mMixer->SetMixGain(MAIN_L, -3 * DB);
    mMixer->SetMixGain(MAIN_R, -4 * DB);
    const cVQNetMessage individualBlock = Block();
    ASSERT_EQ(individualBlock.GetDataBufferUBYTE(9), 2);
    ChangeConfiguration(combined);
    Request(M_ALL_SET_CURRENT_STORE, individualBlock);
    EXPECT_EQ(LiveLevel(MAIN_L), -3 * DB);
    EXPECT_EQ(LiveLevel(MAIN_R), -3 * DB) << "L goes into both halves, R is dropped";
}

TEST_F(MixStatusTest, TheRecallFilterHoldsFieldsBackOnlyForMethod14)
{
    BuildWith(WorkedConfiguration());
    mMixer->SetMixGain(MONO_AUX, -20 * DB);
    mMixer->SetMixMute(MONO_AUX, true);
    const cVQNetMessage scene = Block();
    mMixer->SetMixGain(MONO_AUX, 0);
    mMixer->SetMixMute(MONO_AUX, false);
    mRecall.GetMixFilterForChange(MONO_AUX)->Set(sMixSceneSafeRecallFilter::LEVEL);

    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    EXPECT_EQ(LiveLevel(MONO_AUX), 0) << "the safed level stays";
    EXPECT_TRUE(mMixer->GetMixMute(MONO_AUX)) << "the mute is not safed";
    Request(M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(LiveLevel(MONO_AUX), -20 * DB);
}

TEST_F(MixStatusTest, BadBlocksAreRefusedBeforeAnythingIsApplied)
{
    BuildWith(WorkedConfiguration());
    mMixer->SetMixGain(MONO_GROUP, -20 * DB);
    const cVQNetMessage scene = Block();
    mMixer->SetMixGain(MONO_GROUP, 0);

    cVQNetMessage wrongVersion = scene;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    Request(M_ALL_SET_CURRENT_STORE, wrongVersion);
    EXPECT_EQ(mTrace.Count("SetStatus : Version number mismatch: Expected 1, got 2"), 1);
    // Short by one byte, or claiming more groups than it holds: measured by its own counts.
    cVQNetMessage truncated = scene;
    truncated.SetLength(static_cast<UWORD>(scene.GetLength() - 1));
    cVQNetMessage moreGroups = scene;
    moreGroups.SetDataBufferUBYTE(3, 1);
    cVQNetMessage header(5);
    for (const cVQNetMessage* bad : {&truncated, &moreGroups, &header})
    {
        Request(M_ALL_SET_CURRENT_STORE, *bad);
        EXPECT_EQ(LiveLevel(MONO_GROUP), 0);
    }
    EXPECT_EQ(mTrace.Count("status block too short"), 3);
    EXPECT_EQ(mMixer->SetStatus(nullptr, header, true, 0), 0);
    // Version 0 is read as version 1.
    cVQNetMessage versionZero = scene;
    versionZero.SetDataBufferUBYTE(0, 0);
    Request(M_ALL_SET_CURRENT_STORE, versionZero);
    EXPECT_EQ(LiveLevel(MONO_GROUP), -20 * DB);
}

TEST_F(MixStatusTest, KeptSwitchBytesAreReportedAsZeroOrOne)
{
    BuildWith(WorkedConfiguration());
    // A kept image may hold any byte where a switch belongs.
    auto* record = const_cast<sMixAttributes*>(mMixer->GetRecord(MONO_AUX));
    const UBYTE odd = 0x5A;
    std::memcpy(&record->mMute, &odd, 1);
    std::memcpy(&record->mDCAAssign[3], &odd, 1);
    const cVQNetMessage block = Block();
    // Entries: 2 mono groups, the stereo group, then the first mono aux.
    const int channel = ChannelOffset(block, 3);
    EXPECT_EQ(block.GetDataBufferUBYTE(channel + 2), 1);
    EXPECT_EQ(block.GetDataBufferUBYTE(channel + 16 + 3), 1);
}

TEST_F(MixStatusTest, AFiveOneBlockInLRKeepsOnlyLeftAndRight)
{
    sMixerConfigurationSettings surround = WorkedConfiguration();
    surround.mMainMixMode = nMixerConfig::SURR_5P1;
    surround.UpdateCache();
    // Mains 8-13 (L, R, C, LFE, Ls, Rs), PAFL 14-15, the mono matrix 16.
    BuildWith(surround);
    const SWORD levels[] = {-1, -1, -2, -3, -4, -4};
    for (UBYTE c = 0; c < 6; ++c)
        mMixer->SetMixGain(static_cast<UBYTE>(MAIN_L + c), static_cast<SWORD>(levels[c] * DB));
    mMixer->SetMixGain(16, -9 * DB);
    const cVQNetMessage block = Block();
    ASSERT_EQ(block.GetDataBufferUBYTE(9), 4);

    ChangeConfiguration(WorkedConfiguration());
    const SWORD pafl = LiveLevel(PAFL);
    Request(M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(LiveLevel(MAIN_L), -1 * DB);
    EXPECT_EQ(LiveLevel(MAIN_R), -1 * DB);
    EXPECT_EQ(LiveLevel(PAFL), pafl) << "C, LFE and the surrounds are dropped";
    EXPECT_EQ(LiveLevel(PAFL + 1), pafl);
    EXPECT_EQ(LiveLevel(MONO_MATRIX), -9 * DB);
}

TEST_F(MixStatusTest, AMonoGroupsStereoMatrixSendTakesItsSwitchOnBothHalvesUnderALevelFilter)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoMatrices = 0;
    configuration.mStereoMatrices = 1;
    configuration.UpdateCache();
    BuildWith(configuration);
    const UBYTE matrix = mMixer->GetFirstMonoMatrix();
    mMixer->SetMatrixOnSwitch(MONO_GROUP, matrix, true);
    mMixer->SetMatrixGain(MONO_GROUP, matrix, -5 * DB);
    const cVQNetMessage scene = Block();
    mMixer->SetMatrixOnSwitch(MONO_GROUP, matrix, false);
    mMixer->SetMatrixGain(MONO_GROUP, matrix, -15 * DB);
    mRecall.GetMixFilterForChange(MONO_GROUP)->Set(sMixSceneSafeRecallFilter::MATRIX_LEVEL + matrix);

    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    EXPECT_TRUE(mMixer->GetRecord(MONO_GROUP)->mMatrixOn[matrix]);
    EXPECT_TRUE(mMixer->GetRecord(MONO_GROUP)->mMatrixOn[matrix + 1]);
    EXPECT_EQ(LiveMatrix(MONO_GROUP, matrix), -15 * DB);
    EXPECT_EQ(LiveMatrix(MONO_GROUP, matrix + 1), -15 * DB);
}

TEST_F(MixStatusTest, AGroupsFollowingSendKeepsItsPanThroughARecall)
{
    cListFollowPanSettings follow;
    follow.mSettings.push_back({sChannelStripKey(STEREO_AUX_CHANNEL, 0), true, false});
    BuildWith(WorkedConfiguration(), &follow);
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, {0, 20});
    ASSERT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].GetPosition(), 20);
    cVQNetMessage scene = Block();
    scene.SetDataBufferUBYTE(60, SendOffset(scene, MONO_GROUP, 2, false) + 4);
    const UWORD pan = SendParameter(cMixMixer::P_AUX_PAN, MONO_GROUP, STEREO_AUX);
    Subscribe(*mView, pan);
    mView->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].GetPosition(), 20);
    // The follow pans are announced again after every recall, with the main pan they follow.
    ASSERT_FALSE(mView->Received(pan).empty());
    EXPECT_EQ(mView->Received(pan).back().GetDataBufferUWORD(0), 20);
}

TEST_F(MixStatusTest, ASendPanLandsAndAPanBeyondTheTableIsRefused)
{
    BuildWith(WorkedConfiguration());
    const cVQNetMessage scene = Block();
    const int panAt = SendOffset(scene, MONO_GROUP, 2, false) + 4; // the stereo aux
    cVQNetMessage panned = scene;
    panned.SetDataBufferUBYTE(60, panAt);
    Request(M_ALL_SET_CURRENT_STORE, panned);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].GetPosition(), 60) << "the group does not follow the main pan";
    // A pan beyond the table is refused and leaves the pan.
    panned.SetDataBufferUBYTE(75, panAt);
    Request(M_ALL_SET_CURRENT_STORE, panned);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mAuxPan[STEREO_AUX].GetPosition(), 60);
}
