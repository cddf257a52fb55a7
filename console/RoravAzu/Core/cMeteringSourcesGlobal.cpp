#include "cMeteringSourcesGlobal.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "MeteringNames.h"
#include "NetObjectSend.h"
#include "cNonVolatileStorageManager.h"

const ULONG cMeteringSourcesGlobal::DEFAULTS[NUMBER_OF_PARAMETERS] = {5, 15, 2};

cMeteringSourcesGlobal::cMeteringSourcesGlobal(cNonVolatileStorageManager& store)
    : cNetObject(nMeteringNames::GLOBAL_METERING_SOURCES, NUMBER_OF_PARAMETERS, false, false)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mValues = AllocateImageField<ULONG>(store, NUMBER_OF_PARAMETERS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        for (UWORD i = 0; i < NUMBER_OF_PARAMETERS; ++i)
            mValues[i] = DEFAULTS[i];
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cMeteringSourcesGlobal::~cMeteringSourcesGlobal()
{
    Unregister();
}

UBYTE cMeteringSourcesGlobal::GetValue(int index) const
{
    return index >= 0 && index < NUMBER_OF_PARAMETERS ? static_cast<UBYTE>(mValues[index]) : 0;
}

void cMeteringSourcesGlobal::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        SetValue(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMeteringSourcesGlobal::SetValue(cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("%s - value message %d too short: %d bytes", GetName(), message.mMethod, message.GetLength());
        return;
    }
    mValues[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
    InformOtherObjects(message);
}

void cMeteringSourcesGlobal::SetStatus(const cVQNetMessage& message)
{
    if (message.GetLength() < STATUS_LENGTH)
    {
        DEBUG_ERR("%s - status too short: %d bytes, needs %d", GetName(), message.GetLength(), STATUS_LENGTH);
        return;
    }
    if (message.GetDataBufferUBYTE(0) > STATUS_VERSION)
    {
        DEBUG_ERR("Metering sources global version mismatch");
        return;
    }
    for (UWORD i = 0; i < NUMBER_OF_PARAMETERS; ++i)
    {
        const UBYTE value = message.GetDataBufferUBYTE(1 + i);
        if (value == mValues[i])
            continue;
        mValues[i] = value;
        mValueMessage.SetLength(1);
        mValueMessage.SetDataBufferUBYTE(value, 0);
        mValueMessage.mMethod = static_cast<UWORD>(PARAMETER_BASE + i);
        InformAllSubscribers(*this, mValueMessage);
    }
}

void cMeteringSourcesGlobal::GetStatus(const cVQNetMessage& message)
{
    cVQNetMessage reply(STATUS_LENGTH);
    reply.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UWORD i = 0; i < NUMBER_OF_PARAMETERS; ++i)
        reply.SetDataBufferUBYTE(GetValue(i), 1 + i);
    SendToSubscriber(*this, reply, message.mConnectionId, message.mSource, M_REPLY_OK);
}

void cMeteringSourcesGlobal::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = sourceMethod;
    message.SetDataBufferUBYTE(GetValue(sourceMethod - PARAMETER_BASE), 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
