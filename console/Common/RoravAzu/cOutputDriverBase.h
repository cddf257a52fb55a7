#pragma once
// What a digital output object asks of the hardware that carries it.
//
// Thread rules: called on the message thread by the output objects.
#include "DigitalOutputSampleRate.h"

class cDigitalOutput;

class cOutputDriverBase
{
public:
    virtual ~cOutputDriverBase() = default;

    virtual void SetSampleRate(UWORD output, eDigitalOutputSampleRate rate) = 0;
    // Null (logged by the driver) for an output the driver does not have.
    virtual cDigitalOutput* GetDigitalOutput(UWORD output) const = 0;

    void SetDigitalOutputRecallFilter(UWORD output, bool on);
};
