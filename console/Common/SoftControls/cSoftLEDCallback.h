#pragma once
// Implemented by owners of assignable LEDs: light LED `id` in `colour` (RGB_LED_OFF
// darkens it). Called by the owner's LED soft controls on the message thread.
#include "RGBLEDColours.h"

class cSoftLEDCallback
{
public:
    virtual ~cSoftLEDCallback() = default;
    virtual void SetLEDState(UWORD id, eRGBLEDColours colour) = 0;
};
