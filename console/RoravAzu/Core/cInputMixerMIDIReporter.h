#pragma once
// What the input mixer tells the MIDI manager: each change made by message to an input's
// main gain, mute, main on, send gains and DCA assignments, with the value as received.
// The MIDI manager implements it and registers itself with the input mixer; until then the
// mixer has none and tells nobody.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cInputMixerMIDIReporter
{
public:
    virtual ~cInputMixerMIDIReporter() = default;
    virtual void SendInputMainGain(UBYTE input, UWORD level) = 0;
    virtual void SendInputMute(UBYTE input, bool on) = 0;
    virtual void SendInputMainOn(UBYTE input, bool on) = 0;
    // An aux or matrix send.
    virtual void SendInputSendGain(UBYTE input, UBYTE mix, UWORD level) = 0;
    virtual void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) = 0;
};
