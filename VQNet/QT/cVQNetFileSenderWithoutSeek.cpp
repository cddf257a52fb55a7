#include "cVQNetFileSenderWithoutSeek.h"

cVQNetFileSenderWithoutSeek::cVQNetFileSenderWithoutSeek(const char* name, UWORD connectionId, UWORD handle,
                                                         UWORD method)
    : cVQNetFileSenderBase(method, connectionId, handle)
    , cNetObject(name, 0, true)
{
    SetDestination(connectionId, handle);
}

cVQNetFileSenderWithoutSeek::~cVQNetFileSenderWithoutSeek() { Unregister(); }

void cVQNetFileSenderWithoutSeek::ActionTick() { TickSend(); }

void cVQNetFileSenderWithoutSeek::EntrypointMessage(cVQNetMessage& message)
{
    if (!HandleReply(message))
        cNetObject::EntrypointMessage(message);
}

void cVQNetFileSenderWithoutSeek::UnregisterAndDeleteLater()
{
    Unregister();
    deleteLater();
}
