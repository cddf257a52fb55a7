#pragma once
// What the rack MIDI manager uses of the FX engine's global tap tempo: the tempo measured
// from MIDI timing clock. The FX engine's global tap tempo implements it when it is built;
// until then the manager has none and only informs its own tempo parameter.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cGlobalTapTempoInterface
{
public:
    virtual ~cGlobalTapTempoInterface() = default;
    virtual void SetGlobalBPMFromMIDI(UWORD bpm) = 0;
};
