#pragma once
// What the channel mapper asks of the channel selector manager when a source changes:
// take down (remove) and make again the links between the selectors and the socket that
// feeds an input channel (its preamp) or a mix's external input. The manager registers
// itself with the mapper; until it does no such link is requested.
//
// Thread rules: called on the message thread only.
#include "VQTypes.h"

class cChannelSelectorLinkRequests
{
public:
    virtual ~cChannelSelectorLinkRequests() = default;
    virtual void LinkInputMicPre(UBYTE channel, bool remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, bool remove) = 0;
};
