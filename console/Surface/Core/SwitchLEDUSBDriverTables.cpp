#include "SwitchLEDUSBDriverTables.h"

namespace nSwitchLEDTables
{
namespace
{
const UWORD NONE = 0xFFFF;
} // namespace

const sChannelData CHANNEL_DATA[NUMBER_OF_STRIPS] = {
    {1, 3, 0, 19, 20, 0x01, 17, false},  {2, 3, 1, 19, 20, 0x02, 17, true},
    {3, 4, 0, 18, 20, 0x04, 16, false},  {4, 4, 1, 18, 20, 0x08, 16, true},
    {5, 5, 0, 14, 15, 0x01, 12, false},  {6, 5, 1, 14, 15, 0x02, 12, true},
    {7, 6, 0, 13, 15, 0x04, 11, false},  {8, 6, 1, 13, 15, 0x08, 11, true},
    {9, 7, 0, 9, 10, 0x01, 7, false},    {10, 7, 1, 9, 10, 0x02, 7, true},
    {11, 8, 0, 8, 10, 0x04, 6, false},   {12, 8, 1, 8, 10, 0x08, 6, true},
    {13, 19, 0, 47, 48, 0x01, 45, false}, {14, 19, 1, 47, 48, 0x02, 45, true},
    {15, 20, 0, 46, 48, 0x04, 44, false}, {16, 20, 1, 46, 48, 0x08, 44, true},
    {17, 21, 0, 42, 43, 0x01, 40, false}, {18, 21, 1, 42, 43, 0x02, 40, true},
    {19, 22, 0, 41, 43, 0x04, 39, false}, {20, 22, 1, 41, 43, 0x08, 39, true},
    {21, 23, 0, 37, 38, 0x01, 35, false}, {22, 23, 1, 37, 38, 0x02, 35, true},
    {23, 24, 0, 36, 38, 0x04, 34, false}, {24, 24, 1, 36, 38, 0x08, 34, true},
};

const sChannelSwitchSetup CHANNEL_SWITCH_SETUP[NUMBER_OF_CHANNEL_SWITCHES] = {
    {"Control Surface Channel %02d PAFL Switch", {0x10, 0x01}, nullptr, {0x08, 0x80}},
    {"Control Surface Channel %02d Mix Switch", {0x20, 0x02}, "Control Surface Channel %02d Mix Switch LED", {0x04, 0x40}},
    {"Control Surface Channel %02d Mute Switch", {0x80, 0x08}, nullptr, {0x01, 0x10}},
};

const sSwitchData SWITCH_DATA[NUMBER_OF_SWITCHES] = {
    {"Control Surface Encoder Function 01 Switch", 10, 0x01, 5, 0x01, false, true},
    {"Control Surface Encoder Function 02 Switch", 10, 0x02, 5, 0x02, false, true},
    {"Control Surface Encoder Function 03 Switch", 10, 0x04, 5, 0x04, false, true},
    {"Control Surface Encoder Function 04 Switch", 10, 0x08, 5, 0x08, false, true},
    {"Control Surface Encoder Function 05 Switch", 10, 0x10, 5, 0x10, false, true},
    {"Control Surface Encoder Function 06 Switch", 10, 0x20, 5, 0x20, false, true},
    {"Control Surface Pre Post Switch", 9, 0x01, NONE, 0, false, true},
    {"Control Surface Assign Switch", 10, 0x80, NONE, 0, false, true},
    {"Control Surface Fader Bank 01 Layer 01 Switch", 13, 0x08, 3, 0x04, true, false},
    {"Control Surface Fader Bank 01 Layer 02 Switch", 13, 0x10, 3, 0x08, true, false},
    {"Control Surface Fader Bank 01 Layer 03 Switch", 13, 0x20, 3, 0x10, true, false},
    {"Control Surface Fader Bank 01 Layer 04 Switch", 13, 0x40, 3, 0x20, true, false},
    {"Control Surface Fader Bank 01 Layer 05 Switch", 13, 0x80, 3, 0x40, true, false},
    {"Control Surface Fader Bank 01 Layer 06 Switch", 12, 0x01, 3, 0x80, true, false},
    {"Control Surface Copy Switch", 13, 0x01, NONE, 0, false, true},
    {"Control Surface Paste Switch", 13, 0x02, NONE, 0, false, true},
    {"Control Surface Reset Switch", 13, 0x04, NONE, 0, false, true},
    {"Control Surface Safes Switch", 9, 0x02, NONE, 0, false, true},
    {"Control Surface Freeze In Layers Switch", 9, 0x04, NONE, 0, false, true},
    {"Control Surface Fader Bank 02 Layer 01 Switch", 17, 0x40, 25, 0x04, true, false},
    {"Control Surface Fader Bank 02 Layer 02 Switch", 17, 0x80, 25, 0x08, true, false},
    {"Control Surface Fader Bank 02 Layer 03 Switch", 16, 0x01, 25, 0x10, true, false},
    {"Control Surface Fader Bank 02 Layer 04 Switch", 16, 0x02, 25, 0x20, true, false},
    {"Control Surface Fader Bank 02 Layer 05 Switch", 16, 0x04, 25, 0x40, true, false},
    {"Control Surface Fader Bank 02 Layer 06 Switch", 16, 0x08, 25, 0x80, true, false},
    {"Control Surface GEQ Fader Flip Switch", 16, 0x10, NONE, 0, false, true},
    {"Control Surface View Switch 01", 1, 0x08, NONE, 0, false, true},
    {"Control Surface View Switch 02", 30, 0x08, NONE, 0, false, true},
};

const sLEDData LED_DATA[NUMBER_OF_LEDS] = {
    {"Control Surface Left Screen TFT LED", 1, 0x01},
    {"Control Surface Right Screen TFT LED", 50, 0x01},
    {"Control Surface Fader Bank 01 Layer 01 Peak LED", 2, 0x04},
    {"Control Surface Fader Bank 01 Layer 02 Peak LED", 2, 0x08},
    {"Control Surface Fader Bank 01 Layer 03 Peak LED", 2, 0x10},
    {"Control Surface Fader Bank 01 Layer 04 Peak LED", 2, 0x20},
    {"Control Surface Fader Bank 01 Layer 05 Peak LED", 2, 0x40},
    {"Control Surface Fader Bank 01 Layer 06 Peak LED", 2, 0x80},
    {"Control Surface Fader Bank 02 Layer 01 Peak LED", 24, 0x04},
    {"Control Surface Fader Bank 02 Layer 02 Peak LED", 24, 0x08},
    {"Control Surface Fader Bank 02 Layer 03 Peak LED", 24, 0x10},
    {"Control Surface Fader Bank 02 Layer 04 Peak LED", 24, 0x20},
    {"Control Surface Fader Bank 02 Layer 05 Peak LED", 24, 0x40},
    {"Control Surface Fader Bank 02 Layer 06 Peak LED", 24, 0x80},
};

const sSoftKeyData SOFT_KEY_DATA[NUMBER_OF_SOFT_KEYS] = {
    {1, 25, 0x01, 33, false},  {2, 25, 0x02, 33, true},  {3, 25, 0x04, 32, false},  {4, 25, 0x08, 32, true},
    {5, 25, 0x10, 31, false},  {6, 25, 0x20, 31, true},  {7, 28, 0x01, 30, false},  {8, 28, 0x02, 30, true},
    {9, 28, 0x04, 29, false},  {10, 28, 0x08, 29, true}, {11, 28, 0x10, 28, false}, {12, 28, 0x20, 28, true},
    {13, 28, 0x40, 27, false}, {14, 28, 0x80, 27, true}, {15, 27, 0x01, 26, false}, {16, 27, 0x02, 26, true},
    {17, 17, 0x01, 23, false}, {18, 17, 0x02, 23, true}, {19, 17, 0x04, 22, false}, {20, 17, 0x08, 22, true},
    {21, 17, 0x10, 21, false}, {22, 17, 0x20, 21, true}, {23, 9, 0x08, 4, false},   {24, 9, 0x10, 4, true},
};

const sSoftRotaryLED SOFT_ROTARY_LEDS[NUMBER_OF_SOFT_ROTARIES] = {
    {1, 1, true}, {2, 0, false}, {3, 0, true}, {4, 50, true}, {5, 49, false}, {6, 49, true},
};
} // namespace nSwitchLEDTables
