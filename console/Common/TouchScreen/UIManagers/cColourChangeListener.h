#pragma once
// Told of every change of a strip's colour by the name and colour manager.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"

class cColourChangeListener
{
public:
    virtual ~cColourChangeListener() = default;
    virtual void UpdateColour(sChannelStripKey key, eRGBLEDColours colour) = 0;
};
