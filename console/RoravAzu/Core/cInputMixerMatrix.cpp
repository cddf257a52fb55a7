// The proxy's matrix messages, the MIDI entry points and the solo-in-place safe list.
#include "cInputMixer.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cInputMixerMIDIReporter.h"
#include "cInputToMatrixProxy.h"

void cInputMixer::ReceiveMatrixOn(UBYTE input, UBYTE bus, bool on)
{
    SetMatrixOnSwitch(input, bus, on);
    UpdateMatrixOnGangs(input, bus, on);
}

void cInputMixer::ReceiveMatrixPre(UBYTE input, UBYTE bus, bool pre)
{
    SetMatrixPreSwitch(input, bus, pre);
    UpdateMatrixPreGangs(input, bus, pre);
}

void cInputMixer::ReceiveMatrixGain(UBYTE input, UBYTE bus, UWORD gain)
{
    SetMatrixGain(input, bus, UWORDToGain(gain));
    UpdateMatrixGainGangs(input, bus, gain);
    if (mMIDIManager)
        mMIDIManager->SendInputSendGain(input, bus, gain);
}

bool cInputMixer::ReceiveMatrixPan(UBYTE input, UBYTE bus, UWORD position, UWORD frames)
{
    if (IsMixNumberFollowPanOn(bus))
        return false;
    if (!SetMatrixPan(GetRecords(), input, bus, static_cast<UWORD>(position << 8), frames, false))
        return false;
    UpdateMatrixPanGangs(input, bus, position);
    return true;
}

UBYTE cInputMixer::LeftOfPair(UBYTE input) const
{
    const sInputAttributes* record = GetRecord(input);
    return record && record->mStereo && !record->mLeft ? static_cast<UBYTE>(input & ~1u) : input;
}

void cInputMixer::MIDISetMainGain(UBYTE input, UWORD gain)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainGain(left, UWORDToGain(gain));
    AnnounceWord(static_cast<UWORD>(P_MAIN_GAIN + left), gain);
}

void cInputMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD gain)
{
    if (!CheckInputAndBus(input, bus))
        return;
    const UBYTE left = LeftOfPair(input);
    SetAuxGain(left, bus, UWORDToGain(gain));
    AnnounceWord(static_cast<UWORD>(P_AUX_GAIN + NUMBER_OF_MIXES * left + bus), gain);
}

void cInputMixer::MIDISetMainMute(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainMute(left, on);
    AnnounceByte(static_cast<UWORD>(P_MUTE + left), BoolToUBYTE(on));
}

void cInputMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainOnSwitch(left, on);
    AnnounceByte(static_cast<UWORD>(P_MAIN_ON + left), BoolToUBYTE(on));
}

void cInputMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (!CheckInput(input) || dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    SetDCAGroupAssign(dca, input, on);
    AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_DCAS * input + dca), BoolToUBYTE(on));
}

void cInputMixer::SetSIPSafe(UBYTE input, bool safe)
{
    if (!CheckInput(input))
        return;
    for (int k = 0, count = GetPartnerCount(input); k < count; ++k)
        GetRecordForChange(input + k)->mSIPSafe = safe;
    cDCALevelsAndMutesInterface* dca = GetDCA();
    if (!safe || !dca || dca->GetSoloInPlaceState() != SIP_STATE_ACTIVE)
        return;
    const UBYTE bus = dca->GetSoloInPlacePAFLNumber();
    if (bus >= NUMBER_OF_PAFL_BUSES)
    {
        DEBUG_ERR("%s - solo-in-place bus %d out of range", GetName(), bus);
        return;
    }
    // A safe set while solo in place is active joins the solo; clearing it takes nothing out.
    GetRecordForChange(input)->mPAFLOn[bus] = true;
    InformObjectsOfNewPAFLSetting(input, bus, true);
    SetThisInputsGains(input);
    MutedByDCAChanged(input, IsChannelMutedByDCAOrSIP(input));
}

void cInputMixer::GetSIPStatus(const cVQNetMessage& request)
{
    cVQNetMessage& reply = mAnnounceMessage;
    reply.SetLength(1 + NUMBER_OF_INPUTS);
    reply.SetDataBufferUBYTE(SIP_STATUS_VERSION, 0);
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        reply.SetDataBufferUBYTE(BoolToUBYTE(GetRecord(input)->mSIPSafe), 1 + input);
    reply.mConnectionId = request.mConnectionId;
    reply.mDestination = request.mSource;
    reply.mSource = GetHandle();
    reply.mMethod = M_REPLY_OK;
    SendMessage(reply);
}

void cInputMixer::SetSIPStatus(const cVQNetMessage& message, UWORD base)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - empty solo-in-place safe list", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIP_STATUS_VERSION)
    {
        DEBUG_ERR("Version number mismatch: %d", version);
        return;
    }
    if (message.GetLength() < 1 + NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("%s - solo-in-place safe list too short: %d bytes, %d needed", GetName(), message.GetLength(),
                  1 + NUMBER_OF_INPUTS);
        return;
    }
    // Copied first: the announcements reuse the outgoing message.
    bool safes[NUMBER_OF_INPUTS];
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        safes[input] = message.GetDataBufferUBYTE(1 + input) != 0;
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        sInputAttributes& record = *GetRecordForChange(input);
        if (record.mSIPSafe == safes[input])
            continue;
        record.mSIPSafe = safes[input];
        AnnounceByte(static_cast<UWORD>(base + input), BoolToUBYTE(safes[input]));
    }
}
