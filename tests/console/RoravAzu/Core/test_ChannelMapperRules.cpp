// The channel mapper's rules: stereo alignment on a new input stereo configuration, the
// dual-FX insert case, talkback and signal generator assignments, click-free switching of
// external inputs, FX paths and side-chain keys.
#include "RackChannelMapperTestSupport.h"

namespace
{
const sAudioSource MUTED(SOURCE_MUTED_CHANNEL, 0);

// The mixes that have an insert: groups, auxes, mains and matrices.
int ConfiguredMixesWithInserts(const sMixerConfigurationSettings& c)
{
    return c.mMonoGroups + 2 * c.mStereoGroups + c.mMonoAuxes + 2 * c.mStereoAuxes + c.GetNumberOfMainMixChannels() +
           c.mMonoMatrices + 2 * c.mStereoMatrices;
}
} // namespace

TEST_F(ChannelMapperTest, ABrokenPairIsClearedWhenItBecomesStereo)
{
    SendTable(T::P_INPUT_SOURCES, T::T_INPUT,
              {sAudioSource(SOURCE_LOCAL_INPUT, 3), sAudioSource(SOURCE_LOCAL_INPUT, 4),
               sAudioSource(SOURCE_LOCAL_INPUT, 2), sAudioSource(SOURCE_LOCAL_INPUT, 3)});
    Subscribe(*mB, T::P_INPUT_SOURCES);
    mLinks.mCalls.clear();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    pairs.mInputPairIsStereo[1] = 1;
    SendInputStereoConfiguration(pairs);
    EXPECT_EQ(Table(T::T_INPUT)[0], MUTED);
    EXPECT_EQ(Table(T::T_INPUT)[1], MUTED);
    EXPECT_EQ(Table(T::T_INPUT)[2], sAudioSource(SOURCE_LOCAL_INPUT, 2));
    EXPECT_EQ(Table(T::T_INPUT)[3], sAudioSource(SOURCE_LOCAL_INPUT, 3));
    ASSERT_EQ(mB->Received(T::P_INPUT_SOURCES).size(), 1u);
    EXPECT_EQ(mB->Received(T::P_INPUT_SOURCES)[0].GetLength(), 288);
    EXPECT_EQ(mLinks.mCalls, (std::vector<std::string>{"input 0 remove", "input 1 remove"}));
}

TEST_F(ChannelMapperTest, ADualMonoFXInsertKeepsTheUnitForTheOtherChannel)
{
    std::vector<sAudioSource> returns(96);
    returns[0] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, 6);
    returns[10] = sAudioSource(SOURCE_FX_UNIT_OUTPUT, 7);
    SendTable(T::P_INSERT_A_RETURNS, T::T_INSERT_A, returns);
    std::vector<sAudioSource> fx = Table(T::T_FX_INPUTS);
    fx[6] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 0);
    fx[7] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 10);
    Send(T::P_FX_UNIT_INPUTS, Pack(fx));
    EXPECT_TRUE(mMapper->GetInserted(3));
    Subscribe(*mB, T::P_INSERT_A_RETURNS);
    Subscribe(*mB, T::P_FX_UNIT_INPUTS);
    mClients.mCalls.clear();

    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SendInputStereoConfiguration(pairs);
    EXPECT_EQ(Table(T::T_INSERT_A)[0], MUTED);
    EXPECT_EQ(Table(T::T_INSERT_A)[1], MUTED);
    EXPECT_EQ(Table(T::T_INSERT_A)[10], sAudioSource(SOURCE_FX_UNIT_OUTPUT, 6));
    EXPECT_EQ(Table(T::T_FX_INPUTS)[6], sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 10));
    EXPECT_EQ(Table(T::T_FX_INPUTS)[7], sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 10));
    EXPECT_EQ(mB->Received(T::P_INSERT_A_RETURNS).size(), 1u);
    EXPECT_EQ(mB->Received(T::P_FX_UNIT_INPUTS).size(), 1u);
    EXPECT_EQ(mClients.Count("input insert 0 0 off"), 1);
    EXPECT_EQ(mClients.Count("input insert 0 1 off"), 1);
}

TEST_F(ChannelMapperTest, AnAlignedOrMutedPairStays)
{
    const struct
    {
        sAudioSource mLeft;
        sAudioSource mRight;
        bool mCleared;
    } cases[] = {
        {sAudioSource(SOURCE_LOCAL_INPUT, 2), sAudioSource(SOURCE_LOCAL_INPUT, 3), false},
        {sAudioSource(SOURCE_LOCAL_INPUT, 3), sAudioSource(SOURCE_LOCAL_INPUT, 4), true},
        {sAudioSource(SOURCE_LOCAL_INPUT, 2), sAudioSource(SOURCE_NPATH_INPUT, 3), true},
        {sAudioSource(SOURCE_MONO_AUX_OUTPUT, 3), sAudioSource(SOURCE_MONO_AUX_OUTPUT, 3), false},
        {sAudioSource(SOURCE_SIG_GEN, 0), sAudioSource(SOURCE_SIG_GEN, 0), false},
        {MUTED, MUTED, false},
        {MUTED, sAudioSource(SOURCE_LOCAL_INPUT, 1), true},
    };
    UBYTE pair = 0;
    sIPStereoConfigurationData pairs;
    std::vector<sAudioSource> inputs = Table(T::T_INPUT);
    for (const auto& c : cases)
    {
        inputs[2 * pair] = c.mLeft;
        inputs[2 * pair + 1] = c.mRight;
        pairs.mInputPairIsStereo[pair++] = 1;
    }
    Send(T::P_INPUT_SOURCES, Pack(inputs));
    SendInputStereoConfiguration(pairs);
    pair = 0;
    for (const auto& c : cases)
    {
        EXPECT_EQ(Table(T::T_INPUT)[2 * pair], c.mCleared ? MUTED : c.mLeft) << int(pair);
        EXPECT_EQ(Table(T::T_INPUT)[2 * pair + 1], c.mCleared ? MUTED : c.mRight) << int(pair);
        ++pair;
    }
}

TEST_F(ChannelMapperTest, TalkbackOnTheRightMixOfAPairIsNotTakenAndEveryViewIsToldTheStoredValue)
{
    const sMixerConfigurationSettings& configuration = mMapper->GetMixerConfiguration();
    UBYTE left = 255;
    for (UBYTE mix = 0; mix + 1 < 56 && left == 255; ++mix)
        if (configuration.IsMixChannelStereo(mix) && configuration.IsMixChannelStereoLHS(mix))
            left = mix;
    ASSERT_NE(left, 255);
    const UWORD leftParameter = static_cast<UWORD>(T::P_TALKBACK_ASSIGN + left);
    Subscribe(*mA, leftParameter + 1);
    Subscribe(*mB, leftParameter + 1);
    Subscribe(*mB, T::P_TALKBACK_ACTIVE);
    Send(leftParameter + 1, {1});
    EXPECT_FALSE(mMapper->IsTalkbackAssigned(static_cast<UBYTE>(left + 1)));
    ASSERT_EQ(mA->Received(leftParameter + 1).size(), 1u);
    EXPECT_EQ(mA->Received(leftParameter + 1)[0].GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(mB->Received(leftParameter + 1).size(), 1u);

    mA->mReceived.clear();
    mB->mReceived.clear();
    Send(leftParameter, {1});
    EXPECT_TRUE(mMapper->IsTalkbackAssigned(left));
    EXPECT_TRUE(mMapper->IsTalkbackAssigned(static_cast<UBYTE>(left + 1)));
    ASSERT_EQ(mB->Received(leftParameter + 1).size(), 1u);
    EXPECT_EQ(mB->Received(leftParameter + 1)[0].GetDataBufferUBYTE(0), 1);
    ASSERT_EQ(mB->Received(T::P_TALKBACK_ACTIVE).size(), 1u);
    EXPECT_EQ(mB->Received(T::P_TALKBACK_ACTIVE)[0].GetDataBufferUBYTE(0), 0); // no talk request yet

    Send(T::P_TALK_REQUEST_1, {1});
    EXPECT_TRUE(mMapper->GetTalkbackActive());
    Send(T::P_TALKBACK_RESET, {});
    EXPECT_FALSE(mMapper->IsTalkbackAssigned(left));
    EXPECT_FALSE(mMapper->GetTalkbackActive());
}

TEST_F(ChannelMapperTest, AnExternalInputSwitchesOnTheFourthTickAndIsRestoredOnTheFifth)
{
    TickTimes(6);
    const UBYTE mix = 2;
    mClients.mMixChannels = {mix};
    mClients.mCalls.clear();
    Send(static_cast<UWORD>(T::P_SIGNAL_GENERATOR_ASSIGN + mix), {1});
    const cHardwareChannelMap& map = mMapper->GetHardwareMap();
    const UWORD index =
        static_cast<UWORD>(map.GetDestinationIndex(cHardwareChannelMap::MIX_PROCESSOR_PORT, 64 + mix));
    Tick();
    EXPECT_EQ(mClients.Count("mute 2 -16384"), 1);
    TickTimes(2);
    EXPECT_NE(map.GetEntry(index).mPortNumber, cHardwareChannelMap::MONITOR_PROCESSOR_PORT);
    Tick();
    EXPECT_EQ(map.GetEntry(index).mPortNumber, cHardwareChannelMap::MONITOR_PROCESSOR_PORT);
    EXPECT_EQ(map.GetEntry(index).mElement, 0);
    EXPECT_EQ(mClients.Count("unmute 2"), 0);
    Tick();
    EXPECT_EQ(mClients.Count("unmute 2"), 1);

    // A mix without a mix channel is not attenuated and still switches on the fourth tick.
    const UBYTE other = 3;
    Send(static_cast<UWORD>(T::P_SIGNAL_GENERATOR_ASSIGN + other), {1});
    const UWORD otherIndex =
        static_cast<UWORD>(map.GetDestinationIndex(cHardwareChannelMap::MIX_PROCESSOR_PORT, 64 + other));
    TickTimes(3);
    EXPECT_NE(map.GetEntry(otherIndex).mPortNumber, cHardwareChannelMap::MONITOR_PROCESSOR_PORT);
    Tick();
    EXPECT_EQ(map.GetEntry(otherIndex).mPortNumber, cHardwareChannelMap::MONITOR_PROCESSOR_PORT);
    EXPECT_EQ(mClients.Count("mute 3 -16384"), 0);
}

TEST_F(ChannelMapperTest, FXPathsFollowTheUnitsInputsAndOutputs)
{
    std::vector<sAudioSource> fx = Table(T::T_FX_INPUTS);
    fx[0] = sAudioSource(SOURCE_INPUT_INSERT_A_SEND, 4);
    Subscribe(*mB, T::P_SHORT_RETURN + 1);
    Subscribe(*mB, T::P_SHORT_SEND + 1);
    mClients.mCalls.clear();
    Send(T::P_FX_UNIT_INPUTS, Pack(fx));
    EXPECT_TRUE(mMapper->GetInserted(0));
    EXPECT_FALSE(mMapper->GetShortReturn(0));
    EXPECT_EQ(mClients.Count("bypass wet dry 0 off"), 1);
    EXPECT_EQ(mClients.Count("bypass wet dry 1 on"), 1);

    // Unit 1's output feeds an input channel: its return is no longer short.
    SendTable(T::P_INPUT_SOURCES, T::T_INPUT, {sAudioSource(SOURCE_FX_UNIT_OUTPUT, 3)});
    EXPECT_TRUE(mMapper->GetShortSend(1));
    EXPECT_FALSE(mMapper->GetShortReturn(1));
    ASSERT_FALSE(mB->Received(T::P_SHORT_RETURN + 1).empty());
    EXPECT_EQ(mB->Received(T::P_SHORT_RETURN + 1).back().GetDataBufferUBYTE(0), 0);
    EXPECT_EQ(mB->Received(T::P_SHORT_SEND + 1).back().GetDataBufferUBYTE(0), 1);
}

TEST_F(ChannelMapperTest, SideChainKeysAreWrittenOrRefusedWithTheirMessages)
{
    const cHardwareChannelMap& map = mMapper->GetHardwareMap();
    mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_INPUT, 5, true, AUDIO_CHANNEL_MIX, 10);
    const int left = map.GetDestinationIndex(cHardwareChannelMap::INPUT_PROCESSOR_PORT, 645);
    const int right = map.GetDestinationIndex(cHardwareChannelMap::INPUT_PROCESSOR_PORT, 773);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(left)).mPortNumber, cHardwareChannelMap::MIX_PROCESSOR_PORT);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(left)).mElement, 330);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(right)).mElement, 331);

    // Keyed from mix 55 in stereo: the right key stays as it was.
    mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_INPUT, 5, true, AUDIO_CHANNEL_MIX, 55);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(left)).mElement, 375);
    EXPECT_EQ(map.GetEntry(static_cast<UWORD>(right)).mElement, 331);
    EXPECT_EQ(mTrace.Count("Source number out of range"), 1);

    mMapper->SetSideChainSelect(false, AUDIO_CHANNEL_MIX, 2, false, AUDIO_CHANNEL_INPUT, 1);
    EXPECT_EQ(mTrace.Count("Attempting to set gate sidechain in Mix Channel. Compressor: 0"), 1);
    mMapper->SetSideChainSelect(true, AUDIO_CHANNEL_INPUT, 2, false, AUDIO_CHANNEL_FX_RETURN, 1);
    EXPECT_EQ(mTrace.Count("which is unsupported as a sidechain"), 1);
}

TEST_F(ChannelMapperTest, ANewMixerConfigurationClearsTheAssignmentsAndReassignsTheInserts)
{
    Send(static_cast<UWORD>(T::P_SIGNAL_GENERATOR_ASSIGN + 1), {1});
    EXPECT_TRUE(mMapper->IsSignalGeneratorAssigned(1));
    mClients.mCalls.clear();
    sMixerConfigurationSettings configuration = mMapper->GetMixerConfiguration();
    configuration.mMonoAuxes = static_cast<UBYTE>(configuration.mMonoAuxes >= 2 ? configuration.mMonoAuxes - 2 : 2);
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    EXPECT_FALSE(mMapper->IsSignalGeneratorAssigned(1));
    // Every input's two inserts and every configured mix's insert are told afresh.
    int inputInserts = 0;
    int mixInserts = 0;
    for (const std::string& call : mClients.mCalls)
    {
        inputInserts += call.rfind("input insert", 0) == 0 ? 1 : 0;
        mixInserts += call.rfind("mix insert", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(inputInserts, 2 * 96);
    EXPECT_EQ(mixInserts, ConfiguredMixesWithInserts(configuration));
    EXPECT_EQ(mMapper->GetMixerConfiguration(), configuration);
}

TEST_F(ChannelMapperTest, InsertAssignmentsFollowTheReturnTablesWithoutTouchingSockets)
{
    sMixerConfigurationSettings configuration = mMapper->GetMixerConfiguration();
    configuration.mStereoAuxes = 1;
    configuration.UpdateCache();
    SendMixerConfiguration(configuration);
    const UBYTE aux = configuration.GetNumberOfMixChannel(STEREO_AUX_CHANNEL, 0);
    ASSERT_LT(aux, 55);
    SendTable(T::P_INSERT_B_RETURNS, T::T_INSERT_B, {MUTED, sAudioSource(SOURCE_FX_UNIT_OUTPUT, 2)});
    SendTable(static_cast<UWORD>(T::P_MIX_INSERT_RETURNS + T::MK_STEREO_AUX),
              static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + T::MK_STEREO_AUX), {sAudioSource(SOURCE_IO_PORT_1_INPUT, 7)});
    mClients.mCalls.clear();
    const size_t links = gSystemBuilder->GetPendingLinks().size();

    mMapper->SetInsertAssignments();
    using R = cRecordingMapperClients;
    EXPECT_EQ(mClients.Count(R::Text("input insert", 1, 1, true, true)), 1) << "an FX unit returns from inside";
    EXPECT_EQ(mClients.Count(R::Text("input insert", 1, 0, false, false)), 1);
    EXPECT_EQ(mClients.Count(R::Text("input insert", 0, 1, false, false)), 1);
    // Both halves of the stereo aux.
    EXPECT_EQ(mClients.Count(R::Text("mix insert", 0, aux, true, false)), 1);
    EXPECT_EQ(mClients.Count(R::Text("mix insert", 0, aux + 1, true, false)), 1);
    EXPECT_EQ(gSystemBuilder->GetPendingLinks().size(), links) << "no socket is reset again";

    // Without clients nothing is asked.
    mMapper->SetClients(nullptr);
    mMapper->SetInsertAssignments();
    mMapper->SetClients(&mClients);
}
