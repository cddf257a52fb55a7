// The MIDI entry points of the input-side mixers: what the MIDI manager applies on its
// tick. Each announces on this mixer's own parameter numbering (the base getters).
#include "cMixer.h"

#include "DebugTrace.h"
#include "MixerAnnouncements.h"
#include "VQConvert.h"

UBYTE cMixer::LeftOfPair(UBYTE input) const
{
    const sInputAttributes* record = GetRecord(input);
    return record && record->mStereo && !record->mLeft ? static_cast<UBYTE>(input & ~1u) : input;
}

void cMixer::MIDISetMainGain(UBYTE input, UWORD gain)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainGain(left, UWORDToGain(gain));
    nMixerAnnouncements::AnnounceWord(*this, mOutMessage, static_cast<UWORD>(GetMainGainMessageBase() + left), gain);
}

void cMixer::MIDISetAuxGain(UBYTE input, UBYTE bus, UWORD gain)
{
    if (!CheckInputAndBus(input, bus))
        return;
    const UBYTE left = LeftOfPair(input);
    SetAuxGain(left, bus, UWORDToGain(gain));
    nMixerAnnouncements::AnnounceWord(*this, mOutMessage,
                                      static_cast<UWORD>(GetAuxGainMessageBase() + NUMBER_OF_MIXES * left + bus), gain);
}

void cMixer::MIDISetMainMute(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainMute(left, on);
    nMixerAnnouncements::AnnounceByte(*this, mOutMessage, static_cast<UWORD>(GetMuteMessageBase() + left),
                                      BoolToUBYTE(on));
}

void cMixer::MIDISetMainOnSwitch(UBYTE input, bool on)
{
    if (!CheckInput(input))
        return;
    const UBYTE left = LeftOfPair(input);
    SetMainOnSwitch(left, on);
    nMixerAnnouncements::AnnounceByte(*this, mOutMessage, static_cast<UWORD>(GetMainOnMessageBase() + left),
                                      BoolToUBYTE(on));
}

void cMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE input, bool on)
{
    if (!CheckInput(input) || dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    SetDCAGroupAssign(dca, input, on);
    nMixerAnnouncements::AnnounceByte(*this, mOutMessage,
                                      static_cast<UWORD>(GetDCAAssignMessageBase() + NUMBER_OF_DCAS * input + dca),
                                      BoolToUBYTE(on));
}
