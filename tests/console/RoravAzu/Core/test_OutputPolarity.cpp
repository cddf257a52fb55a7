// "Output Socket Polarity" and the shared PEQ attributes: switches, the channel mapper's
// re-patching, recall filter, per-switch change tracking in scene updates, and resets.
#include "ProcessingTestSupport.h"

#include "cOutputPolarity.h"
#include "cOutputPolarityListener.h"
#include "cPEQAttributesNetObject.h"

namespace
{
class cRecordingMapper : public cOutputPolarityListener
{
public:
    void NewLocalOutputPolarity(UBYTE output) override { mCalls.push_back({'L', 0, output}); }
    void NewWJPolarity(UBYTE output) override { mCalls.push_back({'W', 0, output}); }
    void NewVorlixPortBPolarity(UBYTE slot, UBYTE output) override { mCalls.push_back({'B', slot, output}); }
    struct sCall
    {
        char mKind;
        UBYTE mSlot;
        UBYTE mOutput;
    };
    std::vector<sCall> mCalls;
};
} // namespace

class OutputPolarityTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mPolarity.reset();
        ProcessingTest::TearDown();
    }
    void Build() { mPolarity = std::make_unique<cOutputPolarity>(*mStore, &mMapper); }
    std::vector<UBYTE> Block(UBYTE fill = 0) const
    {
        std::vector<UBYTE> block(cOutputPolarity::STATUS_LENGTH, fill);
        block[0] = cOutputPolarity::STATUS_VERSION;
        return block;
    }
    std::vector<cVQNetMessage> Replies(cRecordingObject& who) const
    {
        std::vector<cVQNetMessage> replies;
        for (const cVQNetMessage& message : who.mReceived)
            if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
                replies.push_back(message);
        return replies;
    }

    cRecordingMapper mMapper;
    std::unique_ptr<cOutputPolarity> mPolarity;
};

TEST_F(OutputPolarityTest, ASwitchIsStoredRepatchedAndEchoedEvenWhenUnchanged)
{
    Build();
    const UWORD wj5 = cOutputPolarity::P_WJ + 5;
    Subscribe(*mPolarity, *mA, wj5);
    Subscribe(*mPolarity, *mB, wj5);
    Send(*mPolarity, *mA, wj5, {1});
    EXPECT_TRUE(mPolarity->GetWJPolarity(5));
    ASSERT_EQ(mMapper.mCalls.size(), 1u);
    EXPECT_EQ(mMapper.mCalls[0].mKind, 'W');
    EXPECT_EQ(mMapper.mCalls[0].mOutput, 5);
    EXPECT_TRUE(mA->Received(wj5).empty());
    EXPECT_EQ(mB->Received(wj5).size(), 1u);
    Send(*mPolarity, *mA, wj5, {1});
    EXPECT_EQ(mMapper.mCalls.size(), 2u);
    EXPECT_EQ(mB->Received(wj5).size(), 2u);

    Send(*mPolarity, *mA, cOutputPolarity::P_PORT_B_SLOT_2 + 127, {1});
    EXPECT_EQ(mMapper.mCalls.back().mKind, 'B');
    EXPECT_EQ(mMapper.mCalls.back().mSlot, 1);
    EXPECT_EQ(mMapper.mCalls.back().mOutput, 127);
}

TEST_F(OutputPolarityTest, TheRecallFilterHoldsMethod14ButNotMethod10)
{
    Build();
    Subscribe(*mPolarity, *mA, cOutputPolarity::P_LOCAL + 2);
    mPolarity->SetRecallFilter(true);
    Send(*mPolarity, *mB, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Block(1));
    EXPECT_FALSE(mPolarity->GetLocalOutputPolarity(2));
    EXPECT_TRUE(mMapper.mCalls.empty());
    Send(*mPolarity, *mB, M_ALL_SET_CURRENT_STORE, Block(1));
    EXPECT_TRUE(mPolarity->GetLocalOutputPolarity(2));
    EXPECT_TRUE(mPolarity->GetVorlixPortBPolarity(1, 0));
    EXPECT_EQ(mMapper.mCalls.size(), 400u);
    // Announced to every subscriber, the sender of the block included.
    EXPECT_EQ(mA->Received(cOutputPolarity::P_LOCAL + 2).size(), 1u);

    auto wrong = Block(0);
    wrong[0] = 2;
    Send(*mPolarity, *mB, M_ALL_SET_CURRENT_STORE, wrong);
    Send(*mPolarity, *mB, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(100, 1));
    EXPECT_TRUE(mPolarity->GetLocalOutputPolarity(2));
    EXPECT_EQ(mTrace.Count("Version number mismatch"), 2);
}

TEST_F(OutputPolarityTest, ASceneUpdateKeepsTheSwitchesChangedSinceTrackingBegan)
{
    Build();
    Send(*mPolarity, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mPolarity, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Block(1));
    auto replies = Replies(*mA);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(replies[0].GetLength(), 0);

    Send(*mPolarity, *mA, cOutputPolarity::P_WJ + 5, {0});
    mA->mReceived.clear();
    Send(*mPolarity, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, Block(1));
    replies = Replies(*mA);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mMethod, M_REPLY_OK);
    const auto reply = Bytes(replies[0]);
    ASSERT_EQ(reply.size(), 401u);
    for (UWORD i = 0; i < 400; ++i)
        EXPECT_EQ(reply[1 + i], i == 16 + 5 ? 0 : 1) << i;
    // The scene update is computed on a copy: nothing changed here.
    EXPECT_FALSE(mPolarity->GetLocalOutputPolarity(0));

    // A scene block that cannot be read is refused, not half taken.
    mA->mReceived.clear();
    auto wrong = Block(1);
    wrong[0] = 9;
    Send(*mPolarity, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, wrong);
    replies = Replies(*mA);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(mTrace.Count("Version number mismatch"), 1);
    // No block at all: the current switches.
    mA->mReceived.clear();
    Send(*mPolarity, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    replies = Replies(*mA);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].mMethod, M_REPLY_OK);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(1), 0);
}

TEST_F(OutputPolarityTest, AResetClearsSetSwitchesAndEveryPortBSwitch)
{
    Build();
    Send(*mPolarity, *mA, cOutputPolarity::P_LOCAL + 3, {1});
    for (UWORD p = 4096; p < 4496; ++p)
        Subscribe(*mPolarity, *mB, p);
    mB->mReceived.clear();
    mMapper.mCalls.clear();
    Send(*mPolarity, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(mPolarity->GetLocalOutputPolarity(3));
    std::vector<UWORD> informed;
    for (const cVQNetMessage& message : mB->mReceived)
        if (message.mMethod >= 4096)
            informed.push_back(message.mMethod);
    ASSERT_EQ(informed.size(), 257u);
    EXPECT_EQ(informed[0], 4099);
    EXPECT_EQ(informed[1], cOutputPolarity::P_PORT_B_SLOT_1);
    EXPECT_EQ(mMapper.mCalls.size(), 257u);
}

TEST_F(OutputPolarityTest, AKeptImageKeepsItsSwitchesSilently)
{
    Build();
    mPolarity->NewVorlixPortBPolarity(0, 9, true);
    EXPECT_TRUE(mPolarity->GetDirty());
    mPolarity.reset();
    OpenImage();
    mMapper.mCalls.clear();
    Build();
    EXPECT_TRUE(mPolarity->GetVorlixPortBPolarity(0, 9));
    EXPECT_FALSE(mPolarity->GetDirty());
    EXPECT_TRUE(mMapper.mCalls.empty());
    Subscribe(*mPolarity, *mA, cOutputPolarity::P_PORT_B_SLOT_1 + 9, true);
    const auto answer = mA->Received(cOutputPolarity::P_PORT_B_SLOT_1 + 9);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(OutputPolarityTest, PEQAttributesStoreAnyNonZeroAsTrueAndAnnounceOnlyChanges)
{
    cPEQAttributesNetObject attributes(cPEQAttributesNetObject::INPUT_NAME, *mStore, false);
    Subscribe(attributes, *mA, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE);
    Subscribe(attributes, *mB, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE);
    Send(attributes, *mA, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, {7});
    EXPECT_TRUE(attributes.GetAllowFullRange());
    EXPECT_TRUE(mA->Received(cPEQAttributesNetObject::P_ALLOW_FULL_RANGE).empty());
    const auto echo = mB->Received(cPEQAttributesNetObject::P_ALLOW_FULL_RANGE);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].GetDataBufferUBYTE(0), 7);

    ClearReceived();
    Send(attributes, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(attributes, *mA, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_EQ(mTrace.Count("PEQ - Mismatch version numbers"), 1);
    EXPECT_TRUE(attributes.GetAllowFullRange());
    Send(attributes, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_FALSE(attributes.GetAllowFullRange());
    EXPECT_EQ(mA->Received(cPEQAttributesNetObject::P_ALLOW_FULL_RANGE).size(), 1u);
    const auto status = Ask(*mA, attributes.GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(Bytes(status[0]), std::vector<UBYTE>({1, 0}));
}
