#include "cTouchScreenMeteringRepeater.h"

#include "DebugTrace.h"
#include "cDiscovery.h"
#include "cSystemBuilder.h"

namespace
{
const UWORD MIRROR_BLOCKS[] = {4096, 4097, 4098, 4104, 4100, 4101, 4102, 4103};

SWORD Max(SWORD a, SWORD b)
{
    return a > b ? a : b;
}

cRoravAzuDiscoveryObject* RackDiscovery()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery ? discovery->GetRoravAzuDiscoveryObject() : nullptr;
}
} // namespace

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name, cNonVolatileStorageManager* store)
    : cMeteringRepeater(name, store, NUMBER_OF_PARAMETERS)
{
}

void cTouchScreenMeteringRepeater::CreateMirrorAssignments(const char* source, UBYTE remove, bool datagram)
{
    if (!gSystemBuilder || !source)
        return;
    auto queue = [&](UWORD parameter, bool sync) {
        sParameterLinkingCommand link;
        link.mSourceParam = parameter;
        link.mDestParam = parameter;
        link.SetSourcePath(source);
        link.SetDestinationPath(GetName());
        link.mSync = sync ? 1 : 0;
        link.mRemove = remove;
        link.mDataGram = datagram ? 255 : 0;
        gSystemBuilder->AddLinkCommandToList(link, false);
    };
    for (UWORD parameter : MIRROR_BLOCKS)
        queue(parameter, false);
    queue(P_ATTACK, true);
    queue(P_RELEASE, true);
    queue(P_PEAK_HOLD, true);
    queue(P_PEAK_RESET, false);
}

bool cTouchScreenMeteringRepeater::IsMixStripType(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL) ||
           (type >= MAIN_CHANNEL && type <= STEREO_MATRIX_CHANNEL);
}

bool cTouchScreenMeteringRepeater::IsInputPairStereo(UBYTE channel)
{
    cRoravAzuDiscoveryObject* rack = RackDiscovery();
    return rack && rack->GetInputConfiguration().mInputPairIsStereo[channel / 2] != 0;
}

bool cTouchScreenMeteringRepeater::IsMixStereo(UBYTE mix)
{
    cRoravAzuDiscoveryObject* rack = RackDiscovery();
    return rack && rack->GetMixerConfiguration().IsMixChannelStereo(mix);
}

void cTouchScreenMeteringRepeater::ChannelSelectSwitchPressed(sSelectedChannelStrip& selection,
                                                              cVQNetMessage& message)
{
    const auto type = static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0));
    const UBYTE channel = message.GetDataBufferUBYTE(2);
    selection.mStripType = type;
    selection.mChannelNumber = channel;
    selection.mIsInput = false;
    selection.mIsMix = false;
    selection.mIsFXReturn = false;
    selection.mIsStereo = false;
    int limit = 0; // channels of the strip type; 0: any number is taken as it is
    if (type == INPUT_CHANNEL)
    {
        limit = INPUTS;
        selection.mIsInput = true;
    }
    else if (IsMixStripType(type))
    {
        limit = MIXES;
        selection.mIsMix = true;
    }
    else if (type == FX_RETURN_CHANNEL)
    {
        limit = FX_CHANNELS;
        selection.mIsFXReturn = true;
    }
    if (limit != 0 && channel >= limit)
    {
        DEBUG_ERR("%s - selector %d: channel %d of strip type %d out of range; nothing selected", GetName(),
                  selection.mSelectorIndex + 1, channel, static_cast<int>(type));
        selection.mIsInput = selection.mIsMix = selection.mIsFXReturn = false;
        selection.mStripType = UNUSED_CHANNEL;
        selection.mChannelNumber = 0;
    }
    else if (selection.mIsInput)
        selection.mIsStereo = IsInputPairStereo(channel);
    else if (selection.mIsMix)
        selection.mIsStereo = IsMixStereo(channel);
    else if (selection.mIsFXReturn || type == STEREO_IEM_CHANNEL)
        selection.mIsStereo = true;
    // Both legs of a stereo selection are read: a right leg beyond the range makes it mono.
    if (selection.mIsStereo && limit != 0 && channel + 1 >= limit)
        selection.mIsStereo = false;
    SendRaw(static_cast<UWORD>(P_SELECTED_GATE_GR + selection.mSelectorIndex), 0, 1);
    SendRaw(static_cast<UWORD>(P_SELECTED_COMP_GR + selection.mSelectorIndex), 0, 1);
    selection.mNewThresholdMeter = true;
    selection.mNewOutputMeter = true;
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering1(const cVQNetMessage& block)
{
    cMeteringRepeater::RepeatMeteringInputMetering1(block);
    if (SkipRepeat())
        return;
    for (sSelectedChannelStrip& selection : mSelections)
    {
        if (!selection.mIsInput)
            continue;
        const int c = selection.mChannelNumber;
        SWORD value = block.GetDataBufferSWORD(10 * c + 6);
        if (selection.mIsStereo)
            value = Max(value, block.GetDataBufferSWORD(10 * (c + 1) + 6));
        SendRaw(static_cast<UWORD>(P_SELECTED_COMP_OUTPUT + selection.mSelectorIndex), value,
                selection.mNewOutputMeter ? 1 : 0);
        selection.mNewOutputMeter = false;
    }
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering2(const cVQNetMessage& block)
{
    cMeteringRepeater::RepeatMeteringInputMetering2(block);
    if (SkipRepeat())
        return;
    for (sSelectedChannelStrip& selection : mSelections)
    {
        if (!selection.mIsInput)
            continue;
        SendRaw(static_cast<UWORD>(P_SELECTED_THRESHOLD_METER + selection.mSelectorIndex),
                block.GetDataBufferSWORD(8 * selection.mChannelNumber + 2), selection.mNewThresholdMeter ? 1 : 0);
        selection.mNewThresholdMeter = false;
    }
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixMetering(const cVQNetMessage& block)
{
    cMeteringRepeater::RepeatMeteringMixMetering(block);
    if (SkipRepeat())
        return;
    for (sSelectedChannelStrip& selection : mSelections)
    {
        if (!IsMixStripType(selection.mStripType))
            continue;
        const int c = selection.mChannelNumber;
        if (c > (selection.mIsStereo ? MIXES - 2 : MIXES - 1))
            continue;
        SendRaw(static_cast<UWORD>(P_SELECTED_THRESHOLD_METER + selection.mSelectorIndex),
                block.GetDataBufferSWORD(18 * c + 14), selection.mNewThresholdMeter ? 1 : 0);
        SWORD output = block.GetDataBufferSWORD(18 * c + 8);
        if (selection.mIsStereo)
            output = Max(output, block.GetDataBufferSWORD(18 * (c + 1) + 8));
        SendRaw(static_cast<UWORD>(P_SELECTED_COMP_OUTPUT + selection.mSelectorIndex), output,
                selection.mNewOutputMeter ? 1 : 0);
        selection.mNewThresholdMeter = false;
        selection.mNewOutputMeter = false;
    }
}
