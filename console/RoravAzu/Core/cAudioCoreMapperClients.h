#pragma once
// The audio core's answer to the channel mapper: what the patch decides reaches the input
// channels' two inserts, the mix channels' inserts and the mixes' external-input trims. A
// mix whose channel does not exist (none built, or the set being made again) is skipped.
// An FX unit's short return goes to the FX return mixer's driver and its short send to the
// FX send mixer's driver. The wet/dry bypass belongs to the FX engines; until those exist
// it is left to the base (nothing happens).
//
// Thread rules: message thread only (the mapper calls in from its messages and its tick).
#include "cChannelMapperClients.h"

class cAudioCoreDM;
class cMixChannel;

class cAudioCoreMapperClients : public cChannelMapperClients
{
public:
    explicit cAudioCoreMapperClients(cAudioCoreDM& core) : mCore(core) {}

    void AssignInputInsert(eInsert which, UBYTE channel, bool assigned, bool internal) override;
    void AssignMixInsert(UBYTE mix, bool assigned, bool internal) override;
    bool HasMixChannel(UBYTE mix) const override { return MixChannel(mix) != nullptr; }
    void MuteExternalInput(UBYTE mix, SWORD gain) override;
    void UnMuteExternalInput(UBYTE mix) override;
    void TurnOnShortSend(UBYTE unit, bool on) override;
    void TurnOnShortReturn(UBYTE unit, bool on) override;

private:
    cMixChannel* MixChannel(UBYTE mix) const;

    cAudioCoreDM& mCore;
};
