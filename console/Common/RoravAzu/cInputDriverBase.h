#pragma once
// What an analogue or digital input object asks of the hardware that carries it. Each
// input driver (the rack's own sockets, the expander link, the port B slots) owns its
// input objects and implements this; the objects call it when their settings change.
// Gains are in 1/256 dB.
//
// Thread rules: the input objects call it on the message thread; what a driver hands on
// to its hardware side is the driver's own business.
#include "VQTypes.h"

class cAnalogueInput;
class cDigitalInput;

class cInputDriverBase
{
public:
    virtual ~cInputDriverBase() = default;

    virtual void SetGain(UWORD input, SWORD gain) = 0;
    virtual void SetPad(UWORD input, bool on) = 0;
    virtual void SetPhPwr(UWORD input, bool on) = 0;
    // Around a pad or phantom-power switch; a driver that needs no muting keeps these.
    virtual void MuteInput(UWORD) {}
    virtual void UnMuteInput(UWORD) {}
    virtual void SetSRCBypass(UWORD input, bool bypass) = 0;
    // Null (logged by the driver) for an input the driver does not have.
    virtual cAnalogueInput* GetAnalogueInput(UWORD input) const = 0;
    virtual cDigitalInput* GetDigitalInput(UWORD input) const = 0;

    void SetAnalogueInputRecallFilter(UWORD input, bool on);
    void SetDigitalInputRecallFilter(UWORD input, bool on);
    // For the MIDI manager: as if the value came from a control, informing the input's
    // subscribers.
    void MIDISetGain(UWORD input, SWORD gain);
    void MIDISetPad(UWORD input, bool on);
    void MIDISetPhPwr(UWORD input, bool on);
    // False (logged) for an input the driver does not have.
    bool GetPad(UWORD input) const;
    bool GetPhantomPower(UWORD input) const;

private:
    cAnalogueInput* Analogue(UWORD input, const char* what) const;
};
