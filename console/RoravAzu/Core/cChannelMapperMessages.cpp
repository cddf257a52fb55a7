// The channel mapper's messages: generic methods, parameters and the answers to new
// subscribers.
#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cChannelMapperClients.h"

namespace
{
bool InRange(UWORD method, UWORD first, UWORD count)
{
    return method >= first && method < first + count;
}
} // namespace

void cChannelMapper::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message, true); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSafes.AllSet())
            SetStatus(message, false);
        return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateCurrentStore(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    default: break;
    }
    if (message.mMethod >= PARAMETER_BASE && HandleParameter(message))
        return;
    cNetObject::EntrypointMessage(message);
}

UWORD cChannelMapper::ParameterOfTable(eTable table) const
{
    if (table >= T_EXTERNAL_INPUT_FIRST && table < T_MIX_INSERT_FIRST)
        return static_cast<UWORD>(P_EXTERNAL_INPUTS + (table - T_EXTERNAL_INPUT_FIRST));
    if (table >= T_MIX_INSERT_FIRST && table < T_LOCAL)
        return static_cast<UWORD>(P_MIX_INSERT_RETURNS + (table - T_MIX_INSERT_FIRST));
    switch (table)
    {
    case T_INPUT: return P_INPUT_SOURCES;
    case T_VIRTUAL:
    case T_VIRTUAL_FEEDS: return P_VIRTUAL_SOUND_CHECK;
    case T_INSERT_A: return P_INSERT_A_RETURNS;
    case T_INSERT_B: return P_INSERT_B_RETURNS;
    case T_LOCAL: return P_LOCAL_OUTPUTS;
    case T_TALKBACK: return P_TALKBACK_SOURCE;
    case T_FX_INPUTS: return P_FX_UNIT_INPUTS;
    case T_EXTERNAL_TALK: return P_EXTERNAL_TALK_TO_PAFL;
    case T_IO_PORT_1: return P_IO_PORT_1_OUTPUTS;
    case T_IO_PORT_2: return P_IO_PORT_2_OUTPUTS;
    case T_NPATH: return P_NPATH_OUTPUTS;
    case T_ZU: return P_ZU_OUTPUTS;
    case T_VYM8: return P_VYM8_INPUTS;
    case T_USB: return P_USB;
    case T_MOD_MINI: return P_MOD_MINI_OUTPUTS;
    default: return 0;
    }
}

bool cChannelMapper::HandleTableParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    const UWORD wire = sAudioSource::WIRE_LENGTH;
    int position = 0;
    bool fxCheck = true;
    // Each table arrives whole: a short one is refused before any entry is taken.
    auto whole = [&](UWORD entries) { return HasPayloadLength(message, static_cast<UWORD>(entries * wire)); };
    if (method == P_INPUT_SOURCES)
    {
        if (!whole(NUMBER_OF_INPUT_CHANNELS))
            return true;
        InputChannelPatch(message, position);
    }
    else if (method == P_VIRTUAL_SOUND_CHECK)
    {
        if (!whole(NUMBER_OF_INPUT_CHANNELS + NUMBER_OF_VIRTUAL_OUTPUTS))
            return true;
        VirtualInputChannelPatch(message, position);
        VirtualSoundCheckOutputPatch(message, position);
        fxCheck = false;
    }
    else if (method == P_LOCAL_OUTPUTS)
    {
        if (!whole(NUMBER_OF_LOCAL_OUTPUTS))
            return true;
        LocalOutputPatch(message, position);
    }
    else if (method == P_INSERT_A_RETURNS || method == P_INSERT_B_RETURNS)
    {
        if (!whole(NUMBER_OF_INPUT_CHANNELS))
            return true;
        IPChannelInsertReturnPatch(message, position,
                                   method == P_INSERT_A_RETURNS ? cChannelMapperClients::INSERT_A
                                                                : cChannelMapperClients::INSERT_B);
    }
    else if (method == P_IO_PORT_1_OUTPUTS || method == P_IO_PORT_2_OUTPUTS)
    {
        if (!whole(NUMBER_OF_PORT_OUTPUTS))
            return true;
        IOPortOutputPatch(message, position, method == P_IO_PORT_1_OUTPUTS ? 0 : 1);
    }
    else if (method == P_NPATH_OUTPUTS)
    {
        if (!whole(NUMBER_OF_PORT_OUTPUTS))
            return true;
        WJOutputPatch(message, position);
    }
    else if (method == P_ZU_OUTPUTS)
    {
        if (!whole(NUMBER_OF_ZU_OUTPUTS))
            return true;
        ZUOutputPatch(message, position);
        fxCheck = false;
    }
    else if (InRange(method, P_EXTERNAL_INPUTS, NUMBER_OF_MIX_KINDS))
    {
        const eMixKind kind = static_cast<eMixKind>(method - P_EXTERNAL_INPUTS);
        if (!whole(MixKindEntries(kind)))
            return true;
        MixExternalInputPatch(message, position, kind, MixKindEntries(kind));
    }
    else if (InRange(method, P_MIX_INSERT_RETURNS, NUMBER_OF_MIX_KINDS))
    {
        const eMixKind kind = static_cast<eMixKind>(method - P_MIX_INSERT_RETURNS);
        if (!whole(MixKindEntries(kind)))
            return true;
        MixInsertReturnPatch(message, position, kind, MixKindEntries(kind));
    }
    else if (method == P_FX_UNIT_INPUTS)
    {
        if (!whole(NUMBER_OF_FX_UNIT_INPUTS))
            return true;
        RackPatch(message, position);
    }
    else if (method == P_TALKBACK_SOURCE)
    {
        if (!whole(1))
            return true;
        TalkbackPatch(message, position);
        fxCheck = false;
    }
    else if (method == P_EXTERNAL_TALK_TO_PAFL)
    {
        if (!whole(NUMBER_OF_EXTERNAL_TALK_TO_PAFL))
            return true;
        ExternalTalkToPAFLPatch(message, position);
        fxCheck = false;
    }
    else if (method == P_VYM8_INPUTS)
    {
        if (!whole(NUMBER_OF_VYM8_INPUTS))
            return true;
        DynamicsUnitPatch(message, position);
        fxCheck = false;
    }
    else if (method == P_USB)
    {
        if (!whole(2))
            return true;
        USBPatch(message, position, 2);
        fxCheck = false;
    }
    else if (method == P_MOD_MINI_OUTPUTS)
    {
        if (!whole(NUMBER_OF_MOD_MINI_OUTPUTS))
            return true;
        ModMiniIOPortOutputPatch(message, position);
        fxCheck = false;
    }
    else
        return false;
    if (fxCheck)
        CheckForLongReturnsSendsAndInsertedFX();
    InformOtherObjects(message);
    return true;
}

bool cChannelMapper::HandleParameter(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (HandleTableParameter(message))
        return true;
    if (method == P_RANGE_START_INFO || method == P_RANGE_END_INFO)
        return true; // sent only
    if (method == P_TALKBACK_CLEAR)
    {
        TalkbackAssignClear();
        return true;
    }
    if (method == P_TALKBACK_RESET)
    {
        TalkbackReset();
        return true;
    }
    if (method == P_TALKBACK_ACTIVE || InRange(method, P_SHORT_RETURN, 2 * NUMBER_OF_FX_UNITS))
        return false; // sent only: the net object's own handling
    if (method == P_RANGE_START || method == P_RANGE_END)
    {
        if (!HasPayloadLength(message, 2))
            return true;
        if (method == P_RANGE_START)
            SetVirtualSoundCheckRangeStart(message.GetDataBufferUWORD(0));
        else
            SetVirtualSoundCheckRangeEnd(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return true;
    }
    const bool byteParameter = InRange(method, P_VIRTUAL_ACTIVE, NUMBER_OF_INPUT_CHANNELS) || method == P_MODE ||
                               method == P_PORT || InRange(method, P_TALKBACK_ASSIGN, NUMBER_OF_MIXES) ||
                               method == P_TALK_REQUEST_1 || method == P_TALK_REQUEST_2 ||
                               InRange(method, P_SIGNAL_GENERATOR_ASSIGN, NUMBER_OF_MIXES) ||
                               method == P_HEADPHONE_PAFL;
    if (!byteParameter)
        return false;
    if (!HasPayloadLength(message, 1))
        return true;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (InRange(method, P_VIRTUAL_ACTIVE, NUMBER_OF_INPUT_CHANNELS))
    {
        // An unchanged flag is not passed on: the intermediate that reports it back would
        // otherwise bounce it between the two objects.
        if (!SetVirtualInputActiveState(static_cast<UBYTE>(method - P_VIRTUAL_ACTIVE), UBYTEToBool(value)))
            return true;
    }
    else if (method == P_MODE)
    {
        if (value > VirtualSoundCheckOn)
        {
            DEBUG_ERR("%s - unknown virtual sound check mode %d", OBJECT_NAME, value);
            ReinformByte(P_MODE, static_cast<UBYTE>(*mMode));
            return true;
        }
        SetVirtualSoundCheckMode(static_cast<eVirtualSoundCheckMode>(value));
    }
    else if (method == P_PORT)
        SetVirtualSoundCheckPort(value);
    else if (method == P_HEADPHONE_PAFL)
    {
        mHeadphonePAFL = value;
        mMap.ConfigureHeadphoneOutput(value);
        return true;
    }
    else if (InRange(method, P_TALKBACK_ASSIGN, NUMBER_OF_MIXES))
    {
        const UBYTE mix = static_cast<UBYTE>(method - P_TALKBACK_ASSIGN);
        if (IsStereoRightMix(mix))
        {
            // Not applied: every view, the sender's included, goes back to the stored value.
            ReinformByte(method, mTalkbackAssign[mix]);
            return true;
        }
        SetTalkbackAssignState(mix, UBYTEToBool(value));
    }
    else if (InRange(method, P_SIGNAL_GENERATOR_ASSIGN, NUMBER_OF_MIXES))
    {
        const UBYTE mix = static_cast<UBYTE>(method - P_SIGNAL_GENERATOR_ASSIGN);
        if (IsStereoRightMix(mix))
        {
            ReinformByte(method, mSignalGeneratorAssign[mix]);
            return true;
        }
        SetSignalGeneratorAssignState(mix, UBYTEToBool(value));
    }
    else
    {
        mTalkRequest[method - P_TALK_REQUEST_1] = UBYTEToBool(value);
        TalkbackTalkChanged();
    }
    InformOtherObjects(message);
    return true;
}

void cChannelMapper::SetVirtualSoundCheckRangeStart(UWORD value)
{
    UBYTE start = static_cast<UBYTE>((value - 1) & 0xFF);
    if (start > 127)
        start = 127;
    if (*mRangeEnd < start)
        *mRangeEnd = start;
    if (start == *mRangeStart)
        return;
    *mRangeStart = start;
    mRangeChanged = true;
    InformRangeStart();
}

void cChannelMapper::SetVirtualSoundCheckRangeEnd(UWORD value)
{
    UBYTE end = static_cast<UBYTE>(value & 0xFF);
    if (end > NUMBER_OF_VIRTUAL_OUTPUTS)
        end = NUMBER_OF_VIRTUAL_OUTPUTS;
    if (end < *mRangeStart)
        end = *mRangeStart;
    if (end == *mRangeEnd)
        return;
    *mRangeEnd = end;
    mRangeChanged = true;
    InformRangeEnd();
}

void cChannelMapper::SetVirtualSoundCheckPort(UBYTE port)
{
    if (port == *mVirtualPort)
        return;
    *mVirtualPort = port;
    mPortChanged = true;
}

bool cChannelMapper::SetVirtualInputActiveState(UBYTE channel, bool on)
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS || mVirtualInputActiveFlags[channel] == on)
        return false;
    mVirtualInputActiveFlags[channel] = on;
    mVirtualActiveChanged[channel] = 1;
    mMap.ConfigureDestination(cHardwareChannelMap::INPUT_PROCESSOR_PORT, static_cast<UWORD>(128 + channel),
                              VirtualInputActive(channel) ? mTables[T_VIRTUAL].mEntries[channel]
                                                          : mTables[T_INPUT].mEntries[channel],
                              0, false);
    return true;
}

bool cChannelMapper::SetVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    if (mode == *mMode)
        return false;
    *mMode = mode;
    if (mode == VirtualSoundCheckOn)
        for (UBYTE c = 0; c < NUMBER_OF_INPUT_CHANNELS; ++c)
            if (!mVirtualInputActiveFlags[c])
            {
                mVirtualInputActiveFlags[c] = true;
                mVirtualActiveChanged[c] = 1;
                InformByte(static_cast<UWORD>(P_VIRTUAL_ACTIVE + c), 1);
            }
    RepatchInputChannels();
    RepatchIOPortOutputs(0);
    RepatchIOPortOutputs(1);
    RepatchNPathOutputs();
    return true;
}

void cChannelMapper::InformOutgoing(UWORD parameter)
{
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = INVALID_HANDLE;
    mOutgoing.mMethod = parameter;
    InformOtherObjects(mOutgoing);
}

void cChannelMapper::InformRange(UWORD parameter, UWORD first, UWORD last)
{
    mOutgoing.SetLength(5);
    mOutgoing.SetDataBufferUWORD(first, 0);
    mOutgoing.SetDataBufferUWORD(last, 2);
    mOutgoing.SetDataBufferUBYTE(0, 4);
    InformOutgoing(parameter);
}

void cChannelMapper::InformRangeStart()
{
    InformRange(P_RANGE_START_INFO, static_cast<UWORD>(*mRangeStart + 1), NUMBER_OF_VIRTUAL_OUTPUTS);
}

void cChannelMapper::InformRangeEnd()
{
    InformRange(P_RANGE_END_INFO, 1, *mRangeEnd);
}

void cChannelMapper::InformByte(UWORD parameter, UBYTE value)
{
    mOutgoing.SetLength(1);
    mOutgoing.SetDataBufferUBYTE(value, 0);
    InformOutgoing(parameter);
}

void cChannelMapper::ReinformByte(UWORD parameter, UBYTE value)
{
    // With no sender named, InformOtherObjects reaches every subscriber.
    InformByte(parameter, value);
}

void cChannelMapper::InformUWORD(UWORD parameter, UWORD value)
{
    mOutgoing.SetLength(2);
    mOutgoing.SetDataBufferUWORD(value, 0);
    InformOutgoing(parameter);
}

void cChannelMapper::FillInMessageData(cVQNetMessage& message, const sAudioSource* table, UWORD count,
                                       int& position) const
{
    for (UWORD i = 0; i < count; ++i, position += sAudioSource::WIRE_LENGTH)
        table[i].Pack(message, position);
}

void cChannelMapper::InformObjectsOfChannelPatch(UWORD parameter, UWORD count, const sAudioSource* table)
{
    mOutgoing.SetLength(static_cast<UWORD>(count * sAudioSource::WIRE_LENGTH));
    int position = 0;
    FillInMessageData(mOutgoing, table, count, position);
    InformOutgoing(parameter);
}

void cChannelMapper::InformObjectsOfVirtualSoundCheckPatch()
{
    mOutgoing.SetLength((NUMBER_OF_INPUT_CHANNELS + NUMBER_OF_VIRTUAL_OUTPUTS) * sAudioSource::WIRE_LENGTH);
    int position = 0;
    FillInMessageData(mOutgoing, mTables[T_VIRTUAL].mEntries, NUMBER_OF_INPUT_CHANNELS, position);
    FillInMessageData(mOutgoing, mTables[T_VIRTUAL_FEEDS].mEntries, NUMBER_OF_VIRTUAL_OUTPUTS, position);
    InformOutgoing(P_VIRTUAL_SOUND_CHECK);
}

void cChannelMapper::InformTable(eTable table)
{
    if (table == T_VIRTUAL || table == T_VIRTUAL_FEEDS)
        InformObjectsOfVirtualSoundCheckPatch();
    else
        InformObjectsOfChannelPatch(ParameterOfTable(table), mTables[table].mCount, mTables[table].mEntries);
}

void cChannelMapper::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage& reply = mReplyMessage;
    int position = 0;
    auto one = [&](UBYTE value) {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(value, 0);
    };
    auto table = [&](eTable which) {
        reply.SetLength(static_cast<UWORD>(mTables[which].mCount * sAudioSource::WIRE_LENGTH));
        FillInMessageData(reply, mTables[which].mEntries, mTables[which].mCount, position);
    };
    const UWORD m = sourceMethod;
    if (m == P_VIRTUAL_SOUND_CHECK)
    {
        reply.SetLength((NUMBER_OF_INPUT_CHANNELS + NUMBER_OF_VIRTUAL_OUTPUTS) * sAudioSource::WIRE_LENGTH);
        FillInMessageData(reply, mTables[T_VIRTUAL].mEntries, NUMBER_OF_INPUT_CHANNELS, position);
        FillInMessageData(reply, mTables[T_VIRTUAL_FEEDS].mEntries, NUMBER_OF_VIRTUAL_OUTPUTS, position);
    }
    else if (m == P_RANGE_START || m == P_RANGE_END)
    {
        reply.SetLength(2);
        reply.SetDataBufferUWORD(m == P_RANGE_START ? static_cast<UWORD>(*mRangeStart + 1) : *mRangeEnd, 0);
    }
    else if (m == P_RANGE_END_INFO || m == P_RANGE_START_INFO)
    {
        // The same 5-byte forms as the informs.
        reply.SetLength(5);
        reply.SetDataBufferUWORD(m == P_RANGE_END_INFO ? 1 : static_cast<UWORD>(*mRangeStart + 1), 0);
        reply.SetDataBufferUWORD(m == P_RANGE_END_INFO ? *mRangeEnd : NUMBER_OF_VIRTUAL_OUTPUTS, 2);
        reply.SetDataBufferUBYTE(0, 4);
    }
    else if (InRange(m, P_VIRTUAL_ACTIVE, NUMBER_OF_INPUT_CHANNELS))
        one(BoolToUBYTE(mVirtualInputActiveFlags[m - P_VIRTUAL_ACTIVE]));
    else if (m == P_MODE)
        one(static_cast<UBYTE>(*mMode & 0xFF));
    else if (m == P_PORT)
        one(*mVirtualPort);
    else if (InRange(m, P_TALKBACK_ASSIGN, NUMBER_OF_MIXES))
        one(mTalkbackAssign[m - P_TALKBACK_ASSIGN] != 0 ? 1 : 0);
    else if (InRange(m, P_SIGNAL_GENERATOR_ASSIGN, NUMBER_OF_MIXES))
        one(mSignalGeneratorAssign[m - P_SIGNAL_GENERATOR_ASSIGN] != 0 ? 1 : 0);
    else if (m == P_TALK_REQUEST_1 || m == P_TALK_REQUEST_2)
        one(BoolToUBYTE(mTalkRequest[m - P_TALK_REQUEST_1]));
    else if (m == P_TALKBACK_ACTIVE)
        one(BoolToUBYTE(GetTalkbackActive()));
    else if (InRange(m, P_SHORT_RETURN, NUMBER_OF_FX_UNITS))
        one(BoolToUBYTE(mShortReturn[m - P_SHORT_RETURN]));
    else if (InRange(m, P_SHORT_SEND, NUMBER_OF_FX_UNITS))
        one(BoolToUBYTE(mShortSend[m - P_SHORT_SEND]));
    else
    {
        eTable which = NUMBER_OF_TABLES;
        for (int t = 0; t < NUMBER_OF_TABLES; ++t)
            if (t != T_VIRTUAL && t != T_VIRTUAL_FEEDS && ParameterOfTable(static_cast<eTable>(t)) == m)
                which = static_cast<eTable>(t);
        if (which == NUMBER_OF_TABLES)
        {
            cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
            return;
        }
        table(which);
    }
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mSource = GetHandle();
    reply.mMethod = destinationMethod;
    SendMessage(reply);
}
