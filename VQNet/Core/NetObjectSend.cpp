#include "NetObjectSend.h"

#include "Syscall.h"

void InformAllSubscribers(cNetObject& object, cVQNetMessage& message)
{
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = object.GetHandle();
    object.InformOtherObjects(message);
}

void SendToSubscriber(const cNetObject& object, cVQNetMessage& message, UWORD connectionId, UWORD handle,
                      UWORD destinationMethod)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = object.GetHandle();
    message.mMethod = destinationMethod;
    SyscallSendMessage(message);
}

void PostToSelf(const cNetObject& object, cVQNetMessage& message)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = object.GetHandle();
    SyscallSendMessage(message);
}
