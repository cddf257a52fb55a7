#pragma once
// A fader bank's layer key: a press switches it on and is reported even when it already was;
// it is switched off only from outside, by a state written to its switch object (the bank's
// radio switch manager does so when another layer is chosen).
//
// Thread rules: message thread only, created and destroyed under the poll lock. The board
// image is not owned and must outlive the driver.
#include "cSwitchDriver.h"

class cLayerSwitchDriver : public cSwitchDriver
{
public:
    cLayerSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, UWORD ledByte,
                       UBYTE ledBit);
    ~cLayerSwitchDriver() override;

    UBYTE ReadSwitch() override;
    bool GetPressedEvent() const { return mPressedEvent; }
    void ClearPressedEvent() { mPressedEvent = false; }

private:
    bool mLastReading;
    bool mPressedEvent;
};
