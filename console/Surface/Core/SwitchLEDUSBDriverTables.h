#pragma once
// Where each key and LED of the key-and-LED board sits in the board's images, and the names
// of the objects that publish them. Bytes and bits are the board's wiring: never reorder.
//
// Thread rules: constant tables, any thread.
#include "VQTypes.h"

namespace nSwitchLEDTables
{
const UBYTE NUMBER_OF_STRIPS = 24;
const UBYTE NUMBER_OF_CHANNEL_SWITCHES = 3;
const UBYTE NUMBER_OF_SWITCHES = 28;
const UBYTE NUMBER_OF_LEDS = 14;
const UBYTE NUMBER_OF_SOFT_KEYS = 24;
const UBYTE NUMBER_OF_SOFT_ROTARIES = 6;

// One strip: odd strips use the first key-bit and LED-bit columns and the lower rotary half.
struct sChannelData
{
    UBYTE mStrip;
    UBYTE mKeyByte;
    UBYTE mColumn;
    UBYTE mLedByte;
    UBYTE mDCAMuteLedByte;
    UBYTE mDCAMuteLedBit;
    UBYTE mRotaryLedByte;
    bool mRotaryUpperHalf;
};

struct sChannelSwitchSetup
{
    const char* mNameFormat;
    UBYTE mKeyBit[2];
    // Null when the key drives its own LED.
    const char* mSeparateLEDNameFormat;
    UBYTE mLedBit[2];
};

struct sSwitchData
{
    const char* mName;
    UBYTE mKeyByte;
    UBYTE mKeyBit;
    UWORD mLedByte;
    UBYTE mLedBit;
    bool mLayerKey;
    bool mToggling;
};

struct sLEDData
{
    const char* mName;
    UWORD mLedByte;
    UBYTE mLedBit;
};

struct sSoftKeyData
{
    UBYTE mKey;
    UBYTE mKeyByte;
    UBYTE mKeyBit;
    UBYTE mRGBLedByte;
    bool mUpperHalf;
};

struct sSoftRotaryLED
{
    UBYTE mRotary;
    UBYTE mRGBLedByte;
    bool mUpperHalf;
};

extern const sChannelData CHANNEL_DATA[NUMBER_OF_STRIPS];
extern const sChannelSwitchSetup CHANNEL_SWITCH_SETUP[NUMBER_OF_CHANNEL_SWITCHES];
extern const sSwitchData SWITCH_DATA[NUMBER_OF_SWITCHES];
extern const sLEDData LED_DATA[NUMBER_OF_LEDS];
extern const sSoftKeyData SOFT_KEY_DATA[NUMBER_OF_SOFT_KEYS];
extern const sSoftRotaryLED SOFT_ROTARY_LEDS[NUMBER_OF_SOFT_ROTARIES];
} // namespace nSwitchLEDTables
