#pragma once
// The surface copy of the channel mapper for this surface model: around every change of an
// input channel's source or a mix's external input it takes down the preamp and
// external-input links that the surface strips and the channel selectors hold for the old
// source and makes them again for the new one (strips first, then the selector manager;
// for a stereo mix the left mix before the right); it tells the strips of virtual
// sound-check changes and takes the rack's new configurations.
//
// The links of the copy are made only once the bank switcher manager is known: every patch
// hook reaches the strips through it.
//
// Thread rules: as cChannelMapperDiscovery; the configuration calls come under the
// registry's poll lock.
#include "cChannelMapperDiscovery.h"

#include <memory>

class cBankSwitcherManager;
class cChannelSelectorManager;
class cSurfacePreAmpLinks;
class cZerodBInput;

class cQV7300ChannelMapperDiscovery : public cChannelMapperDiscovery
{
public:
    static constexpr const char* ZERO_DB_INPUT = "Surace Zero dB Input";

    cQV7300ChannelMapperDiscovery(const char* name, const cRoravAzuDiscoveryObjectBase* rack,
                                  const cExpanderInputCards* expansionPortCards,
                                  const cExpanderInputCards* const ioPortCards[2],
                                  const cPortBSocketType* const socketTypes[2],
                                  cBankSwitcherManager* bankSwitcherManager);
    ~cQV7300ChannelMapperDiscovery() override;

    void SetChannelSelectorManager(cChannelSelectorManager* manager) override { mSelectorManager = manager; }
    void SetBankSwitcherManager(cBankSwitcherManager* manager) { mBankSwitcherManager = manager; }
    cChannelSelectorManager* GetChannelSelectorManager() const { return mSelectorManager; }

    void NewMixerConfiguration();
    void NewInputStereoConfiguration();
    void LinkInputMicPre(UBYTE channel, UBYTE remove);
    void LinkExternalInput(UBYTE mix, UBYTE remove);

    void VirtualSoundCheckUpdated() override;
    void VirtualSoundCheckUpdated(UBYTE channel) override;
    void AboutToChangeSource(ePatchEvent event, UWORD index, eChannelStripType strip) override;
    void HaveChangedSource(ePatchEvent event, UWORD index, eChannelStripType strip) override;

protected:
    // The strips' preamp links: the bank switcher manager's surface channels (none while it
    // is not known).
    virtual cSurfacePreAmpLinks* SurfaceChannels() const;

private:
    void ChangeSource(ePatchEvent event, UWORD index, eChannelStripType strip, UBYTE remove);

    cBankSwitcherManager* mBankSwitcherManager;
    cChannelSelectorManager* mSelectorManager;
    std::unique_ptr<cZerodBInput> mZerodBInput;
};
