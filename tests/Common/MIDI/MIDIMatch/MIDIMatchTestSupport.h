#pragma once
// Pieces for match-tree tests: a listener that records every trigger, patterns written
// as bytes (0xFF for a wildcard byte), and the check that a trigger is a run of the
// stream that its pattern matches nibble by nibble.
#include "cMIDIMatchTriggerListener.h"
#include "sMIDIMatchByteListIdentifier.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

using tMatchBytes = std::vector<UBYTE>;

struct sMatchTrigger
{
    int mIdentifier;
    tMatchBytes mBytes;
    bool operator==(const sMatchTrigger& other) const
    {
        return mIdentifier == other.mIdentifier && mBytes == other.mBytes;
    }
};

inline std::ostream& operator<<(std::ostream& stream, const sMatchTrigger& trigger)
{
    stream << trigger.mIdentifier << ":";
    char hex[4];
    for (UBYTE byte : trigger.mBytes)
    {
        std::snprintf(hex, sizeof(hex), " %02X", byte);
        stream << hex;
    }
    return stream;
}

class cRecordingMatchListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) override
    {
        mTriggers.push_back({identifier, bytes});
    }
    std::vector<sMatchTrigger> mTriggers;
};

// Two nibbles per byte; 0xFF gives two wildcards.
inline sMIDIMatchByteListIdentifier MatchPattern(int identifier, const tMatchBytes& bytes)
{
    return sMIDIMatchByteListIdentifier::FromBytes(identifier, bytes, 0xFF);
}

// Empty when `bytes` is the run of `stream` that ends at index `end` and matches the
// nibbles; otherwise why not.
inline std::string CheckTriggerRun(const tMatchBytes& bytes, const tMatchBytes& stream, size_t end,
                                   const std::vector<sMIDIMatchNibble>& nibbles)
{
    if (bytes.empty())
        return "empty trigger";
    if (end >= stream.size() || bytes.size() > end + 1)
        return "longer than the stream so far";
    const size_t first = end + 1 - bytes.size();
    for (size_t i = 0; i < bytes.size(); ++i)
        if (stream[first + i] != bytes[i])
            return "not the run of the stream ending at " + std::to_string(end);
    if (nibbles.size() != 2 * bytes.size())
        return "length differs from the pattern";
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        const UBYTE high = static_cast<UBYTE>(bytes[i] >> 4);
        const UBYTE low = static_cast<UBYTE>(bytes[i] & 0x0F);
        if (!nibbles[2 * i].Matches(high) || !nibbles[2 * i + 1].Matches(low))
            return "byte " + std::to_string(i) + " does not match its nibbles";
    }
    return {};
}
