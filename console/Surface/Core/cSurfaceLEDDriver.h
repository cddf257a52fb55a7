#pragma once
// One plain LED of the key-and-LED board: its LED object's parameter 4096 lights it (non-zero)
// or darkens it, while the driver is enabled.
//
// Thread rules: message thread only, created and destroyed under the poll lock. The board
// image is not owned and must outlive the driver.
#include "cLEDBaseDriver.h"

class cSwitchLEDImage;

class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceLEDDriver(const char* name, cSwitchLEDImage& board, UWORD ledByte, UBYTE ledBit);
    ~cSurfaceLEDDriver() override;

    void WriteLed(UBYTE state) override;
    void SetEnabled(bool enabled);

    bool IsOn() const { return mOn; }
    bool IsEnabled() const { return mEnabled; }

private:
    void Show();

    cSwitchLEDImage& mBoard;
    UWORD mLedByte;
    UBYTE mLedBit;
    bool mEnabled;
    bool mOn;
};
