#include "cFXMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cFXMixerDriver.h"
#include "cFollowPanSettingsSource.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"

#include <algorithm>

namespace
{
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
// Position now, target position, crossfade length in frames.
const UWORD RAMP_LENGTH = 6;
const UWORD LAST_PAN_POSITION = 74;
const UWORD BUS_BLOCK = cMixer::NUMBER_OF_MIXES * cFXMixer::NUMBER_OF_CHANNELS;
} // namespace

cFXMixer::cFXMixer(cFXMixerDriver* driver, cNonVolatileStorageManager& store,
                   const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutesInterface* dca,
                   const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                   const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFollowPanSettingsSource* followPan)
    : cMixer(OBJECT_NAME, NUMBER_OF_PARAMETERS, store, NUMBER_OF_CHANNELS, driver, mixerConfiguration, dca,
             recallFilter, updateFilter, followPan)
{
    mAnnounceMessage.Reserve(RAMP_LENGTH);
    if (followPan)
        followPan->RegisterListener(this);
    ConfigureInputStereoStatus();
}

cFXMixer::~cFXMixer() = default;

void cFXMixer::ConfigureInputStereoStatus()
{
    // Every return is a stereo pair; a record that is already stereo keeps its settings.
    UBYTE pairs[NUMBER_OF_CHANNELS / 2];
    std::fill(std::begin(pairs), std::end(pairs), UBYTE(1));
    ApplyInputStereoConfiguration(pairs, NUMBER_OF_CHANNELS / 2);
}

void cFXMixer::ConfigureGainsOnStartUp()
{
    // The send-gain cache starts off everywhere, so only sends that are not off are written.
    RefreshMixer();
}

void cFXMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, NUMBER_OF_CHANNELS);
}

const sInputSceneSafeRecallFilterBase&
cFXMixer::GetSceneSafesRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filters, UBYTE channel) const
{
    return filters.GetFXReturnFilter(channel);
}

void cFXMixer::AnnounceByte(UWORD method, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, method, value);
}

void cFXMixer::AnnounceWord(UWORD method, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, method, value);
}

void cFXMixer::MuteChanged(UBYTE channel)
{
    if (IsValidInput(channel))
        AnnounceByte(P_MUTE + channel, BoolToUBYTE(GetRecord(channel)->mMute));
}

void cFXMixer::MutedByDCAChanged(UBYTE channel, bool muted)
{
    if (IsValidInput(channel))
        AnnounceByte(P_MUTED_BY_DCA_OR_SIP + channel, BoolToUBYTE(muted));
}

void cFXMixer::InformObjectsOfNewRawGain(UBYTE channel, UBYTE bus)
{
    if (IsValidInput(channel) && IsValidBus(bus))
        AnnounceWord(static_cast<UWORD>(P_SEND_GAIN + NUMBER_OF_MIXES * channel + bus),
                     GainToUWORD(GetRawGain(channel, bus)));
}

void cFXMixer::InformObjectsOfNewSettings()
{
    for (UBYTE channel = 0; channel < NUMBER_OF_CHANNELS; channel += 2)
    {
        const sInputAttributes& r = *GetRecord(channel);
        InformObjectsOfNewMainGainSetting(channel, r.mMainGain.mCurrent);
        InformObjectsOfNewMainOnSetting(channel, r.mMainOn);
        InformObjectsOfNewMainMonoOnSetting(channel, r.mMainMonoOn);
        InformObjectsOfNewMuteSetting(channel, r.mMute);
        MutedByDCAChanged(channel, IsChannelMutedByDCAOrSIP(channel));
        InformObjectsOfNewImageControl1Setting(channel, r.mImageControl1, 0);
        InformObjectsOfNewImageControl2Setting(channel, r.mImageControl2, 0);
        AnnounceWord(P_DIVERGENCE + channel, static_cast<UWORD>(r.mDivergence >> 8));
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            InformObjectsOfNewPAFLSetting(channel, bus, r.mPAFLOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
            InformObjectsOfNewGroupOnSetting(channel, bus, r.mGroupOn[bus]);
        for (UBYTE bus = 0; bus < NUMBER_OF_MIXES; ++bus)
        {
            InformObjectsOfNewAuxOnSetting(channel, bus, r.mAuxOn[bus]);
            InformObjectsOfNewAuxPreSetting(channel, bus, r.mAuxPre[bus]);
            InformObjectsOfNewAuxGainSetting(channel, bus, r.mAuxGain[bus].mCurrent);
            InformObjectsOfNewAuxPanSetting(channel, bus, r.mAuxPan[bus], 0);
        }
        for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
            InformObjectsOfNewInDCAGroupSetting(channel, dca, r.mDCAAssign[dca]);
        AnnounceByte(P_SIP_SAFE + channel, BoolToUBYTE(r.mSIPSafe));
    }
}

void cFXMixer::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(GetRecords(), message, false, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(GetRecords(), message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(GetRecords(), message, false, false, 0);
        return;
    default:
        break;
    }
    if (message.mMethod >= P_SEND_GAIN && HandleParameterMessage(message))
        return;
    cMixer::EntrypointMessage(message);
}

bool cFXMixer::HandleParameterMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MAIN_GAIN)
    {
        const unsigned index = method - P_SEND_GAIN;
        if (!HasPayloadLength(message, WORD_LENGTH))
            return true;
        SetRawGainAlwaysAndInform(static_cast<UBYTE>(index / NUMBER_OF_MIXES),
                                  static_cast<UBYTE>(index % NUMBER_OF_MIXES),
                                  UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return true;
    }
    if (method < P_PAFL)
        return HandlePerChannelMessage(message, (method - P_MAIN_GAIN) / NUMBER_OF_CHANNELS,
                                       static_cast<UBYTE>((method - P_MAIN_GAIN) % NUMBER_OF_CHANNELS));
    if (method < P_GROUP_ON)
    {
        const bool secondView = method >= P_PAFL_SECOND_VIEW;
        const unsigned index = method - (secondView ? P_PAFL_SECOND_VIEW : P_PAFL);
        ReceivePAFL(message, static_cast<UBYTE>(index / 2), static_cast<UBYTE>(index % 2), secondView,
                    P_PAFL_SECOND_VIEW);
        return true;
    }
    if (method < P_DCA_ASSIGN)
    {
        const unsigned offset = method - P_GROUP_ON;
        return HandlePerBusMessage(message, offset / BUS_BLOCK,
                                   static_cast<UBYTE>(offset % BUS_BLOCK / NUMBER_OF_MIXES),
                                   static_cast<UBYTE>(offset % NUMBER_OF_MIXES));
    }
    if (method < P_MUTED_BY_DCA_OR_SIP)
    {
        if (!HasPayloadLength(message, SWITCH_LENGTH))
            return true;
        const unsigned index = method - P_DCA_ASSIGN;
        SetDCAGroupAssign(static_cast<UBYTE>(index % NUMBER_OF_DCAS), static_cast<UBYTE>(index / NUMBER_OF_DCAS),
                          UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return true;
    }
    if (method < P_WEDGE)
    {
        DEBUG_ERR("%s - parameter %d is announced only", GetName(), method);
        return true;
    }
    if (method < P_ALL_GROUP_ON)
    {
        if (!HasPayloadLength(message, SWITCH_LENGTH))
            return true;
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method < P_IEM)
            SetWedgeOnSwitch(static_cast<UBYTE>(method - P_WEDGE), on);
        else
            SetIEMOnSwitch(static_cast<UBYTE>(method - P_IEM), on);
        InformOtherObjects(message);
        return true;
    }
    if (method < P_ALL_AUX_ON)
        ReceiveSetAll(message, static_cast<UBYTE>(method - P_ALL_GROUP_ON), BS_GROUP_ON, P_GROUP_ON);
    else if (method < P_ALL_AUX_PRE)
        ReceiveSetAll(message, static_cast<UBYTE>(method - P_ALL_AUX_ON), BS_AUX_ON, P_AUX_ON);
    else if (method < P_MATRIX_ON)
        ReceiveSetAll(message, static_cast<UBYTE>(method - P_ALL_AUX_PRE), BS_AUX_PRE, P_AUX_PRE);
    else if (method < P_SIP_SAFE)
    {
        const unsigned offset = method - P_MATRIX_ON;
        return HandlePerBusMessage(message, 5 + offset / BUS_BLOCK,
                                   static_cast<UBYTE>(offset % BUS_BLOCK / NUMBER_OF_MIXES),
                                   static_cast<UBYTE>(offset % NUMBER_OF_MIXES));
    }
    else
        return false;
    return true;
}

bool cFXMixer::HandlePerChannelMessage(cVQNetMessage& message, unsigned block, UBYTE channel)
{
    const bool isGain = block == 0 || block == 8 || block == 9;
    const bool isPan = block == 4 || block == 5 || block == 7;
    const UWORD length = isGain || isPan ? WORD_LENGTH : SWITCH_LENGTH;
    if (!HasPayloadLength(message, length))
        return true;
    if (isPan)
    {
        const bool sixBytes = message.GetLength() >= RAMP_LENGTH;
        const UWORD position = message.GetDataBufferUWORD(sixBytes ? 2 : 0);
        const UWORD frames = sixBytes && block != 7 ? message.GetDataBufferUWORD(4) : 0;
        if (position > LAST_PAN_POSITION)
        {
            DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
            return true;
        }
        const UWORD value = static_cast<UWORD>(position << 8);
        if (block == 4)
            SetImageControl1(channel, value, frames);
        else if (block == 5)
            SetImageControl2(channel, value, frames);
        else
            SetMainDivergence(channel, value);
        SetThisInputsGains(channel);
        if (block == 4)
            UpdateFollowPan(channel, GetRecord(channel)->mImageControl1, frames);
        InformOtherObjects(message);
        return true;
    }
    if (block == 6)
    {
        const UBYTE mode = message.GetDataBufferUBYTE(0);
        if (mode > LCR_MODE_L_C_R_PLUS)
        {
            DEBUG_ERR("%s - LCR mode %d out of range", GetName(), mode);
            return true;
        }
        SetLCRMode(channel, static_cast<eLCRMode>(mode));
        SetThisInputsGains(channel);
        InformOtherObjects(message);
        return true;
    }
    const SWORD gain = isGain ? UWORDToGain(message.GetDataBufferUWORD(0)) : 0;
    const bool on = !isGain && UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool muteBefore = GetInputMute(channel);
    switch (block)
    {
    case 0: SetMainGain(channel, gain); break;
    case 1: SetMainOnSwitch(channel, on); break;
    case 2: SetMainMonoOnSwitch(channel, on); break;
    case 3:
        SetMainMute(channel, on);
        if (muteBefore != on)
            MuteChanged(channel);
        break;
    case 8: SetMainLFESend(channel, gain); break;
    default: SetMainNonLFELevel(channel, gain); break;
    }
    InformOtherObjects(message);
    return true;
}

bool cFXMixer::HandlePerBusMessage(cVQNetMessage& message, unsigned block, UBYTE channel, UBYTE bus)
{
    // Blocks 0 to 4: group on, aux on, aux pre, aux gain, aux pan; 5 to 8 the matrix's.
    const bool isPan = block == 4 || block == 8;
    const bool isGain = block == 3 || block == 7;
    if (!HasPayloadLength(message, isPan || isGain ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    if (isPan)
    {
        const bool ramp = message.GetLength() >= RAMP_LENGTH;
        const UWORD position = message.GetDataBufferUWORD(ramp ? 2 : 0);
        if (position > LAST_PAN_POSITION)
        {
            DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
            return true;
        }
        // A send whose mix follows the main pan keeps it: the current pan is told instead.
        if (IsMixNumberFollowPanOn(bus))
        {
            const sPanXFade& pan = (block == 4 ? GetRecord(channel)->mAuxPan : GetRecord(channel)->mMatrixPan)[bus];
            if (block == 4)
                InformObjectsOfNewAuxPanSetting(channel, bus, pan, 0);
            else
                InformObjectsOfNewMatrixPanSetting(channel, bus, pan, 0);
            return true;
        }
        const UWORD frames = ramp ? message.GetDataBufferUWORD(4) : 0;
        const UWORD value = static_cast<UWORD>(position << 8);
        const bool applied = block == 4 ? SetAuxPan(GetRecords(), channel, bus, value, frames, false)
                                        : SetMatrixPan(GetRecords(), channel, bus, value, frames, false);
        if (applied)
            InformOtherObjects(message);
        return true;
    }
    const bool on = !isGain && UBYTEToBool(message.GetDataBufferUBYTE(0));
    const SWORD gain = isGain ? UWORDToGain(message.GetDataBufferUWORD(0)) : 0;
    switch (block)
    {
    case 0: SetGroupSwitch(channel, bus, on); break;
    case 1: SetAuxOnSwitch(channel, bus, on); break;
    case 2: SetAuxPreSwitch(channel, bus, on); break;
    case 3: SetAuxGain(channel, bus, gain); break;
    case 5: SetMatrixOnSwitch(channel, bus, on); break;
    case 6: SetMatrixPreSwitch(channel, bus, on); break;
    default: SetMatrixGain(channel, bus, gain); break;
    }
    InformOtherObjects(message);
    return true;
}
