#pragma once
// The key-and-LED board's two images: 51 LED bytes, in which a cleared bit lights its LED,
// and 31 key bytes, in which a cleared bit is a pressed key. A plain LED is one bit; an RGB
// LED is one half of an LED byte holding the complement of its colour, so 0xF is dark.
// Byte numbers beyond the images are never read or written; NO_LED stands for no LED.
//
// Thread rules: read and written by the key and LED drivers on the message thread.
#include "RGBLEDColours.h"
#include "VQTypes.h"

class cSwitchLEDImage
{
public:
    static const UWORD NUMBER_OF_LED_BYTES = 51;
    static const UBYTE NUMBER_OF_KEY_BYTES = 31;
    static const UWORD NO_LED = 0xFFFF;

    cSwitchLEDImage();
    virtual ~cSwitchLEDImage() = default;

    // On clears the bits (lit), off sets them (dark).
    void SetLedValue(UWORD ledByte, UBYTE bits, bool on);
    // The chosen half takes the complement of the colour's low four bits; the other half stays.
    void SetRGBLEDValue(UWORD ledByte, bool upperHalf, eRGBLEDColours colour);
    // True when the key byte exists and none of the bits is set in it (pressed).
    bool GetSwitchValue(UBYTE keyByte, UBYTE bits) const;

    // The raw images, for a board that reads keys and for inspection. Out of range reads 0xFF.
    UBYTE GetLedByte(UWORD ledByte) const;
    UBYTE GetKeyByte(UBYTE keyByte) const;
    void SetKeyByte(UBYTE keyByte, UBYTE value);

private:
    static bool IsLedByte(UWORD ledByte);

    UBYTE mLedImage[NUMBER_OF_LED_BYTES];
    UBYTE mKeyImage[NUMBER_OF_KEY_BYTES];
};
