#pragma once
// One motor fader as a continuous controller, "Control Surface Motor Fader %02d" (0 to
// 255, level type): a value sent to it moves the motor, and its controller reports the
// board's position and touch state on the tick. The state lives in the board driver.
//
// Thread rules: as the board driver (message thread; built and destroyed under the
// registry's poll lock). The board driver owns it and outlives it.
#include "cContinuousControllerDriver.h"

class cMotorFaderUSBDriver;

class cMotorFaderDriver : public cContinuousControllerDriver
{
public:
    cMotorFaderDriver(const char* name, cMotorFaderUSBDriver& board, UBYTE fader);
    ~cMotorFaderDriver() override;

    bool ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    // A value above the top of the scale is held at the top, never cut to its low byte.
    void WriteControllerValue(UWORD value) override;


private:
    cMotorFaderUSBDriver& mBoard;
    UBYTE mFader;
};
