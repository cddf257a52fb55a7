#pragma once
// Where a strip rotary's movement comes from: the surface's rotary board answers with the
// steps each rotary made since it was last asked.
//
// Thread rules: asked on the message thread only.
#include "VQTypes.h"

class cRotaryDeltaSource
{
public:
    virtual ~cRotaryDeltaSource() = default;
    // Steps since the last call for that rotary, consumed by the call.
    virtual SBYTE GetRotaryDelta(UBYTE rotaryIndex) = 0;
    // Drops the steps not yet read for that rotary.
    virtual void ResetRotaryDelta(UBYTE rotaryIndex) { GetRotaryDelta(rotaryIndex); }
};
