#pragma once
// What the dynamics units and their manager need of the rack's patch: the source patched
// to each unit's input, and routing a channel to a unit's side-chain key inputs. The
// channel mapper provides it; without one every unit reads as unpatched and keys itself.
//
// Thread rules: called on the message thread; an implementation guards its own patch.
#include "AudioSource.h"
#include "VQTypes.h"

// The kinds of channel a key, a listen or a monitor source can be.
enum eAudioChannelType : SLONG
{
    AUDIO_CHANNEL_INPUT = 0,
    AUDIO_CHANNEL_FX_RETURN = 1,
    AUDIO_CHANNEL_MIX = 2,
    AUDIO_CHANNEL_MONITOR = 3,
    AUDIO_CHANNEL_NONE = 4,
};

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
