#include "cStripInputChannel.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cChannelMapperBase.h"
#include "cStripBankInterface.h"
#include "cSurfacePermissionSource.h"

#include <cstring>

namespace
{
const UWORD LEVEL_LOW = 0x5800;
const UWORD LEVEL_HIGH = 0x8A00;
const UWORD PAN_HIGH = 74;
const UWORD HPF_LOW = 0x29CB;
const UWORD HPF_HIGH = 0xA162;
const UWORD THRESHOLD_LOW = 0x5200;
const UWORD THRESHOLD_HIGH = 0x9200;
const UWORD AMM_LOW = 0x7100;
const UWORD AMM_HIGH = 0x8F00;
const UBYTE LCR_DIVERGENCE_MODE = 2;
const UBYTE METER_TYPE_FIRST = 2;
const UBYTE METER_TYPE_LAST = 5;
const UWORD METER_SOURCE_BASE = 4201;
// Compressor models without a threshold control.
bool HasNoThreshold(SLONG type)
{
    return type == 6 || type == 7;
}
bool IsSendMix(eChannelStripType type)
{
    return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
}
bool IsMatrixMix(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}
} // namespace

cStripInputChannel::cStripInputChannel(const char* name, const sChannelStripKey& key, cStripBankInterface* bank,
                                       const cRoravAzuDiscoveryObjectBase* rack, const cChannelMapperBase* mapper,
                                       const cPortBSocketType* const portB[NUMBER_OF_PORT_B_SLOTS],
                                       cSurfacePermissionSource* permissions)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, key, bank, rack),
      mInput(key.mChannelStripTypeNumber),
      mChannel(static_cast<UBYTE>(key.mChannelStripTypeNumber % NUMBER_OF_INPUTS)),
      mMapper(mapper),
      mPortB{portB ? portB[0] : nullptr, portB ? portB[1] : nullptr},
      mPermissions(permissions),
      mGroupAssign{},
      mSendOn{},
      mSendPre{},
      mSendLevel{},
      mSendPan{},
      mMatrixOn{},
      mMatrixPre{},
      mMatrixLevel{},
      mMatrixPan{},
      mCompressorThreshold(0),
      mAMMPriority(0),
      mAMMMode(false),
      mAMMActiveInput(false),
      mTrimOnSurface(false),
      mVirtualSoundCheck(mapper && mapper->VirtualInputActive(key.mChannelStripTypeNumber)),
      mMeterSource(INITIAL_METER_SOURCE)
{
    mChannelNumber = mInput;
    mMixNumber = mInput;
    mIsStereo = GetInputConfiguration().mInputPairIsStereo[mChannel / 2] != 0;
    CreateAssignments(0);
}

cStripInputChannel::~cStripInputChannel()
{
    Unregister();
}

bool cStripInputChannel::Permitted(nPermissions::eUserPermissions permission) const
{
    if (!mPermissions || mPermissions->GetCurrentUserPermission(permission))
        return true;
    mPermissions->NotifyPermissionBlocked();
    return false;
}

bool cStripInputChannel::SelectedMix(UBYTE& mix) const
{
    mix = mMixChannelBus;
    if (mix < NUMBER_OF_MIXES)
        return true;
    DEBUG_ERR("\"%s\": selected mix %u out of range", GetName(), mix);
    return false;
}

bool cStripInputChannel::IsSelectedMix(UBYTE mix) const
{
    return GetMixType(mix) == mMixChannelStrip.mChannelStripType && mix == mMixChannelBus;
}

void cStripInputChannel::SetGroupAssign(bool assigned, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES || mGroupAssign[mix] == assigned)
        return;
    mGroupAssign[mix] = assigned;
    InformBool(static_cast<UWORD>(P_GROUP_ASSIGN_FIRST + mix), assigned);
}

void cStripInputChannel::SetAuxAssign(bool on, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES || mSendOn[mix] == on)
        return;
    mSendOn[mix] = on;
    InformBool(static_cast<UWORD>(P_SEND_ON_FIRST + mix), on);
}

void cStripInputChannel::SetMatrixAssign(bool on, UBYTE mix)
{
    if (mix >= NUMBER_OF_MIXES || mMatrixOn[mix] == on)
        return;
    mMatrixOn[mix] = on;
    InformBool(static_cast<UWORD>(P_MATRIX_ON_FIRST + mix), on);
}

void cStripInputChannel::StoreSendLevel(bool matrix, UBYTE mix, UWORD value)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("\"%s\": send to mix %u out of range", GetName(), mix);
        return;
    }
    (matrix ? mMatrixLevel : mSendLevel)[mix] = value;
    InformUWORD(static_cast<UWORD>((matrix ? P_MATRIX_LEVEL_FIRST : P_SEND_LEVEL_FIRST) + mix), value);
}

void cStripInputChannel::SetAuxGain(UWORD gain, UBYTE mix)
{
    StoreSendLevel(false, mix, gain);
}

void cStripInputChannel::SetMatrixGain(UWORD gain, UBYTE mix)
{
    StoreSendLevel(true, mix, gain);
}

void cStripInputChannel::StoreSendPan(bool matrix, UBYTE mix, UWORD pan)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    UWORD* pans = matrix ? mMatrixPan : mSendPan;
    if (mManager && mManager->IsMixNumberFollowPanOn(mix))
        mManager->SendPanInhibitedNotificationMessage();
    else
        pans[mix] = pan;
    InformUWORD(static_cast<UWORD>((matrix ? P_MATRIX_PAN_FIRST : P_SEND_PAN_FIRST) + mix), pans[mix]);
}

void cStripInputChannel::SetAuxPan(UWORD pan, UBYTE mix)
{
    StoreSendPan(false, mix, pan);
}

void cStripInputChannel::SetMatrixPan(UWORD pan, UBYTE mix)
{
    StoreSendPan(true, mix, pan);
}

void cStripInputChannel::SetDirectOut(UWORD level)
{
    mDirectOutLevel = level;
    InformUWORD(P_DIRECT_OUT, level);
}

void cStripInputChannel::SetCompressorThreshold(UWORD threshold)
{
    mCompressorThreshold = threshold;
    InformUWORD(P_COMPRESSOR_THRESHOLD, threshold);
}

void cStripInputChannel::SetHPFFrequency(UWORD frequency)
{
    mHPFFrequency = frequency;
    InformUWORD(P_HPF_FREQUENCY, frequency);
}

void cStripInputChannel::SetAMMPriorityGain(UWORD gain)
{
    mAMMPriority = gain;
    InformUWORD(P_AMM_PRIORITY, gain);
}

UWORD cStripInputChannel::GetPanValue() const
{
    UBYTE mix = 0;
    switch (GetPanTypeForStripAndMix(INPUT_CHANNEL, mIsStereo, mMixChannelStrip.mChannelStripType))
    {
    case nPanTypes::Main:
        return mImageControl1;
    case nPanTypes::Aux:
        return SelectedMix(mix) ? mSendPan[mix] : 0;
    case nPanTypes::StereoMatrix:
        return SelectedMix(mix) ? mMatrixPan[mix] : 0;
    default:
        return 0;
    }
}

sRotaryState cStripInputChannel::GetRotaryState(UBYTE rotary) const
{
    if (rotary >= NUMBER_OF_STRIP_ROTARIES)
        return sRotaryState();
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    UBYTE mix = 0;
    switch (GetRotaryMode(rotary))
    {
    case nRotaryMode::GAIN_TRIM:
        if (mHasAnaloguePreAmp)
            return sRotaryState::Make(PREAMP_GAIN_LOW, PREAMP_GAIN_HIGH, mPreAmp, false, RGB_LED_RED,
                                      nChannelLCD::ROTARY_TYPE_GAIN);
        if (!mNoExternalInput)
            return sRotaryState::Make(TRIM_LOW, TRIM_HIGH, mPreAmp, false, RGB_LED_YELLOW,
                                      nChannelLCD::ROTARY_TYPE_TRIM);
        return sRotaryState();
    case nRotaryMode::PAN_BALANCE:
        if (GetPanTypeForStripAndMix(INPUT_CHANNEL, mIsStereo, selected) == nPanTypes::None)
            return sRotaryState();
        return sRotaryState::Make(0, PAN_HIGH, GetPanValue(), false, RGB_LED_YELLOW,
                                  mIsStereo ? nChannelLCD::ROTARY_TYPE_BALANCE : nChannelLCD::ROTARY_TYPE_PAN);
    case nRotaryMode::SEND_ON_ROTARIES:
    {
        if ((!IsSendMix(selected) && !IsMatrixMix(selected)) || !SelectedMix(mix))
            return sRotaryState();
        const eRGBLEDColours colour = mManager ? mManager->GetChannelColour(
                                                     selected, mMixChannelStrip.mChannelStripTypeNumber)
                                               : RGB_LED_OFF;
        return sRotaryState::Make(LEVEL_LOW, LEVEL_HIGH, IsMatrixMix(selected) ? mMatrixLevel[mix] : mSendLevel[mix],
                                  true, colour, nChannelLCD::ROTARY_TYPE_SEND);
    }
    case nRotaryMode::HPF:
        return sRotaryState::Make(HPF_LOW, HPF_HIGH, mHPFFrequency, false, RGB_LED_GREEN,
                                  nChannelLCD::ROTARY_TYPE_FREQUENCY);
    case nRotaryMode::DIRECT_OUT:
        return sRotaryState::Make(LEVEL_LOW, LEVEL_HIGH, mDirectOutLevel, true, RGB_LED_GREEN,
                                  nChannelLCD::ROTARY_TYPE_DIRECT_OUT);
    case nRotaryMode::SEND_LEVEL:
    {
        const sChannelStripKey send = mManager ? mManager->GetRotarySendChannel(rotary) : sChannelStripKey();
        if (send.mChannelStripType == UNUSED_CHANNEL || !GetMixerConfiguration().DoesMixChannelExist(
                                                            send.mChannelStripType, send.mChannelStripTypeNumber))
            return sRotaryState();
        mix = GetMixerConfiguration().GetBusNumberForMix(send);
        if (mix >= NUMBER_OF_MIXES)
            return sRotaryState();
        return sRotaryState::Make(LEVEL_LOW, LEVEL_HIGH,
                                  IsMatrixMix(send.mChannelStripType) ? mMatrixLevel[mix] : mSendLevel[mix], true,
                                  mManager->GetChannelColour(send.mChannelStripType, send.mChannelStripTypeNumber),
                                  nChannelLCD::ROTARY_TYPE_SEND);
    }
    case nRotaryMode::COMPRESSOR_THRESHOLD:
        if (HasNoThreshold(mCompressorType))
            return sRotaryState();
        return sRotaryState::Make(THRESHOLD_LOW, THRESHOLD_HIGH, mCompressorThreshold, false, RGB_LED_YELLOW,
                                  nChannelLCD::ROTARY_TYPE_THRESHOLD);
    case nRotaryMode::CHANNEL_LEVEL:
        return sRotaryState::Make(LEVEL_LOW, LEVEL_HIGH, mMainGain, true, RGB_LED_WHITE,
                                  nChannelLCD::ROTARY_TYPE_LEVEL);
    case nRotaryMode::AMM_PRIORITY:
        if (mAMMMode || !mAMMActiveInput)
            return sRotaryState();
        return sRotaryState::Make(AMM_LOW, AMM_HIGH, mAMMPriority, false, RGB_LED_CYAN,
                                  nChannelLCD::ROTARY_TYPE_AMM_PRIORITY_LEVEL);
    case nRotaryMode::DIVERGENCE:
        if (mMainLCRMode != LCR_DIVERGENCE_MODE)
            return sRotaryState();
        return sRotaryState::Make(0, PAN_HIGH, mMainDivergence, false, RGB_LED_YELLOW,
                                  nChannelLCD::ROTARY_TYPE_DIVERGENCE);
    default:
        return sRotaryState();
    }
}

bool cStripInputChannel::SurfaceRotaryValue(UBYTE rotary, UWORD value)
{
    if (rotary >= NUMBER_OF_STRIP_ROTARIES)
    {
        DEBUG_ERR("\"%s\": rotary %u out of range", GetName(), rotary);
        return false;
    }
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    UBYTE mix = 0;
    switch (GetRotaryMode(rotary))
    {
    case nRotaryMode::GAIN_TRIM:
        if (!Permitted(nPermissions::INPUT_PREAMP))
            return false;
        SetPreAmp(value);
        return true;
    case nRotaryMode::PAN_BALANCE:
        switch (GetPanTypeForStripAndMix(INPUT_CHANNEL, mIsStereo, selected))
        {
        case nPanTypes::Main:
            SetImageControl1(value);
            return true;
        case nPanTypes::Aux:
            if (!SelectedMix(mix))
                return false;
            SetAuxPan(value, mix);
            return true;
        case nPanTypes::StereoMatrix:
            if (!SelectedMix(mix))
                return false;
            SetMatrixPan(value, mix);
            return true;
        default:
            return false;
        }
    case nRotaryMode::SEND_ON_ROTARIES:
        if ((!IsSendMix(selected) && !IsMatrixMix(selected)) || !SelectedMix(mix))
            return false;
        StoreSendLevel(IsMatrixMix(selected), mix, value);
        return true;
    case nRotaryMode::HPF:
        if (!Permitted(nPermissions::INPUT_FILTERING))
            return false;
        SetHPFFrequency(value);
        return true;
    case nRotaryMode::DIRECT_OUT:
        SetDirectOut(value);
        return true;
    case nRotaryMode::SEND_LEVEL:
    {
        const sChannelStripKey send = mManager ? mManager->GetRotarySendChannel(rotary) : sChannelStripKey();
        // A definition from the wire, or one left over from a removed mix, names no bus: a
        // move must not land on bus 0.
        if (send.mChannelStripType == UNUSED_CHANNEL
            || !GetMixerConfiguration().DoesMixChannelExist(send.mChannelStripType, send.mChannelStripTypeNumber))
            return false;
        StoreSendLevel(IsMatrixMix(send.mChannelStripType), GetMixerConfiguration().GetBusNumberForMix(send), value);
        return true;
    }
    case nRotaryMode::COMPRESSOR_THRESHOLD:
        if (!Permitted(nPermissions::INPUT_DYNAMICS) || HasNoThreshold(mCompressorType))
            return false;
        SetCompressorThreshold(value);
        return true;
    case nRotaryMode::CHANNEL_LEVEL:
        SetMainGain(value);
        return true;
    case nRotaryMode::AMM_PRIORITY:
        if (!Permitted(nPermissions::AMM_CONTROLS) || mAMMMode || !mAMMActiveInput)
            return false;
        SetAMMPriorityGain(value);
        return true;
    case nRotaryMode::DIVERGENCE:
        if (mMainLCRMode != LCR_DIVERGENCE_MODE)
            return false;
        SetMainDivergence(value);
        return true;
    default:
        return false;
    }
}

sFaderState cStripInputChannel::GetFaderState(eFaderType fader) const
{
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    if (selected > STEREO_IEM_CHANNEL)
        return sFaderState();
    if (fader == FADER_MAIN)
        return sFaderState::Make(LEVEL_LOW, LEVEL_HIGH, mMainGain, true, true);
    UBYTE mix = 0;
    if (fader != FADER_SENDS || (!IsSendMix(selected) && !IsMatrixMix(selected)) || !SelectedMix(mix))
        return sFaderState();
    return sFaderState::Make(LEVEL_LOW, LEVEL_HIGH, IsMatrixMix(selected) ? mMatrixLevel[mix] : mSendLevel[mix],
                             true, true);
}

void cStripInputChannel::SurfaceFader(eFaderType fader, UWORD value)
{
    if (fader == FADER_MAIN)
    {
        cChannelStripControl::SurfaceFader(fader, value);
        return;
    }
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    UBYTE mix = 0;
    if ((IsSendMix(selected) || IsMatrixMix(selected)) && SelectedMix(mix))
        StoreSendLevel(IsMatrixMix(selected), mix, value);
}

bool cStripInputChannel::GetOnIcon() const
{
    const UBYTE mix = mMixChannelBus;
    switch (mMixChannelStrip.mChannelStripType)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        return mMainAssign;
    case MAIN_CHANNEL:
        return SelectedMixUsesMainMono() ? mMainMonoAssign : mMainAssign;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return mix < NUMBER_OF_MIXES && mGroupAssign[mix];
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        return mix < NUMBER_OF_MIXES && mSendOn[mix];
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return mix < NUMBER_OF_MIXES && mMatrixOn[mix];
    case DCA_CHANNEL:
        return GetDCAAssign(mix);
    case MONO_WEDGE_CHANNEL:
        return mWedgeAssign;
    case STEREO_IEM_CHANNEL:
        return mIEMAssign;
    default:
        return false;
    }
}

bool cStripInputChannel::GetPreIcon() const
{
    const UBYTE mix = mMixChannelBus;
    if (mix >= NUMBER_OF_MIXES)
        return false;
    if (IsSendMix(mMixChannelStrip.mChannelStripType))
        return mSendPre[mix];
    if (IsMatrixMix(mMixChannelStrip.mChannelStripType))
        return mMatrixPre[mix];
    return false;
}

void cStripInputChannel::ToggleOn()
{
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    UBYTE mix = 0;
    switch (selected)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
    case MAIN_CHANNEL:
        if (Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
            ToggleMainOn();
        return;
    case DCA_CHANNEL:
        if (Permitted(nPermissions::DCA_ASSIGNMENTS))
            ToggleDCAOn();
        return;
    case MONO_WEDGE_CHANNEL:
        if (Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
            ToggleWedgeOn();
        return;
    case STEREO_IEM_CHANNEL:
        if (Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
            ToggleIEMOn();
        return;
    default:
        break;
    }
    bool* table = nullptr;
    UWORD first = 0;
    if (selected == MONO_GROUP_CHANNEL || selected == STEREO_GROUP_CHANNEL)
    {
        table = mGroupAssign;
        first = P_GROUP_ASSIGN_FIRST;
    }
    else if (IsSendMix(selected))
    {
        table = mSendOn;
        first = P_SEND_ON_FIRST;
    }
    else if (IsMatrixMix(selected))
    {
        table = mMatrixOn;
        first = P_MATRIX_ON_FIRST;
    }
    if (!table || !SelectedMix(mix) || !Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
        return;
    table[mix] = !table[mix];
    InformBool(static_cast<UWORD>(first + mix), table[mix]);
}

void cStripInputChannel::TogglePre()
{
    const eChannelStripType selected = mMixChannelStrip.mChannelStripType;
    UBYTE mix = 0;
    if ((!IsSendMix(selected) && !IsMatrixMix(selected)) || !SelectedMix(mix) ||
        !Permitted(nPermissions::CHANNEL_ASSIGNMENTS))
        return;
    bool* table = IsMatrixMix(selected) ? mMatrixPre : mSendPre;
    table[mix] = !table[mix];
    InformBool(static_cast<UWORD>((IsMatrixMix(selected) ? P_MATRIX_PRE_FIRST : P_SEND_PRE_FIRST) + mix), table[mix]);
}

void cStripInputChannel::EntrypointMessage(cVQNetMessage& message)
{
    HandleMessage(message);
    if (message.mMethod >= PARAMETER_BASE)
        ShowChanges();
}

void cStripInputChannel::HandleMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    auto word = [&](UWORD& target) {
        if (HasPayloadLength(message, 2))
            target = message.GetDataBufferUWORD(0);
    };
    auto flag = [&](bool& target) {
        if (HasPayloadLength(message, 1))
            target = message.GetDataBufferUBYTE(0) != 0;
    };
    if (method >= P_GROUP_ASSIGN_FIRST && method < P_DIRECT_OUT)
    {
        const UBYTE mix = static_cast<UBYTE>((method - P_GROUP_ASSIGN_FIRST) % NUMBER_OF_MIXES);
        switch ((method - P_GROUP_ASSIGN_FIRST) / NUMBER_OF_MIXES)
        {
        case 0:
            flag(mGroupAssign[mix]);
            return;
        case 1:
            flag(mSendOn[mix]);
            return;
        case 2:
            flag(mSendPre[mix]);
            return;
        case 3:
            word(mSendLevel[mix]);
            return;
        default:
            word(mSendPan[mix]);
            return;
        }
    }
    if (method >= P_MATRIX_ON_FIRST && method < P_MATRIX_PAN_FIRST + NUMBER_OF_MIXES)
    {
        const UBYTE mix = static_cast<UBYTE>((method - P_MATRIX_ON_FIRST) % NUMBER_OF_MIXES);
        switch ((method - P_MATRIX_ON_FIRST) / NUMBER_OF_MIXES)
        {
        case 0:
            flag(mMatrixOn[mix]);
            return;
        case 1:
            flag(mMatrixPre[mix]);
            return;
        case 2:
            word(mMatrixLevel[mix]);
            return;
        default:
            word(mMatrixPan[mix]);
            return;
        }
    }
    switch (method)
    {
    case P_PREAMP:
        word(mPreAmp);
        return;
    case P_PAD:
        flag(mPreAmpPad);
        return;
    case P_COMPRESSOR_THRESHOLD:
        word(mCompressorThreshold);
        return;
    case P_DIRECT_OUT:
        word(mDirectOutLevel);
        return;
    case P_HPF_FREQUENCY:
        word(mHPFFrequency);
        return;
    case P_AMM_PRIORITY:
        word(mAMMPriority);
        return;
    case P_AMM_MODE:
        flag(mAMMMode);
        return;
    case P_AMM_ACTIVE_INPUT:
        flag(mAMMActiveInput);
        return;
    case P_TRIM_ON_SURFACE:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const bool trim = message.GetDataBufferUBYTE(0) != 0;
        if (trim == mTrimOnSurface)
            return;
        CreatePreAmpAssignments(1);
        mTrimOnSurface = trim;
        CreatePreAmpAssignments(0);
        return;
    }
    case P_METER_SOURCE:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const UBYTE type = message.GetDataBufferUBYTE(0);
        if (type < METER_TYPE_FIRST || type > METER_TYPE_LAST)
        {
            DEBUG_ERR("Invalid meter type %d", type);
            // The sender is told the meter type that stays in force.
            InformUBYTE(P_METER_SOURCE,
                        static_cast<UBYTE>((mMeterSource - METER_SOURCE_BASE) / NUMBER_OF_INPUTS + METER_TYPE_FIRST));
            return;
        }
        const UWORD source = static_cast<UWORD>((type - METER_TYPE_FIRST) * NUMBER_OF_INPUTS + METER_SOURCE_BASE);
        if (source == mMeterSource)
            return;
        CreateChannelMeterAssignments(1);
        mMeterSource = source;
        CreateChannelMeterAssignments(0);
        return;
    }
    default:
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
}
