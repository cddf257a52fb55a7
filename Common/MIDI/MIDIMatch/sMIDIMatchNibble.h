#pragma once
// One nibble of a MIDI match pattern: a fixed value (0 to 15) or a wildcard that matches
// any value. A wildcard carries the value 0, so two wildcards always compare equal.
#include "VQTypes.h"

struct sMIDIMatchNibble
{
    UBYTE Value = 0;
    bool Wildcard = false;

    static sMIDIMatchNibble Fixed(UBYTE value) { return {static_cast<UBYTE>(value & 0x0F), false}; }
    static sMIDIMatchNibble Any() { return {0, true}; }

    // Both wildcards, or both fixed with equal values: the same node of the tree.
    bool StandsForSameNibble(const sMIDIMatchNibble& other) const
    {
        return Wildcard ? other.Wildcard : (!other.Wildcard && Value == other.Value);
    }
    bool Matches(UBYTE nibble) const { return Wildcard || Value == nibble; }
};
