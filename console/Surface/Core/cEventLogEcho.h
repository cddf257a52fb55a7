#pragma once
// Relays event-log messages (parameters 4096 to 4103) to every other subscriber, and asks
// the subscribers for a resend (an empty 4100) when a new one subscribes to 4097 or 4098,
// so the newcomer is brought up to date by the others. What the parameters mean belongs
// to the event-log clients.
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"

class cEventLogEcho : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD FIRST_ECHOED = PARAMETER_BASE;
    static constexpr UWORD LAST_ECHOED = PARAMETER_BASE + 7;
    static constexpr UWORD P_RESEND = PARAMETER_BASE + 4;

    explicit cEventLogEcho(const char* name);
    ~cEventLogEcho() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void RequestSync();
};
