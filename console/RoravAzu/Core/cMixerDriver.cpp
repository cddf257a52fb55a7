#include "cMixerDriver.h"

#include "cMixer.h"

cMixer* cMixerDriver::GetMixer() const
{
    // Concrete drivers only ever own a mixer as their audio object.
    return static_cast<cMixer*>(mAudioObject);
}

void cMixerDriver::NewMixerConfiguration()
{
    if (cMixer* mixer = GetMixer())
        mixer->NewMixerConfiguration();
}
