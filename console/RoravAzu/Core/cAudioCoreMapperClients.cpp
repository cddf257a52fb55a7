#include "cAudioCoreMapperClients.h"

#include "cAudioCoreDM.h"
#include "cFXMixerDriver.h"
#include "cFXSendMixerDriver.h"
#include "cMixChannel.h"
#include "cMixChannelSet.h"

cMixChannel* cAudioCoreMapperClients::MixChannel(UBYTE mix) const
{
    const cMixChannelSet* mixes = mCore.GetMixChannels();
    return mixes ? mixes->GetMixChannel(mix) : nullptr;
}

void cAudioCoreMapperClients::AssignInputInsert(eInsert which, UBYTE channel, bool assigned, bool internal)
{
    if (which == INSERT_A)
        mCore.AssignInputInsert1(channel, assigned, internal);
    else
        mCore.AssignInputInsert2(channel, assigned, internal);
}

void cAudioCoreMapperClients::AssignMixInsert(UBYTE mix, bool assigned, bool internal)
{
    if (cMixChannel* channel = MixChannel(mix))
        channel->AssignInsert(assigned, internal);
}

void cAudioCoreMapperClients::MuteExternalInput(UBYTE mix, SWORD gain)
{
    if (cMixChannel* channel = MixChannel(mix))
        channel->MuteExternalInput(gain);
}

void cAudioCoreMapperClients::UnMuteExternalInput(UBYTE mix)
{
    if (cMixChannel* channel = MixChannel(mix))
        channel->UnMuteExternalInput();
}

void cAudioCoreMapperClients::TurnOnShortSend(UBYTE unit, bool on)
{
    if (cFXSendMixerDriver* sends = mCore.GetFXSendMixerDriver())
        sends->TurnOnShortSend(unit, on);
}

void cAudioCoreMapperClients::TurnOnShortReturn(UBYTE unit, bool on)
{
    if (cFXMixerDriver* driver = mCore.GetFXMixerDriver())
        driver->TurnOnShortReturn(unit, on);
}
