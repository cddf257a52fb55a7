// A seeded, bounded fuzz loop over the match tree: random patterns (long ones and
// wildcards at random places among them), added, re-added and removed while a random
// stream flows through a running-status fixer into the tree. Nothing may crash, and every
// trigger must be the run of the fixed stream that ends at the byte being processed and
// match its pattern nibble by nibble, at most once per pattern and byte.
#include "MIDIMatchTestSupport.h"
#include "TraceCapture.h"
#include "cMIDIMatchBranchNode.h"
#include "cMIDIMatchManager.h"
#include "cMIDIRunningStatusFixer.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace
{
class cCheckingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        ++mTriggers;
        const auto pattern = mPatterns->find(identifier);
        if (pattern == mPatterns->end())
        {
            ADD_FAILURE() << "trigger of absent identifier " << identifier;
            return;
        }
        const std::string why = CheckTriggerRun(bytes, *mStream, mStream->size() - 1, pattern->second);
        EXPECT_TRUE(why.empty()) << "identifier " << identifier << ": " << why;
        EXPECT_TRUE(mSeen.insert({identifier, mStream->size()}).second)
            << "identifier " << identifier << " twice at one byte";
    }
    const std::map<int, std::vector<sMIDIMatchNibble>>* mPatterns = nullptr;
    const tMatchBytes* mStream = nullptr;
    std::set<std::pair<int, size_t>> mSeen;
    long mTriggers = 0;
};

class cFuzz
{
public:
    explicit cFuzz(unsigned seed) : mRandom(seed) {}

    UBYTE StreamByte()
    {
        static const UBYTE alphabet[] = {0x90, 0xB0, 0xC5, 0x3C, 0x07, 0x08, 0x40, 0x41, 0x7F, 0x00, 0xF8, 0xF0, 0xF7};
        if (Chance(0.2))
            return static_cast<UBYTE>(Below(256));
        return alphabet[Below(sizeof(alphabet))];
    }
    tMatchBytes PatternBytes()
    {
        size_t length = 1 + Below(4);
        if (Chance(0.25))
            length = 1 + Below(20);
        if (Chance(0.05))
            length = Below(256);
        tMatchBytes bytes;
        for (size_t i = 0; i < length; ++i)
            bytes.push_back(Chance(0.3) ? 0xFF : StreamByte());
        return bytes;
    }
    size_t Below(size_t limit) { return std::uniform_int_distribution<size_t>(0, limit - 1)(mRandom); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(mRandom); }

private:
    std::mt19937 mRandom;
};

void CheckAttempts(const cMIDIMatchManager& manager)
{
    for (const cMIDIMatchProcessState& state : manager.GetProcessStates())
    {
        ASSERT_NE(state.GetCurrentMatchBranchNode(), nullptr);
        EXPECT_EQ(state.GetNibblesSoFar().size(), state.GetCurrentMatchBranchNode()->GetDepth());
        for (const cMIDIMatchBranchNodeEndpoint* endpoint : state.GetIllegalEndpoints())
            EXPECT_TRUE(state.GetCurrentMatchBranchNode()->HasChildBranchNodeEndpoint(endpoint));
    }
}

TEST(MIDIMatchFuzzTest, RandomPatternsAndStreamsTriggerOnlyTrueRuns)
{
    cTraceCapture trace;
    cFuzz fuzz(40);
    long triggers = 0;
    for (int round = 0; round < 100; ++round)
    {
        std::map<int, std::vector<sMIDIMatchNibble>> patterns;
        tMatchBytes stream;
        cCheckingListener listener;
        listener.mPatterns = &patterns;
        listener.mStream = &stream;
        cMIDIMatchManager manager(&listener);
        cMIDIRunningStatusFixer fixer;
        for (int step = 0; step < 1000; ++step)
        {
            if (fuzz.Chance(0.03))
            {
                const int identifier = static_cast<int>(fuzz.Below(12));
                const sMIDIMatchByteListIdentifier pattern = MatchPattern(identifier, fuzz.PatternBytes());
                manager.AddMIDIMatchNibbleListIdentifierToTree(pattern);
                patterns[identifier] = pattern.NibbleList;
            }
            if (fuzz.Chance(0.01))
            {
                const int identifier = static_cast<int>(fuzz.Below(14));
                manager.RemoveMIDIMatchIdentifierFromTree(identifier);
                patterns.erase(identifier);
            }
            tMatchBytes fixed;
            fixer.FixRunningStatus({fuzz.StreamByte()}, fixed);
            for (UBYTE byte : fixed)
            {
                stream.push_back(byte);
                manager.ProcessByte(byte);
            }
            ASSERT_NO_FATAL_FAILURE(CheckAttempts(manager));
            ASSERT_EQ(manager.GetNumberOfIdentifiers(), patterns.size());
        }
        triggers += listener.mTriggers;
    }
    // The loop is worth running only when it matches something.
    EXPECT_GT(triggers, 100);
}
} // namespace
