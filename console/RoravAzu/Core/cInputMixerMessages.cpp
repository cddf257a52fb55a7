// The message set: each parameter message is checked, applied through the plain setters
// and echoed to every other subscriber of its parameter.
#include "cInputMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cInputMixerDriver.h"
#include "cInputMixerMIDIReporter.h"

namespace
{
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
// Position now, target position, crossfade length in frames.
const UWORD RAMP_LENGTH = 6;
} // namespace

void cInputMixer::EntrypointMessage(cVQNetMessage& message)
{
    if (HandleStatusMethod(message, P_SIP_SAFE))
        return;
    if (message.mMethod >= PARAMETER_BASE && HandleParameterMessage(message))
        return;
    cMixer::EntrypointMessage(message);
}

bool cInputMixer::HandleParameterMessage(cVQNetMessage& message)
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
        return HandlePerInputMessage(message);
    if (method < P_GROUP_ON)
    {
        const bool secondView = method >= P_PAFL_SECOND_VIEW;
        const unsigned index = method - (secondView ? P_PAFL_SECOND_VIEW : P_PAFL);
        ReceivePAFL(message, static_cast<UBYTE>(index / 2), static_cast<UBYTE>(index % 2), secondView,
                    P_PAFL_SECOND_VIEW);
        return true;
    }
    if (method < P_DCA_ASSIGN)
        return HandlePerBusMessage(message);
    if (method < P_MUTED_BY_DCA_OR_SIP)
    {
        if (!HasPayloadLength(message, SWITCH_LENGTH))
            return true;
        const unsigned index = method - P_DCA_ASSIGN;
        const UBYTE dca = static_cast<UBYTE>(index % NUMBER_OF_DCAS);
        const UBYTE input = static_cast<UBYTE>(index / NUMBER_OF_DCAS);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SetDCAGroupAssign(dca, input, on);
        ForEachGangMember(input, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
            SetDCAGroupAssign(dca, member, on);
            AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_DCAS * member + dca),
                         message.GetDataBufferUBYTE(0));
        });
        if (mMIDIManager)
            mMIDIManager->SendInputDCAGroupAssign(input, dca, on);
        InformOtherObjects(message);
        return true;
    }
    if (method < P_WEDGE || (method >= P_TOTAL_GAIN && method < P_AUTOMATIC_MIC_MIXER))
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
    else if (method < P_TOTAL_GAIN)
        ReceiveSetAll(message, static_cast<UBYTE>(method - P_ALL_AUX_PRE), BS_AUX_PRE, P_AUX_PRE);
    else if (method < P_SIP_SAFE)
        ReceiveAutomaticMicMixer(message, static_cast<UBYTE>(method - P_AUTOMATIC_MIC_MIXER));
    else if (method < P_SIP_SAFE + NUMBER_OF_INPUTS)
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

bool cInputMixer::HandlePerInputMessage(cVQNetMessage& message)
{
    const unsigned block = (message.mMethod - P_MAIN_GAIN) / NUMBER_OF_INPUTS;
    const UBYTE input = static_cast<UBYTE>((message.mMethod - P_MAIN_GAIN) % NUMBER_OF_INPUTS);
    switch (block)
    {
    case 4:
        ReceivePan(message, input, P_IMAGE_CONTROL_1);
        return true;
    case 5:
        ReceivePan(message, input, P_IMAGE_CONTROL_2);
        return true;
    case 6:
        ReceiveLCRMode(message, input);
        return true;
    case 7:
        ReceivePan(message, input, P_DIVERGENCE);
        return true;
    default:
        break;
    }
    const bool isGain = block == 0 || block == 8 || block == 9;
    if (!HasPayloadLength(message, isGain ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    const UWORD word = isGain ? message.GetDataBufferUWORD(0) : 0;
    const SWORD gain = isGain ? UWORDToGain(word) : 0;
    const bool on = !isGain && UBYTEToBool(message.GetDataBufferUBYTE(0));
    auto apply = [&](UBYTE target) {
        switch (block)
        {
        case 0: SetMainGain(target, gain); break;
        case 1: SetMainOnSwitch(target, on); break;
        case 2: SetMainMonoOnSwitch(target, on); break;
        case 3: SetMainMute(target, on); break;
        case 8: SetMainLFESend(target, gain); break;
        default: SetMainNonLFELevel(target, gain); break;
        }
    };
    apply(input);
    bool sChannelGang::sAttributes::*flag = block == 0   ? &sChannelGang::sAttributes::gangedMainGain
                                            : block == 3 ? &sChannelGang::sAttributes::gangedMainMute
                                                         : &sChannelGang::sAttributes::gangedRouting;
    const UWORD base = static_cast<UWORD>(P_MAIN_GAIN + NUMBER_OF_INPUTS * block);
    ForEachGangMember(input, flag, [&](UBYTE member) {
        apply(member);
        if (isGain)
            AnnounceWord(static_cast<UWORD>(base + member), word);
        else
            AnnounceByte(static_cast<UWORD>(base + member), message.GetDataBufferUBYTE(0));
    });
    if (mMIDIManager)
    {
        if (block == 0)
            mMIDIManager->SendInputMainGain(input, word);
        else if (block == 1)
            mMIDIManager->SendInputMainOn(input, on);
        else if (block == 3)
            mMIDIManager->SendInputMute(input, on);
    }
    InformOtherObjects(message);
    return true;
}

bool cInputMixer::HandlePerBusMessage(cVQNetMessage& message)
{
    const unsigned offset = message.mMethod - P_GROUP_ON;
    const unsigned block = offset / (NUMBER_OF_MIXES * NUMBER_OF_INPUTS);
    const unsigned index = offset % (NUMBER_OF_MIXES * NUMBER_OF_INPUTS);
    const UBYTE input = static_cast<UBYTE>(index / NUMBER_OF_MIXES);
    const UBYTE bus = static_cast<UBYTE>(index % NUMBER_OF_MIXES);
    if (block == 4)
    {
        ReceiveAuxPan(message, input, bus);
        return true;
    }
    if (!HasPayloadLength(message, block == 3 ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    const bool on = block != 3 && UBYTEToBool(message.GetDataBufferUBYTE(0));
    const UWORD word = block == 3 ? message.GetDataBufferUWORD(0) : 0;
    auto apply = [&](UBYTE target) {
        switch (block)
        {
        case 0: SetGroupSwitch(target, bus, on); break;
        case 1: SetAuxOnSwitch(target, bus, on); break;
        case 2: SetAuxPreSwitch(target, bus, on); break;
        default: SetAuxGain(target, bus, UWORDToGain(word)); break;
        }
    };
    apply(input);
    const UWORD base = static_cast<UWORD>(P_GROUP_ON + NUMBER_OF_MIXES * NUMBER_OF_INPUTS * block);
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        apply(member);
        const UWORD method = static_cast<UWORD>(base + NUMBER_OF_MIXES * member + bus);
        if (block == 3)
            AnnounceWord(method, word);
        else
            AnnounceByte(method, message.GetDataBufferUBYTE(0));
    });
    if (block == 3 && mMIDIManager)
        mMIDIManager->SendInputSendGain(input, bus, word);
    InformOtherObjects(message);
    return true;
}

void cInputMixer::ReceivePan(cVQNetMessage& message, UBYTE input, UWORD base)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return;
    const bool sixBytes = message.GetLength() >= RAMP_LENGTH;
    // Divergence has no ramp: it takes the target at once.
    const bool ramp = sixBytes && base != P_DIVERGENCE;
    // A ramp is described by its target; the position now is the mixer's own.
    const UWORD position = message.GetDataBufferUWORD(sixBytes ? 2 : 0);
    const UWORD frames = ramp ? message.GetDataBufferUWORD(4) : 0;
    if (position > LAST_PAN_POSITION || (sixBytes && message.GetDataBufferUWORD(0) > LAST_PAN_POSITION))
    {
        DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    const UWORD value = static_cast<UWORD>(position << 8);
    if (base == P_IMAGE_CONTROL_1)
        SetImageControl1(input, value, frames);
    else if (base == P_IMAGE_CONTROL_2)
        SetImageControl2(input, value, frames);
    else
        SetMainDivergence(input, value);
    SetThisInputsGains(input);
    if (base == P_IMAGE_CONTROL_1)
        UpdateFollowPan(input, GetRecord(input)->mImageControl1, frames);
    PropagatePan(input, base, position);
    InformOtherObjects(message);
}

void cInputMixer::ReceiveLCRMode(cVQNetMessage& message, UBYTE input)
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
    SetLCRMode(input, static_cast<eLCRMode>(mode));
    SetThisInputsGains(input);
    InformOtherObjects(message);
}

void cInputMixer::ReceiveAuxPan(cVQNetMessage& message, UBYTE input, UBYTE bus)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return;
    const bool ramp = message.GetLength() >= RAMP_LENGTH;
    const UWORD position = message.GetDataBufferUWORD(ramp ? 2 : 0);
    if (position > LAST_PAN_POSITION || (ramp && message.GetDataBufferUWORD(0) > LAST_PAN_POSITION))
    {
        DEBUG_ERR("%s - pan position %d out of range on %d", GetName(), position, message.mMethod);
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    // A send whose mix follows the main pan cannot be panned on its own: the sender is told
    // the pan that stays, and nothing is echoed.
    if (IsMixNumberFollowPanOn(bus))
    {
        AnnounceCurrentValue(message.mMethod);
        return;
    }
    const UWORD frames = ramp ? message.GetDataBufferUWORD(4) : 0;
    if (!SetAuxPan(GetRecords(), input, bus, static_cast<UWORD>(position << 8), frames, false))
        return;
    ForEachGangMember(input, &sChannelGang::sAttributes::gangedPans, [&](UBYTE member) {
        SetAuxPan(GetRecords(), member, bus, static_cast<UWORD>(position << 8), 0, false);
        AnnounceWord(static_cast<UWORD>(P_AUX_PAN + NUMBER_OF_MIXES * member + bus), position);
    });
    InformOtherObjects(message);
}

void cInputMixer::ReceiveAutomaticMicMixer(const cVQNetMessage& message, UBYTE input)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    // Membership only moves the input's PAFL taps; it is no setting of a view, so it is not
    // echoed.
    if (mInputMixerDriver)
        mInputMixerDriver->SetAMMInputStatus(input, UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
