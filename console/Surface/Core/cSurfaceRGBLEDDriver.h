#pragma once
// One RGB LED of the key-and-LED board, in one half of an LED byte: its LED object's
// parameter 4096 carries the colour (eRGBLEDColours), shown while the driver is enabled.
//
// Thread rules: message thread only, created and destroyed under the poll lock. The board
// image is not owned and must outlive the driver.
#include "RGBLEDColours.h"
#include "cLEDBaseDriver.h"

class cSwitchLEDImage;

class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceRGBLEDDriver(const char* name, cSwitchLEDImage& board, UWORD ledByte, bool upperHalf);
    ~cSurfaceRGBLEDDriver() override;

    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);

    eRGBLEDColours GetColour() const { return mColour; }
    bool IsEnabled() const { return mEnabled; }

private:
    cSwitchLEDImage& mBoard;
    UWORD mLedByte;
    bool mUpperHalf;
    bool mEnabled;
    eRGBLEDColours mColour;
};
