#include "MIDIStripMatcherTestSupport.h"
#include "cSurfaceMIDIManager.h"

#include <memory>

namespace
{
class SurfaceMIDIManagerTest : public MIDIStripMatcherTestBase
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mManager = std::make_unique<cSurfaceMIDIManager>();
        mRack = std::make_unique<cRecordingObject>("MIDI Manager", 4);
        mPeer = std::make_unique<cRecordingObject>("MIDI Peer", 4);
        mStrip = std::make_unique<cRecordingObject>("MIDI Strip 05", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
        cMasterMIDIStripMatcher* matcher = mManager->GetMIDIStripMatcher();
        for (UWORD method : {cMIDIManager::P_MIDI_DATA, cMIDIManager::P_MIDI_DATA_BASE_ONLY})
        {
            Post(Subscription(mManager->GetHandle(), mRack->GetHandle(), method, method));
            Post(Subscription(mManager->GetHandle(), mPeer->GetHandle(), method, method));
        }
        Post(Subscription(matcher->GetHandle(), mStrip->GetHandle(), VALUE + 5, VALUE + 5));
        Post(Setting(matcher->GetHandle(), INVALID_HANDLE, 5, {0xB0, 0x07, 0xFF}));
        Pump();
    }
    void TearDown() override
    {
        mManager.reset();
        mRack.reset();
        mPeer.reset();
        mStrip.reset();
        NetTest::TearDown();
    }
    void BlockFromRack(UWORD method, const tMatchBytes& bytes)
    {
        cVQNetMessage message =
            Message(mManager->GetHandle(), mRack->GetHandle(), method, static_cast<UWORD>(bytes.size()));
        std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        Post(message);
        Pump();
    }
    std::vector<tMatchBytes> Values() const { return Payloads(mStrip->Received(VALUE + 5)); }

    std::unique_ptr<cSurfaceMIDIManager> mManager;
    std::unique_ptr<cRecordingObject> mRack;
    std::unique_ptr<cRecordingObject> mPeer;
    std::unique_ptr<cRecordingObject> mStrip;
};

TEST_F(SurfaceMIDIManagerTest, IsAManagerWithoutTransportThatOwnsTheMatcher)
{
    EXPECT_STREQ(mManager->GetName(), "Surface MIDI Manager");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 3);
    EXPECT_EQ(mManager->GetTransport(), nullptr);
    EXPECT_EQ(mManager->GetBaseChannel(), 11);
    {
        cSyscallPollLocker lock;
        EXPECT_EQ(gRegistryRouter->FindObjectByName("MIDI Strip Matcher"), mManager->GetMIDIStripMatcher());
    }
    mManager.reset();
    cSyscallPollLocker lock;
    EXPECT_EQ(gRegistryRouter->FindObjectByName("MIDI Strip Matcher"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface MIDI Manager"), nullptr);
}

TEST_F(SurfaceMIDIManagerTest, ABlockFromTheRackReachesTheMatcherAndIsPassedOn)
{
    BlockFromRack(cMIDIManager::P_MIDI_DATA, {0xB0, 0x07, 0x40, 0x07, 0x41});
    EXPECT_EQ(Values(), (std::vector<tMatchBytes>{{0x40}, {0x41}}));
    EXPECT_EQ(Payloads(mPeer->Received(cMIDIManager::P_MIDI_DATA)),
              (std::vector<tMatchBytes>{{0xB0, 0x07, 0x40, 0x07, 0x41}}));
    EXPECT_TRUE(mRack->Received(cMIDIManager::P_MIDI_DATA).empty());
}

TEST_F(SurfaceMIDIManagerTest, ABlockOnTheBaseOnlyParameterDoesNotReachTheMatcher)
{
    BlockFromRack(cMIDIManager::P_MIDI_DATA_BASE_ONLY, {0xB0, 0x07, 0x40});
    EXPECT_TRUE(Values().empty());
    EXPECT_EQ(Payloads(mPeer->Received(cMIDIManager::P_MIDI_DATA_BASE_ONLY)),
              (std::vector<tMatchBytes>{{0xB0, 0x07, 0x40}}));
}

TEST_F(SurfaceMIDIManagerTest, AMessageSplitOverBlocksStillMatches)
{
    BlockFromRack(cMIDIManager::P_MIDI_DATA, {0xB0, 0x07});
    BlockFromRack(cMIDIManager::P_MIDI_DATA, {0x33});
    EXPECT_EQ(Values(), (std::vector<tMatchBytes>{{0x33}}));
}

TEST_F(SurfaceMIDIManagerTest, TheByteParserHandsEachByteToTheMatcherFirst)
{
    for (UBYTE byte : tMatchBytes{0xB0, 0x07, 0x22})
        mManager->ProcessMessage(byte);
    Pump();
    EXPECT_EQ(Values(), (std::vector<tMatchBytes>{{0x22}}));
}
} // namespace
