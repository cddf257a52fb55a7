#pragma once
// The strip of one monitor output of the rack's monitor mixer: the mono wedge (type 13) or
// the stereo IEM (type 14), "Surface Strip, Mix Channel Mono Wedge 01" and "... Stereo IEM
// 01". It has a level (fader, and the rotary in channel-level mode), a mute, a colour and
// peak lamps; it has no PAFL, so its PAFL key stays dark. Its mix is always the main mix.
//
// Links (made at construction, never taken down), with the rack's prefix: "Monitor Mixer"
// level and mute both ways, "Monitor Channel Name Colour Manager" colour one way, and the
// metering repeater's peaks one way without sync.
//
// Thread rules: as every strip (message thread; built and deleted under the poll lock).
#include "cChannelStripControl.h"


class cStripMonitorChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 40;
    static constexpr const char* NAME_FORMAT = "Surface Strip, Mix Channel %s %02d";
    static constexpr UWORD LEVEL_LOW = 0x5800;
    static constexpr UWORD LEVEL_HIGH = 0x8A00;

    cStripMonitorChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                         const cRoravAzuDiscoveryObjectBase* rack);
    ~cStripMonitorChannel() override;

    const char* GetClassName() const override { return "cStripMonitorChannel"; }
    sRotaryState GetRotaryState(UBYTE rotary) const override;
    sFaderState GetFaderState(eFaderType fader) const override;
    const sChannelStripKey& GetMixChannelStrip() const override;
    using cChannelStripControl::SurfaceRotaryValue;
    bool SurfaceRotaryValue(UBYTE rotary, UWORD value) override;
    void SurfacePAFL(bool pressed, cStripListenerSwitches* origin) override;

    void CreateAssignments();

private:
};
