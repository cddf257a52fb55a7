#include "cMotorFaderDriver.h"

#include "cMotorFaderUSBDriver.h"

#include <algorithm>

cMotorFaderDriver::cMotorFaderDriver(const char* name, cMotorFaderUSBDriver& board, UBYTE fader)
    : cContinuousControllerDriver(name, 0, cMotorFaderUSBDriver::MAX_POSITION, true, true), mBoard(board),
      mFader(fader)
{
}

cMotorFaderDriver::~cMotorFaderDriver()
{
    // The controller's tick reads the board through this driver.
    DestroyAudioObject();
}

bool cMotorFaderDriver::ReadControllerTouched()
{
    return mBoard.GetMotorFaderIsTouched(mFader);
}

UWORD cMotorFaderDriver::ReadControllerValue()
{
    return mBoard.GetMotorFaderScaleValue(mFader);
}

void cMotorFaderDriver::WriteControllerValue(UWORD value)
{
    const UWORD top = cMotorFaderUSBDriver::MAX_POSITION;
    mBoard.SetMotorFaderScaleValue(mFader, static_cast<UBYTE>(std::min(value, top)));
}
