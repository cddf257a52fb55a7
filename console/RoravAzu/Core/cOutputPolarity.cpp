#include "cOutputPolarity.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cAudioObject.h"
#include "cOutputPolarityListener.h"

#include <algorithm>
#include <cstring>

namespace
{
const UWORD WJ_FIRST = cOutputPolarity::NUMBER_OF_LOCAL_OUTPUTS;
const UWORD SLOT_1_FIRST = WJ_FIRST + cOutputPolarity::NUMBER_OF_WJ_OUTPUTS;
const UWORD SLOT_2_FIRST = SLOT_1_FIRST + cOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS;
} // namespace

cOutputPolarity::cOutputPolarity(cNonVolatileStorageManager& store, cOutputPolarityListener* mapper)
    : cNetObject(OBJECT_NAME, NUMBER_OF_SWITCHES), mMapper(mapper), mGroups(), mRecallFilter(), mDirty(),
      mTracking(false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mGroups[0] = AllocateImageField<UBYTE>(store, NUMBER_OF_LOCAL_OUTPUTS);
    mGroups[1] = AllocateImageField<UBYTE>(store, NUMBER_OF_WJ_OUTPUTS);
    mGroups[2] = AllocateImageField<UBYTE>(store, NUMBER_OF_PORT_B_OUTPUTS);
    mGroups[3] = AllocateImageField<UBYTE>(store, NUMBER_OF_PORT_B_OUTPUTS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
            Switch(i) = 0;
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
}

cOutputPolarity::~cOutputPolarity()
{
    Unregister();
}

UBYTE& cOutputPolarity::Switch(UWORD index) const
{
    if (index < WJ_FIRST)
        return mGroups[0][index];
    if (index < SLOT_1_FIRST)
        return mGroups[1][index - WJ_FIRST];
    if (index < SLOT_2_FIRST)
        return mGroups[2][index - SLOT_1_FIRST];
    return mGroups[3][index - SLOT_2_FIRST];
}

bool cOutputPolarity::GetLocalOutputPolarity(UBYTE output) const
{
    return output < NUMBER_OF_LOCAL_OUTPUTS && IsSet(output);
}

bool cOutputPolarity::GetWJPolarity(UBYTE output) const
{
    return output < NUMBER_OF_WJ_OUTPUTS && IsSet(static_cast<UWORD>(WJ_FIRST + output));
}

bool cOutputPolarity::GetVorlixPortBPolarity(UBYTE slot, UBYTE output) const
{
    if (slot > 1 || output >= NUMBER_OF_PORT_B_OUTPUTS)
        return false;
    return IsSet(static_cast<UWORD>((slot == 0 ? SLOT_1_FIRST : SLOT_2_FIRST) + output));
}

bool cOutputPolarity::GetDirty() const
{
    return std::any_of(mDirty.begin(), mDirty.end(), [](bool dirty) { return dirty; });
}

void cOutputPolarity::SetRecallFilter(bool filtered)
{
    mRecallFilter.fill(filtered);
}

void cOutputPolarity::TellMapper(UWORD index)
{
    if (!mMapper)
        return;
    if (index < WJ_FIRST)
        mMapper->NewLocalOutputPolarity(static_cast<UBYTE>(index));
    else if (index < SLOT_1_FIRST)
        mMapper->NewWJPolarity(static_cast<UBYTE>(index - WJ_FIRST));
    else if (index < SLOT_2_FIRST)
        mMapper->NewVorlixPortBPolarity(0, static_cast<UBYTE>(index - SLOT_1_FIRST));
    else
        mMapper->NewVorlixPortBPolarity(1, static_cast<UBYTE>(index - SLOT_2_FIRST));
}

void cOutputPolarity::Store(UWORD index, bool inverted)
{
    Switch(index) = BoolToUBYTE(inverted);
    mDirty[index] = true;
    TellMapper(index);
}

void cOutputPolarity::Announce(UWORD index)
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(Switch(index), 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          static_cast<UWORD>(P_LOCAL + index));
    InformOtherObjects(mReplyMessage);
}

void cOutputPolarity::NewLocalOutputPolarity(UBYTE output, bool inverted)
{
    if (output < NUMBER_OF_LOCAL_OUTPUTS)
        Store(output, inverted);
    else
        DEBUG_ERR("%s - no local output %d", OBJECT_NAME, output);
}

void cOutputPolarity::NewWJPolarity(UBYTE output, bool inverted)
{
    if (output < NUMBER_OF_WJ_OUTPUTS)
        Store(static_cast<UWORD>(WJ_FIRST + output), inverted);
    else
        DEBUG_ERR("%s - no WJ output %d", OBJECT_NAME, output);
}

void cOutputPolarity::NewVorlixPortBPolarity(UBYTE slot, UBYTE output, bool inverted)
{
    if (slot > 1 || output >= NUMBER_OF_PORT_B_OUTPUTS)
    {
        DEBUG_ERR("%s - no port B slot %d output %d", OBJECT_NAME, slot, output);
        return;
    }
    Store(static_cast<UWORD>((slot == 0 ? SLOT_1_FIRST : SLOT_2_FIRST) + output), inverted);
}

// ---- messages ----

bool cOutputPolarity::IsValidBlock(const cVQNetMessage& message) const
{
    if (message.GetLength() >= STATUS_LENGTH && message.GetDataBufferUBYTE(0) == STATUS_VERSION)
        return true;
    DEBUG_ERR("Version number mismatch");
    return false;
}

void cOutputPolarity::ApplyStatus(const cVQNetMessage& message, bool filtered)
{
    if (!IsValidBlock(message))
        return;
    for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
    {
        const UBYTE value = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(1 + i)));
        if (value == Switch(i) || (filtered && mRecallFilter[i]))
            continue;
        Store(i, value != 0);
        Announce(i);
    }
}

void cOutputPolarity::Reset()
{
    for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
    {
        // Local and WJ outputs only when set; every port B output regardless.
        if (i < SLOT_1_FIRST && !IsSet(i))
            continue;
        Switch(i) = 0;
        TellMapper(i);
        Announce(i);
    }
}

void cOutputPolarity::Reply(const cVQNetMessage& request, const UBYTE* switches)
{
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
        mReplyMessage.SetDataBufferUBYTE(switches ? switches[i] : Switch(i), 1 + i);
    cAudioObject::Address(mReplyMessage, request.mConnectionId, request.mSource, GetHandle(), M_REPLY_OK);
    SendMessage(mReplyMessage);
}

void cOutputPolarity::AbsoluteUpdate(const cVQNetMessage& request)
{
    if (!mTracking)
    {
        Reply(request, nullptr);
        return;
    }
    if (!GetDirty())
    {
        SendReply(request, M_REPLY_FAIL);
        return;
    }
    std::array<UBYTE, NUMBER_OF_SWITCHES> merged;
    for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
        merged[i] = Switch(i);
    // No block: the scene holds nothing of ours, so the current switches are the update.
    // A block that is there but unreadable is refused rather than half taken.
    if (request.GetLength() > 0)
    {
        if (!IsValidBlock(request))
        {
            SendReply(request, M_REPLY_FAIL);
            return;
        }
        for (UWORD i = 0; i < NUMBER_OF_SWITCHES; ++i)
            if (!mDirty[i])
                merged[i] = BoolToUBYTE(UBYTEToBool(request.GetDataBufferUBYTE(1 + i)));
    }
    Reply(request, merged.data());
}

void cOutputPolarity::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        ApplyStatus(message, false);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        ApplyStatus(message, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        Reply(message, nullptr);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        Reset();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        AbsoluteUpdate(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s - empty tracking message", OBJECT_NAME);
            return;
        }
        mTracking = message.GetDataBufferUBYTE(0) != 0;
        mDirty.fill(false);
        return;
    default:
        break;
    }
    if (method >= P_LOCAL && method < P_LOCAL + NUMBER_OF_SWITCHES)
    {
        if (message.GetLength() < 1)
        {
            DEBUG_ERR("%s - empty switch message for %d", OBJECT_NAME, method);
            return;
        }
        Store(static_cast<UWORD>(method - P_LOCAL), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cOutputPolarity::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                      UWORD sourceMethod)
{
    if (sourceMethod < P_LOCAL || sourceMethod >= P_LOCAL + NUMBER_OF_SWITCHES)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(Switch(static_cast<UWORD>(sourceMethod - P_LOCAL)), 0);
    cAudioObject::Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}
