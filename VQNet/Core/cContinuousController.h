#pragma once
// The network half of a continuous controller: a net object named after the control that
// carries one 16-bit value (parameter 4096), the touched state (4097, read-only), the
// range (4098) and the fader-null flag (4099). It polls its driver on every tick and sends
// what changed; a value from the network goes into the driver and on to every other
// subscriber, never back to its sender and never again on the next tick.
//
// Thread rules: owned by its driver, runs on the message thread (entry point, tick and
// synchronised subscriptions under the registry's poll lock). Only the two post
// operations may be called from other threads: they read the driver's range and this
// object's handle and add a message to the registry's queue.
#include "cNetObject.h"

class cContinuousControllerDriver;

enum eContinuousControllerMethod : UWORD
{
    M_CONTINUOUS_CONTROLLER_VALUE = PARAMETER_BASE,
    M_CONTINUOUS_CONTROLLER_TOUCHED = PARAMETER_BASE + 1,
    M_CONTINUOUS_CONTROLLER_RANGE = PARAMETER_BASE + 2,
    M_CONTINUOUS_CONTROLLER_FADER_NULL = PARAMETER_BASE + 3,
    M_CONTINUOUS_CONTROLLER_DELTA = PARAMETER_BASE + 4,
};

class cContinuousController : public cNetObject
{
public:
    // Range payload: minimum, maximum, level-type byte, optionally a value.
    static const UWORD RANGE_LENGTH = 5;
    static const UWORD RANGE_AND_VALUE_LENGTH = 7;

    cContinuousController(const char* name, cContinuousControllerDriver* driver, UWORD numberOfParameters);
    ~cContinuousController() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ContinuousControllerValue(cVQNetMessage* message);
    void ContinuousControllerRange(cVQNetMessage* message);
    void ContinuousControllerFaderNULL(cVQNetMessage* message);
    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewControllerTouched();

    void PostContinuousControllerValue(UWORD value);
    void PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value);

    UWORD GetLastValue() const { return mLastValue; }

protected:
    // False (and logged) when the message is shorter than its parameter's payload: such a
    // message is neither handled nor passed on.
    bool HasPayload(const cVQNetMessage& message, UWORD length) const;

private:
    cContinuousControllerDriver* mDriver;
    UWORD mLastValue;
    UBYTE mLastTouched;
    bool mFirstTick;
};
