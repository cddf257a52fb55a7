#pragma once
// The strip a physical strip shows when it shows nothing: it makes no links, keeps every
// control at rest and sends nothing when a key is pressed: a pressed key goes dark again
// and a moved fader is shown back at rest.
//
// Thread rules: as every strip (message thread; built and deleted under the poll lock).
#include "cChannelStripControl.h"

class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 40;
    static constexpr const char* OBJECT_NAME = "Surface Strip, Unused Channel";

    cStripUnusedChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                        const cRoravAzuDiscoveryObjectBase* rack);
    ~cStripUnusedChannel() override;

    const char* GetClassName() const override { return "cStripUnusedChannel"; }
    bool GetMixLEDOn() const override { return false; }
    void SurfaceMute(bool pressed, cStripListenerSwitches* origin) override;
    void SurfacePAFL(bool pressed, cStripListenerSwitches* origin) override;
    void SurfaceMix(bool pressed, cStripListenerSwitches* origin) override;
    void SurfaceMixAssign(cStripListenerSwitches*) override {}
    void SurfaceFader(eFaderType fader, UWORD value, UWORD position, cStripListenerFader* origin) override;
    void SurfaceRotaryValue(UBYTE, UWORD, cStripListenerRotary*) override {}
};
