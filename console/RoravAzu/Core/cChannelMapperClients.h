#pragma once
// What the channel mapper asks of the objects that follow the patch: the channels'
// inserts, the mixes' external-input levels, the FX units' short paths and wet/dry
// bypass. The audio core answers once those objects exist; until then the mapper runs
// without clients (every call here does nothing, and no mix channel exists).
//
// Thread rules: called on the message thread only.
#include "VQTypes.h"

class cChannelMapperClients
{
public:
    enum eInsert : UBYTE
    {
        INSERT_A = 0,
        INSERT_B = 1,
    };

    virtual ~cChannelMapperClients() = default;

    // `internal`: the return comes from an FX unit or a dynamics unit.
    virtual void AssignInputInsert(eInsert, UBYTE /*channel*/, bool /*assigned*/, bool /*internal*/) {}
    virtual void AssignMixInsert(UBYTE /*mix*/, bool /*assigned*/, bool /*internal*/) {}
    // Whether a mix channel exists for the mix (its external input can be attenuated).
    virtual bool HasMixChannel(UBYTE /*mix*/) const { return false; }
    // `gain` in 1/256 dB.
    virtual void MuteExternalInput(UBYTE /*mix*/, SWORD /*gain*/) {}
    virtual void UnMuteExternalInput(UBYTE /*mix*/) {}
    virtual void TurnOnShortReturn(UBYTE /*unit*/, bool) {}
    virtual void TurnOnShortSend(UBYTE /*unit*/, bool) {}
    virtual void BypassWetDry(UBYTE /*unit*/, bool) {}
};
