#include "cSurfaceLEDDriver.h"

#include "cSwitchLEDImage.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDImage& board, UWORD ledByte, UBYTE ledBit)
    : cLEDBaseDriver(name), mBoard(board), mLedByte(ledByte), mLedBit(ledBit), mEnabled(true), mOn(false)
{
    Show();
}

cSurfaceLEDDriver::~cSurfaceLEDDriver()
{
    DestroyAudioObject();
}

void cSurfaceLEDDriver::Show()
{
    mBoard.SetLedValue(mLedByte, mLedBit, mOn && mEnabled);
}

void cSurfaceLEDDriver::WriteLed(UBYTE state)
{
    mOn = state != 0;
    if (mEnabled)
        Show();
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    Show();
}
