#include "cPortBSocketType.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"

cPortBSocketType::cPortBSocketType(const char* name)
    : cNetObject(name, NUMBER_OF_CHANNELS, false, false)
{
    for (eInputSocketType& type : mSocketTypes)
        type = INPUT_SOCKET_NONE;
}

cPortBSocketType::~cPortBSocketType()
{
    Unregister();
}

void cPortBSocketType::InputSocketTypeChanging(UBYTE)
{
}

void cPortBSocketType::InputSocketTypeChanged(UBYTE)
{
}

eInputSocketType cPortBSocketType::GetInputSocketType(UBYTE channel) const
{
    return channel < NUMBER_OF_CHANNELS ? mSocketTypes[channel] : INPUT_SOCKET_NONE;
}

void cPortBSocketType::SetInputSocketType(UBYTE channel, eInputSocketType type)
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        DEBUG_ERR("Out-of-range ChannelNumber = %d", channel);
        return;
    }
    if (mSocketTypes[channel] == type)
        return;
    InputSocketTypeChanging(channel);
    mSocketTypes[channel] = type;
    InputSocketTypeChanged(channel);
    cVQNetMessage message(1);
    message.mMethod = static_cast<UWORD>(PARAMETER_BASE + channel);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(type), 0);
    InformAllSubscribers(*this, message);
}

void cPortBSocketType::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + NUMBER_OF_CHANNELS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs 1", GetName(), message.mMethod,
                  message.GetLength());
        return;
    }
    const UBYTE channel = static_cast<UBYTE>(message.mMethod - PARAMETER_BASE);
    InputSocketTypeChanging(channel);
    mSocketTypes[channel] = static_cast<eInputSocketType>(message.GetDataBufferUBYTE(0));
    InputSocketTypeChanged(channel);
    InformOtherObjects(message);
}

void cPortBSocketType::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_CHANNELS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = sourceMethod;
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mSocketTypes[sourceMethod - PARAMETER_BASE]), 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
