#pragma once
// The repeater that every unit builds: the base repeater with 3001 parameters, plus the
// selection of the two channel selectors' channels (6526, 6527) and the raw compressor
// meters of the selected channels (7093-7096).
//
// A selection is range-checked against its strip type before any record is read: inputs
// 0-95, mixes 0-55, FX returns 0-15; outside, it is logged and nothing is selected. A
// stereo selection whose right leg falls outside is taken as mono, and without a rack
// discovery object (no configurations known) every selection is mono.
//
// Thread rules: as cMeteringRepeater (message thread).
#include "cMeteringRepeater.h"

class cTouchScreenMeteringRepeater : public cMeteringRepeater
{
public:
    cTouchScreenMeteringRepeater(const char* name, cNonVolatileStorageManager* store);

    // Queues one-way links from another repeater named `source`: the blocks and the
    // ballistics.
    void CreateMirrorAssignments(const char* source, UBYTE remove, bool datagram);

protected:
    void RepeatMeteringInputMetering1(const cVQNetMessage& block) override;
    void RepeatMeteringInputMetering2(const cVQNetMessage& block) override;
    void RepeatMeteringMixMetering(const cVQNetMessage& block) override;
    void ChannelSelectSwitchPressed(sSelectedChannelStrip& selection, cVQNetMessage& message) override;

private:
    static bool IsMixStripType(eChannelStripType type);
    // Whether the configurations known to this unit pair the channel with the next one.
    static bool IsInputPairStereo(UBYTE channel);
    static bool IsMixStereo(UBYTE mix);
};
