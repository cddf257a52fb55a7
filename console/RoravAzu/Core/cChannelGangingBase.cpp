// The gangs' messages, status block and queries.
#include "cChannelGangingBase.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"

namespace
{
const UWORD ANNOUNCE_TO_ALL = 0xFFFF;
} // namespace

cChannelGangingBase::cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration,
                                         const sIPStereoConfigurationData& inputConfiguration)
    : cNetObject(OBJECT_NAME, NUMBER_OF_GANGS, false, false),
      mGangs(nullptr),
      mMixerConfiguration(mixerConfiguration),
      mInputConfiguration(inputConfiguration),
      mInputMixer(nullptr),
      mRecallSafe(false),
      mPreventLinking(false),
      mTrackingChanges(false),
      mChanged(true)
{
    mMixerConfiguration.UpdateCache();
    mOutMessage.Reserve(STATUS_LENGTH);
}

cChannelGangingBase::~cChannelGangingBase()
{
    Unregister();
}

void cChannelGangingBase::ResetGangs(sChannelGang* gangs)
{
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        gangs[gang].Reset();
}

bool cChannelGangingBase::IsInputInGang(UBYTE input) const
{
    UBYTE gang = 0;
    return !mPreventLinking && FindGang(INPUT_CHANNEL, input, true, gang);
}

UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE input) const
{
    UBYTE gang = 0;
    if (!FindGang(INPUT_CHANNEL, input, true, gang))
        DEBUG_ERR("Channel is not in an input gang");
    return gang;
}

const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (!IsValidGang(gang))
    {
        DEBUG_ERR("GangNumber - out-of-bounds");
        return nullptr;
    }
    return &mGangs[gang];
}

bool cChannelGangingBase::FindGang(eChannelStripType type, UBYTE number, bool inputs, UBYTE& found) const
{
    for (int gang = 0; mGangs && gang < NUMBER_OF_GANGS; ++gang)
    {
        const sChannelGang& record = mGangs[gang];
        if (record.mChannelStripType != type || type == UNUSED_CHANNEL)
            continue;
        for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
        {
            if (record.IsEmptySlot(slot))
                continue;
            const UBYTE member = inputs ? record.mMembers[slot] % NUMBER_OF_INPUTS : record.mMembers[slot];
            if (member == number)
            {
                found = static_cast<UBYTE>(gang);
                return true;
            }
        }
    }
    return false;
}

bool cChannelGangingBase::FindMixGang(UBYTE mix, UBYTE& found) const
{
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    const UBYTE number = mix < sMixerConfigurationSettings::NUMBER_OF_MIX_NUMBERS
                             ? mMixerConfiguration.GetChannelStripTypeNumberFromMixNumberInternal(mix)
                             : 0;
    return FindGang(type, number, false, found);
}

bool cChannelGangingBase::IsMixInGang(UBYTE mix) const
{
    UBYTE gang = 0;
    return !mPreventLinking && FindMixGang(mix, gang);
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE mix) const
{
    UBYTE gang = 0;
    if (!FindMixGang(mix, gang))
        DEBUG_ERR("Channel is not in an Mix gang");
    return gang;
}

bool cChannelGangingBase::DropStereoRightLegs(sChannelGang& gang) const
{
    if (gang.mChannelStripType != INPUT_CHANNEL)
        return false;
    bool dropped = false;
    for (UBYTE& member : gang.mMembers)
    {
        if (member == sChannelGang::EMPTY || member % 2 == 0)
            continue;
        // A stereo input is represented by its left channel.
        if (mInputConfiguration.mInputPairIsStereo[(member % NUMBER_OF_INPUTS) / 2] != 0)
        {
            member = sChannelGang::EMPTY;
            dropped = true;
        }
    }
    return dropped;
}

bool cChannelGangingBase::NewChannelGang(UBYTE gang, const sChannelGang& settings)
{
    if (!IsValidGang(gang))
    {
        DEBUG_ERR("GangNumber - out-of-bounds");
        return false;
    }
    mChanged = true;
    LinkGang(gang, true);
    sChannelGang corrected = settings;
    const bool dropped = DropStereoRightLegs(corrected);
    mGangs[gang] = corrected;
    LinkGang(gang, false);
    if (dropped)
        InformOtherObjectsOfNewGangSettings(gang);
    return dropped;
}

void cChannelGangingBase::LinkGangs()
{
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        LinkGang(gang, false);
}

void cChannelGangingBase::UnlinkGangs()
{
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        LinkGang(gang, true);
}

void cChannelGangingBase::SetPreventGangLinking(bool prevent)
{
    if (prevent == mPreventLinking)
        return;
    if (prevent)
    {
        UnlinkGangs();
        mPreventLinking = true;
    }
    else
    {
        mPreventLinking = false;
        LinkGangs();
    }
}

void cChannelGangingBase::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    mMixerConfiguration = configuration;
    mMixerConfiguration.UpdateCache();
    for (UBYTE gang = 0; IsValidGang(gang); ++gang)
        if (mGangs[gang].mChannelStripType != INPUT_CHANNEL)
            LinkGang(gang, false);
}

void cChannelGangingBase::NewInputStereoConfiguration()
{
    for (UBYTE gang = 0; IsValidGang(gang); ++gang)
    {
        if (mGangs[gang].mChannelStripType != INPUT_CHANNEL)
            continue;
        LinkGang(gang, true);
        if (DropStereoRightLegs(mGangs[gang]) && !mPreventLinking)
            InformOtherObjectsOfNewGangSettings(gang);
        LinkGang(gang, false);
    }
}

void cChannelGangingBase::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    if (!IsValidGang(gang))
        return;
    SendGang(gang, ANNOUNCE_TO_ALL, 0, static_cast<UWORD>(P_GANG + gang));
}

void cChannelGangingBase::SendGang(UBYTE gang, UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.SetLength(sChannelGang::FORM_LENGTH);
    mGangs[gang].Pack(mOutMessage, 0);
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mSource = GetHandle();
    if (connectionId == ANNOUNCE_TO_ALL)
    {
        mOutMessage.mMethod = method;
        InformOtherObjects(mOutMessage);
        return;
    }
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    SendMessage(mOutMessage);
}

void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod >= P_GANG && sourceMethod < P_GANG + NUMBER_OF_GANGS && mGangs)
    {
        SendGang(static_cast<UBYTE>(sourceMethod - P_GANG), connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cChannelGangingBase::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_GANG && method < P_GANG + NUMBER_OF_GANGS)
    {
        if (message.GetLength() < sChannelGang::FORM_LENGTH)
        {
            DEBUG_ERR("%s - gang %d message too short: %d bytes, %d needed", GetName(), method - P_GANG,
                      message.GetLength(), sChannelGang::FORM_LENGTH);
            return;
        }
        sChannelGang gang;
        gang.Unpack(message, 0);
        // A corrected gang has already gone to every view; echoing the request after it
        // would leave the other views showing the members that were dropped.
        if (!NewChannelGang(static_cast<UBYTE>(method - P_GANG), gang))
            InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged)
            SendReply(message, M_REPLY_FAIL);
        else
            GetStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s - tracking message too short", GetName());
            return;
        }
        mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cChannelGangingBase::GetStatus(const cVQNetMessage& request)
{
    if (!mGangs)
        return;
    mOutMessage.SetLength(STATUS_LENGTH);
    mOutMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
        mGangs[gang].Pack(mOutMessage, 1 + gang * sChannelGang::FORM_LENGTH);
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_REPLY_OK;
    SendMessage(mOutMessage);
}

bool cChannelGangingBase::SetStatus(const cVQNetMessage& message)
{
    if (!mGangs)
        return false;
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - empty status block", GetName());
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", version, STATUS_VERSION);
        return false;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        DEBUG_ERR("%s - status block too short: %d bytes, %d needed", GetName(), message.GetLength(), STATUS_LENGTH);
        return false;
    }
    sChannelGang scratch[NUMBER_OF_GANGS];
    bool marked[NUMBER_OF_GANGS] = {};
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        scratch[gang].Unpack(message, 1 + gang * sChannelGang::FORM_LENGTH);
        DropStereoRightLegs(scratch[gang]);
        if (scratch[gang] != mGangs[gang])
        {
            marked[gang] = true;
            LinkGang(static_cast<UBYTE>(gang), true);
        }
    }
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        if (!marked[gang])
            continue;
        mGangs[gang] = scratch[gang];
        LinkGang(gang, false);
        InformOtherObjectsOfNewGangSettings(gang);
    }
    mChanged = true;
    return true;
}
