#include "cStripUnusedChannel.h"

cStripUnusedChannel::cStripUnusedChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                                         const cRoravAzuDiscoveryObjectBase* rack)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, key, bank, rack)
{
}

cStripUnusedChannel::~cStripUnusedChannel()
{
    Unregister();
}

void cStripUnusedChannel::SurfaceMute(bool, cStripListenerSwitches*)
{
    UpdateMuted(false);
}

void cStripUnusedChannel::SurfacePAFL(bool, cStripListenerSwitches*)
{
    UpdatePAFLd(false);
}

void cStripUnusedChannel::SurfaceMix(bool, cStripListenerSwitches*)
{
    UpdateMixLEDOn(false);
}

void cStripUnusedChannel::SurfaceFader(eFaderType, UWORD, UWORD, cStripListenerFader*)
{
    UpdateFaderValue(nullptr, FADER_MAIN, 0, false);
}
