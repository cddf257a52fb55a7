#include "cStripMonitorChannel.h"

#include "DebugTrace.h"

#include <string>

namespace
{
const char* const MONITOR_MIXER = "Monitor Mixer";
const char* const MONITOR_NAME_COLOUR = "Monitor Channel Name Colour Manager";
const char* const METERING_REPEATER = "Metering Repeater";

// Where each monitor output's values live in the rack.
struct sMonitorLinks
{
    UWORD mLevel;
    UWORD mMute;
    UWORD mColour;
    UWORD mPeaks[2];
    int mNumberOfPeaks;
};
const sMonitorLinks WEDGE_LINKS = {4096, 4097, 4098, {6685, 0}, 1};
const sMonitorLinks IEM_LINKS = {4098, 4099, 4099, {6683, 6684}, 2};

const sChannelStripKey MAIN_MIX(MAIN_CHANNEL, 0);
} // namespace

cStripMonitorChannel::cStripMonitorChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                                           const cRoravAzuDiscoveryObjectBase* rack)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, key, bank, rack)
{
    mIsStereo = key.mChannelStripType == STEREO_IEM_CHANNEL;
    mChannelNumber = 0;
    mMixNumber = 0;
    CreateAssignments();
}

cStripMonitorChannel::~cStripMonitorChannel()
{
    Unregister();
}

void cStripMonitorChannel::CreateAssignments()
{
    const sMonitorLinks* links = nullptr;
    switch (mChannelStripKey.mChannelStripType)
    {
    case MONO_WEDGE_CHANNEL:
        links = &WEDGE_LINKS;
        break;
    case STEREO_IEM_CHANNEL:
        links = &IEM_LINKS;
        break;
    default:
        DEBUG_ERR("Invalid mChannelStripType");
        return;
    }
    const std::string prefix = GetRackPrefix();
    const std::string mixer = prefix + MONITOR_MIXER;
    const std::string colours = prefix + MONITOR_NAME_COLOUR;
    const std::string repeater = prefix + METERING_REPEATER;
    QueueLink(mixer.c_str(), links->mLevel, GetName(), P_MAIN_GAIN, true, true, 0);
    QueueLink(mixer.c_str(), links->mMute, GetName(), P_MUTE, true, true, 0);
    QueueLink(colours.c_str(), links->mColour, GetName(), P_COLOUR, true, false, 0);
    for (int side = 0; side < links->mNumberOfPeaks; ++side)
        QueueLink(repeater.c_str(), links->mPeaks[side], GetName(), static_cast<UWORD>(P_PEAK_LEFT + side), false,
                  false, 0);
}

sRotaryState cStripMonitorChannel::GetRotaryState(UBYTE rotary) const
{
    if (GetRotaryMode(rotary) != nRotaryMode::CHANNEL_LEVEL)
        return sRotaryState();
    return sRotaryState::Make(LEVEL_LOW, LEVEL_HIGH, mMainGain, true, RGB_LED_WHITE, nChannelLCD::ROTARY_TYPE_LEVEL);
}

sFaderState cStripMonitorChannel::GetFaderState(eFaderType fader) const
{
    if (fader != FADER_MAIN)
        return sFaderState();
    return sFaderState::Make(LEVEL_LOW, LEVEL_HIGH, mMainGain, true, true);
}

const sChannelStripKey& cStripMonitorChannel::GetMixChannelStrip() const
{
    return MAIN_MIX;
}

bool cStripMonitorChannel::SurfaceRotaryValue(UBYTE rotary, UWORD value)
{
    if (GetRotaryMode(rotary) != nRotaryMode::CHANNEL_LEVEL)
        return false;
    SetMainGain(value);
    return true;
}

void cStripMonitorChannel::SurfacePAFL(bool, cStripListenerSwitches*)
{
    // A monitor output has no PAFL: nothing reaches the rack and the key stays dark.
    UpdatePAFLd(false);
}
