#include "cInputDriverBase.h"

#include "DebugTrace.h"
#include "cAnalogueInput.h"
#include "cDigitalInput.h"

cAnalogueInput* cInputDriverBase::Analogue(UWORD input, const char* what) const
{
    cAnalogueInput* object = GetAnalogueInput(input);
    if (!object)
        DEBUG_ERR("%s - no analogue input %d", what, input);
    return object;
}

void cInputDriverBase::SetAnalogueInputRecallFilter(UWORD input, bool on)
{
    if (cAnalogueInput* object = Analogue(input, "SetAnalogueInputRecallFilter"))
        object->SetRecallFilter(on);
}

void cInputDriverBase::SetDigitalInputRecallFilter(UWORD input, bool on)
{
    cDigitalInput* object = GetDigitalInput(input);
    if (!object)
    {
        DEBUG_ERR("SetDigitalInputRecallFilter - no digital input %d", input);
        return;
    }
    object->SetRecallFilter(on);
}

void cInputDriverBase::MIDISetGain(UWORD input, SWORD gain)
{
    if (cAnalogueInput* object = Analogue(input, "MIDISetGain"))
        object->SetGain(gain);
}

void cInputDriverBase::MIDISetPad(UWORD input, bool on)
{
    if (cAnalogueInput* object = Analogue(input, "MIDISetPad"))
        object->SetPad(on);
}

void cInputDriverBase::MIDISetPhPwr(UWORD input, bool on)
{
    if (cAnalogueInput* object = Analogue(input, "MIDISetPhPwr"))
        object->SetPhPwr(on);
}

bool cInputDriverBase::GetPad(UWORD input) const
{
    const cAnalogueInput* object = Analogue(input, "GetPad");
    return object && object->GetPad();
}

bool cInputDriverBase::GetPhantomPower(UWORD input) const
{
    const cAnalogueInput* object = Analogue(input, "GetPhantomPower");
    return object && object->GetPhantomPower();
}
