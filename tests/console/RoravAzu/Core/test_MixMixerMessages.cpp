// The mix mixer's message set: levels, mutes, switches and send levels by message with
// their stereo rules, echoes, gangs and MIDI reports; the set-all switches, wedge, IEM and
// solo-in-place safes; change tracking; answers to new subscribers; refused messages.
#include "MixMixerTestSupport.h"

namespace
{
using sAttr = sChannelGang::sAttributes;
const SWORD DB = 256;

class MixMixerMessageTest : public MixMixerTest
{
protected:
    void BuildWithGanging(const sMixerConfigurationSettings& configuration)
    {
        Build(configuration, true);
    }
    // Gang `gang` of strip type `type` with these strip numbers, tying the flags given.
    void Gang(int gang, eChannelStripType type, const std::vector<UBYTE>& members, const std::vector<bool sAttr::*>& flags)
    {
        sChannelGang form;
        form.Reset();
        form.mAttributes.gangedMainGain = false;
        form.mAttributes.gangedMainMute = false;
        form.mChannelStripType = type;
        for (size_t i = 0; i < members.size(); ++i)
            form.mMembers[i] = members[i];
        for (auto flag : flags)
            form.mAttributes.*flag = true;
        cVQNetMessage message = Message(mGanging->GetHandle(), mSender->GetHandle(), static_cast<UWORD>(4096 + gang),
                                        sChannelGang::FORM_LENGTH);
        form.Pack(message, 0);
        Post(message);
        Pump();
    }
    std::vector<cVQNetMessage> Seen(UWORD parameter) const { return mView->Received(parameter); }
};
} // namespace

TEST_F(MixMixerMessageTest, ALevelMessageIsAppliedEchoedAndReported)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + MONO_GROUP);
    Subscribe(*mSender, cMixMixer::P_MIX_GAIN + MONO_GROUP);
    mView->mReceived.clear();
    mSender->mReceived.clear();

    SendGain(cMixMixer::P_MIX_GAIN + MONO_GROUP, static_cast<SWORD>(-6 * DB));
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mMixGain.mCurrent, -6 * DB);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mMixGain.mTarget, -6 * DB);
    ASSERT_EQ(Seen(cMixMixer::P_MIX_GAIN + MONO_GROUP).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MIX_GAIN + MONO_GROUP)[0].GetDataBufferUWORD(0), GainToUWORD(-6 * DB));
    EXPECT_TRUE(mSender->Received(cMixMixer::P_MIX_GAIN + MONO_GROUP).empty());
    EXPECT_EQ(mMIDI.mCalls, std::vector<std::string>{"level 0 = " + std::to_string(GainToUWORD(-6 * DB))});
    EXPECT_TRUE(mMixer->GetMixSceneSafeRecallFilter(MONO_GROUP)->IsSet(sMixSceneSafeRecallFilter::LEVEL));

    // A stereo left carries its partner.
    SendGain(cMixMixer::P_MIX_GAIN + STEREO_GROUP, static_cast<SWORD>(-2 * DB));
    EXPECT_EQ(mMixer->GetRecord(STEREO_GROUP + 1)->mMixGain.mCurrent, -2 * DB);
}

TEST_F(MixMixerMessageTest, ShortOrEmptyMessagesAreRefusedAndChangeNothing)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + MONO_GROUP);
    mView->mReceived.clear();
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    const std::vector<sCase> cases = {
        {cMixMixer::P_MIX_GAIN + MONO_GROUP, {0x80}},
        {cMixMixer::P_MUTE + MONO_GROUP, {}},
        {cMixMixer::P_MAIN_ON + MONO_GROUP, {}},
        {SendParameter(cMixMixer::P_AUX_GAIN, MONO_GROUP, MONO_AUX), {0x80}},
        {SendParameter(cMixMixer::P_MATRIX_ON, MONO_GROUP, MONO_MATRIX), {}},
        {static_cast<UWORD>(cMixMixer::P_DCA_ASSIGN + MONO_GROUP), {}},
        {RawParameter(MONO_GROUP, MONO_AUX), {0x80}},
        {cMixMixer::P_ALL_AUX_ON + MONO_AUX, {}},
        {cMixMixer::P_SIP_SAFE + MONO_GROUP, {}},
        {M_CURRENT_STORE_TRACKING_CHANGES, {}},
    };
    // The layout marks the stereo pairs' images; start from clean records.
    mMixer->SetTrackingChanges(false);
    mWriter.Writes().clear();
    for (const sCase& c : cases)
        Send(*mSender, c.mMethod, c.mPayload);
    EXPECT_TRUE(mView->mReceived.empty());
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mMIDI.mCalls.empty());
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mMixGain.mCurrent, cMixMixer::OFF);
    EXPECT_TRUE(mMixer->GetRecord(MONO_GROUP)->mAuxOn[MONO_AUX]);
    EXPECT_FALSE(mMixer->GetDirty());
}

TEST_F(MixMixerMessageTest, AnUnknownLCRModeIsRefusedAndTheKeptOneIsAnnouncedAgain)
{
    Build(WorkedConfiguration());
    const UWORD parameter = cMixMixer::P_LCR_MODE + MONO_GROUP;
    Subscribe(*mView, parameter);
    mView->mReceived.clear();
    const eLCRMode kept = mMixer->GetRecord(MONO_GROUP)->mLCRMode;
    for (UBYTE mode : {UBYTE(LCR_MODE_L_C_R_PLUS + 1), UBYTE(255)})
    {
        SendByte(parameter, mode);
        EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mLCRMode, kept) << int(mode);
    }
    const auto answers = Seen(parameter);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(Bytes(answers[1]), std::vector<UBYTE>{UBYTE(kept)});
    SendByte(parameter, LCR_MODE_L_C_R_PLUS);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mLCRMode, LCR_MODE_L_C_R_PLUS) << "a known mode is still taken";
}

TEST_F(MixMixerMessageTest, AuxOnFromAStereoGroupReachesBothHalvesOfBothPairs)
{
    Build(WorkedConfiguration());
    const UWORD parameter = SendParameter(cMixMixer::P_AUX_ON, STEREO_GROUP, STEREO_AUX);
    Subscribe(*mView, parameter);
    Subscribe(*mView, SendParameter(cMixMixer::P_AUX_ON, STEREO_GROUP + 1, STEREO_AUX));
    Subscribe(*mView, SendParameter(cMixMixer::P_AUX_ON, STEREO_GROUP, STEREO_AUX + 1));
    mView->mReceived.clear();

    SendByte(parameter, 0);
    for (UBYTE m : {STEREO_GROUP, UBYTE(STEREO_GROUP + 1)})
        for (UBYTE d : {STEREO_AUX, UBYTE(STEREO_AUX + 1)})
            EXPECT_FALSE(mMixer->GetRecord(m)->mAuxOn[d]) << int(m) << "/" << int(d);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_GROUP)->mAuxOn[MONO_AUX]);
    ASSERT_EQ(mView->mReceived.size(), 1u);
    EXPECT_EQ(mView->mReceived[0].mMethod, parameter);
    EXPECT_TRUE(mMixer->GetMixSceneSafeRecallFilter(STEREO_GROUP)->IsSet(sMixSceneSafeRecallFilter::AUX_ON + STEREO_AUX));
}

TEST_F(MixMixerMessageTest, MainOnWithAnOddByteTurnsOnAndEchoesTheByte)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_MAIN_ON + MONO_GROUP);
    mView->mReceived.clear();
    SendByte(cMixMixer::P_MAIN_ON + MONO_GROUP, 2);
    EXPECT_TRUE(mMixer->GetRecord(MONO_GROUP)->mMainOn);
    ASSERT_EQ(Seen(cMixMixer::P_MAIN_ON + MONO_GROUP).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MAIN_ON + MONO_GROUP)[0].GetDataBufferUBYTE(0), 2);
    EXPECT_EQ(mMIDI.mCalls, std::vector<std::string>{"main on 0 = 1"});
}

TEST_F(MixMixerMessageTest, MainOnForAGangedGroupRepeatsOnItsGangAndReportsOnlyItself)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoGroups = 4;
    configuration.mStereoGroups = 0;
    configuration.UpdateCache();
    BuildWithGanging(configuration);
    Gang(0, MONO_GROUP_CHANNEL, {0, 2, 3}, {&sAttr::gangedRouting});
    for (UWORD mix : {0, 1, 2, 3})
        Subscribe(*mView, static_cast<UWORD>(cMixMixer::P_MAIN_ON + mix));
    mView->mReceived.clear();
    mMIDI.mCalls.clear();

    SendByte(cMixMixer::P_MAIN_ON + 0, 1);
    for (UBYTE mix : {0, 2, 3})
        EXPECT_TRUE(mMixer->GetRecord(mix)->mMainOn) << int(mix);
    EXPECT_FALSE(mMixer->GetRecord(1)->mMainOn);
    EXPECT_EQ(Seen(cMixMixer::P_MAIN_ON + 2).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MAIN_ON + 3).size(), 1u);
    EXPECT_TRUE(Seen(cMixMixer::P_MAIN_ON + 1).empty());
    EXPECT_EQ(mMIDI.mCalls, std::vector<std::string>{"main on 0 = 1"});
}

TEST_F(MixMixerMessageTest, MainMonoOnForAGangWithAStereoGroupSetsBothHalves)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoGroups = 2;
    configuration.mStereoGroups = 2;
    configuration.mMainMixMode = nMixerConfig::LRM;
    configuration.UpdateCache();
    BuildWithGanging(configuration);
    // Stereo groups 0 and 1 are mix numbers 2-3 and 4-5.
    Gang(1, STEREO_GROUP_CHANNEL, {0, 1}, {&sAttr::gangedRouting});
    SendByte(cMixMixer::P_MAIN_MONO_ON + 2, 1);
    for (UBYTE mix : {2, 3, 4, 5})
        EXPECT_TRUE(mMixer->GetRecord(mix)->mMainMonoOn) << int(mix);
}

TEST_F(MixMixerMessageTest, LevelMuteAndDCAMessagesRepeatOnTheirGangs)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoAuxes = 4;
    configuration.UpdateCache();
    BuildWithGanging(configuration);
    // Mono auxes 0 and 2 are mix numbers 4 and 6.
    Gang(2, MONO_AUX_CHANNEL, {0, 2}, {&sAttr::gangedMainGain, &sAttr::gangedMainMute, &sAttr::gangedRouting});
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + 6);
    Subscribe(*mView, cMixMixer::P_MUTE + 6);
    mView->mReceived.clear();

    SendGain(cMixMixer::P_MIX_GAIN + 4, static_cast<SWORD>(-3 * DB));
    EXPECT_EQ(mMixer->GetRecord(6)->mMixGain.mCurrent, -3 * DB);
    EXPECT_EQ(Seen(cMixMixer::P_MIX_GAIN + 6).size(), 1u);
    SendByte(cMixMixer::P_MUTE + 4, 1);
    EXPECT_TRUE(mMixer->GetRecord(6)->mMute);
    ASSERT_EQ(Seen(cMixMixer::P_MUTE + 6).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MUTE + 6)[0].GetDataBufferUBYTE(0), 1);
    SendByte(static_cast<UWORD>(cMixMixer::P_DCA_ASSIGN + 56 * 5 + 4), 1);
    EXPECT_TRUE(mMixer->GetRecord(6)->mDCAAssign[5]);
    EXPECT_EQ(mMIDI.mCalls.back(), "dca 4/5 = 1");
}

TEST_F(MixMixerMessageTest, LinkingAMixGangCopiesTheLeadersSettings)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoGroups = 4;
    configuration.mStereoGroups = 0;
    configuration.UpdateCache();
    BuildWithGanging(configuration);
    mMixer->SetMixGain(0, static_cast<SWORD>(-8 * DB));
    mMixer->SetMixMute(0, true);
    mMixer->SetMainOnSwitch(0, true);
    mMixer->SetAuxGain(0, MONO_AUX, static_cast<SWORD>(-4 * DB));
    mMixer->SetDCAGroupAssign(7, 0, true);
    mMixer->SetMatrixGain(0, MONO_MATRIX, static_cast<SWORD>(-1 * DB));
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + 3);
    mView->mReceived.clear();

    Gang(0, MONO_GROUP_CHANNEL, {0, 3},
         {&sAttr::gangedMainGain, &sAttr::gangedMainMute, &sAttr::gangedRouting});
    const sMixAttributes& member = *mMixer->GetRecord(3);
    EXPECT_EQ(member.mMixGain.mCurrent, -8 * DB);
    EXPECT_TRUE(member.mMute);
    EXPECT_TRUE(member.mMainOn);
    EXPECT_EQ(member.mAuxGain[MONO_AUX].mCurrent, -4 * DB);
    EXPECT_TRUE(member.mDCAAssign[7]);
    EXPECT_EQ(member.mMatrixGain[MONO_MATRIX].mCurrent, -1 * DB);
    EXPECT_EQ(Seen(cMixMixer::P_MIX_GAIN + 3).size(), 1u);
    EXPECT_EQ(mMixer->GetRecord(1)->mMixGain.mCurrent, cMixMixer::OFF);
}

TEST_F(MixMixerMessageTest, SetAllAuxPreChangesOnlyGroupsAndAnnouncesOnlyChanges)
{
    sMixerConfigurationSettings configuration = WorkedConfiguration();
    configuration.mMonoFXSends = 2;
    configuration.UpdateCache();
    Build(configuration);
    // 0-1 mono groups, 2-3 stereo group, 4-5 mono FX sends, 6-7 mono auxes.
    const UBYTE aux = 6;
    ASSERT_EQ(mMixer->GetFirstMonoAux(), 6);
    mMixer->SetAuxPreSwitch(1, aux, true);
    for (UWORD mix = 0; mix < 8; ++mix)
        Subscribe(*mView, SendParameter(cMixMixer::P_AUX_PRE, mix, aux));
    Subscribe(*mView, cMixMixer::P_ALL_AUX_PRE + aux);
    mView->mReceived.clear();

    SendByte(cMixMixer::P_ALL_AUX_PRE + aux, 1);
    for (UBYTE mix = 0; mix < 6; ++mix)
        EXPECT_TRUE(mMixer->GetRecord(mix)->mAuxPre[aux]) << int(mix);
    EXPECT_FALSE(mMixer->GetRecord(6)->mAuxPre[aux]);
    EXPECT_FALSE(mMixer->GetRecord(7)->mAuxPre[aux]);
    // The right half of the stereo group changed with its left half: not announced again.
    EXPECT_TRUE(Seen(SendParameter(cMixMixer::P_AUX_PRE, 1, aux)).empty());
    EXPECT_TRUE(Seen(SendParameter(cMixMixer::P_AUX_PRE, 3, aux)).empty());
    for (UWORD mix : {0, 2, 4, 5})
        EXPECT_EQ(Seen(SendParameter(cMixMixer::P_AUX_PRE, mix, aux)).size(), 1u) << mix;
    EXPECT_EQ(Seen(cMixMixer::P_ALL_AUX_PRE + aux).size(), 1u);
}

TEST_F(MixMixerMessageTest, NewSubscribersGetTheCurrentValue)
{
    Build(WorkedConfiguration());
    mMixer->SetMixGain(MONO_GROUP, static_cast<SWORD>(-7 * DB));
    mMixer->SetAuxGain(MONO_GROUP, MONO_AUX, static_cast<SWORD>(-9 * DB));
    struct sCase
    {
        UWORD mParameter;
        std::vector<UBYTE> mExpected;
    };
    const UWORD level = GainToUWORD(-7 * DB);
    const UWORD send = GainToUWORD(-9 * DB);
    const std::vector<sCase> cases = {
        {cMixMixer::P_MIX_GAIN + MONO_GROUP, {UBYTE(level >> 8), UBYTE(level)}},
        {cMixMixer::P_LCR_MODE + MONO_GROUP, {1}},
        {cMixMixer::P_LCR_MODE + STEREO_GROUP, {0}},
        {cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, {0, 37}},
        {cMixMixer::P_DIVERGENCE + MONO_GROUP, {0, 0x4A}},
        {SendParameter(cMixMixer::P_AUX_GAIN, MONO_GROUP, MONO_AUX), {UBYTE(send >> 8), UBYTE(send)}},
        {SendParameter(cMixMixer::P_AUX_ON, MONO_GROUP, MONO_AUX), {1}},
        {RawParameter(MONO_GROUP, MONO_AUX), {UBYTE(GainToUWORD(-16 * DB) >> 8), UBYTE(GainToUWORD(-16 * DB))}},
        {cMixMixer::P_MUTED_BY_DCA_OR_SIP + MONO_GROUP, {0}},
        {cMixMixer::P_BALANCE + MONO_GROUP, {0, 37}},
        {cMixMixer::P_SIP_SAFE + MONO_GROUP, {0}},
    };
    for (const sCase& c : cases)
    {
        mView->mReceived.clear();
        Subscribe(*mView, c.mParameter, true);
        const auto answers = Seen(c.mParameter);
        ASSERT_EQ(answers.size(), 1u) << c.mParameter;
        EXPECT_EQ(Bytes(answers[0]), c.mExpected) << c.mParameter;
    }
    // The set-all switches keep no value: no answer.
    mView->mReceived.clear();
    Subscribe(*mView, cMixMixer::P_ALL_AUX_ON + MONO_AUX, true);
    EXPECT_TRUE(Seen(cMixMixer::P_ALL_AUX_ON + MONO_AUX).empty());
}

TEST_F(MixMixerMessageTest, TrackingMessageClearsEveryChangeRecord)
{
    Build(WorkedConfiguration());
    SendByte(cMixMixer::P_MUTE + MONO_GROUP, 1);
    EXPECT_TRUE(mMixer->GetDirty());
    SendByte(M_CURRENT_STORE_TRACKING_CHANGES, 1);
    EXPECT_TRUE(mMixer->IsTrackingChanges());
    EXPECT_FALSE(mMixer->GetDirty());
    SendByte(cMixMixer::P_WEDGE + STEREO_GROUP, 1);
    EXPECT_TRUE(mMixer->GetMixSceneSafeRecallFilter(STEREO_GROUP + 1)->IsSet(sMixSceneSafeRecallFilter::MONITOR));
    SendByte(M_CURRENT_STORE_TRACKING_CHANGES, 0);
    EXPECT_FALSE(mMixer->IsTrackingChanges());
    EXPECT_FALSE(mMixer->GetDirty());
}

TEST_F(MixMixerMessageTest, WedgeAndIEMTakeAnyNonZeroByteAndCoverThePair)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_IEM + STEREO_AUX);
    mView->mReceived.clear();
    SendByte(cMixMixer::P_WEDGE + STEREO_AUX, 7);
    SendByte(cMixMixer::P_IEM + STEREO_AUX, 9);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_AUX)->mWedgeOn);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_AUX + 1)->mWedgeOn);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_AUX + 1)->mIEMOn);
    ASSERT_EQ(Seen(cMixMixer::P_IEM + STEREO_AUX).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_IEM + STEREO_AUX)[0].GetDataBufferUBYTE(0), 9);
}

TEST_F(MixMixerMessageTest, SoloInPlaceSafesAreReportedAndSetAsAList)
{
    Build(WorkedConfiguration());
    SendByte(cMixMixer::P_SIP_SAFE + STEREO_GROUP, 1);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_GROUP + 1)->mSIPSafe);

    auto replies = Ask(*mSender, Id(), cMixMixer::M_GET_SIP_STATUS);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> expected(57, 0);
    expected[0] = 1;
    expected[1 + STEREO_GROUP] = expected[2 + STEREO_GROUP] = 1;
    EXPECT_EQ(Bytes(replies[0]), expected);

    // A wrong version changes nothing; a right one stores and announces each change.
    std::vector<UBYTE> list(57, 0);
    list[0] = 2;
    list[1 + 40] = 1;
    Send(*mSender, cMixMixer::M_SET_SIP_STATUS, list);
    EXPECT_FALSE(mMixer->GetRecord(40)->mSIPSafe);
    Subscribe(*mView, cMixMixer::P_SIP_SAFE + 40);
    mView->mReceived.clear();
    list[0] = 1;
    Send(*mSender, cMixMixer::M_SET_SIP_STATUS, list);
    EXPECT_TRUE(mMixer->GetRecord(40)->mSIPSafe);
    EXPECT_FALSE(mMixer->GetRecord(STEREO_GROUP)->mSIPSafe);
    EXPECT_EQ(Seen(cMixMixer::P_SIP_SAFE + 40).size(), 1u);
    // Short lists are refused.
    list.resize(30);
    list[1 + STEREO_GROUP] = 1;
    Send(*mSender, cMixMixer::M_SET_SIP_STATUS, list);
    EXPECT_FALSE(mMixer->GetRecord(STEREO_GROUP)->mSIPSafe);
}

TEST_F(MixMixerMessageTest, SendLevelsByMessageAreReportedToMIDIAndMatrixSettingsFollowThePair)
{
    Build(WorkedConfiguration());
    SendGain(SendParameter(cMixMixer::P_MATRIX_GAIN, STEREO_AUX, MONO_MATRIX), static_cast<SWORD>(-2 * DB));
    EXPECT_EQ(mMixer->GetRecord(STEREO_AUX + 1)->mMatrixGain[MONO_MATRIX].mCurrent, -2 * DB);
    SendByte(SendParameter(cMixMixer::P_MATRIX_PRE, STEREO_AUX, MONO_MATRIX), 1);
    EXPECT_TRUE(mMixer->GetRecord(STEREO_AUX + 1)->mMatrixPre[MONO_MATRIX]);
    EXPECT_EQ(mMixer->GetRawGain(STEREO_AUX + 1, MONO_MATRIX), -8 * DB);
    ASSERT_FALSE(mMIDI.mCalls.empty());
    EXPECT_EQ(mMIDI.mCalls[0], "send 6/12 = " + std::to_string(GainToUWORD(-2 * DB)));
}

TEST_F(MixMixerMessageTest, TheMutedStateIsAnnouncedOnly)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_MUTED_BY_DCA_OR_SIP + MONO_GROUP);
    mView->mReceived.clear();
    SendByte(cMixMixer::P_MUTED_BY_DCA_OR_SIP + MONO_GROUP, 1);
    EXPECT_TRUE(mView->mReceived.empty());

    // A DCA mute is announced on the muted state of each member.
    mMixer->SetDCAGroupAssign(2, MONO_GROUP, true);
    Pump();
    mView->mReceived.clear();
    mMixer->SetDCAGroupMute(2, true);
    Pump();
    ASSERT_EQ(Seen(cMixMixer::P_MUTED_BY_DCA_OR_SIP + MONO_GROUP).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MUTED_BY_DCA_OR_SIP + MONO_GROUP)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(MixMixerMessageTest, MIDIEntryPointsApplyAndAnnounce)
{
    Build(WorkedConfiguration());
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + MONO_AUX);
    Subscribe(*mView, cMixMixer::P_MUTE + MONO_AUX);
    Subscribe(*mView, cMixMixer::P_MAIN_ON + MONO_GROUP);
    mView->mReceived.clear();
    mMixer->MIDISetMixGain(MONO_AUX, GainToUWORD(-5 * DB));
    mMixer->MIDISetMixMute(MONO_AUX, true);
    mMixer->MIDISetMainOnSwitch(MONO_GROUP, true);
    Pump();
    EXPECT_EQ(mMixer->GetRecord(MONO_AUX)->mMixGain.mCurrent, -5 * DB);
    EXPECT_TRUE(mMixer->GetRecord(MONO_AUX)->mMute);
    EXPECT_TRUE(mMixer->GetRecord(MONO_GROUP)->mMainOn);
    EXPECT_EQ(Seen(cMixMixer::P_MIX_GAIN + MONO_AUX).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MUTE + MONO_AUX).size(), 1u);
    EXPECT_EQ(Seen(cMixMixer::P_MAIN_ON + MONO_GROUP).size(), 1u);
    // MIDI changes are not marked as user changes.
    EXPECT_FALSE(mMixer->GetMixSceneSafeRecallFilter(MONO_AUX)->IsSet(sMixSceneSafeRecallFilter::MUTE));
    EXPECT_TRUE(mMIDI.mCalls.empty());
}
