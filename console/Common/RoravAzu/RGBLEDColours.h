#pragma once
// The strip colour palette shared by the surface LEDs, the screens and the name and colour
// managers. Values travel in messages and status blocks as one byte.
#include "VQTypes.h"

enum eRGBLEDColours : UBYTE
{
    RGB_LED_OFF = 0,
    RGB_LED_RED = 1,
    RGB_LED_GREEN = 2,
    RGB_LED_YELLOW = 3,
    RGB_LED_BLUE = 4,
    RGB_LED_MAGENTA = 5,
    RGB_LED_CYAN = 6,
    RGB_LED_WHITE = 7,
    NUMBER_OF_RGB_LED_COLOURS = 8,
};
