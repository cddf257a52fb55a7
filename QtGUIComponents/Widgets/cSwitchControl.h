#pragma once
// The contract between a switch driver and what it operates (a switch widget, a radio
// group, a coloured indicator). The driver names the control, sets its state when the
// bound parameter changes on the network (message thread), and reads mCurrentState back on
// every tick without a lock: the state is one byte that both sides touch.
#include "VQTypes.h"

class cSwitchControl
{
public:
    virtual void SetState(UBYTE state) = 0;
    virtual void SetName(const char* name) = 0;

    UBYTE mCurrentState = 0;

protected:
    // Never deleted through this interface.
    ~cSwitchControl() = default;
};
