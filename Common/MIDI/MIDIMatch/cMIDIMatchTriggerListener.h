#pragma once
// Told whenever the match tree completes a pattern: the pattern's identifier and the whole
// matched message, from the byte where the match began.
//
// A listener must not add or remove patterns from inside the call: the tree is walking
// its nodes at that moment (the manager refuses such a change and logs it).
#include "VQTypes.h"

#include <vector>

class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) = 0;
};
