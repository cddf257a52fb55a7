// The input strip's links to the rack: the channel's mixer parameters, sends, matrices,
// safes, processing intermediates, meters, PAFL and the preamp or trim of its source.
#include "cStripInputChannel.h"

#include "DebugTrace.h"
#include "MixerConfigurationSettings.h"
#include "cChannelMapperBase.h"
#include "cPortBSocketType.h"

#include <cstdio>

namespace
{
// "Input Mixer" parameter bases, each plus the channel (c) or 56 c plus a mix number.
const UWORD IM_MAIN_GAIN = 9472;
const UWORD IM_MAIN_ASSIGN = 9568;
const UWORD IM_MAIN_MONO_ASSIGN = 9664;
const UWORD IM_MUTE = 9760;
const UWORD IM_MUTED_BY_DCA = 40000;
const UWORD IM_IMAGE_FIRST = 9856; // six blocks of 96: image 1, image 2, LCR, divergence, LFE, non-LFE
const UWORD IM_GROUP_ASSIGN = 10816;
const UWORD IM_SEND_LEVEL = 26944;
const UWORD IM_SEND_ON = 16192;
const UWORD IM_SEND_PRE = 21568;
const UWORD IM_SEND_PAN = 32320;
const UWORD IM_DCA_ASSIGN = 37696;
const UWORD IM_DCA_STRIDE = 24;
const UWORD IM_WEDGE = 40096;
const UWORD IM_IEM = 40192;
const UWORD IM_PAFL = 10432;
// "Input to Matrix Proxy" bases, each plus 56 n plus a mix number.
const UWORD IMP_LEVEL = 14848;
const UWORD IMP_ON = 4096;
const UWORD IMP_PRE = 9472;
const UWORD IMP_PAN = 20224;
const UWORD SCENE_SAFE_INPUT = 4104;
const UWORD NAME_COLOUR_INPUT_COLOUR = 4192;
const UWORD COMPRESSOR_THRESHOLD = 4096;
// The intermediate keeps the model at 4105 (its compressors at 4111).
const UWORD COMPRESSOR_TYPE = 4105;
const UWORD HPF_FREQUENCY = 4097;
const UWORD AMM_PRIORITY = 4198;
const UWORD AMM_MODE = 4294;
const UWORD AMM_ACTIVE = 4097;
const UWORD DIRECT_OUT_LEVEL = 4097;
const UWORD METER_PEAK = 6528;
const UWORD PREAMP_OPTION_TRIM_ON_SURFACE = 4096;
const UWORD PREAMP_GAIN = 4097;
const UWORD PREAMP_PAD = 4100;
const UWORD ATTENUATOR_TRIM = 4096;
// Scene safe manager bases of the sockets.
const UWORD SAFE_BASE_LOCAL = 4328;
const UWORD SAFE_BASE_PORT_B_1 = 4468;
const UWORD SAFE_BASE_PORT_B_2 = 4596;
const UBYTE LAST_LOCAL_PREAMP_SOCKET = 11;
const UBYTE LAST_PORT_PARTNER_SOCKET = 126;
const UWORD MIX_STRIDE = 56;

const char* const PORT_B_PREAMP_FORMATS[cStripInputChannel::NUMBER_OF_PORT_B_SLOTS] = {
    "%sRoravAzu Port B Analogue Input, Slot 1, Number %02d", "%sRoravAzu Port B Analogue Input, Slot 2 Number %02d"};
} // namespace

std::string cStripInputChannel::RackName(const char* name) const
{
    return std::string(GetRackPrefix()) + name;
}

std::string cStripInputChannel::ChannelObject(const char* format, int channel) const
{
    char name[96];
    std::snprintf(name, sizeof(name), format, GetRackPrefix(), channel);
    return name;
}

void cStripInputChannel::LinkRack(const std::string& rackObject, UWORD rackParameter, UWORD ownParameter,
                                  bool bidirect, UBYTE remove)
{
    QueueLink(rackObject.c_str(), rackParameter, GetName(), ownParameter, true, bidirect, remove);
}

void cStripInputChannel::CreateAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings& mixes = GetMixerConfiguration();
    const UWORD c = mChannel;
    const UWORD n = mInput;
    const std::string mixer = RackName(INPUT_MIXER);

    LinkRack(RackName("Global Metering Sources"), 4096, P_METER_SOURCE, false, remove);
    LinkRack(mixer, IM_MAIN_GAIN + c, P_MAIN_GAIN, true, remove);
    LinkRack(mixer, IM_MAIN_ASSIGN + c, P_MAIN_ASSIGN, true, remove);
    LinkRack(mixer, IM_MAIN_MONO_ASSIGN + c, P_MAIN_MONO_ASSIGN, true, remove);
    LinkRack(mixer, IM_MUTE + c, P_MUTE, true, remove);
    LinkRack(mixer, IM_MUTED_BY_DCA + c, P_MUTED_BY_DCA, false, remove);
    for (UWORD block = 0; block < 6; ++block)
        LinkRack(mixer, static_cast<UWORD>(IM_IMAGE_FIRST + block * NUMBER_OF_INPUTS + c),
                 static_cast<UWORD>(P_IMAGE_CONTROL_1 + block), true, remove);

    // Mix numbers beyond the strip's 56 would name parameters of no table: a
    // configuration that adds up past them loses only its surplus links.
    auto mixLink = [&](UWORD rackBase, UWORD ownBase, UWORD mix, const std::string& object, UWORD stride) {
        if (mix >= NUMBER_OF_MIXES)
        {
            DEBUG_ERR("\"%s\": mix %u beyond the strip's mixes", GetName(), mix);
            return;
        }
        LinkRack(object, static_cast<UWORD>(rackBase + stride + mix), static_cast<UWORD>(ownBase + mix), true,
                 remove);
    };
    const UWORD mixRow = static_cast<UWORD>(MIX_STRIDE * c);
    UWORD mix = 0;
    for (UBYTE g = 0; g < mixes.mMonoGroups; ++g)
        mixLink(IM_GROUP_ASSIGN, P_GROUP_ASSIGN_FIRST, mix++, mixer, mixRow);
    for (UBYTE g = 0; g < mixes.mStereoGroups; ++g, mix += 2)
        mixLink(IM_GROUP_ASSIGN, P_GROUP_ASSIGN_FIRST, mix, mixer, mixRow);
    for (UWORD s = 0; s < mixes.mMonoFXSends + mixes.mMonoAuxes; ++s, ++mix)
    {
        mixLink(IM_SEND_LEVEL, P_SEND_LEVEL_FIRST, mix, mixer, mixRow);
        mixLink(IM_SEND_ON, P_SEND_ON_FIRST, mix, mixer, mixRow);
        mixLink(IM_SEND_PRE, P_SEND_PRE_FIRST, mix, mixer, mixRow);
    }
    for (UWORD s = 0; s < mixes.mStereoFXSends + mixes.mStereoAuxes; ++s, mix += 2)
    {
        mixLink(IM_SEND_LEVEL, P_SEND_LEVEL_FIRST, mix, mixer, mixRow);
        mixLink(IM_SEND_ON, P_SEND_ON_FIRST, mix, mixer, mixRow);
        mixLink(IM_SEND_PRE, P_SEND_PRE_FIRST, mix, mixer, mixRow);
        mixLink(IM_SEND_PAN, P_SEND_PAN_FIRST, mix, mixer, mixRow);
    }
    for (UBYTE k = 0; k < NUMBER_OF_DCAS; ++k)
        LinkRack(mixer, static_cast<UWORD>(IM_DCA_ASSIGN + IM_DCA_STRIDE * n + k),
                 static_cast<UWORD>(P_DCA_ASSIGN_FIRST + k), true, remove);
    LinkRack(mixer, IM_WEDGE + c, P_WEDGE_ASSIGN, true, remove);
    LinkRack(mixer, IM_IEM + c, P_IEM_ASSIGN, true, remove);
    LinkRack(RackName(SCENE_SAFE_MANAGER), SCENE_SAFE_INPUT + c, P_MAIN_SCENE_SAFE, true, remove);
    LinkRack(RackName("Input Channel Name Colour Manager"), NAME_COLOUR_INPUT_COLOUR + c, P_COLOUR, false, remove);
    const std::string compressor = ChannelObject("%sCompressor, Input Channel %02d - Intermediate", n + 1);
    LinkRack(compressor, COMPRESSOR_THRESHOLD, P_COMPRESSOR_THRESHOLD, true, remove);
    LinkRack(compressor, COMPRESSOR_TYPE, P_COMPRESSOR_TYPE, false, remove);
    LinkRack(ChannelObject("%sHighpass Filter Input Channel %02d - Intermediate", n + 1), HPF_FREQUENCY,
             P_HPF_FREQUENCY, true, remove);
    const std::string amm = RackName("AutoMicMixer");
    LinkRack(amm, AMM_PRIORITY + c, P_AMM_PRIORITY, true, remove);
    LinkRack(amm, AMM_MODE, P_AMM_MODE, false, remove);
    LinkRack(amm, AMM_ACTIVE + c, P_AMM_ACTIVE_INPUT, false, remove);
    LinkRack(ChannelObject("%sDirect Output, Input Channel %02d", n + 1), DIRECT_OUT_LEVEL, P_DIRECT_OUT, true, remove);
    if (mIsStereo)
        QueueLink(GetName(), P_DIRECT_OUT, ChannelObject("%sDirect Output, Input Channel %02d", n + 2).c_str(),
                  DIRECT_OUT_LEVEL, false, false, remove);
    CreateChannelMeterAssignments(remove);
    LinkRack(RackName("PreAmp Option Manager"), PREAMP_OPTION_TRIM_ON_SURFACE + c, P_TRIM_ON_SURFACE, false, remove);

    const std::string proxy = RackName(INPUT_TO_MATRIX_PROXY);
    const UWORD first = static_cast<UBYTE>(mixes.mMonoGroups + mixes.mMonoFXSends + mixes.mMonoAuxes +
                                           mixes.GetNumberOfMainMixChannels() +
                                           2 * (mixes.mStereoGroups + mixes.mStereoFXSends + mixes.mStereoAuxes +
                                                mixes.mStereoPAFLs));
    const UWORD matrixRow = static_cast<UWORD>(MIX_STRIDE * n);
    mix = first;
    for (UBYTE k = 0; k < mixes.mMonoMatrices; ++k, ++mix)
    {
        mixLink(IMP_LEVEL, P_MATRIX_LEVEL_FIRST, mix, proxy, matrixRow);
        mixLink(IMP_ON, P_MATRIX_ON_FIRST, mix, proxy, matrixRow);
        mixLink(IMP_PRE, P_MATRIX_PRE_FIRST, mix, proxy, matrixRow);
    }
    for (UBYTE k = 0; k < mixes.mStereoMatrices; ++k, mix += 2)
    {
        mixLink(IMP_LEVEL, P_MATRIX_LEVEL_FIRST, mix, proxy, matrixRow);
        mixLink(IMP_ON, P_MATRIX_ON_FIRST, mix, proxy, matrixRow);
        mixLink(IMP_PRE, P_MATRIX_PRE_FIRST, mix, proxy, matrixRow);
        mixLink(IMP_PAN, P_MATRIX_PAN_FIRST, mix, proxy, matrixRow);
    }
}

void cStripInputChannel::CreateChannelMeterAssignments(UBYTE remove)
{
    const std::string repeater = RackName("Metering Repeater");
    LinkRack(repeater, METER_PEAK + mChannel, P_PEAK_LEFT, false, remove);
    if (mIsStereo)
        LinkRack(repeater, METER_PEAK + mChannel + 1, P_PEAK_RIGHT, false, remove);
}

void cStripInputChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    // Each input has one PAFL parameter per stereo PAFL bus: a number beyond the
    // configuration's buses would reach the next input's.
    if (paflNumber >= GetMixerConfiguration().mStereoPAFLs)
    {
        DEBUG_ERR("\"%s\": PAFL number %u not below the %u PAFL buses", GetName(), paflNumber,
                  GetMixerConfiguration().mStereoPAFLs);
        return;
    }
    LinkRack(RackName(INPUT_MIXER), static_cast<UWORD>(IM_PAFL + 2 * mChannel + paflNumber), P_PAFL, true, remove);
}

void cStripInputChannel::ChoosePreAmp(UBYTE remove, std::string& partner)
{
    const bool blocked = mTrimOnSurface || mVirtualSoundCheck;
    const sAudioSource source = mMapper ? mMapper->GetInputChannelSource(mInput) : sAudioSource();
    const UWORD s = source.mSourceNumber;
    const std::string prefix = GetRackPrefix();
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
        if (s <= LAST_LOCAL_PREAMP_SOCKET && !blocked)
        {
            mHasAnaloguePreAmp = true;
            mPreAmpObject = ChannelObject(LOCAL_PREAMP_FORMAT, s + 1);
            if (mIsStereo && s + 1 <= LAST_LOCAL_PREAMP_SOCKET)
                partner = ChannelObject(LOCAL_PREAMP_FORMAT, s + 2);
            LinkIOCardSceneSafe(prefix.c_str(), SCENE_SAFE_MANAGER, SAFE_BASE_LOCAL, static_cast<UBYTE>(s), remove);
        }
        return;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    {
        const int slot = source.mSourceType == SOURCE_IO_PORT_1_INPUT ? 0 : 1;
        const UWORD base = slot == 0 ? SAFE_BASE_PORT_B_1 : SAFE_BASE_PORT_B_2;
        const cPortBSocketType* types = mPortB[slot];
        const eInputSocketType type = types && s <= 0xFF ? types->GetInputSocketType(static_cast<UBYTE>(s))
                                                          : INPUT_SOCKET_NONE;
        if ((type == INPUT_SOCKET_PREAMP || type == INPUT_SOCKET_DELUXE_PREAMP) && !blocked)
        {
            mHasAnaloguePreAmp = true;
            mPreAmpObject = ChannelObject(PORT_B_PREAMP_FORMATS[slot], s + 1);
            if (mIsStereo && s <= LAST_PORT_PARTNER_SOCKET)
                partner = ChannelObject(PORT_B_PREAMP_FORMATS[slot], s + 2);
            LinkIOCardSceneSafe(prefix.c_str(), SCENE_SAFE_MANAGER, base, static_cast<UBYTE>(s), remove);
        }
        else if (type == INPUT_SOCKET_DIGITAL)
        {
            mHasDigitalInput = true;
            LinkIOCardSceneSafe(prefix.c_str(), SCENE_SAFE_MANAGER, base, static_cast<UBYTE>(s), remove);
        }
        return;
    }
    case SOURCE_NPATH_INPUT:
        // Without the expander status manager an expander source cannot be told apart:
        // it takes the digital trim.
        return;
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_PAFL:
    case SOURCE_FX_UNIT_OUTPUT:
    case SOURCE_USB:
    case SOURCE_SIG_GEN:
    case SOURCE_TALKBACK_OUTPUT:
    case SOURCE_PAFL_MIX:
        return;
    case SOURCE_MUTED_CHANNEL:
        mNoExternalInput = true;
        return;
    default:
        DEBUG_ERR("Invalid source type AudioSource.mSourceType = %d", static_cast<int>(source.mSourceType));
        mNoExternalInput = true;
        return;
    }
}

void cStripInputChannel::CreatePreAmpAssignments(UBYTE remove)
{
    mHasAnaloguePreAmp = false;
    mHasDigitalInput = false;
    mNoExternalInput = false;
    mPreAmpObject.clear();
    std::string partner;
    ChoosePreAmp(remove, partner);
    if (mNoExternalInput)
        return;
    if (mPreAmpObject.empty())
        mPreAmpObject = ChannelObject(DIGITAL_ATTENUATOR_FORMAT, mInput + 1);
    const UWORD parameter = mHasAnaloguePreAmp ? PREAMP_GAIN : ATTENUATOR_TRIM;
    LinkRack(mPreAmpObject, parameter, P_PREAMP, true, remove);
    if (!mHasAnaloguePreAmp)
        return;
    LinkRack(mPreAmpObject, PREAMP_PAD, P_PAD, false, remove);
    if (!partner.empty())
        QueueLink(GetName(), P_PREAMP, partner.c_str(), PREAMP_GAIN, false, true, remove);
}

void cStripInputChannel::LinkInputPreAmp(UBYTE remove)
{
    CreatePreAmpAssignments(remove);
}

void cStripInputChannel::VirtualSoundCheckActiveChanged()
{
    const bool active = mMapper && mMapper->VirtualInputActive(mInput);
    if (active == mVirtualSoundCheck)
        return;
    CreatePreAmpAssignments(1);
    mVirtualSoundCheck = active;
    CreatePreAmpAssignments(0);
}
