#include "cMIDIMatchBranchNodeEndpoint.h"

#include "cMIDIMatchTriggerListener.h"

#include <cstddef>

cMIDIMatchBranchNodeEndpoint::cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                                           const std::vector<sMIDIMatchNibble>& nibbleList)
    : mListener(listener), mIdentifier(identifier), mNibbleList(nibbleList)
{
}

void cMIDIMatchBranchNodeEndpoint::TriggerAction(const std::vector<UBYTE>& nibblesSoFar) const
{
    if (!mListener)
        return;
    std::vector<UBYTE> bytes;
    bytes.reserve((nibblesSoFar.size() + 1) / 2);
    for (std::size_t i = 0; i < nibblesSoFar.size(); i += 2)
    {
        const UBYTE high = static_cast<UBYTE>(nibblesSoFar[i] << 4);
        const UBYTE low = i + 1 < nibblesSoFar.size() ? static_cast<UBYTE>(nibblesSoFar[i + 1] & 0x0F) : 0;
        bytes.push_back(static_cast<UBYTE>(high | low));
    }
    mListener->MIDIMatchTriggered(mIdentifier, bytes);
}
