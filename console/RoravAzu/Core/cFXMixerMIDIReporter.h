#pragma once
// What the FX return mixer tells the MIDI manager: each change made by message to a
// return's level, mute, main on, send levels and DCA assignments, by FX return number
// (channel / 2) and with the value as received. The MIDI manager implements it and
// registers itself with the FX return mixer; until then the mixer has none and tells
// nobody.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cFXMixerMIDIReporter
{
public:
    virtual ~cFXMixerMIDIReporter() = default;
    virtual void SendFXReturnGain(UBYTE fxReturn, UWORD level) = 0;
    virtual void SendFXReturnMute(UBYTE fxReturn, bool on) = 0;
    virtual void SendFXReturnMainOn(UBYTE fxReturn, bool on) = 0;
    virtual void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD level) = 0;
    virtual void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) = 0;
};
