#pragma once
// The network half of an LED: parameter 4096 is the LED state (on/off or a colour number).
// It never polls; its state is whatever was last written to it. A changed state is passed
// on to the other subscribers; every state, changed or not, goes to the driver.
//
// Thread rules: owned by its driver (which may be null); all operations on the message
// thread (or under the registry's poll lock).
#include "cNetObject.h"

class cLEDBaseDriver;

enum eLEDMethod : UWORD
{
    M_LED_STATE = PARAMETER_BASE,
};

class cLEDObject : public cNetObject
{
public:
    cLEDObject(const char* name, cLEDBaseDriver* driver);
    ~cLEDObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetState() const { return mState; }

private:
    cLEDBaseDriver* mDriver;
    UBYTE mState;
};
