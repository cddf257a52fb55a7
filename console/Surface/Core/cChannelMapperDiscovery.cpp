#include "cChannelMapperDiscovery.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "VQConvert.h"
#include "cAudioDriver.h"
#include "cPortBSocketType.h"
#include "cRoravAzuDiscoveryObjectBase.h"

#include <string>

namespace
{
const UBYTE INITIAL_RANGE_END = 96;
const UBYTE PORT_UNSET = 3;
const UBYTE RORAVAZU_ANALOGUE_INPUTS = 12;
const UWORD WIRE = sAudioSource::WIRE_LENGTH;
const eChannelStripType MIX_KIND_STRIP_TYPES[cChannelMapperBase::NUMBER_OF_MIX_KINDS] = {
    MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL,
    MAIN_CHANNEL,       MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};
// The rack mapper's parameters the copy follows.
const UWORD RACK_INPUT_SOURCES = 4096;
const UWORD RACK_VIRTUAL_ACTIVE = 4102;
const UWORD RACK_MODE = 4198;
const UWORD RACK_LOCAL_OUTPUTS = 4200;
const UWORD RACK_INSERT_A_RETURNS = 4201;
const UWORD RACK_IO_PORT_1_OUTPUTS = 4203;
const UWORD RACK_NPATH_OUTPUTS = 4205;
const UWORD RACK_EXTERNAL_INPUTS = 4207;
const UWORD RACK_MIX_INSERT_RETURNS = 4214;
} // namespace

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, const cRoravAzuDiscoveryObjectBase* rack,
                                                 const cExpanderInputCards* expansionPortCards,
                                                 const cExpanderInputCards* const ioPortCards[2],
                                                 const cPortBSocketType* const socketTypes[2])
    : cChannelMapperBase(name, NUMBER_OF_PARAMETERS, false), mRack(rack), mExpansionPortCards(expansionPortCards),
      mIOPortCards{ioPortCards ? ioPortCards[0] : nullptr, ioPortCards ? ioPortCards[1] : nullptr},
      mSocketTypes{socketTypes ? socketTypes[0] : nullptr, socketTypes ? socketTypes[1] : nullptr},
      mInputSources(NUMBER_OF_INPUT_CHANNELS), mVirtualSources(NUMBER_OF_INPUT_CHANNELS),
      mInsertAReturns(NUMBER_OF_INPUT_CHANNELS), mInsertBReturns(NUMBER_OF_INPUT_CHANNELS),
      mLocalOutputs(NUMBER_OF_LOCAL_OUTPUTS), mIOPort1Outputs(NUMBER_OF_PORT_OUTPUTS),
      mIOPort2Outputs(NUMBER_OF_PORT_OUTPUTS), mNPathOutputs(NUMBER_OF_PORT_OUTPUTS),
      mZUOutputs(NUMBER_OF_ZU_OUTPUTS), mModMiniOutputs(NUMBER_OF_MOD_MINI_OUTPUTS),
      mVirtualOutputFeeds(NUMBER_OF_VIRTUAL_OUTPUTS), mVirtualPort(PORT_UNSET), mRangeStart(0),
      mRangeEnd(INITIAL_RANGE_END), mMode(VirtualSoundCheckOff)
{
    if (rack)
    {
        SetMixerConfiguration(rack->GetMixerConfiguration());
        SetInputStereoConfiguration(rack->GetInputConfiguration());
    }
    for (bool& active : mVirtualInputActive)
        active = true;
    for (UBYTE k = 0; k < NUMBER_OF_VIRTUAL_OUTPUTS; ++k)
        mVirtualOutputFeeds[k] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, k);
    sTables tables;
    tables.mInputSources = mInputSources.data();
    tables.mVirtualSources = mVirtualSources.data();
    tables.mInsertAReturns = mInsertAReturns.data();
    tables.mInsertBReturns = mInsertBReturns.data();
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
    {
        mExternalInputs[kind].resize(MixKindEntries(static_cast<eMixKind>(kind)));
        mMixInsertReturns[kind].resize(MixKindEntries(static_cast<eMixKind>(kind)));
        tables.mExternalInputs[kind] = mExternalInputs[kind].data();
        tables.mMixInsertReturns[kind] = mMixInsertReturns[kind].data();
    }
    tables.mLocalOutputs = mLocalOutputs.data();
    tables.mIOPort1Outputs = mIOPort1Outputs.data();
    tables.mIOPort2Outputs = mIOPort2Outputs.data();
    tables.mNPathOutputs = mNPathOutputs.data();
    tables.mZUOutputs = mZUOutputs.data();
    tables.mModMiniOutputs = mModMiniOutputs.data();
    tables.mVirtualOutputFeeds = mVirtualOutputFeeds.data();
    tables.mVirtualInputActive = mVirtualInputActive;
    tables.mVirtualSoundCheckPort = &mVirtualPort;
    tables.mVirtualRangeStart = &mRangeStart;
    tables.mVirtualRangeEnd = &mRangeEnd;
    tables.mVirtualSoundCheckMode = &mMode;
    SetTables(tables);

    mTableList = {
        {P_INPUT_SOURCES, &mInputSources, PATCH_EVENT_INPUT_CHANNEL_SOURCE, UNUSED_CHANNEL},
        {P_VIRTUAL_SOURCES, &mVirtualSources, PATCH_EVENT_VIRTUAL_SOUND_CHECK, UNUSED_CHANNEL},
        {P_LOCAL_OUTPUTS, &mLocalOutputs, PATCH_EVENT_LOCAL_OUTPUT, UNUSED_CHANNEL},
        {P_INSERT_A_RETURNS, &mInsertAReturns, PATCH_EVENT_INPUT_INSERT_RETURN_A, UNUSED_CHANNEL},
        {P_INSERT_B_RETURNS, &mInsertBReturns, PATCH_EVENT_INPUT_INSERT_RETURN_B, UNUSED_CHANNEL},
        {P_IO_PORT_1_OUTPUTS, &mIOPort1Outputs, NO_PATCH_EVENT, UNUSED_CHANNEL},
        {P_IO_PORT_2_OUTPUTS, &mIOPort2Outputs, NO_PATCH_EVENT, UNUSED_CHANNEL},
        {P_NPATH_OUTPUTS, &mNPathOutputs, PATCH_EVENT_WJ_OUTPUT, UNUSED_CHANNEL},
        {P_ZU_OUTPUTS, &mZUOutputs, PATCH_EVENT_ZU_OUTPUT, UNUSED_CHANNEL},
    };
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
    {
        mTableList.push_back({static_cast<UWORD>(P_MIX_INSERT_RETURNS + kind), &mMixInsertReturns[kind],
                              PATCH_EVENT_MIX_INSERT_RETURN, MIX_KIND_STRIP_TYPES[kind]});
        mTableList.push_back({static_cast<UWORD>(P_EXTERNAL_INPUTS + kind), &mExternalInputs[kind],
                              PATCH_EVENT_MIX_EXTERNAL_INPUT, MIX_KIND_STRIP_TYPES[kind]});
    }
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    Unregister();
}

void cChannelMapperDiscovery::CreateAssignments()
{
    const std::string rackMapper = std::string(mRack ? mRack->GetHostPrefix() : "") + RACK_MAPPER;
    // A link to a mapper that nothing builds would hold the system builder for ever.
    if (!IsSoftControlLinkTarget(rackMapper.c_str()))
        return;
    auto link = [&](UWORD rackParameter, UWORD ownParameter) {
        cAudioDriver::AddLinkCommand(rackMapper.c_str(), rackParameter, GetName(), ownParameter, 0, 1, true);
    };
    for (UWORD p = 0; p < 4; ++p)
        link(static_cast<UWORD>(RACK_INPUT_SOURCES + p), static_cast<UWORD>(P_INPUT_SOURCES + p));
    for (UWORD k = 0; k < NUMBER_OF_INPUT_CHANNELS; ++k)
        link(static_cast<UWORD>(RACK_VIRTUAL_ACTIVE + k), static_cast<UWORD>(P_VIRTUAL_ACTIVE + k));
    link(RACK_MODE, P_MODE);
    link(RACK_INSERT_A_RETURNS, P_INSERT_A_RETURNS);
    link(RACK_INSERT_A_RETURNS + 1, P_INSERT_B_RETURNS);
    link(RACK_LOCAL_OUTPUTS, P_LOCAL_OUTPUTS);
    link(RACK_NPATH_OUTPUTS, P_NPATH_OUTPUTS);
    link(RACK_NPATH_OUTPUTS + 1, P_ZU_OUTPUTS);
    for (UWORD k = 0; k < NUMBER_OF_MIX_KINDS; ++k)
        link(static_cast<UWORD>(RACK_MIX_INSERT_RETURNS + k), static_cast<UWORD>(P_MIX_INSERT_RETURNS + k));
    for (UWORD k = 0; k < NUMBER_OF_MIX_KINDS; ++k)
        link(static_cast<UWORD>(RACK_EXTERNAL_INPUTS + k), static_cast<UWORD>(P_EXTERNAL_INPUTS + k));
    link(RACK_IO_PORT_1_OUTPUTS, P_IO_PORT_1_OUTPUTS);
    link(RACK_IO_PORT_1_OUTPUTS + 1, P_IO_PORT_2_OUTPUTS);
}

const cChannelMapperDiscovery::sTable* cChannelMapperDiscovery::FindTable(UWORD parameter) const
{
    for (const sTable& table : mTableList)
        if (table.mOwnParameter == parameter)
            return &table;
    return nullptr;
}

bool cChannelMapperDiscovery::ApplyTable(const cVQNetMessage& message, const sTable& table)
{
    std::vector<sAudioSource>& entries = *table.mEntries;
    // The rack's virtual patch also carries its output feeds behind the inputs: only the
    // inputs are read.
    if (!HasPayloadLength(message, static_cast<UWORD>(entries.size() * WIRE)))
        return false;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const sAudioSource received = sAudioSource::Unpack(message, static_cast<int>(i * WIRE));
        if (received == entries[i])
            continue;
        const UWORD index = static_cast<UWORD>(i);
        if (table.mEvent != NO_PATCH_EVENT)
            AboutToChangeSource(table.mEvent, index, table.mStripType);
        entries[i] = received;
        if (table.mEvent != NO_PATCH_EVENT)
            HaveChangedSource(table.mEvent, index, table.mStripType);
        if (table.mEvent == PATCH_EVENT_VIRTUAL_SOUND_CHECK)
            VirtualSoundCheckUpdated(static_cast<UBYTE>(i));
    }
    return true;
}

bool cChannelMapperDiscovery::HandleVirtualSoundCheck(const cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_RANGE_START || method == P_RANGE_END)
    {
        if (!HasPayloadLength(message, 2))
            return false;
        const UBYTE low = static_cast<UBYTE>(message.GetDataBufferUWORD(0) & 0xFF);
        if (method == P_RANGE_START)
            mRangeStart = static_cast<UBYTE>(low - 1);
        else
            mRangeEnd = low;
        VirtualSoundCheckUpdated();
        return true;
    }
    if (!HasPayloadLength(message, 1))
        return false;
    if (method == P_MODE)
    {
        mMode = static_cast<eVirtualSoundCheckMode>(message.GetDataBufferUBYTE(0));
        VirtualSoundCheckUpdated();
        return true;
    }
    const UBYTE channel = static_cast<UBYTE>(method - P_VIRTUAL_ACTIVE);
    mVirtualInputActive[channel] = UBYTEToBool(message.GetDataBufferUBYTE(0));
    VirtualSoundCheckUpdated(channel);
    return true;
}

void cChannelMapperDiscovery::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    bool handled = false;
    if (const sTable* table = FindTable(method))
        handled = ApplyTable(message, *table);
    else if (method >= P_RANGE_START && method <= P_MODE)
        handled = HandleVirtualSoundCheck(message);
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Whatever the copy took, the others of its subscribers take too.
    if (handled)
        InformOtherObjects(message);
}

void cChannelMapperDiscovery::SetInputChannelSource(UBYTE channel, const sAudioSource& source)
{
    if (channel >= NUMBER_OF_INPUT_CHANNELS)
    {
        DEBUG_ERR("%s - no input channel %d", GetName(), channel);
        return;
    }
    mInputSources[channel] = source;
    cVQNetMessage table;
    table.SetLength(static_cast<UWORD>(NUMBER_OF_INPUT_CHANNELS * WIRE));
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        mInputSources[i].Pack(table, i * WIRE);
    table.mMethod = P_INPUT_SOURCES;
    InformAllSubscribers(*this, table);
}

int cChannelMapperDiscovery::SocketType(const sAudioSource& source) const
{
    const int slot = source.mSourceType == SOURCE_IO_PORT_1_INPUT ? 0 : source.mSourceType == SOURCE_IO_PORT_2_INPUT ? 1 : -1;
    if (slot < 0 || !mSocketTypes[slot])
        return -1;
    return mSocketTypes[slot]->GetInputSocketType(static_cast<UBYTE>(source.mSourceNumber & 0xFF));
}

bool cChannelMapperDiscovery::HasAudioSourceGotMicPre(const sAudioSource& source) const
{
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT: return source.mSourceNumber < RORAVAZU_ANALOGUE_INPUTS;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    {
        const int type = SocketType(source);
        return type == INPUT_SOCKET_PREAMP || type == INPUT_SOCKET_DELUXE_PREAMP;
    }
    case SOURCE_NPATH_INPUT: return nExpanderQueries::IsAnalogueInputCard(mExpansionPortCards, source);
    default: return false;
    }
}

bool cChannelMapperDiscovery::HasAudioSourceGotSRCBypass(const sAudioSource& source) const
{
    switch (source.mSourceType)
    {
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT: return SocketType(source) == INPUT_SOCKET_DIGITAL;
    case SOURCE_NPATH_INPUT: return nExpanderQueries::IsDigitalInputCard(mExpansionPortCards, source);
    default: return false;
    }
}

bool cChannelMapperDiscovery::HasAudioSourceGotTrim(const sAudioSource& source) const
{
    return source.mSourceType != SOURCE_MUTED_CHANNEL;
}

sAudioSource cChannelMapperDiscovery::ChannelSource(eAudioChannelType kind, UBYTE number) const
{
    if (kind == AUDIO_CHANNEL_MIX)
        return GetExternalAudioSourceFromMixNumber(number);
    return GetInputChannelSource(number);
}

bool cChannelMapperDiscovery::HasChannelGotMicPre(eAudioChannelType kind, UBYTE number) const
{
    if (kind != AUDIO_CHANNEL_INPUT && kind != AUDIO_CHANNEL_MIX)
        return false;
    // A channel playing back its virtual sound-check source has no preamp to show.
    if (kind == AUDIO_CHANNEL_INPUT && VirtualInputActive(number))
        return false;
    return HasAudioSourceGotMicPre(ChannelSource(kind, number));
}

bool cChannelMapperDiscovery::HasChannelGotSRCBypass(eAudioChannelType kind, UBYTE number) const
{
    if (kind != AUDIO_CHANNEL_INPUT && kind != AUDIO_CHANNEL_MIX)
        return false;
    return HasAudioSourceGotSRCBypass(ChannelSource(kind, number));
}

bool cChannelMapperDiscovery::HasChannelGotTrim(eAudioChannelType kind, UBYTE number) const
{
    if (kind == AUDIO_CHANNEL_MIX)
        return HasAudioSourceGotTrim(GetExternalAudioSourceFromMixNumber(number));
    if (kind != AUDIO_CHANNEL_INPUT || number >= NUMBER_OF_INPUT_CHANNELS)
        return false;
    return HasAudioSourceGotTrim(mVirtualInputActive[number] ? mInputSources[number] : mVirtualSources[number]);
}
