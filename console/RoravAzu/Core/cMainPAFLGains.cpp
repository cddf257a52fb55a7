#include "cMainPAFLGains.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "MixerAnnouncements.h"
#include "cNonVolatileStorageManager.h"

namespace
{
// The start sentinel sits in a 4-byte head so that the targets' 32-bit types stay aligned.
const size_t HEAD_SIZE = 4;
const size_t TARGETS_SIZE = sizeof(cMainPAFLGains::sTarget) * cMainPAFLGains::NUMBER_OF_BUSES;
const size_t GAINS_SIZE = sizeof(UWORD) * 2 * 2 * cMainPAFLGains::NUMBER_OF_CHANNELS;
const size_t BLOCK_SIZE = HEAD_SIZE + TARGETS_SIZE + GAINS_SIZE + sizeof(UWORD);
const UWORD TARGET_LENGTH = 2;
const UWORD GAIN_LENGTH = 2;
const UWORD LAST_PARAMETER = cMainPAFLGains::P_TARGET + cMainPAFLGains::NUMBER_OF_PARAMETERS - 1;
} // namespace

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager& store)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS),
      mStartSentinel(nullptr),
      mTargets(nullptr),
      mGains(nullptr),
      mEndSentinel(nullptr)
{
    mAnnounceMessage.Reserve(STATUS_LENGTH);
    mUpdateMessage.Reserve(2);
    bool fresh = false;
    UBYTE* block = AllocateImageBlock(store, BLOCK_SIZE, mFallbackBlock, GetName(), fresh);
    mStartSentinel = reinterpret_cast<UWORD*>(block);
    mTargets = reinterpret_cast<sTarget*>(block + HEAD_SIZE);
    mGains = reinterpret_cast<UWORD*>(block + HEAD_SIZE + TARGETS_SIZE);
    mEndSentinel = reinterpret_cast<UWORD*>(block + HEAD_SIZE + TARGETS_SIZE + GAINS_SIZE);
    if (fresh || !store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        Defaults();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

void cMainPAFLGains::Defaults()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        mTargets[bus] = sTarget{static_cast<ULONG>(MAIN_CHANNEL), 0, {0, 0, 0}};
    for (size_t i = 0; i < GAINS_SIZE / sizeof(UWORD); ++i)
        mGains[i] = 0;
}

sChannelStripKey cMainPAFLGains::GetTarget(UBYTE bus) const
{
    if (bus >= NUMBER_OF_BUSES)
        return sChannelStripKey();
    return sChannelStripKey(static_cast<eChannelStripType>(mTargets[bus].mType), mTargets[bus].mNumber);
}

UWORD cMainPAFLGains::GetLeftGain(UBYTE bus, UBYTE channel) const
{
    return bus < NUMBER_OF_BUSES && channel < NUMBER_OF_CHANNELS ? Gains(channel, false)[bus] : 0;
}

UWORD cMainPAFLGains::GetRightGain(UBYTE bus, UBYTE channel) const
{
    return bus < NUMBER_OF_BUSES && channel < NUMBER_OF_CHANNELS ? Gains(channel, true)[bus] : 0;
}

void cMainPAFLGains::SetTargetPAFLMixChannel(UBYTE bus, const sChannelStripKey& key)
{
    if (bus >= NUMBER_OF_BUSES)
        return;
    mTargets[bus].mType = static_cast<ULONG>(key.mChannelStripType);
    mTargets[bus].mNumber = key.mChannelStripTypeNumber;
}

void cMainPAFLGains::SetMainPAFLLeftGain(UBYTE bus, UBYTE channel, UWORD gain)
{
    if (bus < NUMBER_OF_BUSES && channel < NUMBER_OF_CHANNELS)
        Gains(channel, false)[bus] = gain;
}

void cMainPAFLGains::SetMainPAFLRightGain(UBYTE bus, UBYTE channel, UWORD gain)
{
    if (bus < NUMBER_OF_BUSES && channel < NUMBER_OF_CHANNELS)
        Gains(channel, true)[bus] = gain;
}

void cMainPAFLGains::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= P_TARGET && message.mMethod <= LAST_PARAMETER)
    {
        if (StoreParameter(message))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

bool cMainPAFLGains::StoreParameter(const cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_LEFT_GAIN)
    {
        if (!HasPayloadLength(message, TARGET_LENGTH))
            return false;
        SetTargetPAFLMixChannel(static_cast<UBYTE>(method - P_TARGET),
                                sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)),
                                                 message.GetDataBufferUBYTE(1)));
        return true;
    }
    if (!HasPayloadLength(message, GAIN_LENGTH))
        return false;
    const bool right = method >= P_RIGHT_GAIN;
    const unsigned n = method - (right ? P_RIGHT_GAIN : P_LEFT_GAIN);
    const UBYTE bus = static_cast<UBYTE>(n % 2);
    const UBYTE channel = static_cast<UBYTE>(n / 2);
    if (right)
        SetMainPAFLRightGain(bus, channel, message.GetDataBufferUWORD(0));
    else
        SetMainPAFLLeftGain(bus, channel, message.GetDataBufferUWORD(0));
    return true;
}

bool cMainPAFLGains::GetCurrentValue(UWORD parameter, cVQNetMessage& message) const
{
    if (parameter < P_TARGET || parameter > LAST_PARAMETER)
        return false;
    if (parameter < P_LEFT_GAIN)
    {
        const sTarget& target = mTargets[parameter - P_TARGET];
        message.SetLength(TARGET_LENGTH);
        message.SetDataBufferUBYTE(static_cast<UBYTE>(target.mType), 0);
        message.SetDataBufferUBYTE(target.mNumber, 1);
        return true;
    }
    const bool right = parameter >= P_RIGHT_GAIN;
    const unsigned n = parameter - (right ? P_RIGHT_GAIN : P_LEFT_GAIN);
    return nMixerAnnouncements::FillWord(message, Gains(static_cast<UBYTE>(n / 2), right)[n % 2]);
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}

void cMainPAFLGains::Announce(UWORD parameter)
{
    if (GetCurrentValue(parameter, mAnnounceMessage))
        nMixerAnnouncements::AnnounceFilled(*this, mAnnounceMessage, parameter);
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        Announce(static_cast<UWORD>(P_TARGET + bus));
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
        for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        {
            Announce(static_cast<UWORD>(P_LEFT_GAIN + 2 * channel + bus));
            Announce(static_cast<UWORD>(P_RIGHT_GAIN + 2 * channel + bus));
        }
}

void cMainPAFLGains::GetStatus(const cVQNetMessage& request)
{
    cVQNetMessage& reply = mAnnounceMessage;
    reply.SetLength(STATUS_LENGTH);
    reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        reply.SetDataBufferUBYTE(static_cast<UBYTE>(mTargets[bus].mType), 1 + 2 * bus);
        reply.SetDataBufferUBYTE(mTargets[bus].mNumber, 2 + 2 * bus);
        for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        {
            const int at = 5 + 24 * bus + 4 * channel;
            reply.SetDataBufferUWORD(Gains(channel, false)[bus], at);
            reply.SetDataBufferUWORD(Gains(channel, true)[bus], at + 2);
        }
    }
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}

void cMainPAFLGains::SetStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch: %d", version);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    for (UBYTE bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        SetTargetPAFLMixChannel(bus, sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(1 + 2 * bus)),
                                                      message.GetDataBufferUBYTE(2 + 2 * bus)));
        for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        {
            const int at = 5 + 24 * bus + 4 * channel;
            SetMainPAFLLeftGain(bus, channel, message.GetDataBufferUWORD(at));
            SetMainPAFLRightGain(bus, channel, message.GetDataBufferUWORD(at + 2));
        }
    }
    InformObjectsOfNewSettings();
}
