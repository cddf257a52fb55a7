// The patch handlers: each takes one table from a message (a parameter or a status
// section), keeps what changed, marks it and re-patches the router map.
#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "cAudioDriver.h"
#include "cChannelMapperClients.h"
#include "cChannelSelectorLinkRequests.h"
#include "cChannelSelectorManager.h"
#include "cOutputPolarity.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstdio>

namespace
{
const UBYTE LINK_SYNC = 255;

bool IsInternalReturn(const sAudioSource& source)
{
    return source.mSourceType == SOURCE_FX_UNIT_OUTPUT || source.mSourceType == SOURCE_VYM8_OUTPUT;
}
} // namespace

bool cChannelMapper::IsInsertSend(const sAudioSource& source)
{
    const SLONG type = source.mSourceType;
    return type == SOURCE_INPUT_INSERT_A_SEND || type == SOURCE_INPUT_INSERT_B_SEND ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

bool cChannelMapper::IsMonoMixOutput(const sAudioSource& source)
{
    return source.mSourceType == SOURCE_MONO_GROUP_OUTPUT || source.mSourceType == SOURCE_MONO_AUX_OUTPUT ||
           source.mSourceType == SOURCE_MONO_MATRIX_OUTPUT;
}

bool cChannelMapper::CanUpdateEvenIfInsertSend(const sAudioSource& current, const sAudioSource& received) const
{
    return !(mApplying && mSafes.mInsertPatchbay && !mForced && (IsInsertSend(current) || IsInsertSend(received)));
}

bool cChannelMapper::IsStereoKind(eMixKind kind)
{
    return kind == MK_STEREO_GROUP || kind == MK_STEREO_AUX || kind == MK_STEREO_MATRIX;
}

eChannelStripType cChannelMapper::StripTypeOfKind(eMixKind kind)
{
    static const eChannelStripType TYPES[NUMBER_OF_MIX_KINDS] = {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL,
                                                                 MONO_AUX_CHANNEL,   STEREO_AUX_CHANNEL,
                                                                 MAIN_CHANNEL,       MONO_MATRIX_CHANNEL,
                                                                 STEREO_MATRIX_CHANNEL};
    return TYPES[kind];
}

UBYTE cChannelMapper::ConfiguredMixes(eMixKind kind) const
{
    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    switch (kind)
    {
    case MK_MONO_GROUP: return configuration.mMonoGroups;
    case MK_STEREO_GROUP: return configuration.mStereoGroups;
    case MK_MONO_AUX: return configuration.mMonoAuxes;
    case MK_STEREO_AUX: return configuration.mStereoAuxes;
    case MK_MAIN: return configuration.GetNumberOfMainMixChannels();
    case MK_MONO_MATRIX: return configuration.mMonoMatrices;
    case MK_STEREO_MATRIX: return configuration.mStereoMatrices;
    default: return 0;
    }
}

UBYTE cChannelMapper::MixOfEntry(eMixKind kind, UWORD entry) const
{
    return GetMixerConfiguration().GetNumberOfMixChannel(StripTypeOfKind(kind), static_cast<UBYTE>(entry));
}

void cChannelMapper::SetChannelSelectorManager(cChannelSelectorManager* manager)
{
    mSelectorLinks = manager;
}

void cChannelMapper::LinkInputMicPre(UBYTE channel, bool remove)
{
    if (mSelectorLinks && channel < NUMBER_OF_INPUT_CHANNELS)
        mSelectorLinks->LinkInputMicPre(channel, remove);
}

void cChannelMapper::LinkExternalInput(UBYTE mix, bool remove)
{
    if (mSelectorLinks && mix < NUMBER_OF_MIXES)
        mSelectorLinks->LinkExternalInput(mix, remove);
}

bool cChannelMapper::RouterOutputPatch(const cVQNetMessage& message, int& position, eTable table, UWORD count,
                                       UBYTE port, UWORD firstElement, const bool* inverts, bool write)
{
    sTableState& state = mTables[table];
    bool changed = false;
    for (UWORD i = 0; i < count && i < state.mCount; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received == state.mEntries[i] || !CanUpdateEvenIfInsertSend(state.mEntries[i], received))
            continue;
        state.mChanged[i] = 1;
        state.mEntries[i] = received;
        changed = true;
        if (write)
            mMap.ConfigureDestination(port, static_cast<UWORD>(firstElement + i), received, 0,
                                      inverts ? inverts[i] : false);
    }
    return changed;
}

bool cChannelMapper::InputChannelPatch(const cVQNetMessage& message, int& position)
{
    sTableState& state = mTables[T_INPUT];
    bool changed = false;
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received == state.mEntries[i])
            continue;
        state.mChanged[i] = 1;
        LinkInputMicPre(i, true);
        state.mEntries[i] = received;
        LinkInputMicPre(i, false);
        if (!VirtualInputActive(i))
            mMap.ConfigureDestination(cHardwareChannelMap::INPUT_PROCESSOR_PORT, static_cast<UWORD>(128 + i), received,
                                      0, false);
        changed = true;
    }
    if (changed && *mMode == VirtualSoundCheckRecord)
    {
        RepatchIOPortOutputs(0);
        RepatchIOPortOutputs(1);
        RepatchNPathOutputs();
    }
    return changed;
}

bool cChannelMapper::VirtualInputChannelPatch(const cVQNetMessage& message, int& position)
{
    sTableState& state = mTables[T_VIRTUAL];
    bool changed = false;
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received == state.mEntries[i])
            continue;
        if (VirtualInputActive(i))
            LinkInputMicPre(i, true);
        state.mEntries[i] = received;
        state.mChanged[i] = 1;
        LinkInputMicPre(i, false);
        mMap.ConfigureDestination(cHardwareChannelMap::INPUT_PROCESSOR_PORT, static_cast<UWORD>(128 + i),
                                  VirtualInputActive(i) ? received : mTables[T_INPUT].mEntries[i], 0, false);
        changed = true;
    }
    return changed;
}

bool cChannelMapper::VirtualSoundCheckOutputPatch(const cVQNetMessage& message, int& position)
{
    sTableState& state = mTables[T_VIRTUAL_FEEDS];
    bool changed = false;
    for (UBYTE o = 0; o < NUMBER_OF_VIRTUAL_OUTPUTS; ++o, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received == state.mEntries[o])
            continue;
        state.mEntries[o] = received;
        state.mChanged[o] = 1;
        changed = true;
    }
    // Any other port value: the feeds are only kept.
    if (*mVirtualPort <= 1)
        RepatchIOPortOutputs(*mVirtualPort);
    return changed;
}

bool cChannelMapper::IPChannelInsertReturnPatch(const cVQNetMessage& message, int& position,
                                                cChannelMapperClients::eInsert which)
{
    const bool a = which == cChannelMapperClients::INSERT_A;
    const bool changed = RouterOutputPatch(message, position, a ? T_INSERT_A : T_INSERT_B, NUMBER_OF_INPUT_CHANNELS,
                                           cHardwareChannelMap::INPUT_PROCESSOR_PORT, a ? 512 : 896, nullptr, true);
    if (changed)
        AssignInputInserts(which);
    return changed;
}

void cChannelMapper::AssignInputInserts(cChannelMapperClients::eInsert which)
{
    const sAudioSource* returns = mTables[which == cChannelMapperClients::INSERT_A ? T_INSERT_A : T_INSERT_B].mEntries;
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        const sAudioSource& source = returns[i];
        if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        {
            if (mClients)
                mClients->AssignInputInsert(which, i, false, false);
            continue;
        }
        if (mClients)
            mClients->AssignInputInsert(which, i, true, IsInternalReturn(source));
        ResetToZerodB(source);
    }
}

bool cChannelMapper::IOPortOutputPatch(const cVQNetMessage& message, int& position, UBYTE slot)
{
    sTableState& state = mTables[slot == 0 ? T_IO_PORT_1 : T_IO_PORT_2];
    const UBYTE port = slot == 0 ? cHardwareChannelMap::IO_MODULE_1_PORT : cHardwareChannelMap::IO_MODULE_2_PORT;
    bool changed = false;
    for (UBYTE j = 0; j < NUMBER_OF_PORT_OUTPUTS; ++j, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received == state.mEntries[j] || !CanUpdateEvenIfInsertSend(state.mEntries[j], received))
            continue;
        state.mEntries[j] = received;
        state.mChanged[j] = 1;
        changed = true;
        if (*mVirtualPort == slot && VirtualOutputActive(j))
            mMap.ConfigureDestination(port, j, VirtualOutputSource(j), 0, false);
        else
            mMap.ConfigureDestination(port, j, received, 0, mPolarity->GetVorlixPortBPolarity(slot, j));
    }
    return changed;
}

bool cChannelMapper::WJOutputPatch(const cVQNetMessage& message, int& position)
{
    const bool changed = RouterOutputPatch(message, position, T_NPATH, NUMBER_OF_PORT_OUTPUTS);
    RepatchNPathOutputs();
    return changed;
}

bool cChannelMapper::ZUOutputPatch(const cVQNetMessage& message, int& position)
{
    const bool changed = RouterOutputPatch(message, position, T_ZU, NUMBER_OF_ZU_OUTPUTS);
    RepatchNPathOutputs();
    RepatchIOPortOutputs(0);
    RepatchIOPortOutputs(1);
    return changed;
}

bool cChannelMapper::LocalOutputPatch(const cVQNetMessage& message, int& position)
{
    std::array<bool, NUMBER_OF_LOCAL_OUTPUTS> polarity{};
    for (UBYTE i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
        polarity[i] = mPolarity->GetLocalOutputPolarity(i);
    return RouterOutputPatch(message, position, T_LOCAL, NUMBER_OF_LOCAL_OUTPUTS, cHardwareChannelMap::LOCAL_IO_PORT, 0,
                             polarity.data(), true);
}

bool cChannelMapper::RackPatch(const cVQNetMessage& message, int& position)
{
    const bool changed = RouterOutputPatch(message, position, T_FX_INPUTS, NUMBER_OF_FX_UNIT_INPUTS);
    if (changed)
        RepatchFXPort();
    return changed;
}

bool cChannelMapper::TalkbackPatch(const cVQNetMessage& message, int& position)
{
    sTableState& state = mTables[T_TALKBACK];
    const sAudioSource received = sAudioSource::Unpack(message, position);
    position += sAudioSource::WIRE_LENGTH;
    const bool changed = received != state.mEntries[0];
    if (changed)
    {
        state.mEntries[0] = received;
        state.mChanged[0] = 1;
    }
    mMap.ConfigureDestination(cHardwareChannelMap::MONITOR_PROCESSOR_PORT, 8, state.mEntries[0], 0, false);
    return changed;
}

bool cChannelMapper::ExternalTalkToPAFLPatch(const cVQNetMessage& message, int& position)
{
    sTableState& state = mTables[T_EXTERNAL_TALK];
    bool changed = false;
    for (UBYTE i = 0; i < NUMBER_OF_EXTERNAL_TALK_TO_PAFL; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (received != state.mEntries[i])
        {
            state.mEntries[i] = received;
            state.mChanged[i] = 1;
            changed = true;
        }
    }
    mMap.ConfigureExternalTalkToPAFLPatchBay();
    return changed;
}

bool cChannelMapper::DynamicsUnitPatch(const cVQNetMessage& message, int& position)
{
    return RouterOutputPatch(message, position, T_VYM8, NUMBER_OF_VYM8_INPUTS,
                             cHardwareChannelMap::DYNAMICS_PROCESSOR_PORT, 0, nullptr, true);
}

bool cChannelMapper::USBPatch(const cVQNetMessage& message, int& position, UWORD entries)
{
    // Only the record feeds are patched; whatever else the form carries is stepped over.
    int start = position;
    const bool changed =
        RouterOutputPatch(message, start, T_USB, 2, cHardwareChannelMap::SERIAL_IO_PORT, 2, nullptr, true);
    position += entries * sAudioSource::WIRE_LENGTH;
    return changed;
}

bool cChannelMapper::ModMiniIOPortOutputPatch(const cVQNetMessage& message, int& position)
{
    return RouterOutputPatch(message, position, T_MOD_MINI, NUMBER_OF_MOD_MINI_OUTPUTS,
                             cHardwareChannelMap::MOD_MINI_IO_PORT, 0, nullptr, true);
}

bool cChannelMapper::MixExternalInputPatch(const cVQNetMessage& message, int& position, eMixKind kind, UWORD entries)
{
    sTableState& state = mTables[T_EXTERNAL_INPUT_FIRST + kind];
    const UBYTE configured = ConfiguredMixes(kind);
    const bool stereo = IsStereoKind(kind);
    bool changed = false;
    for (UWORD i = 0; i < entries; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (i >= state.mCount || received == state.mEntries[i])
            continue;
        changed = true;
        if (i >= configured)
        {
            state.mEntries[i] = received;
            state.mChanged[i] = 1;
            continue;
        }
        const UBYTE mix = MixOfEntry(kind, i);
        LinkExternalInput(mix, true);
        if (stereo)
            LinkExternalInput(static_cast<UBYTE>(mix + 1), true);
        state.mEntries[i] = received;
        state.mChanged[i] = 1;
        LinkExternalInput(mix, false);
        if (stereo)
            LinkExternalInput(static_cast<UBYTE>(mix + 1), false);
        WriteMixExternalInput(kind, i);
    }
    return changed;
}

void cChannelMapper::WriteMixExternalInput(eMixKind kind, UWORD entry)
{
    const UBYTE mix = MixOfEntry(kind, entry);
    if (mix >= NUMBER_OF_MIXES)
        return;
    // Talkback and the signal generator hold the input while they are on it.
    if ((GetTalkbackActive() && IsTalkbackAssigned(mix)) || IsSignalGeneratorAssigned(mix))
        return;
    const sAudioSource& source = mTables[T_EXTERNAL_INPUT_FIRST + kind].mEntries[entry];
    mMap.ConfigureDestination(cHardwareChannelMap::MIX_PROCESSOR_PORT, static_cast<UWORD>(64 + mix), source, 0, false);
    if (IsStereoKind(kind))
        mMap.ConfigureDestination(cHardwareChannelMap::MIX_PROCESSOR_PORT, static_cast<UWORD>(65 + mix), source,
                                  IsMonoMixOutput(source) ? 0 : 1, false);
}

bool cChannelMapper::MixInsertReturnPatch(const cVQNetMessage& message, int& position, eMixKind kind, UWORD entries)
{
    sTableState& state = mTables[T_MIX_INSERT_FIRST + kind];
    const UBYTE configured = ConfiguredMixes(kind);
    bool changed = false;
    for (UWORD i = 0; i < entries; ++i, position += sAudioSource::WIRE_LENGTH)
    {
        const sAudioSource received = sAudioSource::Unpack(message, position);
        if (i >= state.mCount || received == state.mEntries[i])
            continue;
        state.mEntries[i] = received;
        state.mChanged[i] = 1;
        changed = true;
        if (i < configured)
        {
            AssignMixInsert(kind, i);
            WriteMixInsertReturn(kind, i);
        }
    }
    return changed;
}

void cChannelMapper::AssignMixInsert(eMixKind kind, UWORD entry)
{
    const UBYTE mix = MixOfEntry(kind, entry);
    if (mix >= NUMBER_OF_MIXES)
        return;
    const bool stereo = IsStereoKind(kind);
    const sAudioSource& source = mTables[T_MIX_INSERT_FIRST + kind].mEntries[entry];
    const bool muted = source.mSourceType == SOURCE_MUTED_CHANNEL;
    const bool internal = !muted && IsInternalReturn(source);
    if (mClients)
    {
        mClients->AssignMixInsert(mix, !muted, internal);
        if (stereo)
            mClients->AssignMixInsert(static_cast<UBYTE>(mix + 1), !muted, internal);
    }
    if (muted)
        return;
    ResetToZerodB(source);
    if (stereo)
        ResetToZerodB(sAudioSource(source.mSourceType, static_cast<UWORD>(source.mSourceNumber + 1)));
}

void cChannelMapper::SetInsertAssignments()
{
    if (!mClients)
        return;
    for (cChannelMapperClients::eInsert which : {cChannelMapperClients::INSERT_A, cChannelMapperClients::INSERT_B})
    {
        const sAudioSource* returns =
            mTables[which == cChannelMapperClients::INSERT_A ? T_INSERT_A : T_INSERT_B].mEntries;
        for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
        {
            const bool present = returns[i].mSourceType != SOURCE_MUTED_CHANNEL;
            mClients->AssignInputInsert(which, i, present, present && IsInternalReturn(returns[i]));
        }
    }
    for (int k = 0; k < NUMBER_OF_MIX_KINDS; ++k)
    {
        const eMixKind kind = static_cast<eMixKind>(k);
        const sTableState& table = mTables[T_MIX_INSERT_FIRST + kind];
        const UBYTE configured = ConfiguredMixes(kind);
        for (UWORD i = 0; i < configured && i < table.mCount; ++i)
        {
            const UBYTE mix = MixOfEntry(kind, i);
            if (mix >= NUMBER_OF_MIXES)
                continue;
            const bool present = table.mEntries[i].mSourceType != SOURCE_MUTED_CHANNEL;
            const bool internal = present && IsInternalReturn(table.mEntries[i]);
            mClients->AssignMixInsert(mix, present, internal);
            if (IsStereoKind(kind) && mix + 1 < NUMBER_OF_MIXES)
                mClients->AssignMixInsert(static_cast<UBYTE>(mix + 1), present, internal);
        }
    }
}

void cChannelMapper::WriteMixInsertReturn(eMixKind kind, UWORD entry)
{
    const UBYTE mix = MixOfEntry(kind, entry);
    if (mix >= NUMBER_OF_MIXES)
        return;
    const sAudioSource& source = mTables[T_MIX_INSERT_FIRST + kind].mEntries[entry];
    mMap.ConfigureDestination(cHardwareChannelMap::MIX_PROCESSOR_PORT, static_cast<UWORD>(192 + mix), source, 0, false);
    if (IsStereoKind(kind))
        mMap.ConfigureDestination(cHardwareChannelMap::MIX_PROCESSOR_PORT, static_cast<UWORD>(193 + mix), source, 1,
                                  false);
}

void cChannelMapper::RepatchMixExternalInputs()
{
    const UWORD mixes = GetMixerConfiguration().GetNumberOfMixes();
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES && mix < mixes; ++mix)
        if (!(GetTalkbackActive() && IsTalkbackAssigned(mix)) && !IsSignalGeneratorAssigned(mix))
            ChangeExternalInputSource(mix);
}

void cChannelMapper::RepatchMixInsertReturns()
{
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
    {
        const UBYTE configured = ConfiguredMixes(static_cast<eMixKind>(kind));
        for (UWORD i = 0; i < configured && i < mTables[T_MIX_INSERT_FIRST + kind].mCount; ++i)
            WriteMixInsertReturn(static_cast<eMixKind>(kind), i);
    }
}

void cChannelMapper::LinkMicPreToZerodB(const sAudioSource& source, bool remove)
{
    const char* format = nullptr;
    UWORD limit = 0;
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
        format = "RoravAzu Analogue Input, Number %02d";
        limit = 12;
        break;
    case SOURCE_IO_PORT_1_INPUT:
        format = "RoravAzu Port B Analogue Input, Slot 1, Number %02d";
        limit = 128;
        break;
    case SOURCE_IO_PORT_2_INPUT:
        format = "RoravAzu Port B Analogue Input, Slot 2 Number %02d";
        limit = 128;
        break;
    case SOURCE_NPATH_INPUT:
        format = "RoravAzu WJ Analogue Input, Number %02d";
        limit = 128;
        break;
    default: return;
    }
    // A socket that does not exist has no preamp to reset; a link to it would wait for ever.
    if (source.mSourceNumber >= limit || !gSystemBuilder)
        return;
    char socket[64];
    snprintf(socket, sizeof(socket), format, source.mSourceNumber + 1);
    if (!cProcessingObjectCatalog::IsBuilt(ZERO_DB_MIC_PRE) || !cProcessingObjectCatalog::IsBuilt(socket))
        return;
    const UBYTE removeFlag = remove ? 1 : 0;
    cAudioDriver::AddLinkCommand(ZERO_DB_MIC_PRE, 4096, socket, 4097, removeFlag, LINK_SYNC, true);
    cAudioDriver::AddLinkCommand(ZERO_DB_MIC_PRE, 4097, socket, 4099, removeFlag, LINK_SYNC, true);
    cAudioDriver::AddLinkCommand(ZERO_DB_MIC_PRE, 4098, socket, 4100, removeFlag, LINK_SYNC, true);
}

void cChannelMapper::ResetToZerodB(const sAudioSource& source)
{
    // The socket takes the 0 dB values once and stays unlinked.
    LinkMicPreToZerodB(source, false);
    LinkMicPreToZerodB(source, true);
}
