#include "MixerTestSupport.h"

namespace
{
const UBYTE AUX = 4;

class MixerSceneTest : public MixerTest
{
protected:
    // The mixer's current status block, as the reply to a status request.
    cVQNetMessage Block(cRecordingObject& asker)
    {
        asker.mReceived.clear();
        mMixer->GetStatus(mMixer->Records(), Message(mMixer->GetHandle(), asker.GetHandle(), 11));
        Pump();
        const auto replies = asker.Received(M_REPLY_OK);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }
    // Replies of the mixer to an update request with the given payload.
    std::vector<cVQNetMessage> Update(cRecordingObject& asker, UWORD method, const cVQNetMessage& payload)
    {
        asker.mReceived.clear();
        cVQNetMessage message = Message(mMixer->GetHandle(), asker.GetHandle(), method, payload.GetLength());
        std::copy(payload.GetDataBuffer(), payload.GetDataBuffer() + payload.GetLength(), message.GetDataBuffer());
        Post(message);
        Pump();
        return asker.mReceived;
    }
    // Reads the aux level of input 0 on AUX and its fader back out of a status block.
    SWORD ReadBack(const cVQNetMessage& block, bool mainLevel)
    {
        cTestMixer::sInputAttributes records[INPUTS];
        EXPECT_GT(mMixer->SetStatus(records, block, true, true, 0), 0);
        return mainLevel ? records[0].mMainGain.mCurrent : records[0].mAuxGain[AUX].mCurrent;
    }
    static cVQNetMessage Join(const cVQNetMessage& first, const cVQNetMessage& second)
    {
        cVQNetMessage joined(static_cast<UWORD>(first.GetLength() + second.GetLength()));
        std::copy(first.GetDataBuffer(), first.GetDataBuffer() + first.GetLength(), joined.GetDataBuffer());
        std::copy(second.GetDataBuffer(), second.GetDataBuffer() + second.GetLength(),
                  joined.GetDataBuffer() + first.GetLength());
        return joined;
    }
    void SetAux(SWORD level) { mMixer->Record(0).mAuxGain[AUX] = {level, level, 0}; }
};
} // namespace

TEST_F(MixerSceneTest, AbsoluteUpdateTakesTheSceneExceptFilteredItems)
{
    cRecordingObject asker("Asker");
    SetAux(-1024);
    const cVQNetMessage scene = Block(asker);
    ASSERT_EQ(scene.GetLength(), mMixer->GetStatusLength(mConfiguration));
    SetAux(-5120);
    auto replies = Update(asker, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(ReadBack(replies[0], false), -1024);
    mUpdate.GetInputFilterForChange(0)->mSendLevel[AUX] = true;
    replies = Update(asker, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    EXPECT_EQ(ReadBack(replies[0], false), -5120) << "a flagged item keeps the live value";
    EXPECT_EQ(mMixer->GetRecord(0)->mAuxGain[AUX].mCurrent, -5120) << "updates never touch the live state";
}

TEST_F(MixerSceneTest, RelativeUpdateAddsTheSceneChangeToTheLiveValue)
{
    cRecordingObject asker("Asker");
    SetAux(-2560);
    const cVQNetMessage reference = Block(asker);
    SetAux(-1024);
    const cVQNetMessage scene = Block(asker);
    SetAux(-5120);
    const cVQNetMessage both = Join(reference, scene);
    auto replies = Update(asker, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(ReadBack(replies[0], false), -1024) << "without the flag the scene's value";
    mUpdate.GetInputFilterForChange(0)->mSendLevel[AUX] = true;
    replies = Update(asker, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, both);
    EXPECT_EQ(ReadBack(replies[0], false), -3584);
}

TEST_F(MixerSceneTest, AddRelativeGainCases)
{
    struct sCase
    {
        SWORD mFirst;
        SWORD mSecond;
        int mThird;
        SWORD mResult;
    } cases[] = {
        {-2560, -5120, -1024, -3584},
        {cMixer::OFF, cMixer::OFF, cMixer::OFF, -25344},
        {0, 3072, 0, 2560},
        {0, -20000, -6000, cMixer::OFF},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cMixer::AddRelativeGain(c.mFirst, c.mSecond, c.mThird), c.mResult);
}

TEST_F(MixerSceneTest, TrackingWithNothingChangedRefusesTheUpdate)
{
    cRecordingObject asker("Asker");
    const cVQNetMessage scene = Block(asker);
    cVQNetMessage on(1);
    on.SetDataBufferUBYTE(1, 0);
    Update(asker, M_CURRENT_STORE_TRACKING_CHANGES, on);
    EXPECT_FALSE(mMixer->GetDirty());
    auto replies = Update(asker, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(replies[0].GetLength(), 0);
    replies = Update(asker, M_ALL_RELATIVE_UPDATE_CURRENT_STORE, Join(scene, scene));
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
}

TEST_F(MixerSceneTest, BadBlocksChangeNothing)
{
    cRecordingObject asker("Asker");
    SetAux(-1000);
    cVQNetMessage scene = Block(asker);
    scene.SetDataBufferUBYTE(2, 0);
    cVQNetMessage wrongVersion = scene;
    wrongVersion.SetDataBufferUBYTE(2, 0);
    wrongVersion.SetDataBufferUBYTE(0, 2);
    auto replies = Update(asker, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, wrongVersion);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(ReadBack(replies[0], false), -1000);
    EXPECT_EQ(mTrace.Count("Version number mismatch"), 1);
    cVQNetMessage truncated = scene;
    truncated.SetLength(static_cast<UWORD>(scene.GetLength() - 1));
    cTestMixer::sInputAttributes records[INPUTS];
    EXPECT_EQ(mMixer->SetStatus(records, truncated, true, true, 0), 0);
    // A block claiming far more buses than exist is refused by its length, not read past.
    cVQNetMessage huge = scene;
    huge.SetDataBufferUBYTE(255, 1);
    EXPECT_EQ(mMixer->SetStatus(records, huge, false, true, 0), 0);
    cVQNetMessage empty;
    Update(asker, M_CURRENT_STORE_TRACKING_CHANGES, empty);
    EXPECT_GE(mTrace.Count("tracking message too short"), 1);
}

TEST_F(MixerSceneTest, LiveStatusSetAppliesWritesAndInforms)
{
    cRecordingObject asker("Asker");
    cRecordingObject listener("Listener");
    Post(Subscription(mMixer->GetHandle(), listener.GetHandle(), 9000, 9472 + 0));
    Pump();
    mMixer->SetMainGainNow(0, -300);
    const cVQNetMessage scene = Block(asker);
    mMixer->SetMainGainNow(0, -900);
    mDriver->mWrites.clear();
    cVQNetMessage tracking(1);
    tracking.SetDataBufferUBYTE(1, 0);
    Update(asker, M_CURRENT_STORE_TRACKING_CHANGES, tracking);
    EXPECT_GT(mMixer->SetStatus(mMixer->Records(), scene, false, false, 0), 0);
    Pump();
    EXPECT_EQ(mMixer->GetRecord(0)->mMainGain.mCurrent, -300);
    EXPECT_FALSE(mDriver->mWrites.empty());
    ASSERT_EQ(listener.Received(9000).size(), 1u);
    EXPECT_TRUE(mMixer->GetDirty());
}
