// The channel mapper's status block: get (11), set (10 forced, 14 unforced), the scene
// store's update (15) and change tracking (18).
#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cChannelMapperClients.h"

#include <vector>

namespace
{
enum eGroup
{
    G_INPUT,
    G_INSERT,
    G_OUTPUT,
    G_VIRTUAL,
};

struct sSection
{
    cChannelMapper::eTable mTable; // T_VIRTUAL stands for the whole virtual sound-check block
    eGroup mGroup;
};

using T = cChannelMapper;
// Block order. The mod-mini outputs are outputs: the output-patchbay flag keeps them, in a
// recall as in a scene update.
const sSection SECTIONS[] = {
    {T::T_INPUT, G_INPUT},
    {T::T_VIRTUAL, G_VIRTUAL},
    {T::T_INSERT_A, G_INSERT},
    {T::T_INSERT_B, G_INSERT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 0), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 1), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 2), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 3), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 4), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 5), G_INPUT},
    {static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 6), G_INPUT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 0), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 1), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 2), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 3), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 4), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 5), G_INSERT},
    {static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 6), G_INSERT},
    {T::T_LOCAL, G_OUTPUT},
    {T::T_NPATH, G_OUTPUT},
    {T::T_TALKBACK, G_INPUT},
    {T::T_FX_INPUTS, G_INPUT},
    {T::T_EXTERNAL_TALK, G_INPUT},
    {T::T_IO_PORT_1, G_OUTPUT},
    {T::T_IO_PORT_2, G_OUTPUT},
    {T::T_ZU, G_OUTPUT},
    {T::T_VYM8, G_INSERT},
    {T::T_USB, G_OUTPUT},
    {T::T_MOD_MINI, G_OUTPUT},
};

const UWORD WIRE = sAudioSource::WIRE_LENGTH;
// The virtual inputs' sources, the virtual feeds, the inputs' active flags, port and range.
const UWORD VIRTUAL_BLOCK_LENGTH = (cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS +
                                    cChannelMapperBase::NUMBER_OF_VIRTUAL_OUTPUTS) * WIRE +
                                   cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS + 3;

bool GroupFlag(const sChannelMapperSceneSafeRecallFilter& filter, eGroup group)
{
    switch (group)
    {
    case G_INPUT: return filter.mInputPatchbay;
    case G_INSERT: return filter.mInsertPatchbay;
    case G_OUTPUT: return filter.mOutputPatchbay;
    default: return filter.mVirtualSoundCheck;
    }
}

bool IsOutputLike(cChannelMapper::eTable table)
{
    return table == T::T_LOCAL || table == T::T_NPATH || table == T::T_IO_PORT_1 || table == T::T_IO_PORT_2 ||
           table == T::T_ZU || table == T::T_FX_INPUTS || table == T::T_USB || table == T::T_MOD_MINI;
}

UBYTE ClampStart(UBYTE start)
{
    return start > 127 ? 127 : start;
}

UBYTE ClampEnd(UBYTE end, UBYTE start)
{
    if (end > cChannelMapperBase::NUMBER_OF_VIRTUAL_OUTPUTS)
        end = cChannelMapperBase::NUMBER_OF_VIRTUAL_OUTPUTS;
    return end < start ? start : end;
}
} // namespace

void cChannelMapper::FillStatus(cVQNetMessage& message, int& position, const sAudioSource* const* tables,
                                const UBYTE* active, UBYTE port, UBYTE start, UBYTE end) const
{
    message.SetDataBufferUBYTE(STATUS_VERSION, position++);
    for (const sSection& section : SECTIONS)
    {
        if (section.mTable != T_VIRTUAL)
        {
            FillInMessageData(message, tables[section.mTable], TableEntries(section.mTable), position);
            continue;
        }
        FillInMessageData(message, tables[T_VIRTUAL], NUMBER_OF_INPUT_CHANNELS,
                          position);
        FillInMessageData(message, tables[T_VIRTUAL_FEEDS], NUMBER_OF_VIRTUAL_OUTPUTS, position);
        for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
            message.SetDataBufferUBYTE(active[i] ? 1 : 0, position++);
        message.SetDataBufferUBYTE(port, position++);
        message.SetDataBufferUBYTE(start, position++);
        message.SetDataBufferUBYTE(end, position++);
    }
}

void cChannelMapper::GetStatus(const cVQNetMessage& request)
{
    const sAudioSource* tables[NUMBER_OF_TABLES];
    for (int t = 0; t < NUMBER_OF_TABLES; ++t)
        tables[t] = mTables[t].mEntries;
    UBYTE active[NUMBER_OF_INPUT_CHANNELS];
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        active[i] = mVirtualInputActiveFlags[i] ? 1 : 0;
    mReplyMessage.SetLength(STATUS_LENGTH);
    int position = 0;
    FillStatus(mReplyMessage, position, tables, active, *mVirtualPort, *mRangeStart, *mRangeEnd);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mSource = GetHandle();
    mReplyMessage.mMethod = M_REPLY_OK;
    SendMessage(mReplyMessage);
}

bool cChannelMapper::ApplyVirtualSoundCheckSection(const cVQNetMessage& message, int& position)
{
    bool changed = VirtualInputChannelPatch(message, position);
    changed = VirtualSoundCheckOutputPatch(message, position) || changed;
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, ++position)
        if (SetVirtualInputActiveState(i, message.GetDataBufferUBYTE(position) != 0))
            InformByte(static_cast<UWORD>(P_VIRTUAL_ACTIVE + i), BoolToUBYTE(mVirtualInputActiveFlags[i]));
    const UBYTE port = message.GetDataBufferUBYTE(position++);
    const UBYTE start = ClampStart(message.GetDataBufferUBYTE(position++));
    const UBYTE end = ClampEnd(message.GetDataBufferUBYTE(position++), start);
    bool moved = false;
    if (port != *mVirtualPort)
    {
        *mVirtualPort = port;
        mPortChanged = true;
        moved = true;
        InformByte(P_PORT, port);
    }
    if (start != *mRangeStart)
    {
        *mRangeStart = start;
        mRangeChanged = true;
        moved = true;
        InformUWORD(P_RANGE_START, static_cast<UWORD>(start + 1));
    }
    if (end != *mRangeEnd)
    {
        *mRangeEnd = end;
        mRangeChanged = true;
        moved = true;
        InformUWORD(P_RANGE_END, end);
    }
    if (!moved)
        return changed;
    if (*mMode == VirtualSoundCheckRecord)
    {
        RepatchIOPortOutputs(0);
        RepatchIOPortOutputs(1);
        RepatchNPathOutputs();
    }
    else if (*mMode == VirtualSoundCheckOn)
        RepatchInputChannels();
    return changed;
}

void cChannelMapper::SetStatus(const cVQNetMessage& message, bool forced)
{
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch: %d", version);
        return;
    }
    mForced = forced;
    mApplying = true;
    std::array<bool, NUMBER_OF_TABLES> changed{};
    std::array<bool, NUMBER_OF_MIX_KINDS> external{};
    std::array<bool, NUMBER_OF_MIX_KINDS> mixInserts{};
    int position = 1;
    for (const sSection& section : SECTIONS)
    {
        const eTable table = section.mTable;
        const UWORD length = table == T_VIRTUAL ? VIRTUAL_BLOCK_LENGTH : static_cast<UWORD>(TableEntries(table) * WIRE);
        if (!forced && GroupFlag(mSafes, section.mGroup))
        {
            position += length;
            continue;
        }
        bool result = false;
        if (table == T_INPUT)
            result = InputChannelPatch(message, position);
        else if (table == T_VIRTUAL)
            result = ApplyVirtualSoundCheckSection(message, position);
        else if (table == T_INSERT_A || table == T_INSERT_B)
            result = IPChannelInsertReturnPatch(message, position,
                                                table == T_INSERT_A ? cChannelMapperClients::INSERT_A
                                                                    : cChannelMapperClients::INSERT_B);
        else if (table >= T_EXTERNAL_INPUT_FIRST && table < T_MIX_INSERT_FIRST)
        {
            const eMixKind kind = static_cast<eMixKind>(table - T_EXTERNAL_INPUT_FIRST);
            result = external[kind] = MixExternalInputPatch(message, position, kind, MixKindEntries(kind));
            if (result && kind != MK_MAIN)
                InformTable(table);
        }
        else if (table >= T_MIX_INSERT_FIRST && table < T_LOCAL)
        {
            const eMixKind kind = static_cast<eMixKind>(table - T_MIX_INSERT_FIRST);
            result = mixInserts[kind] = MixInsertReturnPatch(message, position, kind, MixKindEntries(kind));
            if (result && kind != MK_MAIN)
                InformTable(table);
        }
        else
        {
            switch (table)
            {
            case T_LOCAL: result = LocalOutputPatch(message, position); break;
            case T_NPATH: result = WJOutputPatch(message, position); break;
            case T_TALKBACK: result = TalkbackPatch(message, position); break;
            case T_FX_INPUTS: result = RackPatch(message, position); break;
            case T_EXTERNAL_TALK: result = ExternalTalkToPAFLPatch(message, position); break;
            case T_IO_PORT_1: result = IOPortOutputPatch(message, position, 0); break;
            case T_IO_PORT_2: result = IOPortOutputPatch(message, position, 1); break;
            case T_ZU: result = ZUOutputPatch(message, position); break;
            case T_VYM8: result = DynamicsUnitPatch(message, position); break;
            case T_USB: result = USBPatch(message, position, NUMBER_OF_USB_FEEDS); break;
            case T_MOD_MINI: result = ModMiniIOPortOutputPatch(message, position); break;
            default: position += length; break;
            }
            // Tables that the stereo rules may still change are announced after them.
            if (result && table != T_FX_INPUTS && table != T_VYM8)
                InformTable(table);
        }
        changed[table] = result;
    }
    ApplyStereoRulesAfterStatus(changed[T_INPUT], changed[T_VIRTUAL], changed[T_INSERT_A], changed[T_INSERT_B],
                                changed[T_FX_INPUTS], changed[T_VYM8], external, mixInserts);
    CheckForLongReturnsSendsAndInsertedFX();
    mApplying = false;
    mForced = false;
}

void cChannelMapper::ApplyStereoRulesAfterStatus(bool inputs, bool virtuals, bool insertA, bool insertB, bool fxInputs,
                                                 bool vym8, const std::array<bool, NUMBER_OF_MIX_KINDS>& external,
                                                 const std::array<bool, NUMBER_OF_MIX_KINDS>& mixInserts)
{
    sStereoChanges inputChanges;
    const sIPStereoConfigurationData& pairs = GetInputStereoConfiguration();
    for (UBYTE pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
        if (pairs.mInputPairIsStereo[pair] != 0)
            ValidateInputsForStereoRules(static_cast<UBYTE>(2 * pair), inputChanges);
    TakeActionAfterInputStereoValidation(inputChanges);

    sStereoChanges mainChanges;
    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    if (configuration.mMainStereo)
    {
        for (UBYTE main : {0, 4})
        {
            const UBYTE mix = configuration.GetNumberOfMixChannel(MAIN_CHANNEL, main);
            if (mix < NUMBER_OF_MIXES)
                ValidateMainsForStereoRules(main, mix, mainChanges);
        }
        TakeActionAfterMainsStereoValidation(mainChanges);
        if (mainChanges.mMainExternal)
            RepatchMixExternalInputs();
        if (mainChanges.mMainInserts)
            RepatchMixInsertReturns();
    }
    const bool fxAnnounced = inputChanges.mFXInputs || mainChanges.mFXInputs;
    const bool vym8Announced = inputChanges.mVym8 || mainChanges.mVym8;
    if (inputs && !(inputChanges.mInputs || inputChanges.mVirtual))
        InformTable(T_INPUT);
    if (virtuals && !(inputChanges.mInputs || inputChanges.mVirtual))
        InformObjectsOfVirtualSoundCheckPatch();
    if (insertA && !inputChanges.mInsertA)
        InformTable(T_INSERT_A);
    if (insertB && !inputChanges.mInsertB)
        InformTable(T_INSERT_B);
    if (external[MK_MAIN] && !mainChanges.mMainExternal)
        InformTable(static_cast<eTable>(T_EXTERNAL_INPUT_FIRST + MK_MAIN));
    if (mixInserts[MK_MAIN] && !mainChanges.mMainInserts)
        InformTable(static_cast<eTable>(T_MIX_INSERT_FIRST + MK_MAIN));
    if (fxInputs && !fxAnnounced)
        InformTable(T_FX_INPUTS);
    if (vym8 && !vym8Announced)
        InformTable(T_VYM8);
}

void cChannelMapper::SetTrackingChanges(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    mTracking = message.GetDataBufferUBYTE(0) != 0;
    ClearChangedFlags();
}

void cChannelMapper::UpdateCurrentStore(const cVQNetMessage& message)
{
    if (mTracking && !GetDirty())
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH) || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        if (message.GetLength() >= 1)
            DEBUG_ERR("Version number mismatch %d", message.GetDataBufferUBYTE(0));
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    std::array<std::vector<sAudioSource>, NUMBER_OF_TABLES> copy;
    for (int t = 0; t < NUMBER_OF_TABLES; ++t)
        copy[t].assign(mTables[t].mEntries, mTables[t].mEntries + mTables[t].mCount);
    std::array<UBYTE, NUMBER_OF_INPUT_CHANNELS> active{};
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        active[i] = mVirtualInputActiveFlags[i] ? 1 : 0;
    UBYTE port = *mVirtualPort;
    UBYTE start = *mRangeStart;
    UBYTE end = *mRangeEnd;

    int position = 1;
    auto takeTable = [&](eTable table, eGroup group) {
        for (UWORD i = 0; i < mTables[table].mCount; ++i, position += WIRE)
        {
            const sAudioSource received = sAudioSource::Unpack(message, position);
            bool take;
            if (mTracking)
                take = mTables[table].mChanged[i] == 0;
            else
            {
                take = !GroupFlag(mUpdateScope, group);
                if (take && mUpdateScope.mInsertPatchbay && IsOutputLike(table))
                    take = !cChannelMapper::IsInsertSend(copy[table][i]) && !cChannelMapper::IsInsertSend(received);
            }
            if (take)
                copy[table][i] = received;
        }
    };
    for (const sSection& section : SECTIONS)
    {
        if (section.mTable != T_VIRTUAL)
        {
            takeTable(section.mTable, section.mGroup);
            continue;
        }
        takeTable(T_VIRTUAL, G_VIRTUAL);
        takeTable(T_VIRTUAL_FEEDS, G_VIRTUAL);
        const bool whole = !mTracking && !mUpdateScope.mVirtualSoundCheck;
        for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, ++position)
            if (whole || (mTracking && !mVirtualActiveChanged[i]))
                active[i] = message.GetDataBufferUBYTE(position) != 0 ? 1 : 0;
        if (whole || (mTracking && !mPortChanged))
            port = message.GetDataBufferUBYTE(position);
        ++position;
        if (whole || (mTracking && !mRangeChanged))
        {
            start = message.GetDataBufferUBYTE(position);
            end = message.GetDataBufferUBYTE(position + 1);
        }
        position += 2;
    }

    const sAudioSource* tables[NUMBER_OF_TABLES];
    for (int t = 0; t < NUMBER_OF_TABLES; ++t)
        tables[t] = copy[t].data();
    cVQNetMessage reply(STATUS_LENGTH);
    int out = 0;
    FillStatus(reply, out, tables, active.data(), port, start, end);
    reply.mConnectionId = message.mConnectionId;
    reply.mDestination = message.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}
