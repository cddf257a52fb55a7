#pragma once
// What the DCA object tells the MIDI manager: each DCA level and mute changed by message,
// with the value as received. The MIDI manager implements it and registers itself with the
// DCA object; until then the object has none and tells nobody.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cDCAMIDIReporter
{
public:
    virtual ~cDCAMIDIReporter() = default;
    virtual void SendDCAGain(UBYTE dca, UWORD gain) = 0;
    virtual void SendDCAMute(UBYTE dca, bool mute) = 0;
};
