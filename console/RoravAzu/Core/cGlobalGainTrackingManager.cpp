#include "cGlobalGainTrackingManager.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "IntermediateNames.h"
#include "MixerAnnouncements.h"
#include "cAudioDriver.h"

namespace
{
const UWORD ATTENUATOR_GAIN_TRACKING = 4099;
} // namespace

cGlobalGainTrackingManager::cGlobalGainTrackingManager(const sIPStereoConfigurationData& inputs)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mInputs(inputs)
{
    mOut.Reserve(1);
}

cGlobalGainTrackingManager::~cGlobalGainTrackingManager()
{
    // Out of the registry before the members go, so no message reaches a half-destroyed
    // object.
    Unregister();
}

void cGlobalGainTrackingManager::CreateAssignments()
{
    for (UBYTE channel = 1; channel <= NUMBER_OF_INPUTS; ++channel)
        cAudioDriver::AddLinkCommand(OBJECT_NAME, static_cast<UWORD>(P_RANGE + channel),
                                     nIntermediateNames::Numbered(INPUT_ATTENUATOR_OBJECT, channel).c_str(),
                                     ATTENUATOR_GAIN_TRACKING, 0, 0, false);
}

void cGlobalGainTrackingManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_RANGE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, RANGE_LENGTH))
        return;
    SetGainTrackingState(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                         message.GetDataBufferUBYTE(3));
}

bool cGlobalGainTrackingManager::IsPairStereo(unsigned input) const
{
    return input < NUMBER_OF_INPUTS && mInputs.mInputPairIsStereo[input / 2] != 0;
}

void cGlobalGainTrackingManager::SetGainTrackingState(UBYTE stripType, UBYTE first, UBYTE last, UBYTE state)
{
    if (last < first)
    {
        DEBUG_ERR("Invalid range!: %d - %d,  for: ", first, last);
        return;
    }
    if (stripType != INPUT_CHANNEL_STRIP)
    {
        DEBUG_ERR("SetGainTrackingState ChannelStripType: %d, NYI!", stripType);
        return;
    }
    unsigned from = first;
    unsigned to = last;
    if (IsPairStereo(from))
        from &= ~1u;
    if (to % 2 == 0 && IsPairStereo(to))
        ++to;
    if (from >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("Invalid start!: %d - %d,  for: ", from, to);
        return;
    }
    if (to >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("Invalid end!: %d - %d,  for: ", from, to);
        return;
    }
    SendGainTrackingState(static_cast<UBYTE>(from), static_cast<UBYTE>(to), state);
}

void cGlobalGainTrackingManager::SendGainTrackingState(UBYTE first, UBYTE last, UBYTE state)
{
    for (unsigned input = first; input <= last && input < NUMBER_OF_INPUTS; ++input)
        nMixerAnnouncements::AnnounceByte(*this, mOut, static_cast<UWORD>(P_SWITCH + input), state);
}
