#pragma once
// What a strip listener shows on its physical strip's channel display: the strip and mix
// it shows, the peak lamps, the GEQ band, the fader and rotary values and the icons. The
// channel display driver implements it; a listener given none shows nothing there.
//
// Thread rules: called on the message thread.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"
#include "StripRotaryTypes.h"

class cStripDisplay
{
public:
    virtual ~cStripDisplay() = default;

    virtual void SetChannelStrip(const sChannelStripKey& /*key*/) {}
    virtual void SetMixChannelStrip(const sChannelStripKey& /*key*/) {}
    virtual void SetChannelPeakLEDLeft(bool /*on*/) {}
    virtual void SetChannelPeakLEDRight(bool /*on*/) {}
    virtual void SetGEQBand(UBYTE /*band*/) {}
    virtual void SetFaderValue(UWORD /*value*/) {}
    virtual void SetRotaryTypeAndRange(nChannelLCD::eChannelRotaryType /*type*/, UWORD /*low*/, UWORD /*high*/) {}
    virtual void SetRotaryColour(eRGBLEDColours /*colour*/) {}
    virtual void SetRotaryValue(UWORD /*value*/) {}
    virtual void SetOnIcon(bool /*on*/) {}
    virtual void SetPreIcon(bool /*on*/) {}
    virtual void SetDCA(bool /*on*/) {}
    virtual void SetAMMInputActive(bool /*on*/) {}
    virtual void SetSafe(bool /*on*/) {}
};
