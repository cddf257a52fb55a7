#pragma once
// The network half of a switch: parameter 4096 is the state byte, 4097 a relative step for
// drivers that count. With ticks it polls the driver and sends a changed state to every
// subscriber; a state from the network goes into the driver and on to every other
// subscriber, never back to its sender and never again on the next tick.
//
// Thread rules: owned by its driver; all operations on the message thread (or under the
// registry's poll lock).
#include "cNetObject.h"

class cSwitchBaseDriver;

enum eSwitchMethod : UWORD
{
    M_SWITCH_STATE = PARAMETER_BASE,
    M_SWITCH_DELTA = PARAMETER_BASE + 1,
};

class cSwitchObject : public cNetObject
{
public:
    cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool tick);
    ~cSwitchObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the state to the driver and keeps it, without telling anybody.
    void SetValue(UBYTE value);
    UBYTE GetState() const { return mState; }

protected:
    // A switch that reports events as well as changes sends its state again while one is
    // pending, and hears when it went out.
    virtual bool IsReportPending() const { return false; }
    virtual void ReportSent() {}

private:
    cSwitchBaseDriver* mDriver;
    UBYTE mState;
    bool mFirstTick;
};
