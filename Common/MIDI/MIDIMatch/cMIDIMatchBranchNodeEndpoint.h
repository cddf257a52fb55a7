#pragma once
// One configured pattern, hung on the node where its last nibble ends.
#include "sMIDIMatchNibble.h"

#include <vector>

class cMIDIMatchTriggerListener;

class cMIDIMatchBranchNodeEndpoint
{
public:
    // `listener` is not owned and may be null.
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                 const std::vector<sMIDIMatchNibble>& nibbleList);

    // Packs the nibbles an attempt consumed into bytes (high nibble first) and tells the
    // listener. A lone last nibble, which whole-byte patterns never leave, becomes the high
    // nibble of a last byte.
    void TriggerAction(const std::vector<UBYTE>& nibblesSoFar) const;

    int GetIdentifier() const { return mIdentifier; }
    const std::vector<sMIDIMatchNibble>& GetNibbleList() const { return mNibbleList; }

private:
    cMIDIMatchTriggerListener* mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mNibbleList;
};
