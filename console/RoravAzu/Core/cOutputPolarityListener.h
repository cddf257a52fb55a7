#pragma once
// Who re-applies an output's patch when its polarity switch changes: the channel mapper.
// Slot 0 is port B slot 1, slot 1 port B slot 2.
//
// Thread rules: message thread.
#include "VQTypes.h"

class cOutputPolarityListener
{
public:
    virtual ~cOutputPolarityListener() = default;
    virtual void NewLocalOutputPolarity(UBYTE output) = 0;
    virtual void NewWJPolarity(UBYTE output) = 0;
    virtual void NewVorlixPortBPolarity(UBYTE slot, UBYTE output) = 0;
};
