#include "cVQNetFileSender.h"

#include "DebugTrace.h"

cVQNetFileSender::cVQNetFileSender(const char* name, const char* receiverName, UWORD method)
    : cVQNetFileSenderBase(method, INVALID_CONNECTION_ID, INVALID_HANDLE)
    , cSeekObject(name, 0, true, 0)
{
    SeekObject(receiverName);
}

cVQNetFileSender::~cVQNetFileSender() { Unregister(); }

void cVQNetFileSender::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (handle == INVALID_HANDLE)
    {
        DEBUG_ERR("File receiver not found: %s", name);
        return;
    }
    SetDestination(connectionId, handle);
    StartIfWaiting();
}

void cVQNetFileSender::ActionTick() { TickSend(); }

void cVQNetFileSender::EntrypointMessage(cVQNetMessage& message)
{
    if (!HandleReply(message))
        cSeekObject::EntrypointMessage(message);
}

void cVQNetFileSender::UnregisterAndDeleteLater()
{
    Unregister();
    deleteLater();
}
