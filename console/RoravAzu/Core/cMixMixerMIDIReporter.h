#pragma once
// What the mix mixer tells the MIDI manager: each change made by message to a mix's level,
// mute, main on, send levels and DCA assignments, with the value as received. The MIDI
// manager implements it and registers itself with the mix mixer; until then the mixer has
// none and tells nobody.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cMixMixerMIDIReporter
{
public:
    virtual ~cMixMixerMIDIReporter() = default;
    virtual void SendMixMainGain(UBYTE mix, UWORD level) = 0;
    virtual void SendMixMute(UBYTE mix, bool on) = 0;
    virtual void SendMixMainOn(UBYTE mix, bool on) = 0;
    // An aux, FX send or matrix send.
    virtual void SendMixSendGain(UBYTE mix, UBYTE destination, UWORD level) = 0;
    virtual void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) = 0;
};
