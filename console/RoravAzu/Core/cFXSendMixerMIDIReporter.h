#pragma once
// What the FX send mixer tells the MIDI manager: each change made by message to an FX
// send's level, mute and DCA assignments, with the value as received. The MIDI manager
// implements it and registers itself with the FX send mixer; until then the mixer has none
// and tells nobody.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cFXSendMixerMIDIReporter
{
public:
    virtual ~cFXSendMixerMIDIReporter() = default;
    virtual void SendFXSendGain(UBYTE send, UWORD level) = 0;
    virtual void SendFXSendMute(UBYTE send, bool mute) = 0;
    virtual void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) = 0;
};
