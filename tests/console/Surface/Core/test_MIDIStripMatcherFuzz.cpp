// A seeded, bounded fuzz loop over the strip matcher: random setting messages (counts up
// to 255, placeholders at random places, some cut short) arrive as messages between
// random stream bytes. Nothing may crash; every match is the run of the fixed stream that
// ends at a byte of the current call and fits the identifier's setting nibble by nibble,
// and the value sent is the matched byte at the setting's value position.
#include "MIDIStripMatcherTestSupport.h"
#include "cMIDIRunningStatusFixer.h"

#include <map>
#include <random>

namespace
{
class cCheckingMatcher : public cMasterMIDIStripMatcher
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        ++mTriggers;
        const auto setting = mSettings.find(identifier);
        if (setting == mSettings.end())
        {
            ADD_FAILURE() << "match for an identifier never set: " << identifier;
            return;
        }
        std::string why = "no byte of this call ends the run";
        for (size_t end = mCallStart; end < mStream.size() && !why.empty(); ++end)
            why = CheckTriggerRun(bytes, mStream, end, setting->second);
        EXPECT_TRUE(why.empty()) << "identifier " << identifier << ": " << why;
        const int position = GetValuePosition(identifier);
        mExpectedValues.push_back(position >= 0 ? bytes[static_cast<size_t>(position)] : 0);
        cMasterMIDIStripMatcher::MIDIMatchTriggered(identifier, bytes);
    }

    void Feed(UBYTE byte)
    {
        mCallStart = mStream.size();
        mFixer.FixRunningStatus({byte}, mFixed);
        mStream.insert(mStream.end(), mFixed.begin(), mFixed.end());
        ProcessByte(byte);
    }
    // The pattern a complete setting gives, as the matcher builds it.
    void Expect(int identifier, const tMatchBytes& bytes)
    {
        cMIDIRunningStatusFixer fixer;
        tMatchBytes fixed;
        fixer.FixRunningStatus(bytes, fixed);
        mSettings[identifier] = MatchPattern(identifier, fixed).NibbleList;
    }

    std::map<int, std::vector<sMIDIMatchNibble>> mSettings;
    tMatchBytes mStream;
    std::vector<UBYTE> mExpectedValues;
    long mTriggers = 0;

private:
    cMIDIRunningStatusFixer mFixer;
    tMatchBytes mFixed;
    size_t mCallStart = 0;
};

class MIDIStripMatcherFuzzTest : public MIDIStripMatcherTestBase
{
};

TEST_F(MIDIStripMatcherFuzzTest, RandomSettingsAndStreamsNeverCrashAndMatchOnlyTrueRuns)
{
    std::mt19937 random(40);
    auto below = [&random](int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random); };
    auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    const tMatchBytes alphabet = {0x90, 0xB0, 0xC2, 0x3C, 0x07, 0x40, 0x7F, 0x00, 0xF8, 0xF0, 0xF7};
    auto streamByte = [&]() {
        return chance(0.2) ? static_cast<UBYTE>(below(256)) : alphabet[static_cast<size_t>(below(11))];
    };
    long triggers = 0;
    for (int round = 0; round < 60; ++round)
    {
        cCheckingMatcher matcher;
        cRecordingObject strips("MIDI Strips", cMIDIStripMatcher::NUMBER_OF_PARAMETERS);
        // Only a few identifiers, so that settings replace each other.
        const int identifiers[] = {0, 1, 37, 200, 319};
        for (int identifier : identifiers)
            Post(Subscription(matcher.GetHandle(), strips.GetHandle(), VALUE + identifier, VALUE + identifier));
        Pump();
        for (int step = 0; step < 1500; ++step)
        {
            if (chance(0.03))
            {
                const int identifier = identifiers[below(5)];
                int count = below(5);
                if (chance(0.2))
                    count = below(256);
                tMatchBytes bytes;
                for (int i = 0; i < count; ++i)
                    bytes.push_back(chance(0.3) ? 0xFF : streamByte());
                const bool cutShort = chance(0.1) && !bytes.empty();
                tMatchBytes carried = bytes;
                if (cutShort)
                    carried.resize(static_cast<size_t>(below(count)));
                Post(Setting(matcher.GetHandle(), INVALID_HANDLE, identifier, carried, count));
                Pump();
                if (!cutShort)
                    matcher.Expect(identifier, bytes);
            }
            matcher.Feed(streamByte());
            Pump();
        }
        std::vector<UBYTE> sent;
        for (const cVQNetMessage& message : strips.mReceived)
            if (message.mMethod >= VALUE && message.GetLength() == 1)
                sent.push_back(message.GetDataBufferUBYTE(0));
        EXPECT_EQ(sent, matcher.mExpectedValues) << "round " << round;
        triggers += matcher.mTriggers;
    }
    EXPECT_GT(triggers, 50);
}
} // namespace
