#pragma once
// Driver of an input-side mixer: the mixer hands it every send gain that changed, and the
// concrete driver turns the gain into a matrix coefficient. The driver creates its mixer
// and owns it as its audio object.
//
// Thread rules: see cAudioDriver; SetMatrixGain is called on the message thread.
#include "cAudioDriver.h"

class cMixer;

class cMixerDriver : public cAudioDriver
{
public:
    cMixerDriver() = default;
    ~cMixerDriver() override = default;

    // reserved: the mixers always pass 0.
    virtual void SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain, UBYTE reserved) = 0;
    // Re-lays out the mixer's buses and resets its routing (the rack core calls this).
    void NewMixerConfiguration();
    cMixer* GetMixer() const;
};
