// The message set: each parameter message is checked, applied through the plain setters,
// reported to the MIDI manager where it has a MIDI form, and echoed to every other
// subscriber of its parameter.
#include "cFXMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cFXMixerMIDIReporter.h"

namespace
{
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
// Position now, target position, crossfade length in frames.
const UWORD RAMP_LENGTH = 6;
const UWORD LAST_PAN_POSITION = 74;
const UWORD BUS_BLOCK = cMixer::NUMBER_OF_MIXES * cFXMixer::NUMBER_OF_CHANNELS;

// Blocks of the per-channel parameters, from P_MAIN_GAIN, one channel apart.
enum eChannelBlock : unsigned
{
    CB_MAIN_GAIN,
    CB_MAIN_ON,
    CB_MAIN_MONO_ON,
    CB_MUTE,
    CB_IMAGE_CONTROL_1,
    CB_IMAGE_CONTROL_2,
    CB_LCR_MODE,
    CB_DIVERGENCE,
    CB_LFE_SEND,
    CB_NON_LFE_LEVEL,
};

// Blocks of the per-send parameters, from P_GROUP_ON (the matrix's from P_MATRIX_ON).
enum eSendBlock : unsigned
{
    SB_GROUP_ON,
    SB_AUX_ON,
    SB_AUX_PRE,
    SB_AUX_GAIN,
    SB_AUX_PAN,
    SB_MATRIX_ON,
    SB_MATRIX_PRE,
    SB_MATRIX_GAIN,
    SB_MATRIX_PAN,
};
} // namespace

void cFXMixer::EntrypointMessage(cVQNetMessage& message)
{
    if (HandleStatusMethod(message, P_SIP_SAFE))
        return;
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
        ReceiveSendGain(message, static_cast<UBYTE>(index / NUMBER_OF_MIXES),
                        static_cast<UBYTE>(index % NUMBER_OF_MIXES));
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
        const UBYTE channel = static_cast<UBYTE>(index / NUMBER_OF_DCAS);
        const UBYTE dca = static_cast<UBYTE>(index % NUMBER_OF_DCAS);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SetDCAGroupAssign(dca, channel, on);
        if (mMIDIManager)
            mMIDIManager->SendFXReturnDCAGroupAssign(static_cast<UBYTE>(channel / 2), dca, on);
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
        return HandlePerBusMessage(message, SB_MATRIX_ON + offset / BUS_BLOCK,
                                   static_cast<UBYTE>(offset % BUS_BLOCK / NUMBER_OF_MIXES),
                                   static_cast<UBYTE>(offset % NUMBER_OF_MIXES));
    }
    else if (method < P_SIP_SAFE + NUMBER_OF_CHANNELS)
    {
        if (!HasPayloadLength(message, SWITCH_LENGTH))
            return true;
        SetSIPSafe(static_cast<UBYTE>(method - P_SIP_SAFE), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
    }
    else
        return false;
    return true;
}

bool cFXMixer::ReadPanPosition(const cVQNetMessage& message, UWORD& position)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return false;
    const bool sixBytes = message.GetLength() >= RAMP_LENGTH;
    // A ramp is described by its target; the position now is the mixer's own, but both must
    // be positions.
    position = message.GetDataBufferUWORD(sixBytes ? 2 : 0);
    if (position <= LAST_PAN_POSITION && (!sixBytes || message.GetDataBufferUWORD(0) <= LAST_PAN_POSITION))
        return true;
    DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
    AnnounceCurrentValue(message.mMethod);
    return false;
}

void cFXMixer::ReceivePan(cVQNetMessage& message, unsigned block, UBYTE channel)
{
    UWORD position = 0;
    if (!ReadPanPosition(message, position))
        return;
    // Divergence has no ramp: it takes the target at once.
    const UWORD frames =
        message.GetLength() >= RAMP_LENGTH && block != CB_DIVERGENCE ? message.GetDataBufferUWORD(4) : 0;
    const UWORD value = static_cast<UWORD>(position << 8);
    if (block == CB_IMAGE_CONTROL_1)
        SetImageControl1(channel, value, frames);
    else if (block == CB_IMAGE_CONTROL_2)
        SetImageControl2(channel, value, frames);
    else
        SetMainDivergence(channel, value);
    SetThisInputsGains(channel);
    if (block == CB_IMAGE_CONTROL_1)
        UpdateFollowPan(channel, GetRecord(channel)->mImageControl1, frames);
    InformOtherObjects(message);
}

void cFXMixer::ReceiveLCRMode(cVQNetMessage& message, UBYTE channel)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode > LCR_MODE_L_C_R_PLUS)
    {
        DEBUG_ERR("%s - LCR mode %d out of range", GetName(), mode);
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    SetLCRMode(channel, static_cast<eLCRMode>(mode));
    SetThisInputsGains(channel);
    InformOtherObjects(message);
}

bool cFXMixer::HandlePerChannelMessage(cVQNetMessage& message, unsigned block, UBYTE channel)
{
    switch (block)
    {
    case CB_IMAGE_CONTROL_1:
    case CB_IMAGE_CONTROL_2:
    case CB_DIVERGENCE:
        ReceivePan(message, block, channel);
        return true;
    case CB_LCR_MODE:
        ReceiveLCRMode(message, channel);
        return true;
    default:
        break;
    }
    const bool isGain = block == CB_MAIN_GAIN || block == CB_LFE_SEND || block == CB_NON_LFE_LEVEL;
    if (!HasPayloadLength(message, isGain ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    const UWORD word = isGain ? message.GetDataBufferUWORD(0) : 0;
    const SWORD gain = isGain ? UWORDToGain(word) : 0;
    const bool on = !isGain && UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UBYTE fxReturn = static_cast<UBYTE>(channel / 2);
    const bool muteBefore = GetInputMute(channel);
    switch (block)
    {
    case CB_MAIN_GAIN:
        SetMainGain(channel, gain);
        if (mMIDIManager)
            mMIDIManager->SendFXReturnGain(fxReturn, word);
        break;
    case CB_MAIN_ON:
        SetMainOnSwitch(channel, on);
        if (mMIDIManager)
            mMIDIManager->SendFXReturnMainOn(fxReturn, on);
        break;
    case CB_MAIN_MONO_ON: SetMainMonoOnSwitch(channel, on); break;
    case CB_MUTE:
        SetMainMute(channel, on);
        if (muteBefore != on)
            MuteChanged(channel);
        if (mMIDIManager)
            mMIDIManager->SendFXReturnMute(fxReturn, on);
        break;
    case CB_LFE_SEND: SetMainLFESend(channel, gain); break;
    default: SetMainNonLFELevel(channel, gain); break;
    }
    InformOtherObjects(message);
    return true;
}

void cFXMixer::ReceiveSendPan(cVQNetMessage& message, bool matrix, UBYTE channel, UBYTE bus)
{
    UWORD position = 0;
    if (!ReadPanPosition(message, position))
        return;
    // A send whose mix follows the main pan keeps it: the current pan is told instead, and
    // nothing is echoed.
    if (IsMixNumberFollowPanOn(bus))
    {
        const sInputAttributes& record = *GetRecord(channel);
        if (matrix)
            InformObjectsOfNewMatrixPanSetting(channel, bus, record.mMatrixPan[bus], 0);
        else
            InformObjectsOfNewAuxPanSetting(channel, bus, record.mAuxPan[bus], 0);
        return;
    }
    const UWORD frames = message.GetLength() >= RAMP_LENGTH ? message.GetDataBufferUWORD(4) : 0;
    const UWORD value = static_cast<UWORD>(position << 8);
    const bool applied = matrix ? SetMatrixPan(GetRecords(), channel, bus, value, frames, false)
                                : SetAuxPan(GetRecords(), channel, bus, value, frames, false);
    if (applied)
        InformOtherObjects(message);
}

bool cFXMixer::HandlePerBusMessage(cVQNetMessage& message, unsigned block, UBYTE channel, UBYTE bus)
{
    if (block == SB_AUX_PAN || block == SB_MATRIX_PAN)
    {
        ReceiveSendPan(message, block == SB_MATRIX_PAN, channel, bus);
        return true;
    }
    const bool isGain = block == SB_AUX_GAIN || block == SB_MATRIX_GAIN;
    if (!HasPayloadLength(message, isGain ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    const bool on = !isGain && UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UWORD word = isGain ? message.GetDataBufferUWORD(0) : 0;
    switch (block)
    {
    case SB_GROUP_ON: SetGroupSwitch(channel, bus, on); break;
    case SB_AUX_ON: SetAuxOnSwitch(channel, bus, on); break;
    case SB_AUX_PRE: SetAuxPreSwitch(channel, bus, on); break;
    case SB_AUX_GAIN:
        SetAuxGain(channel, bus, UWORDToGain(word));
        if (mMIDIManager)
            mMIDIManager->SendFXReturnSendGain(static_cast<UBYTE>(channel / 2), bus, word);
        break;
    case SB_MATRIX_ON: SetMatrixOnSwitch(channel, bus, on); break;
    case SB_MATRIX_PRE: SetMatrixPreSwitch(channel, bus, on); break;
    default: SetMatrixGain(channel, bus, UWORDToGain(word)); break;
    }
    InformOtherObjects(message);
    return true;
}
