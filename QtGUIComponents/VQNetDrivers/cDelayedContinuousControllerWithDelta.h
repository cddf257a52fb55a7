#pragma once
// A continuous controller that sends a new value only after it has stayed the same for 50
// ticks (one second at the 20 ms tick): a value that keeps changing is not sent, and goes
// out once the changes stop. The touched state is sent at once. Values from the engine are
// handled as by the base.
//
// Thread rules: as cContinuousController (message thread; owned by its driver).
#include "cContinuousControllerWithDelta.h"

class cDelayedContinuousControllerWithDelta : public cContinuousControllerWithDelta
{
public:
    static const UWORD HOLD_TICKS = 50;

    cDelayedContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                          UWORD numberOfParameters);
    ~cDelayedContinuousControllerWithDelta() override;

    void ActionTick() override;

private:
    void SendValue(UWORD method, UWORD value, UWORD length);

    cContinuousControllerWithDeltaDriver* mDriver;
    UWORD mHoldCountdown;
    UWORD mRecordedValue;
    bool mRecordedTouched;
    bool mFirstTick;
};
