#pragma once
// The rack's name and colour managers, one per kind of channel: object name, number of
// channels and default colour. All start with an empty name prefix and first number 1.
#include "ChannelStripTypes.h"
#include "RGBLEDColours.h"

struct sNameColourManagerEntry
{
    eChannelStripType mType; // UNUSED_CHANNEL for the monitor manager
    const char* mName;
    UBYTE mNumberOfChannels;
    eRGBLEDColours mDefaultColour;
};

const int NUMBER_OF_NAME_COLOUR_MANAGERS = 13;
extern const sNameColourManagerEntry NAME_COLOUR_MANAGERS[NUMBER_OF_NAME_COLOUR_MANAGERS];
