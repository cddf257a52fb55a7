#include "cEventLogEcho.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"

cEventLogEcho::cEventLogEcho(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
{
}

cEventLogEcho::~cEventLogEcho()
{
    Unregister();
}

void cEventLogEcho::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod >= FIRST_ECHOED && message.mMethod <= LAST_ECHOED)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cEventLogEcho::RequestSync()
{
    cVQNetMessage request(0);
    request.mMethod = P_RESEND;
    InformAllSubscribers(*this, request);
}

void cEventLogEcho::UpdateNewObject(UWORD, UWORD, UWORD, UWORD sourceMethod)
{
    if (sourceMethod == PARAMETER_BASE + 1 || sourceMethod == PARAMETER_BASE + 2)
    {
        RequestSync();
        return;
    }
    DEBUG_ERR("%s - UpdateNewObject method undefined: %d", GetName(), sourceMethod);
}
