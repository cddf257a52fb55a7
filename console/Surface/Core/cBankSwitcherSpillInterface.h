#pragma once
// What the spill manager asks of a bank switcher: its strips, its stored layout, a spill
// layout to show in place of it (an empty one ends spilling), and its layer.
//
// Thread rules: message thread only.
#include "ChannelStripTypes.h"

#include <vector>

class cBankSwitcherSpillInterface
{
public:
    virtual ~cBankSwitcherSpillInterface() = default;

    virtual UBYTE GetNumberOfStrips() const = 0;
    // Layers x strips keys, layer by layer.
    virtual std::vector<sChannelStripKey> GetStripConfigs() const = 0;
    virtual void RemoveSpillConfig() = 0;
    virtual void UseSpillConfig(const std::vector<sChannelStripKey>& keys) = 0;
    virtual void SetCurrentLayer(UBYTE layer) = 0;
};
