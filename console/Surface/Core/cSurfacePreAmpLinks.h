#pragma once
// What the surface's copy of the channel mapper asks of the strips when a patch or the
// virtual sound check changes: take down (1) or make (0) an input strip's preamp links or
// the mix strips' external-input links, and rebuild the preamp links of input strips whose
// virtual sound-check state changed.
//
// Thread rules: message thread.
#include "VQTypes.h"

class cSurfacePreAmpLinks
{
public:
    virtual ~cSurfacePreAmpLinks() = default;
    virtual void LinkInputPreAmp(UBYTE input, UBYTE remove) = 0;
    virtual void LinkExternalInput(UBYTE mix, UBYTE remove) = 0;
    virtual void UpdateInputPreAmps() = 0;
    virtual void UpdateInputPreAmp(UBYTE input) = 0;
};
