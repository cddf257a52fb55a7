#include "cSurfaceRGBLEDDriver.h"

#include "cSwitchLEDImage.h"

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char* name, cSwitchLEDImage& board, UWORD ledByte, bool upperHalf)
    : cLEDBaseDriver(name), mBoard(board), mLedByte(ledByte), mUpperHalf(upperHalf), mEnabled(true), mColour(RGB_LED_OFF)
{
    mBoard.SetRGBLEDValue(mLedByte, mUpperHalf, RGB_LED_OFF);
}

cSurfaceRGBLEDDriver::~cSurfaceRGBLEDDriver()
{
    DestroyAudioObject();
}

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = static_cast<eRGBLEDColours>(colour);
    if (mEnabled)
        mBoard.SetRGBLEDValue(mLedByte, mUpperHalf, mColour);
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mBoard.SetRGBLEDValue(mLedByte, mUpperHalf, enabled ? mColour : RGB_LED_OFF);
}
