// The message set: each message is checked for its length and range, applied through the
// setters, repeated on the mix's gang, reported to the MIDI manager and echoed to every
// other subscriber; and the answers to new subscribers.
#include "cMixMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "VQConvert.h"
#include "cMixMixerMIDIReporter.h"

namespace
{
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
} // namespace

void cMixMixer::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasPayloadLength(message, SWITCH_LENGTH))
            SetTrackingChanges(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mRecords, message, true, 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mRecords, message, false, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mRecords, message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_GET_SIP_STATUS:
        GetSIPStatus(message);
        return;
    case M_SET_SIP_STATUS:
        SetSIPStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && HandleParameterMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

bool cMixMixer::HandleParameterMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_MIX_GAIN)
    {
        if (!HasPayloadLength(message, WORD_LENGTH))
            return true;
        const unsigned n = method - P_RAW_GAIN;
        SetRawGain(static_cast<UBYTE>(n % NUMBER_OF_MIXES), static_cast<UBYTE>(n / NUMBER_OF_MIXES),
                   UWORDToGain(message.GetDataBufferUWORD(0)));
        InformOtherObjects(message);
        return true;
    }
    if (method < P_MUTE)
        ReceiveMixGain(message, static_cast<UBYTE>(method - P_MIX_GAIN));
    else if (method < P_MAIN_ON)
        ReceiveMute(message, static_cast<UBYTE>(method - P_MUTE));
    else if (method < P_MAIN_MONO_ON)
        ReceiveMainOn(message, static_cast<UBYTE>(method - P_MAIN_ON), false);
    else if (method < P_IMAGE_CONTROL_1)
        ReceiveMainOn(message, static_cast<UBYTE>(method - P_MAIN_MONO_ON), true);
    else if (method < P_IMAGE_CONTROL_2)
        ReceiveImageControl(message, false);
    else if (method < P_LCR_MODE)
        ReceiveImageControl(message, true);
    else if (method < P_DIVERGENCE)
        ReceiveLCRMode(message);
    else if (method < P_LFE_SEND)
        ReceiveDivergence(message);
    else if (method < P_AUX_ON)
        ReceiveSurroundLevel(message, method >= P_NON_LFE_LEVEL);
    else if (method < P_AUX_PAN)
        ReceiveSendSetting(message, method < P_AUX_PRE ? P_AUX_ON : method < P_AUX_GAIN ? P_AUX_PRE : P_AUX_GAIN);
    else if (method < P_MATRIX_ON)
        ReceiveSendPan(message, false);
    else if (method < P_MATRIX_PAN)
        ReceiveSendSetting(message, method < P_MATRIX_PRE    ? P_MATRIX_ON
                                    : method < P_MATRIX_GAIN ? P_MATRIX_PRE
                                                             : P_MATRIX_GAIN);
    else if (method < P_PAFL)
        ReceiveSendPan(message, true);
    else if (method < P_DCA_ASSIGN)
        ReceivePAFLSelect(message);
    else if (method < P_TARGET_PAFL_MIX)
        ReceiveDCAAssign(message);
    else if (method < P_MUTED_BY_DCA_OR_SIP)
        ReceivePAFLTarget(message);
    else if (method < P_WEDGE)
        return false; // the muted state is announced only
    else if (method < P_ALL_AUX_ON)
        ReceiveMonitor(message, method >= P_IEM);
    else if (method < P_BALANCE)
        ReceiveSetAll(message, method < P_ALL_MATRIX_ON  ? P_ALL_AUX_ON
                               : method < P_ALL_AUX_PRE  ? P_ALL_MATRIX_ON
                               : method < P_ALL_MATRIX_PRE ? P_ALL_AUX_PRE
                                                           : P_ALL_MATRIX_PRE);
    else if (method < P_SIP_SAFE)
        ReceiveOutputBalance(message);
    else if (method < P_SIP_SAFE + NUMBER_OF_MIXES)
        ReceiveSIPSafe(message);
    else
        return false;
    return true;
}

void cMixMixer::ReceiveMixGain(cVQNetMessage& message, UBYTE mix)
{
    if (!HasPayloadLength(message, WORD_LENGTH))
        return;
    const UWORD value = message.GetDataBufferUWORD(0);
    const SWORD gain = UWORDToGain(value);
    SetMixGain(mix, gain);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedMainGain, [&](UBYTE member) {
        SetMixGain(member, gain);
        AnnounceWord(static_cast<UWORD>(P_MIX_GAIN + member), value);
    });
    if (mMIDIManager)
        mMIDIManager->SendMixMainGain(mix, value);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveMute(cVQNetMessage& message, UBYTE mix)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const bool mute = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetMixMute(mix, mute);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedMainMute, [&](UBYTE member) {
        SetMixMute(member, mute);
        MuteChanged(member);
    });
    if (mMIDIManager)
        mMIDIManager->SendMixMute(mix, mute);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveMainOn(cVQNetMessage& message, UBYTE mix, bool mono)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(received);
    const UWORD base = mono ? P_MAIN_MONO_ON : P_MAIN_ON;
    ApplyMainOn(mix, on, mono);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        ApplyMainOn(member, on, mono);
        AnnounceByte(static_cast<UWORD>(base + member), received);
    });
    if (mMIDIManager && !mono)
        mMIDIManager->SendMixMainOn(mix, on);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveSendSetting(cVQNetMessage& message, UWORD base)
{
    const bool level = base == P_AUX_GAIN || base == P_MATRIX_GAIN;
    if (!HasPayloadLength(message, level ? WORD_LENGTH : SWITCH_LENGTH))
        return;
    const unsigned n = message.mMethod - base;
    const UBYTE mix = static_cast<UBYTE>(n / NUMBER_OF_MIXES);
    const UBYTE destination = static_cast<UBYTE>(n % NUMBER_OF_MIXES);
    const UWORD word = level ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE byte = level ? 0 : message.GetDataBufferUBYTE(0);
    const bool on = level ? false : UBYTEToBool(byte);
    const auto apply = [&](UBYTE m) {
        switch (base)
        {
        case P_AUX_ON:
            SetAuxOnSwitch(m, destination, on);
            break;
        case P_AUX_PRE:
            SetAuxPreSwitch(m, destination, on);
            break;
        case P_AUX_GAIN:
            SetAuxGain(m, destination, UWORDToGain(word));
            break;
        case P_MATRIX_ON:
            SetMatrixOnSwitch(m, destination, on);
            break;
        case P_MATRIX_PRE:
            SetMatrixPreSwitch(m, destination, on);
            break;
        default:
            SetMatrixGain(m, destination, UWORDToGain(word));
            break;
        }
    };
    apply(mix);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        apply(member);
        if (level)
            AnnounceWord(SendParameter(base, member, destination), word);
        else
            AnnounceByte(SendParameter(base, member, destination), byte);
    });
    if (mMIDIManager && level)
        mMIDIManager->SendMixSendGain(mix, destination, word);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveDCAAssign(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const unsigned n = message.mMethod - P_DCA_ASSIGN;
    const UBYTE dca = static_cast<UBYTE>(n / NUMBER_OF_MIXES);
    const UBYTE mix = static_cast<UBYTE>(n % NUMBER_OF_MIXES);
    const UBYTE received = message.GetDataBufferUBYTE(0);
    const bool on = UBYTEToBool(received);
    SetDCAGroupAssign(dca, mix, on);
    ForEachGangMember(mix, &sChannelGang::sAttributes::gangedRouting, [&](UBYTE member) {
        SetDCAGroupAssign(dca, member, on);
        AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_MIXES * dca + member), received);
    });
    if (mMIDIManager)
        mMIDIManager->SendMixDCAGroupAssign(mix, dca, on);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveSetAll(cVQNetMessage& message, UWORD base)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const UBYTE destination = static_cast<UBYTE>(message.mMethod - base);
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    const bool aux = base == P_ALL_AUX_ON || base == P_ALL_AUX_PRE;
    const bool pre = base == P_ALL_AUX_PRE || base == P_ALL_MATRIX_PRE;
    const UBYTE end = aux ? mFirstMonoAux : mFirstMonoMatrix;
    for (UBYTE mix = 0; mix < end && mix < NUMBER_OF_MIXES; ++mix)
    {
        const sMixAttributes& record = mRecords[mix];
        const bool current = aux ? (pre ? record.mAuxPre : record.mAuxOn)[destination]
                                 : (pre ? record.mMatrixPre : record.mMatrixOn)[destination];
        if (current == on)
            continue;
        UWORD parameter;
        if (aux && pre)
        {
            SetAuxPreSwitch(mix, destination, on);
            parameter = SendParameter(P_AUX_PRE, mix, destination);
        }
        else if (aux)
        {
            SetAuxOnSwitch(mix, destination, on);
            parameter = SendParameter(P_AUX_ON, mix, destination);
        }
        else if (pre)
        {
            SetMatrixPreSwitch(mix, destination, on);
            parameter = SendParameter(P_MATRIX_PRE, mix, destination);
        }
        else
        {
            SetMatrixOnSwitch(mix, destination, on);
            parameter = SendParameter(P_MATRIX_ON, mix, destination);
        }
        AnnounceByte(parameter, BoolToUBYTE(on));
    }
    InformOtherObjects(message);
}

void cMixMixer::ReceiveMonitor(cVQNetMessage& message, bool iem)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (iem)
        SetIEMOnSwitch(static_cast<UBYTE>(message.mMethod - P_IEM), on);
    else
        SetWedgeOnSwitch(static_cast<UBYTE>(message.mMethod - P_WEDGE), on);
    InformOtherObjects(message);
}

void cMixMixer::ReceiveSIPSafe(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    SetSIPSafe(static_cast<UBYTE>(message.mMethod - P_SIP_SAFE), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cMixMixer::GetSIPStatus(const cVQNetMessage& request)
{
    cVQNetMessage& reply = mAnnounceMessage;
    reply.SetLength(1 + NUMBER_OF_MIXES);
    reply.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        reply.SetDataBufferUBYTE(BoolToUBYTE(mRecords[mix].mSIPSafe), 1 + mix);
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}

void cMixMixer::SetSIPStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIP_STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch: %d", version);
        return;
    }
    if (!HasPayloadLength(message, 1 + NUMBER_OF_MIXES))
        return;
    // Copied first: the announcements reuse the outgoing message.
    bool safes[NUMBER_OF_MIXES];
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        safes[mix] = UBYTEToBool(message.GetDataBufferUBYTE(1 + mix));
    for (UBYTE mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        if (mRecords[mix].mSIPSafe == safes[mix])
            continue;
        mRecords[mix].mSIPSafe = safes[mix];
        AnnounceByte(static_cast<UWORD>(P_SIP_SAFE + mix), BoolToUBYTE(safes[mix]));
    }
}

bool cMixMixer::GetCurrentValue(UWORD parameter, cVQNetMessage& message) const
{
    const auto word = [&](UWORD value) { return nMixerAnnouncements::FillWord(message, value); };
    const auto byte = [&](UBYTE value) { return nMixerAnnouncements::FillByte(message, value); };
    const auto flag = [&](bool value) { return byte(BoolToUBYTE(value)); };
    if (parameter < P_RAW_GAIN)
        return false;
    if (parameter < P_MIX_GAIN)
    {
        const unsigned n = parameter - P_RAW_GAIN;
        return word(GainToUWORD(mRawGain[n % NUMBER_OF_MIXES][n / NUMBER_OF_MIXES]));
    }
    if (parameter < P_AUX_ON)
    {
        const unsigned block = (parameter - P_MIX_GAIN) / NUMBER_OF_MIXES;
        const sMixAttributes& r = mRecords[(parameter - P_MIX_GAIN) % NUMBER_OF_MIXES];
        switch (block)
        {
        case 0:
            return word(GainToUWORD(r.mMixGain.mCurrent));
        case 1:
            return flag(r.mMute);
        case 2:
            return flag(r.mMainOn);
        case 3:
            return flag(r.mMainMonoOn);
        case 4:
            return word(r.mImageControl1.GetPosition());
        case 5:
            return word(r.mImageControl2.GetPosition());
        case 6:
            return byte(static_cast<UBYTE>(r.mLCRMode));
        case 7:
            return word(static_cast<UWORD>(r.mDivergence >> 8));
        case 8:
            return word(GainToUWORD(r.mMainLFESend));
        default:
            return word(GainToUWORD(r.mNonLFELevel));
        }
    }
    if (parameter < P_PAFL)
    {
        const unsigned block = (parameter - P_AUX_ON) / (NUMBER_OF_MIXES * NUMBER_OF_MIXES);
        const unsigned n = (parameter - P_AUX_ON) % (NUMBER_OF_MIXES * NUMBER_OF_MIXES);
        const sMixAttributes& r = mRecords[n / NUMBER_OF_MIXES];
        const unsigned d = n % NUMBER_OF_MIXES;
        switch (block)
        {
        case 0:
            return flag(r.mAuxOn[d]);
        case 1:
            return flag(r.mAuxPre[d]);
        case 2:
            return word(GainToUWORD(r.mAuxGain[d].mCurrent));
        case 3:
            return word(r.mAuxPan[d].GetPosition());
        case 4:
            return flag(r.mMatrixOn[d]);
        case 5:
            return flag(r.mMatrixPre[d]);
        case 6:
            return word(GainToUWORD(r.mMatrixGain[d].mCurrent));
        default:
            return word(r.mMatrixPan[d].GetPosition());
        }
    }
    if (parameter < P_DCA_ASSIGN)
    {
        const unsigned n = (parameter - P_PAFL) % (2 * NUMBER_OF_MIXES);
        return flag(mRecords[n / 2].mPAFLOn[n % 2]);
    }
    if (parameter < P_TARGET_PAFL_MIX)
    {
        const unsigned n = parameter - P_DCA_ASSIGN;
        return flag(mRecords[n % NUMBER_OF_MIXES].mDCAAssign[n / NUMBER_OF_MIXES]);
    }
    if (parameter < P_MUTED_BY_DCA_OR_SIP)
        return false;
    if (parameter < P_WEDGE)
        return flag(IsChannelMutedByDCAOrSIP(static_cast<UBYTE>(parameter - P_MUTED_BY_DCA_OR_SIP)));
    if (parameter < P_IEM)
        return flag(mRecords[parameter - P_WEDGE].mWedgeOn);
    if (parameter < P_ALL_AUX_ON)
        return flag(mRecords[parameter - P_IEM].mIEMOn);
    if (parameter < P_BALANCE)
        return false;
    if (parameter < P_SIP_SAFE)
        return word(mRecords[parameter - P_BALANCE].mBalance);
    if (parameter < P_SIP_SAFE + NUMBER_OF_MIXES)
        return flag(mRecords[parameter - P_SIP_SAFE].mSIPSafe);
    return false;
}

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}

void cMixMixer::AnnounceCurrentValue(UWORD parameter)
{
    if (GetCurrentValue(parameter, mAnnounceMessage))
        nMixerAnnouncements::AnnounceFilled(*this, mAnnounceMessage, parameter);
}

void cMixMixer::AnnounceByte(UWORD parameter, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, parameter, value);
}

void cMixMixer::AnnounceWord(UWORD parameter, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, parameter, value);
}
