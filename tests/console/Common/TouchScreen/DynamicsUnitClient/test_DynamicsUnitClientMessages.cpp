// A dynamics unit client's messages: what it stores and signals, what it passes on, what it
// drops, and what it sends to the unit.
#include "DynamicsRackTestSupport.h"

#include <QSignalSpy>

namespace
{
std::vector<UBYTE> SideChainPayload()
{
    // Multiband bands self-keyed except band 2; dynamic EQ keyed by the channel; multiband
    // wide; side chain from input 7.
    return {1, 0, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, INPUT_CHANNEL, 6};
}
} // namespace

class DynamicsClientMessageTest : public DynamicsRackTest
{
protected:
    void SetUp() override
    {
        DynamicsRackTest::SetUp();
        mUnit = std::make_unique<cRecordingObject>("Test Dynamics Unit", 8);
        mForm = std::make_unique<cRecordingObject>("Test Dynamics Form", 8);
        for (UWORD parameter = 4097; parameter <= 4101; ++parameter)
            SubscribeTo(*Unit(3), *mForm, parameter);
        mTrace.Clear();
    }
    void TearDown() override
    {
        mUnit.reset();
        mForm.reset();
        DynamicsRackTest::TearDown();
    }

    std::unique_ptr<cRecordingObject> mUnit;
    std::unique_ptr<cRecordingObject> mForm;
};

TEST_F(DynamicsClientMessageTest, TheTypeIsStoredSignalledOnChangeAndAlwaysPassedOn)
{
    QSignalSpy changed(Unit(3), &cDynamicsUnitClient::DynamicsTypeChanged);
    Send(*Unit(3), *mUnit, 4097, {1});
    EXPECT_EQ(Unit(3)->GetDynamicsType(), DYNAMICS_TYPE_THREE_BAND);
    EXPECT_EQ(changed.count(), 1);
    // The same type again: no signal, still passed on.
    Send(*Unit(3), *mUnit, 4097, {1});
    EXPECT_EQ(changed.count(), 1);
    const std::vector<cVQNetMessage> passed = mForm->Received(4097);
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[1].GetDataBufferUBYTE(0), 1);
    // Nothing goes back to the sender.
    EXPECT_TRUE(mUnit->Received(4097).empty());
}

TEST_F(DynamicsClientMessageTest, SideChainSettingsAreStoredSignalledAndPassedOn)
{
    QSignalSpy selected(Unit(3), &cDynamicsUnitClient::NetworkSelectedSource);
    Send(*Unit(3), *mUnit, 4098, SideChainPayload());
    EXPECT_EQ(selected.count(), 1);
    const cDynamicsUnitClient::sSideChainSettings keys = Unit(3)->GetSideChainSettings();
    const std::vector<UBYTE> payload = SideChainPayload();
    for (size_t flag = 0; flag < 16; ++flag)
        EXPECT_EQ(keys.mFlags[flag], payload[flag] != 0) << flag;
    EXPECT_EQ(keys.mStripType, INPUT_CHANNEL);
    EXPECT_EQ(keys.mStripNumber, 6);
    ASSERT_EQ(mForm->Received(4098).size(), 1u);
    EXPECT_EQ(mForm->Received(4098)[0].GetLength(), 18);
}

TEST_F(DynamicsClientMessageTest, TheInsertBypassSetsInsertIn)
{
    QSignalSpy insertIn(Unit(3), &cDynamicsUnitClient::InsertIn);
    const struct
    {
        UBYTE mBypass;
        bool mIn;
    } cases[] = {{1, false}, {0, true}, {1, false}};
    for (const auto& c : cases)
    {
        Send(*Unit(3), *mUnit, 4099, {c.mBypass});
        ASSERT_FALSE(insertIn.isEmpty());
        EXPECT_EQ(insertIn.takeLast().at(0).toBool(), c.mIn) << int(c.mBypass);
        EXPECT_EQ(Unit(3)->IsInsertIn(), c.mIn);
    }
    EXPECT_EQ(mForm->Received(4099).size(), 3u);
}

TEST_F(DynamicsClientMessageTest, AStatusWarningIsSignalledAndPassedOn)
{
    QSignalSpy warning(Unit(3), &cDynamicsUnitClient::SetStatusWarning);
    Send(*Unit(3), *mUnit, 4101, {});
    EXPECT_EQ(warning.count(), 1);
    EXPECT_EQ(mForm->Received(4101).size(), 1u);
}

TEST_F(DynamicsClientMessageTest, ShortMessagesAreDroppedWithOneError)
{
    QSignalSpy changed(Unit(3), &cDynamicsUnitClient::DynamicsTypeChanged);
    QSignalSpy selected(Unit(3), &cDynamicsUnitClient::NetworkSelectedSource);
    QSignalSpy insertIn(Unit(3), &cDynamicsUnitClient::InsertIn);
    const struct
    {
        UWORD mMethod;
        size_t mLength;
        const char* mTrace;
    } cases[] = {
        {4097, 0, "message 4097 too short: needs 1 bytes, got 0"},
        {4098, 17, "message 4098 too short: needs 18 bytes, got 17"},
        {4098, 0, "message 4098 too short: needs 18 bytes, got 0"},
        {4099, 0, "message 4099 too short: needs 1 bytes, got 0"},
    };
    for (const auto& c : cases)
    {
        mTrace.Clear();
        Send(*Unit(3), *mUnit, c.mMethod, std::vector<UBYTE>(c.mLength, 1));
        EXPECT_EQ(mTrace.Count(c.mTrace), 1) << c.mTrace;
        EXPECT_TRUE(mForm->Received(c.mMethod).empty()) << c.mMethod;
    }
    EXPECT_EQ(changed.count() + selected.count() + insertIn.count(), 0);
    EXPECT_EQ(Unit(3)->GetDynamicsType(), DYNAMICS_TYPE_FOUR_BAND);
    EXPECT_TRUE(Unit(3)->GetSideChainSettings().mFlags[0]);
}

TEST_F(DynamicsClientMessageTest, TheScreensSettingsGoToTheUnitThroughTheClient)
{
    QSignalSpy changed(Unit(3), &cDynamicsUnitClient::DynamicsTypeChanged);
    QSignalSpy selected(Unit(3), &cDynamicsUnitClient::NetworkSelectedSource);
    Unit(3)->UISetDynamicsType(DYNAMICS_TYPE_THREE_BAND);
    Pump();
    EXPECT_EQ(Unit(3)->GetDynamicsType(), DYNAMICS_TYPE_THREE_BAND);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(mForm->Received(4097).size(), 1u);
    EXPECT_EQ(mForm->Received(4097)[0].GetDataBufferUBYTE(0), 1);

    const bool mbcSelf[4] = {true, false, true, true};
    const bool dynEQSelf[4] = {false, false, false, false};
    const bool mbcWide[4] = {true, true, true, true};
    const bool dynEQWide[4] = {false, true, false, false};
    Unit(3)->SetSideChainChannel(mbcSelf, dynEQSelf, mbcWide, dynEQWide, sChannelStripKey(INPUT_CHANNEL, 6));
    Pump();
    EXPECT_EQ(selected.count(), 1);
    const std::vector<cVQNetMessage> received = mForm->Received(4098);
    ASSERT_EQ(received.size(), 1u);
    const cVQNetMessage& sent = received[0];
    ASSERT_EQ(sent.GetLength(), 18);
    const std::vector<UBYTE> expected = SideChainPayload();
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(sent.GetDataBufferUBYTE(i), expected[static_cast<size_t>(i)]) << i;
}

TEST_F(DynamicsClientMessageTest, UpdateDynamicsTypeSignalsOnlyAChange)
{
    QSignalSpy changed(Unit(3), &cDynamicsUnitClient::DynamicsTypeChanged);
    Unit(3)->UpdateDynamicsType(DYNAMICS_TYPE_FOUR_BAND);
    EXPECT_EQ(changed.count(), 0);
    Unit(3)->UpdateDynamicsType(DYNAMICS_TYPE_THREE_BAND);
    EXPECT_EQ(changed.count(), 1);
    Pump();
    EXPECT_TRUE(mForm->Received(4097).empty());
}

TEST_F(DynamicsClientMessageTest, ResetGoesToTheUnitWithoutData)
{
    Unit(3)->ResetUnit();
    Pump();
    const std::vector<cVQNetMessage> reset = mForm->Received(4100);
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].GetLength(), 0);
    EXPECT_EQ(reset[0].mSource, Unit(3)->GetHandle());
}
