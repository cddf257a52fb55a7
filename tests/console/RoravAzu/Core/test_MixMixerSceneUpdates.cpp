#include "MixMixerStatusTestSupport.h"

namespace
{
class MixSceneUpdateTest : public MixStatusTest
{
protected:
    // Ticks, then delivers what they announced.
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            mMixer->ActionTick();
        Pump();
    }
    // Ticks until the crossfade ends (bounded); how many it took.
    int TicksToEnd(int already = 0)
    {
        int ticks = already;
        while (mMixer->IsCrossFadeActive() && ticks < 1000)
        {
            mMixer->ActionTick();
            ++ticks;
        }
        Pump();
        return ticks;
    }
    // The single reply to an update request.
    cVQNetMessage Update(UWORD method, const cVQNetMessage& payload)
    {
        const auto replies = Request(method, payload);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }
    // Words announced on a parameter to the view.
    std::vector<UWORD> Positions(UWORD parameter) const
    {
        std::vector<UWORD> words;
        for (const cVQNetMessage& message : mView->Received(parameter))
            if (message.GetLength() == 2)
                words.push_back(message.GetDataBufferUWORD(0));
        return words;
    }
};
} // namespace

TEST_F(MixSceneUpdateTest, ACrossfadedRecallMovesEveryFourthTickAndReportsTheRampPoint)
{
    BuildWith(WorkedConfiguration());
    mMixer->SetMixGain(MONO_AUX, -20 * DB);
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, {0, 10});
    const cVQNetMessage scene = Block();
    mMixer->SetMixGain(MONO_AUX, 0);
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP, {0, 37});
    Subscribe(*mView, cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP);
    Subscribe(*mView, cMixMixer::P_MIX_GAIN + MONO_AUX);

    // Without a crossfade running the tick does nothing, the divider included.
    Ticks(3);
    EXPECT_FALSE(mMixer->IsCrossFadeActive());

    gCrossFadeTimeInFrames = 50;
    mView->mReceived.clear();
    Request(M_ALL_SET_CURRENT_STORE, scene);
    EXPECT_TRUE(mMixer->IsCrossFadeActive());
    EXPECT_EQ(LiveLevel(MONO_AUX), 0) << "nothing moves before the tick";
    // The target level at once, the image control as a crossfade (now, target, frames).
    ASSERT_EQ(mView->Received(cMixMixer::P_MIX_GAIN + MONO_AUX).size(), 1u);
    EXPECT_EQ(mView->Received(cMixMixer::P_MIX_GAIN + MONO_AUX)[0].GetDataBufferUWORD(0), GainToUWORD(-20 * DB));
    const auto fade = mView->Received(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP);
    ASSERT_EQ(fade.size(), 1u);
    EXPECT_EQ(Bytes(fade[0]), (std::vector<UBYTE>{0, 37, 0, 10, 0, 50}));

    mView->mReceived.clear();
    Ticks(3);
    EXPECT_EQ(LiveLevel(MONO_AUX), 0);
    Ticks(1);
    // Four frames' worth: trunc(-5120 / 50) x 4, and trunc(-6912 / 50) x 4 for the pan.
    EXPECT_EQ(LiveLevel(MONO_AUX), -408);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mImageControl1.mCurrent, 0x2500 - 552);
    EXPECT_EQ(Positions(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP), (std::vector<UWORD>{34}));
    EXPECT_TRUE(mView->Received(cMixMixer::P_MIX_GAIN + MONO_AUX).empty()) << "levels are not announced as they move";
    EXPECT_EQ(OutputWords().at(MONO_AUX), OutputWord(-408));
    const cVQNetMessage partWay = Block();
    EXPECT_EQ(Level(partWay, 3), -408) << "the block holds the ramp point";
    EXPECT_EQ(partWay.GetDataBufferUBYTE(ChannelOffset(partWay, 0) + 5), 34);

    const int ticks = TicksToEnd(4);
    EXPECT_EQ(LiveLevel(MONO_AUX), -20 * DB);
    EXPECT_EQ(mMixer->GetRecord(MONO_GROUP)->mImageControl1.mCurrent, 0x0A00);
    // 13 steps reach the level; the pass after the last move ends the crossfade.
    EXPECT_EQ(ticks, 4 * 14);
    EXPECT_EQ(Positions(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP).size(), 13u);
    EXPECT_EQ(Positions(cMixMixer::P_IMAGE_CONTROL_1 + MONO_GROUP).back(), 10);
}

TEST_F(MixSceneUpdateTest, PanMessagesWithFramesStepOnTheTick)
{
    BuildWith(WorkedConfiguration());
    mMixer->SetMixGain(STEREO_GROUP, 0);
    mMixer->SetAuxOnSwitch(STEREO_GROUP, STEREO_AUX, true);
    mMixer->SetAuxGain(STEREO_GROUP, STEREO_AUX, 0);
    const SWORD before = mMixer->GetRawGain(STEREO_GROUP + 1, STEREO_AUX + 1);
    Subscribe(*mView, SendParameter(cMixMixer::P_AUX_PAN, STEREO_GROUP, STEREO_AUX));
    // From the centre to the left over 8 frames.
    Send(*mSender, SendParameter(cMixMixer::P_AUX_PAN, STEREO_GROUP, STEREO_AUX), {0, 37, 0, 0, 0, 8});
    const int ticks = TicksToEnd();
    EXPECT_EQ(mMixer->GetRecord(STEREO_GROUP)->mAuxPan[STEREO_AUX].mCurrent, 0);
    EXPECT_LT(mMixer->GetRawGain(STEREO_GROUP + 1, STEREO_AUX + 1), before) << "the right half falls with the balance";
    const auto positions = Positions(SendParameter(cMixMixer::P_AUX_PAN, STEREO_GROUP, STEREO_AUX));
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 0);
    EXPECT_LT(ticks, 1000);
}

TEST_F(MixSceneUpdateTest, RelativeUpdatesCarryTheLiveChangeOver)
{
    BuildWith(WorkedConfiguration());
    const auto setSend = [&](SWORD gain) { mMixer->SetAuxGain(MONO_GROUP, MONO_AUX, gain); };
    setSend(-6 * DB);
    const cVQNetMessage reference = Block();
    setSend(-10 * DB);
    mMixer->SetMixGain(MONO_AUX, -30 * DB);
    const cVQNetMessage minus10 = Block();
    setSend(9 * DB);
    const cVQNetMessage plus9 = Block();
    mMixer->SetMixGain(MONO_AUX, 0);
    setSend(-3 * DB); // 3 dB above the reference
    mUpdate.GetMixFilterForChange(MONO_GROUP)->Set(sMixSceneSafeRecallFilter::AUX_LEVEL + MONO_AUX);

    struct
    {
        const cVQNetMessage& mTarget;
        SWORD mResult;
    } cases[] = {{minus10, -7 * DB}, {plus9, 10 * DB}};
    for (const auto& c : cases)
    {
        const cVQNetMessage reply = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Join(reference, c.mTarget));
        ASSERT_EQ(reply.mMethod, M_REPLY_OK);
        EXPECT_EQ(SendLevel(reply, MONO_GROUP, 0, false), c.mResult);
        EXPECT_EQ(Level(reply, 3), -30 * DB) << "an unflagged field takes the target block's value";
    }
    EXPECT_EQ(LiveAux(MONO_GROUP, MONO_AUX), -3 * DB) << "updates never touch the live state";
    EXPECT_EQ(LiveLevel(MONO_AUX), 0);

    // Off in the reference, live and target: -99 dB once flagged.
    mMixer->SetMixGain(MONO_AUX, cMixMixer::OFF);
    const cVQNetMessage off = Block();
    mUpdate.GetMixFilterForChange(MONO_AUX)->Set(sMixSceneSafeRecallFilter::LEVEL);
    const cVQNetMessage reply = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Join(off, off));
    EXPECT_EQ(Level(reply, 3), -99 * DB);
}

TEST_F(MixSceneUpdateTest, TrackingChoosesWhatTheUpdatesTakeFromTheLiveMix)
{
    BuildDefault();
    const cVQNetMessage stored = Block();
    // Changed before tracking begins: the updates keep the stored values of these.
    mMixer->SetMixGain(5, -40 * DB);
    Send(*mSender, cMixMixer::P_IMAGE_CONTROL_1 + 0, {0, 10});
    TrackChanges(true);
    for (UWORD method : {UWORD(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), UWORD(M_ALL_RELATIVE_UPDATE_CURRENT_STORE)})
    {
        const cVQNetMessage reply =
            Update(method, method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ? stored : Join(stored, stored));
        EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
        EXPECT_EQ(reply.GetLength(), 0);
    }

    SendGain(cMixMixer::P_MIX_GAIN + 3, -12 * DB);
    SendByte(cMixMixer::P_MUTE + 4, 1);
    cVQNetMessage expected = stored;
    expected.SetDataBufferSWORD(-12 * DB, ChannelOffset(stored, 3) + 3);
    expected.SetDataBufferUBYTE(1, ChannelOffset(stored, 4) + 2);
    const cVQNetMessage absolute = Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(absolute.mMethod, M_REPLY_OK);
    EXPECT_EQ(Bytes(absolute), Bytes(expected));
    // Against an unchanged scene the relative update gives the same: the level change is
    // carried over, the switch is the live one.
    const cVQNetMessage relative = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Join(stored, stored));
    ASSERT_EQ(relative.mMethod, M_REPLY_OK);
    EXPECT_EQ(Bytes(relative), Bytes(expected));
    EXPECT_TRUE(mMixer->GetMixSceneSafeRecallFilter(3)->IsSet(sMixSceneSafeRecallFilter::LEVEL));
    EXPECT_FALSE(mMixer->GetMixSceneSafeRecallFilter(0)->IsSet(sMixSceneSafeRecallFilter::PAN))
        << "computing an update marks nothing live";
    EXPECT_EQ(mMixer->GetRecord(0)->mImageControl1.GetPosition(), 10);
}

TEST_F(MixSceneUpdateTest, ARefusedUpdateAnswersMethod3AndChangesNothing)
{
    BuildWith(WorkedConfiguration());
    mMixer->SetMixGain(MONO_AUX, -6 * DB);
    const cVQNetMessage scene = Block();
    cVQNetMessage wrongVersion = scene;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    cVQNetMessage shortScene = scene;
    shortScene.SetLength(static_cast<UWORD>(scene.GetLength() - 40));
    const cVQNetMessage payloads[] = {Join(wrongVersion, scene), Join(scene, wrongVersion), Join(scene, shortScene),
                                      scene};
    for (const cVQNetMessage& payload : payloads)
    {
        const cVQNetMessage reply = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, payload);
        EXPECT_EQ(reply.mMethod, M_REPLY_FAIL);
        EXPECT_EQ(reply.GetLength(), 0);
    }
    const cVQNetMessage absolute = Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, wrongVersion);
    EXPECT_EQ(absolute.mMethod, M_REPLY_FAIL);
    EXPECT_EQ(LiveLevel(MONO_AUX), -6 * DB);
    EXPECT_EQ(gCrossFadeTimeInFrames, 0);
}
