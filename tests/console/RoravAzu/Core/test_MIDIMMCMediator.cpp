#include "NetTestSupport.h"
#include "cMIDIMMCMediatorNetObj.h"

namespace
{
class MIDIMMCMediatorTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mMediator = std::make_unique<cMIDIMMCMediatorNetObj>();
        mListener = std::make_unique<cRecordingObject>("MMC Listener", 8);
        for (UWORD parameter = cMIDIMMCMediatorNetObj::P_PLAY; parameter <= cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL;
             ++parameter)
            Post(Subscription(mMediator->GetHandle(), mListener->GetHandle(), parameter, parameter));
        Pump();
    }
    void TearDown() override
    {
        mMediator.reset();
        mListener.reset();
        NetTest::TearDown();
    }
    void Send(UWORD method, std::vector<UBYTE> payload)
    {
        cVQNetMessage message =
            Message(mMediator->GetHandle(), INVALID_HANDLE, method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    std::vector<std::vector<UBYTE>> Output() const
    {
        std::vector<std::vector<UBYTE>> result;
        for (const cVQNetMessage& m : mListener->Received(cMIDIMMCMediatorNetObj::P_OFF_NODE_MESSAGE))
            result.emplace_back(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength());
        return result;
    }
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMediator;
    std::unique_ptr<cRecordingObject> mListener;
};

TEST_F(MIDIMMCMediatorTest, EachCommandSendsItsMachineControlMessageAndAReleaseSendsNothing)
{
    const UBYTE commands[] = {0x02, 0x09, 0x01, 0x04, 0x05, 0x06};
    for (UWORD i = 0; i < 6; ++i)
    {
        mListener->mReceived.clear();
        Send(static_cast<UWORD>(cMIDIMMCMediatorNetObj::P_PLAY + i), {0});
        EXPECT_TRUE(Output().empty());
        Send(static_cast<UWORD>(cMIDIMMCMediatorNetObj::P_PLAY + i), {1});
        ASSERT_EQ(Output().size(), 1u);
        EXPECT_EQ(Output()[0], (std::vector<UBYTE>{0xF0, 0x7F, 0x00, 0x06, commands[i], 0xF7}));
        // Both the press and the release were passed on.
        EXPECT_EQ(mListener->Received(static_cast<UWORD>(cMIDIMMCMediatorNetObj::P_PLAY + i)).size(), 2u);
    }
}

TEST_F(MIDIMMCMediatorTest, TheChannelIsTheDeviceIdAndAnOutOfRangeChannelBecomesZero)
{
    Send(cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL, {3});
    Send(cMIDIMMCMediatorNetObj::P_REWIND, {1});
    ASSERT_EQ(Output().size(), 1u);
    EXPECT_EQ(Output()[0], (std::vector<UBYTE>{0xF0, 0x7F, 0x03, 0x06, 0x05, 0xF7}));

    mListener->mReceived.clear();
    Send(cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL, {20});
    EXPECT_EQ(mTrace.Count("SetMIDIChannelNumber : MIDI Channel out of range: 20"), 1);
    EXPECT_EQ(mMediator->GetMIDIChannelNumber(), 0);
    const std::vector<cVQNetMessage> passed = mListener->Received(cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL);
    ASSERT_EQ(passed.size(), 1u);
    EXPECT_EQ(passed[0].GetDataBufferUBYTE(0), 0) << "the channel in use is passed on";
}

TEST_F(MIDIMMCMediatorTest, TheOutputIsNoInputAndShortMessagesAreRefused)
{
    Send(cMIDIMMCMediatorNetObj::P_OFF_NODE_MESSAGE, {0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7});
    EXPECT_EQ(mTrace.Count("M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE should not come!"), 1);
    Send(cMIDIMMCMediatorNetObj::P_PLAY, {});
    Send(cMIDIMMCMediatorNetObj::P_MIDI_CHANNEL, {});
    EXPECT_TRUE(Output().empty());
    EXPECT_EQ(mTrace.Count("without a value"), 2);
}
} // namespace
