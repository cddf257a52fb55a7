// Mix external inputs with talkback and the signal generator taking them over, the
// click-free switching driven by the tick, the FX path check and the side-chain keys.
#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cChannelMapperClients.h"

namespace
{
const char* const OUT_OF_RANGE = "Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
                                 "InputSource.mNumberOfElements = %d";
const char* const UNSUPPORTED_SOURCE =
    "SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a sidechain";

// The fourth mix source point of the keying channel.
bool SideChainSource(eAudioChannelType kind, UBYTE& port, UWORD& first, UWORD& count)
{
    if (kind == AUDIO_CHANNEL_INPUT)
    {
        port = cHardwareChannelMap::INPUT_PROCESSOR_PORT;
        first = 768;
        count = cChannelMapperBase::NUMBER_OF_INPUT_CHANNELS;
        return true;
    }
    if (kind == AUDIO_CHANNEL_MIX)
    {
        port = cHardwareChannelMap::MIX_PROCESSOR_PORT;
        first = 320;
        count = cChannelMapper::NUMBER_OF_MIXES;
        return true;
    }
    DEBUG_ERR(UNSUPPORTED_SOURCE, static_cast<int>(kind));
    return false;
}
} // namespace

bool cChannelMapper::IsStereoRightMix(UBYTE mix) const
{
    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    return mix < NUMBER_OF_MIXES && configuration.IsMixChannelStereo(mix) && !configuration.IsMixChannelStereoLHS(mix);
}

bool cChannelMapper::IsStereoLeftMix(UBYTE mix) const
{
    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    return mix + 1 < NUMBER_OF_MIXES && configuration.IsMixChannelStereo(mix) && configuration.IsMixChannelStereoLHS(mix);
}

bool cChannelMapper::GetTalkbackActive() const
{
    if (!mTalkbackActive)
        return false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mTalkbackAssign[mix] != 0)
            return true;
    return false;
}

void cChannelMapper::RequestExternalInputChange(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    mSwitchState[mix] = 1;
    mCountdown[mix] = SWITCH_COUNTDOWN;
    mTickWorkPending = true;
}

void cChannelMapper::SendTalkbackActive()
{
    InformByte(P_TALKBACK_ACTIVE, BoolToUBYTE(GetTalkbackActive()));
}

void cChannelMapper::SetTalkbackAssignState(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES || IsStereoRightMix(mix))
        return;
    mTalkbackAssign[mix] = BoolToUBYTE(on);
    const bool stereo = IsStereoLeftMix(mix);
    if (stereo)
    {
        mTalkbackAssign[mix + 1] = BoolToUBYTE(on);
        InformByte(static_cast<UWORD>(P_TALKBACK_ASSIGN + mix + 1), BoolToUBYTE(on));
    }
    RequestExternalInputChange(mix);
    if (stereo)
        RequestExternalInputChange(static_cast<UBYTE>(mix + 1));
    SendTalkbackActive();
}

void cChannelMapper::SetSignalGeneratorAssignState(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES || IsStereoRightMix(mix))
        return;
    mSignalGeneratorAssign[mix] = BoolToUBYTE(on);
    const bool stereo = IsStereoLeftMix(mix);
    if (stereo)
    {
        mSignalGeneratorAssign[mix + 1] = BoolToUBYTE(on);
        InformByte(static_cast<UWORD>(P_SIGNAL_GENERATOR_ASSIGN + mix + 1), BoolToUBYTE(on));
    }
    // Talkback holds the input while it is on it.
    for (UBYTE m = mix; m <= mix + (stereo ? 1 : 0); ++m)
        if (!(mTalkbackActive && mTalkbackAssign[m] != 0))
            RequestExternalInputChange(m);
}

void cChannelMapper::TalkbackAssignClear()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        mTalkbackAssign[mix] = 0;
        RequestExternalInputChange(mix);
    }
    SendTalkbackActive();
}

void cChannelMapper::TalkbackReset()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mTalkbackAssign[mix] != 0 && !IsStereoRightMix(mix))
        {
            SetTalkbackAssignState(mix, false);
            InformByte(static_cast<UWORD>(P_TALKBACK_ASSIGN + mix), 0);
        }
}

void cChannelMapper::TalkbackTalkChanged()
{
    const bool active = mTalkRequest[0] || mTalkRequest[1];
    if (active == mTalkbackActive)
        return;
    mTalkbackActive = active;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        if (mTalkbackAssign[mix] != 0)
            RequestExternalInputChange(mix);
    SendTalkbackActive();
}

void cChannelMapper::ClearTalkbackAndSignalGeneratorAssignments()
{
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        mTalkbackAssign[mix] = 0;
        mSignalGeneratorAssign[mix] = 0;
        RequestExternalInputChange(mix);
    }
}

void cChannelMapper::ActionTick()
{
    if (!mTickWorkPending)
        return;
    mTickWorkPending = false;
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (mSwitchState[mix] == 2)
        {
            mSwitchState[mix] = 0;
            if (mClients && mClients->HasMixChannel(mix))
                mClients->UnMuteExternalInput(mix);
            mTickWorkPending = true;
        }
        else if (mSwitchState[mix] == 1)
        {
            if (mCountdown[mix] == SWITCH_COUNTDOWN)
            {
                if (!mClients || !mClients->HasMixChannel(mix))
                {
                    mCountdown[mix] = SWITCH_COUNTDOWN - 1;
                    mTickWorkPending = true;
                    continue;
                }
                mClients->MuteExternalInput(mix, EXTERNAL_INPUT_ATTENUATION);
            }
            if (--mCountdown[mix] == 0)
            {
                mCountdown[mix] = SWITCH_COUNTDOWN;
                mSwitchState[mix] = 2;
                ChangeExternalInputSource(mix);
            }
            mTickWorkPending = true;
        }
    }
}

void cChannelMapper::ChangeExternalInputSource(UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    sAudioSource source;
    UBYTE offset = 0;
    if (mTalkbackActive && mTalkbackAssign[mix] != 0)
        source = sAudioSource(SOURCE_TALKBACK_OUTPUT, 0);
    else if (mSignalGeneratorAssign[mix] != 0)
        source = sAudioSource(SOURCE_SIG_GEN, 0);
    else
    {
        source = GetExternalAudioSourceFromMixNumber(mix);
        const bool monoOutput = IsMonoMixOutput(source);
        const bool pafl = GetMixerConfiguration().GetChannelStripTypeIncPAFLFromMixNumber(mix) == STEREO_PAFL_CHANNEL;
        if (IsStereoRightMix(mix) && !monoOutput && !pafl)
            offset = 1;
    }
    mMap.ConfigureDestination(cHardwareChannelMap::MIX_PROCESSOR_PORT, static_cast<UWORD>(64 + mix), source, offset,
                              false);
}

void cChannelMapper::CheckForLongReturnsAndOutputsSourcedFromFX()
{
    auto scan = [&](const sAudioSource* table, UWORD count) {
        for (UWORD i = 0; i < count; ++i)
            if (table[i].mSourceType == SOURCE_FX_UNIT_OUTPUT && table[i].mSourceNumber / 2 < NUMBER_OF_FX_UNITS)
                mShortReturn[table[i].mSourceNumber / 2] = false;
    };
    scan(mTables[T_INPUT].mEntries, mTables[T_INPUT].mCount);
    scan(mTables[T_FX_INPUTS].mEntries, mTables[T_FX_INPUTS].mCount);
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
        scan(mTables[T_EXTERNAL_INPUT_FIRST + kind].mEntries, mTables[T_EXTERNAL_INPUT_FIRST + kind].mCount);
}

void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    const sAudioSource* inputs = mTables[T_FX_INPUTS].mEntries;
    for (UBYTE u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        const sAudioSource& left = inputs[2 * u];
        mShortReturn[u] = true;
        if (left.mSourceType == SOURCE_FX_SEND)
        {
            mShortSend[u] = true;
            mInserted[u] = false;
            continue;
        }
        mShortSend[u] = false;
        mInserted[u] = IsInsertSend(left);
        if (mInserted[u])
            mShortReturn[u] = false;
    }
    CheckForLongReturnsAndOutputsSourcedFromFX();
    for (UBYTE u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        if (mClients)
        {
            mClients->TurnOnShortReturn(u, mShortReturn[u]);
            mClients->TurnOnShortSend(u, mShortSend[u]);
            mClients->BypassWetDry(u, !mInserted[u]);
        }
        InformByte(static_cast<UWORD>(P_SHORT_RETURN + u), BoolToUBYTE(mShortReturn[u]));
        InformByte(static_cast<UWORD>(P_SHORT_SEND + u), BoolToUBYTE(mShortSend[u]));
    }
}

void cChannelMapper::WriteSideChainKey(UBYTE port, UWORD element, UBYTE sourcePort, UWORD sourceElement)
{
    const int index = mMap.GetDestinationIndex(port, element);
    if (index < 0)
    {
        DEBUG_ERR("No channel map destination for port %d element %d", port, element);
        return;
    }
    RouterStructures::sChannelMap entry{};
    entry.mCoefficientIndex = 0;
    entry.mDefaultSource = false;
    entry.mInvert = false;
    entry.mPortNumber = sourcePort;
    entry.mElement = sourceElement;
    mMap.SetChannelMap(static_cast<UWORD>(index), entry);
}

void cChannelMapper::SetSideChainSelect(bool compressor, eAudioChannelType keyedKind, UBYTE channel, bool stereo,
                                        eAudioChannelType sourceKind, UBYTE sourceNumber)
{
    UBYTE sourcePort = 0;
    UWORD first = 0;
    UWORD count = 0;
    if (!SideChainSource(sourceKind, sourcePort, first, count))
        return;
    UBYTE port = 0;
    UWORD leftKey = 0;
    UWORD rightKey = 0;
    if (keyedKind == AUDIO_CHANNEL_INPUT && channel < NUMBER_OF_INPUT_CHANNELS)
    {
        port = cHardwareChannelMap::INPUT_PROCESSOR_PORT;
        leftKey = static_cast<UWORD>((compressor ? 640 : 256) + channel);
        rightKey = static_cast<UWORD>((compressor ? 768 : 384) + channel);
    }
    else if (keyedKind == AUDIO_CHANNEL_MIX && channel < NUMBER_OF_MIXES)
    {
        if (!compressor)
        {
            DEBUG_ERR("Attempting to set gate sidechain in Mix Channel. Compressor: %d", compressor);
            return;
        }
        port = cHardwareChannelMap::MIX_PROCESSOR_PORT;
        leftKey = static_cast<UWORD>(256 + channel);
        rightKey = static_cast<UWORD>(320 + channel);
    }
    else
    {
        DEBUG_ERR("SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related "
                  "functionality",
                  keyedKind);
        return;
    }
    if (sourceNumber >= count)
    {
        DEBUG_ERR(OUT_OF_RANGE, sourcePort, sourceNumber, count);
        return;
    }
    WriteSideChainKey(port, leftKey, sourcePort, static_cast<UWORD>(first + sourceNumber));
    if (!stereo)
        WriteSideChainKey(port, rightKey, sourcePort, static_cast<UWORD>(first + sourceNumber));
    else if (sourceNumber + 1 >= count)
        DEBUG_ERR(OUT_OF_RANGE, sourcePort, sourceNumber + 1, count);
    else
        WriteSideChainKey(port, rightKey, sourcePort, static_cast<UWORD>(first + sourceNumber + 1));
}

sAudioSource cChannelMapper::GetDynamicsUnitSource(UBYTE unit) const
{
    return unit < NUMBER_OF_VYM8_INPUTS ? mTables[T_VYM8].mEntries[unit] : sAudioSource();
}

void cChannelMapper::SetDynamicsSideChainSelect(UBYTE unit, bool stereo, eAudioChannelType sourceKind,
                                                UBYTE sourceNumber)
{
    UBYTE sourcePort = 0;
    UWORD first = 0;
    UWORD count = 0;
    if (!SideChainSource(sourceKind, sourcePort, first, count))
        return;
    if (unit >= NUMBER_OF_VYM8_INPUTS || sourceNumber >= count)
    {
        DEBUG_ERR(OUT_OF_RANGE, sourcePort, sourceNumber, count);
        return;
    }
    const UBYTE port = cHardwareChannelMap::DYNAMICS_PROCESSOR_PORT;
    WriteSideChainKey(port, static_cast<UWORD>(32 + unit), sourcePort, static_cast<UWORD>(first + sourceNumber));
    if (!stereo)
        WriteSideChainKey(port, static_cast<UWORD>(64 + unit), sourcePort, static_cast<UWORD>(first + sourceNumber));
    else if (sourceNumber + 1 >= count)
        DEBUG_ERR(OUT_OF_RANGE, sourcePort, sourceNumber + 1, count);
    else
        WriteSideChainKey(port, static_cast<UWORD>(64 + unit), sourcePort,
                          static_cast<UWORD>(first + sourceNumber + 1));
}
