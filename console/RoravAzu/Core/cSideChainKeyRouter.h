#pragma once
// What the gate and compressor key-source selects need of the rack's patch: routing a
// channel into a gate's or compressor's side-chain feed. The channel mapper provides it;
// without one no external key can be patched and every select keys from its own signal.
//
// Thread rules: called on the message thread; an implementation guards its own patch.
#include "cDynamicsKeyRouter.h"

class cSideChainKeyRouter
{
public:
    virtual ~cSideChainKeyRouter() = default;
    // The feed of the target's compressor (or gate) from `sourceNumber` of `sourceKind`,
    // and from the next one on the right side when stereo.
    virtual void SetSideChainSelect(bool compressor, eAudioChannelType targetKind, UBYTE targetNumber, bool stereo,
                                    eAudioChannelType sourceKind, UBYTE sourceNumber) = 0;
};
