#pragma once
// What the dynamics units and their manager need of the rack's patch: the source patched
// to each unit's input, and routing a channel to a unit's side-chain key inputs. The
// channel mapper provides it; without one every unit reads as unpatched and keys itself.
//
// Thread rules: called on the message thread; an implementation guards its own patch.
#include "AudioChannelType.h"
#include "AudioSource.h"
#include "VQTypes.h"

class cDynamicsKeyRouter
{
public:
    virtual ~cDynamicsKeyRouter() = default;
    // The source patched to unit 0 to 31's input.
    virtual sAudioSource GetDynamicsUnitSource(UBYTE unit) const = 0;
    // Routes channel `number` of `kind` (and `number + 1` to the right side when stereo) to
    // the unit's key inputs.
    virtual void SetDynamicsSideChainSelect(UBYTE unit, bool stereo, eAudioChannelType kind, UBYTE number) = 0;
};
