#pragma once
// What a channel strip asks of the bank switcher manager that shows it: the function of
// each rotary (and the mix a send rotary names), the colours of other channels, the mix
// selection, follow-pan, and the spill manager's DCA hook. The bank switcher manager
// implements it; a strip given none (before the banks exist) has no rotary functions and
// keeps the mix selection it is given.
//
// Thread rules: called on the message thread.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"
#include "StripRotaryTypes.h"

class cStripBankInterface
{
public:
    virtual ~cStripBankInterface() = default;

    virtual nRotaryMode::eRotaryMode GetRotaryMode(UBYTE rotary) const = 0;
    // The mix a SEND_LEVEL rotary shows (UNUSED_CHANNEL when none).
    virtual sChannelStripKey GetRotarySendChannel(UBYTE rotary) const = 0;
    virtual eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const = 0;
    virtual bool IsMixNumberFollowPanOn(UBYTE mix) const = 0;
    virtual void SendPanInhibitedNotificationMessage() = 0;
    virtual void SelectMixChannel(const sChannelStripKey& key, UBYTE bus) = 0;
    virtual void SelectDefaultMixChannel() = 0;
    // The spill manager hears of a changed DCA assign.
    virtual void InformDCAAssign(UBYTE dca) = 0;
};
