#pragma once
// A preamp that never changes: gain +20 dB (0x9400), phantom power off, pad on, and two
// fixed words. Sockets are linked to it to take its values once (the rack's "Zero dB
// Mic-Pre"), and the surface's strips link to it (its "Surace Zero dB Input") where a
// channel has no preamp of its own. A new subscriber gets the fixed value; a write of any
// other value is answered by informing every subscriber of the fixed value again.
//
// Thread rules: a net object; built and deleted by its owner under the registry's poll
// lock, messages on the message thread.
#include "cNetObject.h"

class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The fixed value of a parameter in its form (one byte or one word).
    static void BuildValue(cVQNetMessage& message, UWORD parameter);
};
