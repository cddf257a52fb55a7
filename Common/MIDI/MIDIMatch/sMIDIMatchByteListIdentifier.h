#pragma once
// A MIDI message to recognise: the caller's identifier and the message as nibbles, the
// high nibble of each byte first (two per byte).
#include "sMIDIMatchNibble.h"

#include <vector>

struct sMIDIMatchByteListIdentifier
{
    int Identifier = 0;
    std::vector<sMIDIMatchNibble> NibbleList;

    // The pattern of a message written as bytes, where `anyByte` stands for a byte that
    // matches any value (two wildcard nibbles).
    static sMIDIMatchByteListIdentifier FromBytes(int identifier, const std::vector<UBYTE>& bytes, UBYTE anyByte)
    {
        sMIDIMatchByteListIdentifier pattern;
        pattern.Identifier = identifier;
        pattern.NibbleList.reserve(bytes.size() * 2);
        for (UBYTE byte : bytes)
        {
            if (byte == anyByte)
            {
                pattern.NibbleList.push_back(sMIDIMatchNibble::Any());
                pattern.NibbleList.push_back(sMIDIMatchNibble::Any());
                continue;
            }
            pattern.NibbleList.push_back(sMIDIMatchNibble::Fixed(static_cast<UBYTE>(byte >> 4)));
            pattern.NibbleList.push_back(sMIDIMatchNibble::Fixed(static_cast<UBYTE>(byte & 0x0F)));
        }
        return pattern;
    }
};
