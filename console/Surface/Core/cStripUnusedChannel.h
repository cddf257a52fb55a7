#pragma once
// The strip a physical strip shows when it shows nothing: it makes no links, keeps every
// control at rest and sends nothing when a key is pressed.
//
// Thread rules: as every strip (message thread; built and deleted under the poll lock).
#include "cChannelStripControl.h"

class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 40;
    static constexpr const char* OBJECT_NAME = "Surface Strip, Unused Channel";

    cStripUnusedChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                        const cRoravAzuDiscoveryObjectBase* rack)
        : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, key, bank, rack)
    {
    }
    ~cStripUnusedChannel() override { Unregister(); }

    const char* GetClassName() const override { return "cStripUnusedChannel"; }
};
