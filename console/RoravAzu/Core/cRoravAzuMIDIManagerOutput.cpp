// The rack MIDI manager's MIDI for mixer changes made any way but MIDI: mutes as a note on
// followed by a note off in running status, levels and assignments as NRPN, send levels
// as system exclusive command 13. Each first clears a MIDI value of the same entry that
// still waits for the tick, so the newer value stays.
#include "MIDISystemExclusive.h"
#include "MixerConfigurationSettings.h"
#include "cRoravAzuMIDIManager.h"
#include "cRoravAzuMIDIManagerPending.h"

namespace
{
const UBYTE MUTED_VELOCITY = 127;
const UBYTE UNMUTED_VELOCITY = 63;
const UBYTE SWITCH_ON = 127;
} // namespace

void cRoravAzuMIDIManager::SendBoth(const UBYTE* bytes, UWORD length)
{
    TxMIDIData(bytes, length);
    SendOffNodeMessage(bytes, length);
}

void cRoravAzuMIDIManager::SendMute(const sChannelStripKey& key, bool mute)
{
    const UBYTE note = GetNoteNumberForChannel(key) & 0x7F;
    const UBYTE bytes[] = {static_cast<UBYTE>(0x90 + GetMIDIChannelForChannelType(key.mChannelStripType)), note,
                           mute ? MUTED_VELOCITY : UNMUTED_VELOCITY, note, 0};
    SendBoth(bytes, sizeof(bytes));
}

void cRoravAzuMIDIManager::SendNRPN(const sChannelStripKey& key, UBYTE parameter, UBYTE value)
{
    const UBYTE bytes[] = {static_cast<UBYTE>(0xB0 + GetMIDIChannelForChannelType(key.mChannelStripType)),
                           99,
                           static_cast<UBYTE>(GetNoteNumberForChannel(key) & 0x7F),
                           98,
                           parameter,
                           6,
                           static_cast<UBYTE>(value & 0x7F)};
    SendBoth(bytes, sizeof(bytes));
}

void cRoravAzuMIDIManager::SendInputMute(UBYTE input, bool mute)
{
    if (input < NUMBER_OF_INPUTS)
        SendMute(sChannelStripKey(INPUT_CHANNEL, input), mute);
}

void cRoravAzuMIDIManager::SendInputMainGain(UBYTE input, UWORD gain)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    mPending->mInputGain.mChanged[input] = false;
    SendNRPN(sChannelStripKey(INPUT_CHANNEL, input), NRPN_LEVEL, GainToLevel(gain));
}

void cRoravAzuMIDIManager::SendInputMainOn(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
        return;
    mPending->mInputMainOn.mChanged[input] = false;
    SendNRPN(sChannelStripKey(INPUT_CHANNEL, input), NRPN_MAIN_ASSIGN, on ? SWITCH_ON : 0);
}

void cRoravAzuMIDIManager::SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on)
{
    if (input >= NUMBER_OF_INPUTS || dca >= NUMBER_OF_DCA_SLOTS)
        return;
    SendNRPN(sChannelStripKey(INPUT_CHANNEL, input), NRPN_DCA_ASSIGN, static_cast<UBYTE>(on ? dca + 64 : dca));
}

void cRoravAzuMIDIManager::SendInputSendGain(UBYTE input, UBYTE mix, UWORD gain)
{
    if (input >= NUMBER_OF_INPUTS || mix >= NUMBER_OF_MIXES)
        return;
    mPending->mInputSendGain.mChanged[input * NUMBER_OF_MIXES + mix] = false;
    SendSendLevel(sChannelStripKey(INPUT_CHANNEL, input), mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix),
                  gain);
}

void cRoravAzuMIDIManager::SendMixMute(UBYTE mix, bool mute)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix);
    if (ChannelIsValid(key))
        SendMute(key, mute);
}

void cRoravAzuMIDIManager::SendMixMainGain(UBYTE mix, UWORD gain)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    mPending->mMixGain.mChanged[mix] = false;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix);
    if (ChannelIsValid(key))
        SendNRPN(key, NRPN_LEVEL, GainToLevel(gain));
}

void cRoravAzuMIDIManager::SendMixMainOn(UBYTE mix, bool on)
{
    if (mix >= NUMBER_OF_MIXES)
        return;
    mPending->mMixMainOn.mChanged[mix] = false;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix);
    if (ChannelIsValid(key))
        SendNRPN(key, NRPN_MAIN_ASSIGN, on ? SWITCH_ON : 0);
}

void cRoravAzuMIDIManager::SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on)
{
    if (mix >= NUMBER_OF_MIXES || dca >= NUMBER_OF_DCA_SLOTS)
        return;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix);
    if (ChannelIsValid(key))
        SendNRPN(key, NRPN_DCA_ASSIGN, static_cast<UBYTE>(on ? dca + 64 : dca));
}

void cRoravAzuMIDIManager::SendMixSendGain(UBYTE mix, UBYTE destination, UWORD gain)
{
    if (mix >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
        return;
    mPending->mMixSendGain.mChanged[mix * NUMBER_OF_MIXES + destination] = false;
    SendSendLevel(mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix),
                  mMixerConfiguration->GetChannelStripKeyFromMixNumber(destination), gain);
}

void cRoravAzuMIDIManager::SendDCAMute(UBYTE dca, bool mute)
{
    if (dca < NUMBER_OF_DCA_SLOTS)
        SendMute(sChannelStripKey(DCA_CHANNEL, dca), mute);
}

void cRoravAzuMIDIManager::SendDCAGain(UBYTE dca, UWORD gain)
{
    if (dca >= NUMBER_OF_DCA_SLOTS)
        return;
    if (dca < NUMBER_OF_DCAS)
        mPending->mDCAGain.mChanged[dca] = false;
    SendNRPN(sChannelStripKey(DCA_CHANNEL, dca), NRPN_LEVEL, GainToLevel(gain));
}

void cRoravAzuMIDIManager::SendFXSendMute(UBYTE send, bool mute)
{
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromFXNumber(send);
    if (ChannelIsValid(key))
        SendMute(key, mute);
}

void cRoravAzuMIDIManager::SendFXSendGain(UBYTE send, UWORD gain)
{
    if (send >= NUMBER_OF_FX)
        return;
    mPending->mFXSendGain.mChanged[send] = false;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromFXNumber(send);
    if (ChannelIsValid(key))
        SendNRPN(key, NRPN_LEVEL, GainToLevel(gain));
}

void cRoravAzuMIDIManager::SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on)
{
    if (dca >= NUMBER_OF_DCA_SLOTS)
        return;
    const sChannelStripKey key = mMixerConfiguration->GetChannelStripKeyFromFXNumber(send);
    if (ChannelIsValid(key))
        SendNRPN(key, NRPN_DCA_ASSIGN, static_cast<UBYTE>(on ? dca + 64 : dca));
}

void cRoravAzuMIDIManager::SendFXReturnMute(UBYTE fxReturn, bool mute)
{
    if (fxReturn < NUMBER_OF_FX)
        SendMute(sChannelStripKey(FX_RETURN_CHANNEL, fxReturn), mute);
}

void cRoravAzuMIDIManager::SendFXReturnGain(UBYTE fxReturn, UWORD gain)
{
    if (fxReturn >= NUMBER_OF_FX)
        return;
    mPending->mFXReturnGain.mChanged[fxReturn] = false;
    SendNRPN(sChannelStripKey(FX_RETURN_CHANNEL, fxReturn), NRPN_LEVEL, GainToLevel(gain));
}

void cRoravAzuMIDIManager::SendFXReturnMainOn(UBYTE fxReturn, bool on)
{
    if (fxReturn >= NUMBER_OF_FX)
        return;
    mPending->mFXReturnMainOn.mChanged[fxReturn] = false;
    SendNRPN(sChannelStripKey(FX_RETURN_CHANNEL, fxReturn), NRPN_MAIN_ASSIGN, on ? SWITCH_ON : 0);
}

void cRoravAzuMIDIManager::SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on)
{
    if (fxReturn >= NUMBER_OF_FX || dca >= NUMBER_OF_DCA_SLOTS)
        return;
    SendNRPN(sChannelStripKey(FX_RETURN_CHANNEL, fxReturn), NRPN_DCA_ASSIGN, static_cast<UBYTE>(on ? dca + 64 : dca));
}

void cRoravAzuMIDIManager::SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD gain)
{
    if (fxReturn >= NUMBER_OF_FX || mix >= NUMBER_OF_MIXES)
        return;
    mPending->mFXReturnSendGain.mChanged[fxReturn * NUMBER_OF_MIXES + mix] = false;
    SendSendLevel(sChannelStripKey(FX_RETURN_CHANNEL, fxReturn),
                  mMixerConfiguration->GetChannelStripKeyFromMixNumber(mix), gain);
}

void cRoravAzuMIDIManager::SendSendLevel(const sChannelStripKey& source, const sChannelStripKey& destination,
                                         UWORD gain)
{
    using namespace nMIDISystemExclusive;
    if (!ChannelIsValid(source) || !ChannelIsValid(destination))
        return;
    UBYTE bytes[HEADER_LENGTH + 7] = {};
    WriteHeader(bytes);
    bytes[CHANNEL_OFFSET] = GetMIDIChannelForChannelType(source.mChannelStripType);
    bytes[COMMAND_OFFSET] = SEND_LEVEL;
    bytes[DATA_OFFSET] = GetNoteNumberForChannel(source) & 0x7F;
    bytes[DATA_OFFSET + 1] = GetMIDIChannelForChannelType(destination.mChannelStripType);
    bytes[DATA_OFFSET + 2] = GetNoteNumberForChannel(destination) & 0x7F;
    bytes[DATA_OFFSET + 3] = GainToLevel(gain);
    bytes[DATA_OFFSET + 4] = END;
    SendBoth(bytes, sizeof(bytes));
}
