#pragma once
// The control half of a switch (a key, button, toggle or small integer choice): owns the
// cSwitchObject that carries the state byte to the object network.
//
// Thread rules: the control side writes only the driver's own state, which the derived
// class shares with the tick; ReadSwitch, WriteSwitch and WriteSwitchDelta are called on
// the message thread. Destroy the object (DestroyAudioObject) in the concrete driver's
// destructor when its reads must not run during destruction.
#include "cAudioDriver.h"

class cSwitchObject;

class cSwitchBaseDriver : public cAudioDriver
{
public:
    static const UWORD NUMBER_OF_SWITCH_PARAMETERS = 2;

    // No object without a name; a switch polled some other way can do without ticks.
    cSwitchBaseDriver(const char* name, bool tick);
    ~cSwitchBaseDriver() override;

    virtual void Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirectional);
    virtual void ReverseLink(const char* name, UWORD parameter, UBYTE remove, UBYTE sync, bool bidirectional);
    virtual UBYTE ReadSwitch() = 0;
    virtual void WriteSwitch(UBYTE state) = 0;
    // Relative steps for a driver that counts; ignored here.
    virtual void WriteSwitchDelta(SWORD delta);

    cSwitchObject* GetSwitchObject() const;
};
