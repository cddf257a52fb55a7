#pragma once
// The indicator half of an LED: owns the cLEDObject that receives the LED state byte from
// the object network and hands every state it receives to WriteLed.
//
// Thread rules: WriteLed is called on the message thread; the derived class decides how the
// state reaches its indicator.
#include "cAudioDriver.h"

class cLEDObject;

class cLEDBaseDriver : public cAudioDriver
{
public:
    explicit cLEDBaseDriver(const char* name);
    ~cLEDBaseDriver() override;

    virtual void WriteLed(UBYTE state) = 0;

    cLEDObject* GetLEDObject() const;
};
