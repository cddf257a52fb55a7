#include "cSwitchLEDImage.h"

#include "DebugTrace.h"

#include <cstring>

cSwitchLEDImage::cSwitchLEDImage()
{
    std::memset(mLedImage, 0xFF, sizeof(mLedImage));
    std::memset(mKeyImage, 0xFF, sizeof(mKeyImage));
}

bool cSwitchLEDImage::IsLedByte(UWORD ledByte)
{
    if (ledByte < NUMBER_OF_LED_BYTES)
        return true;
    if (ledByte != NO_LED)
        DEBUG_ERR("LED byte %d is beyond the LED image", ledByte);
    return false;
}

void cSwitchLEDImage::SetLedValue(UWORD ledByte, UBYTE bits, bool on)
{
    if (!IsLedByte(ledByte))
        return;
    if (on)
        mLedImage[ledByte] = static_cast<UBYTE>(mLedImage[ledByte] & ~bits);
    else
        mLedImage[ledByte] = static_cast<UBYTE>(mLedImage[ledByte] | bits);
}

void cSwitchLEDImage::SetRGBLEDValue(UWORD ledByte, bool upperHalf, eRGBLEDColours colour)
{
    if (!IsLedByte(ledByte))
        return;
    const UBYTE pattern = static_cast<UBYTE>(~static_cast<unsigned>(colour) & 0x0F);
    if (upperHalf)
        mLedImage[ledByte] = static_cast<UBYTE>((mLedImage[ledByte] & 0x0F) | (pattern << 4));
    else
        mLedImage[ledByte] = static_cast<UBYTE>((mLedImage[ledByte] & 0xF0) | pattern);
}

bool cSwitchLEDImage::GetSwitchValue(UBYTE keyByte, UBYTE bits) const
{
    return keyByte < NUMBER_OF_KEY_BYTES && (mKeyImage[keyByte] & bits) == 0;
}

UBYTE cSwitchLEDImage::GetLedByte(UWORD ledByte) const
{
    return ledByte < NUMBER_OF_LED_BYTES ? mLedImage[ledByte] : 0xFF;
}

UBYTE cSwitchLEDImage::GetKeyByte(UBYTE keyByte) const
{
    return keyByte < NUMBER_OF_KEY_BYTES ? mKeyImage[keyByte] : 0xFF;
}

void cSwitchLEDImage::SetKeyByte(UBYTE keyByte, UBYTE value)
{
    if (keyByte >= NUMBER_OF_KEY_BYTES)
    {
        DEBUG_ERR("Key byte %d is beyond the key image", keyByte);
        return;
    }
    mKeyImage[keyByte] = value;
}
