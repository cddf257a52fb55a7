#include "cQV7300ChannelMapperDiscovery.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cBankSwitcherManager.h"
#include "cChannelSelectorManager.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cSurfaceChannels.h"
#include "cZerodBInput.h"

cQV7300ChannelMapperDiscovery::cQV7300ChannelMapperDiscovery(const char* name, const cRoravAzuDiscoveryObjectBase* rack,
                                                             const cExpanderInputCards* expansionPortCards,
                                                             const cExpanderInputCards* const ioPortCards[2],
                                                             const cPortBSocketType* const socketTypes[2],
                                                             cBankSwitcherManager* bankSwitcherManager)
    : cChannelMapperDiscovery(name, rack, expansionPortCards, ioPortCards, socketTypes),
      mBankSwitcherManager(bankSwitcherManager), mSelectorManager(nullptr),
      mZerodBInput(std::make_unique<cZerodBInput>(ZERO_DB_INPUT))
{
}

cQV7300ChannelMapperDiscovery::~cQV7300ChannelMapperDiscovery()
{
    Unregister();
    mZerodBInput.reset();
}

cSurfacePreAmpLinks* cQV7300ChannelMapperDiscovery::SurfaceChannels() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetSurfaceChannels() : nullptr;
}

void cQV7300ChannelMapperDiscovery::NewMixerConfiguration()
{
    if (GetRack())
        TakeMixerConfiguration(GetRack()->GetMixerConfiguration());
}

void cQV7300ChannelMapperDiscovery::NewInputStereoConfiguration()
{
    if (GetRack())
        TakeInputStereoConfiguration(GetRack()->GetInputConfiguration());
}

void cQV7300ChannelMapperDiscovery::LinkInputMicPre(UBYTE channel, UBYTE remove)
{
    if (cSurfacePreAmpLinks* channels = SurfaceChannels())
        channels->LinkInputPreAmp(channel, remove);
    if (mSelectorManager)
        mSelectorManager->LinkInputMicPre(channel, remove != 0);
}

void cQV7300ChannelMapperDiscovery::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (cSurfacePreAmpLinks* channels = SurfaceChannels())
        channels->LinkExternalInput(mix, remove);
    if (mSelectorManager)
        mSelectorManager->LinkExternalInput(mix, remove != 0);
}

void cQV7300ChannelMapperDiscovery::VirtualSoundCheckUpdated()
{
    if (cSurfacePreAmpLinks* channels = SurfaceChannels())
        channels->UpdateInputPreAmps();
}

void cQV7300ChannelMapperDiscovery::VirtualSoundCheckUpdated(UBYTE channel)
{
    if (cSurfacePreAmpLinks* channels = SurfaceChannels())
        channels->UpdateInputPreAmp(channel);
}

void cQV7300ChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, UWORD index, eChannelStripType strip)
{
    if (event > PATCH_EVENT_ZU_OUTPUT)
    {
        DEBUG_ERR("Unknown patching event!");
        return;
    }
    ChangeSource(event, index, strip, 1);
}

void cQV7300ChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, UWORD index, eChannelStripType strip)
{
    if (event > PATCH_EVENT_ZU_OUTPUT)
    {
        DEBUG_ERR("Unknown patching event! Event = %d", event);
        return;
    }
    ChangeSource(event, index, strip, 0);
}

void cQV7300ChannelMapperDiscovery::ChangeSource(ePatchEvent event, UWORD index, eChannelStripType strip, UBYTE remove)
{
    if (event == PATCH_EVENT_INPUT_CHANNEL_SOURCE)
    {
        LinkInputMicPre(static_cast<UBYTE>(index), remove);
        return;
    }
    if (event != PATCH_EVENT_MIX_EXTERNAL_INPUT)
        return;
    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    const UBYTE number = static_cast<UBYTE>(index);
    if (!configuration.DoesMixChannelExist(strip, number))
        return;
    const UBYTE mix = configuration.GetNumberOfMixChannel(strip, number);
    LinkExternalInput(mix, remove);
    if (configuration.IsMixChannelStereo(mix))
        LinkExternalInput(static_cast<UBYTE>(mix + 1), remove);
}
