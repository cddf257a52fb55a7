#include "MIDIMatchTestSupport.h"
#include "TraceCapture.h"
#include "cMIDIMatchBranchNode.h"
#include "cMIDIMatchBranchNodeEndpoint.h"
#include "cMIDIMatchManager.h"

#include <gtest/gtest.h>

namespace
{
const UBYTE ANY = 0xFF;

class MIDIMatchManagerTest : public ::testing::Test
{
protected:
    void Add(int identifier, const tMatchBytes& bytes)
    {
        mManager.AddMIDIMatchNibbleListIdentifierToTree(MatchPattern(identifier, bytes));
    }
    std::vector<sMatchTrigger> Feed(const tMatchBytes& stream)
    {
        mListener.mTriggers.clear();
        for (UBYTE byte : stream)
            mManager.ProcessByte(byte);
        return mListener.mTriggers;
    }

    cTraceCapture mTrace;
    cRecordingMatchListener mListener;
    cMIDIMatchManager mManager{&mListener};
};

TEST_F(MIDIMatchManagerTest, StreamsAgainstPatterns)
{
    struct sCase
    {
        const char* name;
        std::vector<std::pair<int, tMatchBytes>> patterns;
        tMatchBytes stream;
        std::vector<sMatchTrigger> triggers;
    };
    const std::vector<sCase> cases = {
        {"a wildcard value byte matches", {{3, {0xB0, 0x07, ANY}}}, {0xB0, 0x07, 0x40}, {{3, {0xB0, 0x07, 0x40}}}},
        {"another controller does not", {{3, {0xB0, 0x07, ANY}}}, {0xB0, 0x08, 0x40}, {}},
        {"the same message twice triggers twice",
         {{3, {0xB0, 0x07, ANY}}},
         {0xB0, 0x07, 0x40, 0xB0, 0x07, 0x41},
         {{3, {0xB0, 0x07, 0x40}}, {3, {0xB0, 0x07, 0x41}}}},
        {"a shared prefix: the wildcard child first",
         {{1, {0xB0, 0x07, ANY}}, {2, {0xB0, 0x07, 0x05}}},
         {0xB0, 0x07, 0x05},
         {{1, {0xB0, 0x07, 0x05}}, {2, {0xB0, 0x07, 0x05}}}},
        {"the wildcard child first whatever the order of adding",
         {{2, {0xB0, 0x07, 0x05}}, {1, {0xB0, 0x07, ANY}}},
         {0xB0, 0x07, 0x05},
         {{1, {0xB0, 0x07, 0x05}}, {2, {0xB0, 0x07, 0x05}}}},
        {"only the wildcard matches another value",
         {{1, {0xB0, 0x07, ANY}}, {2, {0xB0, 0x07, 0x05}}},
         {0xB0, 0x07, 0x15},
         {{1, {0xB0, 0x07, 0x15}}}},
        {"a pattern that is a prefix of another triggers at its own end",
         {{1, {0xB0, 0x07}}, {2, {0xB0, 0x07, 0x40}}},
         {0xB0, 0x07, 0x40},
         {{1, {0xB0, 0x07}}, {2, {0xB0, 0x07, 0x40}}}},
        {"an attempt that fails leaves the one begun after it", {{3, {0xB0, 0x07, ANY}}}, {0xB0, 0xB0, 0x07, 0x40},
         {{3, {0xB0, 0x07, 0x40}}}},
        {"overlapping runs of one pattern are suppressed",
         {{9, {ANY, ANY}}},
         {0x01, 0x02, 0x03, 0x04},
         {{9, {0x01, 0x02}}, {9, {0x03, 0x04}}}},
        {"a one-byte pattern",
         {{4, {0x90}}},
         {0x80, 0x90, 0x91},
         {{4, {0x90}}}},
        {"an older attempt triggers before a younger one",
         {{1, {ANY, ANY, 0x30}}, {2, {0x20, 0x30}}},
         {0x10, 0x20, 0x30},
         {{1, {0x10, 0x20, 0x30}}, {2, {0x20, 0x30}}}},
        {"a pattern inside the bytes of another still triggers when it is another pattern",
         {{1, {0x90, 0x3C, ANY}}, {2, {0x3C, 0x7F}}},
         {0x90, 0x3C, 0x7F},
         {{1, {0x90, 0x3C, 0x7F}}, {2, {0x3C, 0x7F}}}},
        {"an empty pattern never triggers", {{5, {}}}, {0x00, 0x90, 0xFF}, {}},
    };
    for (const sCase& c : cases)
    {
        cRecordingMatchListener listener;
        cMIDIMatchManager manager(&listener);
        for (const auto& pattern : c.patterns)
            manager.AddMIDIMatchNibbleListIdentifierToTree(MatchPattern(pattern.first, pattern.second));
        for (UBYTE byte : c.stream)
            manager.ProcessByte(byte);
        EXPECT_EQ(listener.mTriggers, c.triggers) << c.name;
    }
}

TEST_F(MIDIMatchManagerTest, PatternsWithASharedPrefixShareTheirNodes)
{
    Add(1, {0xB0, 0x07, ANY});
    Add(2, {0xB0, 0x07, 0x05});
    const cMIDIMatchBranchNode& root = mManager.GetRootBranchNode();
    ASSERT_EQ(root.GetNumberOfChildBranchNodes(), 1u);
    const cMIDIMatchBranchNode* node = &root;
    for (int depth = 0; depth < 4; ++depth)
    {
        ASSERT_EQ(node->GetNumberOfChildBranchNodes(), 1u) << depth;
        node = node->GetChildBranchNode(0);
    }
    // Below B0 07: the wildcard child in front of the fixed one.
    ASSERT_EQ(node->GetNumberOfChildBranchNodes(), 2u);
    EXPECT_TRUE(node->GetChildBranchNode(0)->GetMIDIMatchByte().Wildcard);
    EXPECT_FALSE(node->GetChildBranchNode(1)->GetMIDIMatchByte().Wildcard);
    EXPECT_EQ(node->GetChildBranchNode(1)->GetDepth(), 5u);
    EXPECT_EQ(root.GetAllChildrensBranchNodeEndpoints().size(), 2u);
    EXPECT_EQ(node->GetAllChildrensBranchNodeEndpoints().size(), 2u);
}

TEST_F(MIDIMatchManagerTest, RemovingAPatternDeletesOnlyItsOwnNodes)
{
    Add(1, {0xB0, 0x07, ANY});
    Add(2, {0xB0, 0x07, 0x05});
    mManager.RemoveMIDIMatchIdentifierFromTree(2);
    EXPECT_FALSE(mManager.HasIdentifier(2));
    const cMIDIMatchBranchNode* node = &mManager.GetRootBranchNode();
    for (int depth = 0; depth < 4; ++depth)
        node = node->GetChildBranchNode(0);
    ASSERT_EQ(node->GetNumberOfChildBranchNodes(), 1u);
    EXPECT_TRUE(node->GetChildBranchNode(0)->GetMIDIMatchByte().Wildcard);
    EXPECT_EQ(mManager.GetRootBranchNode().GetAllChildrensBranchNodeEndpoints().size(), 1u);

    EXPECT_EQ(Feed({0xB0, 0x07, 0x05}), (std::vector<sMatchTrigger>{{1, {0xB0, 0x07, 0x05}}}));
    mManager.RemoveMIDIMatchIdentifierFromTree(77);
    EXPECT_EQ(mManager.GetNumberOfIdentifiers(), 1u);
    EXPECT_EQ(Feed({0xB0, 0x07, 0x06}), (std::vector<sMatchTrigger>{{1, {0xB0, 0x07, 0x06}}}));

    mManager.RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_FALSE(mManager.GetRootBranchNode().HasChildBranchNodes());
    EXPECT_TRUE(Feed({0xB0, 0x07, 0x06}).empty());
}

TEST_F(MIDIMatchManagerTest, AnIdentifierAddedTwiceKeepsOnlyItsNewPattern)
{
    Add(4, {0xB0, 0x07, ANY});
    Add(4, {0x90, 0x3C, ANY});
    EXPECT_EQ(mTrace.Count("Identifier 4 is alread in use"), 1);
    EXPECT_EQ(mManager.GetNumberOfIdentifiers(), 1u);
    EXPECT_EQ(mManager.GetRootBranchNode().GetAllChildrensBranchNodeEndpoints().size(), 1u);
    EXPECT_EQ(Feed({0xB0, 0x07, 0x40, 0x90, 0x3C, 0x41}), (std::vector<sMatchTrigger>{{4, {0x90, 0x3C, 0x41}}}));

    // The one endpoint left can be removed, and nothing triggers afterwards.
    mManager.RemoveMIDIMatchIdentifierFromTree(4);
    EXPECT_FALSE(mManager.GetRootBranchNode().HasChildBranchNodes());
    EXPECT_TRUE(Feed({0xB0, 0x07, 0x40, 0x90, 0x3C, 0x41}).empty());
}

TEST_F(MIDIMatchManagerTest, RemovingAPatternMidMessageDropsTheAttemptsOnItsNodes)
{
    Add(1, {0xB0, 0x07, ANY});
    Add(2, {0x90, 0x3C, ANY});
    // One attempt stands below B0 07.
    EXPECT_TRUE(Feed({0x90, 0xB0, 0x07}).empty());
    EXPECT_EQ(mManager.GetNumberOfProcessStates(), 1u);
    mManager.RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_EQ(mManager.GetNumberOfProcessStates(), 0u);
    EXPECT_TRUE(Feed({0x40}).empty());
    EXPECT_EQ(Feed({0x90, 0x3C, 0x10}), (std::vector<sMatchTrigger>{{2, {0x90, 0x3C, 0x10}}}));
}

TEST_F(MIDIMatchManagerTest, NoAttemptKeepsARemovedPatternAmongThoseItMayNotTrigger)
{
    Add(1, {ANY, ANY});
    Add(2, {ANY, ANY, 0x05});
    // 01 02 triggers 1; the attempt begun at 02 is barred from 1 and stays alive for 2.
    EXPECT_EQ(Feed({0x01, 0x02}), (std::vector<sMatchTrigger>{{1, {0x01, 0x02}}}));
    bool barred = false;
    for (const cMIDIMatchProcessState& state : mManager.GetProcessStates())
        barred = barred || !state.GetIllegalEndpoints().empty();
    EXPECT_TRUE(barred);
    mManager.RemoveMIDIMatchIdentifierFromTree(1);
    for (const cMIDIMatchProcessState& state : mManager.GetProcessStates())
        EXPECT_TRUE(state.GetIllegalEndpoints().empty());
    EXPECT_EQ(Feed({0x03, 0x05}), (std::vector<sMatchTrigger>{{2, {0x02, 0x03, 0x05}}}));
}

// A listener that tries to change the tree while it is told of a match.
class cMeddlingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>&) override
    {
        ++mCalls;
        mManager->RemoveMIDIMatchIdentifierFromTree(identifier);
        mAdded = mManager->AddMIDIMatchNibbleListIdentifierToTree(MatchPattern(identifier + 1, {0x90}));
        mManager->ProcessByte(0xB0);
    }
    cMIDIMatchManager* mManager = nullptr;
    cMIDIMatchBranchNodeEndpoint* mAdded = nullptr;
    int mCalls = 0;
};

TEST_F(MIDIMatchManagerTest, AListenerCannotChangeOrFeedTheTreeWhileAMatchIsReported)
{
    cMeddlingListener listener;
    cMIDIMatchManager manager(&listener);
    listener.mManager = &manager;
    manager.AddMIDIMatchNibbleListIdentifierToTree(MatchPattern(1, {0xB0, ANY}));
    manager.ProcessByte(0xB0);
    manager.ProcessByte(0x01);
    EXPECT_EQ(listener.mCalls, 1);
    EXPECT_EQ(listener.mAdded, nullptr);
    EXPECT_TRUE(manager.HasIdentifier(1));
    EXPECT_FALSE(manager.HasIdentifier(2));
    EXPECT_EQ(mTrace.Count("while a match is being reported"), 3);
    EXPECT_EQ(manager.GetNumberOfProcessStates(), 0u);
    // Outside a report the same changes are made.
    manager.RemoveMIDIMatchIdentifierFromTree(1);
    EXPECT_FALSE(manager.HasIdentifier(1));
}

TEST_F(MIDIMatchManagerTest, AnEndpointWithoutAListenerTriggersNothing)
{
    cMIDIMatchManager manager(nullptr);
    manager.AddMIDIMatchNibbleListIdentifierToTree(MatchPattern(1, {0xB0, ANY}));
    manager.ProcessByte(0xB0);
    manager.ProcessByte(0x01);
    EXPECT_TRUE(manager.HasIdentifier(1));
}

TEST_F(MIDIMatchManagerTest, NibbleValuesAreKeptToFourBits)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.Identifier = 6;
    pattern.NibbleList = {{0x1B, false}, {0, false}, {9, true}, {9, true}};
    cMIDIMatchBranchNodeEndpoint* endpoint = mManager.AddMIDIMatchNibbleListIdentifierToTree(pattern);
    ASSERT_NE(endpoint, nullptr);
    EXPECT_EQ(endpoint->GetNibbleList()[0].Value, 0x0B);
    EXPECT_EQ(endpoint->GetNibbleList()[2].Value, 0);
    EXPECT_EQ(Feed({0xB0, 0x33}), (std::vector<sMatchTrigger>{{6, {0xB0, 0x33}}}));
}

TEST_F(MIDIMatchManagerTest, AWildcardNibbleMatchesHalfAByte)
{
    sMIDIMatchByteListIdentifier pattern;
    pattern.Identifier = 8;
    pattern.NibbleList = {sMIDIMatchNibble::Fixed(9), sMIDIMatchNibble::Any()};
    mManager.AddMIDIMatchNibbleListIdentifierToTree(pattern);
    EXPECT_EQ(Feed({0x80, 0x93, 0x9F, 0xA9}), (std::vector<sMatchTrigger>{{8, {0x93}}, {8, {0x9F}}}));
}
} // namespace
