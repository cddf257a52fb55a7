#pragma once
// "MIDI MMC Mediator": turns transport commands (play, pause, stop, fast forward, rewind,
// record strobe) into machine-control messages. A command parameter with a non-zero value
// sends F0 7F <device> 06 <command> F7 to the subscribers of the output parameter; the
// root links that output to the rack MIDI manager, which relays it to every MIDI client.
// A release (0) is passed on to the other subscribers but sends nothing.
//
// Thread rules: message thread only.
#include "VQNetMethods.h"
#include "cNetObject.h"

class cMIDIMMCMediatorNetObj : public cNetObject
{
public:
    static constexpr const char* NAME = "MIDI MMC Mediator";
    static const UWORD NUMBER_OF_PARAMETERS = 8;
    static const UWORD P_PLAY = PARAMETER_BASE;
    static const UWORD P_PAUSE = PARAMETER_BASE + 1;
    static const UWORD P_STOP = PARAMETER_BASE + 2;
    static const UWORD P_FAST_FORWARD = PARAMETER_BASE + 3;
    static const UWORD P_REWIND = PARAMETER_BASE + 4;
    static const UWORD P_RECORD_STROBE = PARAMETER_BASE + 5;
    // M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE: the output, never an input.
    static const UWORD P_OFF_NODE_MESSAGE = PARAMETER_BASE + 6;
    static const UWORD P_MIDI_CHANNEL = PARAMETER_BASE + 7;
    static const UWORD MESSAGE_LENGTH = 6;

    cMIDIMMCMediatorNetObj();
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void SendOffNodeMIDIMessage(UBYTE command);
    // Above 15 is logged and 0 is stored.
    void SetMIDIChannelNumber(UBYTE channel);
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannelNumber; }
    // The command of a command parameter; 0 for any other method.
    static UBYTE CommandOf(UWORD method);

private:
    UBYTE mMIDIChannelNumber;
};
