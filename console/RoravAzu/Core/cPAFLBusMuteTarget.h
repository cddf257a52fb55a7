#pragma once
// A mixer whose feed into the PAFL buses can be muted as a whole: the monitor manager mutes
// every mixer's feed into a PAFL bus while that PAFL output listens inside the processing.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cPAFLBusMuteTarget
{
public:
    virtual ~cPAFLBusMuteTarget() = default;
    // A bus the mixer does not feed is ignored.
    virtual void MutePAFLBuss(bool mute, UBYTE bus) = 0;
};
