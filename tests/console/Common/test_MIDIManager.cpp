#include "MIDITestSupport.h"
#include "NetTestSupport.h"

#include <random>

namespace
{
class MIDIManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mManager = std::make_unique<cHookRecordingManager>(&mTransport);
        mPeer = std::make_unique<cRecordingObject>("MIDI Peer", 4);
        Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), cMIDIManager::P_MIDI_DATA,
                          cMIDIManager::P_MIDI_DATA));
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mPeer.reset();
        NetTest::TearDown();
    }

    void Tick(const tBytes& bytes)
    {
        mTransport.Feed(bytes);
        mManager->ActionTick();
        Pump();
    }
    void Block(const tBytes& bytes, UWORD method = cMIDIManager::P_MIDI_DATA)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mPeer->GetHandle(), method,
                                        static_cast<UWORD>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        Post(message);
        Pump();
    }
    std::vector<tBytes> Relayed() const
    {
        std::vector<tBytes> blocks;
        for (const cVQNetMessage& message : mPeer->Received(cMIDIManager::P_MIDI_DATA))
            blocks.emplace_back(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
        return blocks;
    }

    cMemoryMIDITransport mTransport;
    std::unique_ptr<cHookRecordingManager> mManager;
    std::unique_ptr<cRecordingObject> mPeer;
};

TEST_F(MIDIManagerTest, RunningStatusFromTheTransportIsRelayedAsOneBlockWithStatusBytes)
{
    Tick({0x90, 0x40, 0x7F, 0x41, 0x00});
    ASSERT_EQ(Relayed().size(), 1u);
    EXPECT_EQ(Relayed()[0], (tBytes{0x90, 0x40, 0x7F, 0x90, 0x41, 0x00}));
    // Channel 0 is not the base channel: offered to the channel test only.
    EXPECT_TRUE(mManager->mCalls.empty());
}

TEST_F(MIDIManagerTest, RealtimeBetweenStatusAndDataGoesOnAtOnceAndTheNoteStillCompletes)
{
    Tick({0x90, 0xF8, 0x40, 0x7F});
    const std::vector<tBytes> blocks = Relayed();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], (tBytes{0xF8}));
    EXPECT_EQ(blocks[1], (tBytes{0x90, 0x40, 0x7F}));
}

TEST_F(MIDIManagerTest, TransportByteStreamsAndWhatTheyRelay)
{
    struct sCase
    {
        const char* name;
        tBytes in;
        tBytes relayed;
        std::vector<std::string> calls;
    };
    const std::vector<sCase> cases = {
        {"stray end of exclusive is dropped", {0xF7, 0x40, 0x41}, {}, {}},
        {"no status after an exclusive", {0xF0, 0x01, 0xF7, 0x40, 0x7F}, {0xF0, 0x01, 0xF7}, {"sysex"}},
        {"undefined system bytes are dropped", {0xF4, 0xF5, 0xF9, 0xFD, 0x40}, {}, {}},
        {"tune request relayed once, no hook", {0xF6, 0x40, 0x40}, {0xF6}, {}},
        {"song select completes once", {0xF3, 0x05, 0x06}, {0xF3, 0x05}, {"song 05"}},
        {"program change on another channel is not offered", {0xC0, 0x05}, {0xC0, 0x05}, {}},
        {"program change on the base channel", {0xCB, 0x05}, {0xCB, 0x05}, {"pc 05"}},
        {"data before any status is ignored", {0x40, 0x41, 0x9B, 0x01, 0x02}, {0x9B, 0x01, 0x02}, {"on 0b 01 02"}},
        {"an unfinished message is dropped", {0x9B, 0x01, 0xB0, 0x07, 0x10}, {0xB0, 0x07, 0x10}, {}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        mPeer->mReceived.clear();
        mManager->mCalls.clear();
        Tick(test.in);
        const std::vector<tBytes> blocks = Relayed();
        tBytes all;
        for (const tBytes& block : blocks)
            all.insert(all.end(), block.begin(), block.end());
        EXPECT_EQ(all, test.relayed);
        EXPECT_EQ(mManager->mCalls, test.calls);
        Tick({0xF7}); // no status for the next case
    }
}

TEST_F(MIDIManagerTest, AnExclusiveThatFillsTheBufferIsAbandonedAndWritesNothingBeyond)
{
    tBytes bytes = {0xF0};
    bytes.insert(bytes.end(), 2000, 0x11);
    bytes.push_back(0xF7);
    bytes.push_back(0x22);
    mTransport.Feed(bytes);
    for (int i = 0; i < 4; ++i)
        mManager->ActionTick();
    Pump();
    EXPECT_TRUE(Relayed().empty());
    EXPECT_TRUE(mManager->mCalls.empty());
}

TEST_F(MIDIManagerTest, RelayedBlocksAndWhatTheyTransmit)
{
    struct sCase
    {
        const char* name;
        tBytes block;
        tBytes transmitted;
        std::vector<std::string> calls;
    };
    const std::vector<sCase> cases = {
        {"running status keeps through a real-time byte",
         {0x90, 0x40, 0x7F, 0xF8, 0x41, 0x00},
         {0x90, 0x40, 0x7F, 0xF8, 0x90, 0x41, 0x00},
         {"rt"}},
        {"whole exclusive", {0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7}, {0xF0, 0x7F, 0x00, 0x06, 0x02, 0xF7}, {"sysex"}},
        {"unfinished exclusive gives way to a note", {0xF0, 0x01, 0x9B, 0x40, 0x7F}, {0x9B, 0x40, 0x7F},
         {"on 0b 40 7f"}},
        {"truncated exclusive is dropped", {0xF0, 0x01, 0x02}, {}, {}},
        {"no status", {0x40, 0x7F}, {}, {}},
        {"truncated note", {0x90, 0x40}, {}, {}},
        {"status where data is due ends the message", {0xB0, 0x07, 0xDB, 0x05, 0x06},
         {0xDB, 0x05, 0x06}, {"press 0b 05", "press 0b 06"}},
        {"tune request then data", {0xF6, 0x40}, {0xF6}, {"tune"}},
        {"stray end byte is skipped", {0xF7, 0x9B, 0x01, 0x02}, {0x9B, 0x01, 0x02}, {"on 0b 01 02"}},
        {"control change from another node", {0xBB, 0x07, 0x10}, {0xBB, 0x07, 0x10}, {"cc-off 0b 07 10"}},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        mTransport.mSent.clear();
        mManager->mCalls.clear();
        Block(test.block);
        EXPECT_EQ(mTransport.mSent, test.transmitted);
        EXPECT_EQ(mManager->mCalls, test.calls);
    }
}

TEST_F(MIDIManagerTest, ATransmittedMessageAfterAConsumedOneCarriesItsStatus)
{
    mManager->mConsumeNext = 1;
    Block({0x9B, 0x01, 0x02, 0x03, 0x04});
    ASSERT_EQ(mTransport.mWrites.size(), 1u);
    EXPECT_EQ(mTransport.mWrites[0], (tBytes{0x9B, 0x03, 0x04}));

    // Consecutive transmitted messages keep running status; a real-time byte between them
    // does not.
    Block({0x90, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x05, 0x06});
    EXPECT_EQ(mTransport.mWrites.back(), (tBytes{0x90, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x90, 0x05, 0x06}));
}

TEST(MIDIStreamChecker, AcceptsRunningStatusWithinAStreamOnly)
{
    EXPECT_TRUE(HoldsWholeMessages({0x90, 0x01, 0x02, 0x03, 0x04}));
    EXPECT_FALSE(HoldsWholeMessages({0x03, 0x04}));
    EXPECT_FALSE(HoldsWholeMessages({0x90, 0x01}));
    EXPECT_FALSE(HoldsWholeMessages({0xF0, 0x01, 0x02}));
    EXPECT_FALSE(HoldsWholeMessages({0xF0, 0x01, 0xF7, 0x02, 0x03}));
}

TEST_F(MIDIManagerTest, UndefinedStatusInABlockIsLoggedAndEndsTheWalk)
{
    Block({0x90, 0x01, 0x02, 0xF9, 0x90, 0x03, 0x04});
    EXPECT_EQ(mTrace.Count("Invalid MIDI status byte: 0xF9"), 1);
    EXPECT_EQ(mTransport.mSent, (tBytes{0x90, 0x01, 0x02}));
}

TEST_F(MIDIManagerTest, BlocksGoOnToTheOtherSubscribersButNotBackToTheSender)
{
    cRecordingObject other("Other MIDI Peer", 4);
    Post(Subscription(mManager->GetHandle(), other.GetHandle(), cMIDIManager::P_MIDI_DATA, cMIDIManager::P_MIDI_DATA));
    Pump();
    Block({0x9B, 0x05, 0x64});
    EXPECT_TRUE(mPeer->Received(cMIDIManager::P_MIDI_DATA).empty());
    ASSERT_EQ(other.Received(cMIDIManager::P_MIDI_DATA).size(), 1u);
}

TEST_F(MIDIManagerTest, BaseOnlyBlocksUseTheBaseWalkerAndAClosedTransportIgnoresBlocks)
{
    Block({0x90, 0x01, 0x02}, cMIDIManager::P_MIDI_DATA_BASE_ONLY);
    EXPECT_EQ(mManager->mBlockWalks, 0);
    EXPECT_EQ(mTransport.mSent, (tBytes{0x90, 0x01, 0x02}));
    Block({0x90, 0x01, 0x02});
    EXPECT_EQ(mManager->mBlockWalks, 1);

    mTransport.mSent.clear();
    mManager->SetTransportClosed();
    Block({0x90, 0x01, 0x02});
    Tick({0x90, 0x01, 0x02});
    EXPECT_TRUE(mTransport.mSent.empty());
    EXPECT_TRUE(mTransport.mIncoming.size() == 3u);
}

TEST_F(MIDIManagerTest, AnEmptyBlockIsDroppedWithALogAndNotPassedOn)
{
    cRecordingObject other("Other MIDI Peer", 4);
    Post(Subscription(mManager->GetHandle(), other.GetHandle(), cMIDIManager::P_MIDI_DATA, cMIDIManager::P_MIDI_DATA));
    Pump();
    Block({});
    EXPECT_EQ(mTrace.Count("empty MIDI block"), 1);
    EXPECT_TRUE(other.Received(cMIDIManager::P_MIDI_DATA).empty());
}

TEST_F(MIDIManagerTest, ANewSubscriberOfTheBaseChannelIsToldEleven)
{
    cRecordingObject follower("Channel Follower", 4);
    Post(Subscription(mManager->GetHandle(), follower.GetHandle(), PARAMETER_BASE, cMIDIManager::P_BASE_CHANNEL, true));
    Pump();
    const std::vector<cVQNetMessage> got = follower.Received(PARAMETER_BASE);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].GetLength(), 1);
    EXPECT_EQ(got[0].GetDataBufferUBYTE(0), 11);
}

TEST_F(MIDIManagerTest, AFullPendingBlockIsSentBeforeItWouldReachTheLimit)
{
    // 13333 three-byte notes fill 39999 bytes; the next one starts a new block.
    tBytes notes;
    for (int i = 0; i < 13334; ++i)
    {
        notes.push_back(0x90);
        notes.push_back(0x01);
        notes.push_back(0x02);
    }
    for (UBYTE byte : notes)
        mManager->ProcessMessage(byte);
    mManager->ActionTick();
    Pump();
    const std::vector<tBytes> blocks = Relayed();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].size(), 39999u);
    EXPECT_EQ(blocks[1].size(), 3u);
}

// Random bytes, truncated streams and random blocks: whatever comes in, what goes out is
// whole messages, and no hook sees a value with the top bit set.
TEST_F(MIDIManagerTest, SeededFuzzKeepsEveryEmissionWholeAndEveryHookValueSevenBit)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> byteOf(0, 255);
    std::uniform_int_distribution<int> lengthOf(0, 300);
    std::uniform_int_distribution<int> chunkOf(0, 1200);
    for (int round = 0; round < 300; ++round)
    {
        tBytes bytes(static_cast<size_t>(chunkOf(random)));
        for (UBYTE& byte : bytes)
            byte = static_cast<UBYTE>(byteOf(random) < 96 ? byteOf(random) | 0x80 : byteOf(random) & 0x7F);
        mTransport.Feed(bytes);
        mManager->ActionTick();
        tBytes block(static_cast<size_t>(lengthOf(random)));
        for (UBYTE& byte : block)
            byte = static_cast<UBYTE>(byteOf(random));
        Block(block, round % 2 ? cMIDIManager::P_MIDI_DATA : cMIDIManager::P_MIDI_DATA_BASE_ONLY);
    }
    std::string why;
    for (const tBytes& relayed : Relayed())
        EXPECT_TRUE(HoldsWholeMessages(relayed, &why)) << why;
    for (const tBytes& written : mTransport.mWrites)
        EXPECT_TRUE(HoldsWholeMessages(written, &why)) << why;
    for (UBYTE value : mManager->mValues)
        ASSERT_LT(value, 0x80);
    EXPECT_FALSE(mManager->mCalls.empty());
}
} // namespace
