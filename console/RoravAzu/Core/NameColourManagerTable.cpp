#include "NameColourManagerTable.h"

const sNameColourManagerEntry NAME_COLOUR_MANAGERS[NUMBER_OF_NAME_COLOUR_MANAGERS] = {
    {INPUT_CHANNEL, "Input Channel Name Colour Manager", 96, RGB_LED_GREEN},
    {MONO_GROUP_CHANNEL, "Mono Group Channel Name Colour Manager", 56, RGB_LED_BLUE},
    {STEREO_GROUP_CHANNEL, "Stereo Group Channel Name Colour Manager", 28, RGB_LED_BLUE},
    {MONO_AUX_CHANNEL, "Mono Aux Channel Name Colour Manager", 56, RGB_LED_CYAN},
    {STEREO_AUX_CHANNEL, "Stereo Aux Channel Name Colour Manager", 28, RGB_LED_CYAN},
    {MONO_FX_SEND_CHANNEL, "Mono FX Send Channel Name Colour Manager", 16, RGB_LED_CYAN},
    {STEREO_FX_SEND_CHANNEL, "Stereo FX Send Channel Name Colour Manager", 16, RGB_LED_CYAN},
    {MAIN_CHANNEL, "Main Channel Name Colour Manager", 6, RGB_LED_YELLOW},
    {MONO_MATRIX_CHANNEL, "Mono Matrix Channel Name Colour Manager", 56, RGB_LED_MAGENTA},
    {STEREO_MATRIX_CHANNEL, "Stereo Matrix Channel Name Colour Manager", 28, RGB_LED_MAGENTA},
    {FX_RETURN_CHANNEL, "FX Return Channel Name Colour Manager", 16, RGB_LED_GREEN},
    {DCA_CHANNEL, "DCA Channel Name Colour Manager", 16, RGB_LED_RED},
    {UNUSED_CHANNEL, "Monitor Channel Name Colour Manager", 2, RGB_LED_RED},
};
