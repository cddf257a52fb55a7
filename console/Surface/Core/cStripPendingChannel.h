#pragma once
// A strip whose own class is not part of this program yet (FX returns, groups, auxes and
// FX sends, mains, matrices, DCAs, MIDI strips): registered under the strip's name with
// its parameter count and key, so the channel set, the banks and lookups by name see the
// surface's whole strip layout. It handles the parameters every strip has and makes no
// links: nothing of its rack channel reaches it.
//
// Thread rules: as every strip (message thread; built and deleted under the poll lock).
#include "cChannelStripControl.h"

class cStripPendingChannel : public cChannelStripControl
{
public:
    cStripPendingChannel(const char* name, UWORD numberOfParameters, bool ticked, const sChannelStripKey& key,
                         cStripBankInterface* bank, const cRoravAzuDiscoveryObjectBase* rack, bool stereo, UBYTE channelNumber)
        : cChannelStripControl(name, numberOfParameters, ticked, key, bank, rack)
    {
        mIsStereo = stereo;
        mChannelNumber = channelNumber;
        mMixNumber = channelNumber;
    }
    ~cStripPendingChannel() override { Unregister(); }

    const char* GetClassName() const override { return "cStripPendingChannel"; }
};
