#pragma once
// A MIDI message to recognise: the caller's identifier and the message as nibbles, the
// high nibble of each byte first (two per byte).
#include "sMIDIMatchNibble.h"

#include <vector>

struct sMIDIMatchByteListIdentifier
{
    int Identifier = 0;
    std::vector<sMIDIMatchNibble> NibbleList;
};
