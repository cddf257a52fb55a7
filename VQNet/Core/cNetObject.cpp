#include "cNetObject.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cRegistryRouter.h"

cNetObject::cNetObject(const char* name, UWORD numberOfParameters, bool scan, bool tock)
    : mName(nullptr)
    , mRegistered(false)
    , mNumberOfParameters(numberOfParameters)
    , mHandle(INVALID_HANDLE)
{
    mReplyMessage.mConnectionId = INVALID_CONNECTION_ID;
    mReplyMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mDestination = INVALID_HANDLE;
    if (numberOfParameters > MAX_NUMBER_OF_PARAMETERS)
        DEBUG_ERR("%s - NumberOfParameters  = 0x%X, exceeds maximum", name ? name : "", numberOfParameters);
    mInformLists.resize(numberOfParameters);

    if (gRegistryRouter)
    {
        gRegistryRouter->RegisterNetworkObject(this, name ? name : "");
        if (scan)
            gRegistryRouter->AddObjectToScan(this);
        if (tock)
            gRegistryRouter->AddObjectToTockScan(this);
    }
    else
    {
        DEBUG_ERR("No registry for net object \"%s\"", name ? name : "");
    }
    mRegistered = true;
}

cNetObject::~cNetObject()
{
    if (mRegistered)
    {
        DEBUG_ERR("This object (%s) should have been unregistered by now", GetName());
        // A registered object left behind would be dispatched to after it is gone.
        SyscallMessagesPollLock();
        Unregister();
        SyscallMessagesPollUnLock();
    }
}

void cNetObject::YourHandleIs(UWORD handle, const char* name)
{
    mHandle = handle;
    mReplyMessage.mSource = handle;
    mName = name;
}

void cNetObject::Unregister()
{
    if (mRegistered)
    {
        if (gRegistryRouter)
            gRegistryRouter->UnRegisterNetworkObject(this);
        mRegistered = false;
    }
    for (const sDeleteListEntry& entry : mDeleteList)
        SendToPair(entry.mConnectionId, entry.mHandle, M_OBJECT_DELETED);
    mDeleteList.clear();
    for (auto& list : mInformLists)
        list.clear();
}

void cNetObject::SendMessage(cVQNetMessage& message, bool datagram)
{
    if (datagram && message.mConnectionId != LOCAL_CONNECTION_ID)
        SyscallSendDatagramMessage(message);
    else
        SyscallSendMessage(message);
}

void cNetObject::SendToPair(UWORD connectionId, UWORD handle, UWORD method)
{
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mSource = mHandle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(0);
    SendMessage(mReplyMessage);
}

void cNetObject::SendReply(const cVQNetMessage& request, UWORD method)
{
    SendToPair(request.mConnectionId, request.mSource, method);
}

void cNetObject::AnswerNewSubscriber(cVQNetMessage& message, UWORD connectionId, UWORD handle, UWORD method)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = mHandle;
    message.mMethod = method;
    SendMessage(message);
}

bool cNetObject::IsParameterMethod(UWORD method) const
{
    return method >= PARAMETER_BASE && static_cast<ULONG>(method) < static_cast<ULONG>(PARAMETER_BASE) + mNumberOfParameters;
}

void cNetObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_OBJECT_ADD_TO_INFORM_LIST:
        AddObjectToInformList(&message);
        break;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        RemoveObjectFromInformList(&message);
        break;
    case M_OBJECT_ADD_TO_DELETE_LIST:
        AddObjectToDeleteList(&message);
        break;
    case M_OBJECT_DELETED:
        ObjectDeleted(&message);
        break;
    case M_OBJECT_REMOVE_FROM_DELETE_LIST:
        DecrementDeleteListRefCount(&message);
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        DEBUG_ERR("NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for %s on %d", GetName(), message.mMethod);
        SendReply(message, M_REPLY_FAIL);
        break;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        DEBUG_ERR("NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for %s on %d", GetName(), message.mMethod);
        SendReply(message, M_REPLY_FAIL);
        break;
    default:
        DEBUG_ERR("Unknown Method: %d  Source: %d, ConnId: %d ObjectName: \"%s\", mHandle = %d", message.mMethod,
                  message.mSource, message.mConnectionId, GetName(), mHandle);
        break;
    }
}

void cNetObject::AddObjectToInformList(cVQNetMessage* message)
{
    if (message->GetLength() < SUBSCRIPTION_LENGTH)
    {
        DEBUG_ERR("Subscription too short, Length: %d, Object Name: \"%s\"", message->GetLength(), GetName());
        return;
    }
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);
    const UBYTE dataGram = message->GetDataBufferUBYTE(8);
    const UBYTE sync = message->GetDataBufferUBYTE(9);

    if (!IsParameterMethod(sourceMethod))
    {
        DEBUG_ERR("Add Parameter out of range Object Name: \"%s\" Parameter: %d, mNumberOfParameters: %d", GetName(),
                  sourceMethod - PARAMETER_BASE, mNumberOfParameters);
        DEBUG_ERR("ConnectionId: %d, Handle: %d, DestinationMethod: 0x%X, SourceMethod: 0x%X", connectionId, handle,
                  destinationMethod, sourceMethod);
        return;
    }
    // An object told of its own setting would set it again and inform its other
    // subscribers of it for ever.
    if (connectionId == LOCAL_CONNECTION_ID && handle == mHandle && destinationMethod == sourceMethod)
    {
        DEBUG_ERR("Subscription of \"%s\" to its own parameter %d refused", GetName(), sourceMethod - PARAMETER_BASE);
        return;
    }
    auto& list = mInformLists[sourceMethod - PARAMETER_BASE];
    for (const sSubscriber& subscriber : list)
    {
        if (subscriber.mConnectionId == connectionId && subscriber.mHandle == handle
            && subscriber.mDestinationMethod == destinationMethod)
            return;
    }
    list.push_front(sSubscriber{connectionId, handle, destinationMethod, dataGram});
    SendToPair(connectionId, handle, M_OBJECT_ADD_TO_DELETE_LIST);
    if (sync)
        UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cNetObject::RemoveObjectFromInformList(cVQNetMessage* message)
{
    if (message->GetLength() < UNSUBSCRIPTION_LENGTH)
    {
        DEBUG_ERR("Unsubscription too short, Length: %d, Object Name: \"%s\"", message->GetLength(), GetName());
        return;
    }
    const UWORD connectionId = message->GetDataBufferUWORD(0);
    const UWORD handle = message->GetDataBufferUWORD(2);
    const UWORD destinationMethod = message->GetDataBufferUWORD(4);
    const UWORD sourceMethod = message->GetDataBufferUWORD(6);

    if (!IsParameterMethod(sourceMethod))
    {
        DEBUG_ERR("Remove Parameter out of range Object Name: \"%s\" Parameter: %d Adjusted: %d, mNumberOfParameters: %d",
                  GetName(), sourceMethod, sourceMethod - PARAMETER_BASE, mNumberOfParameters);
        DEBUG_ERR("ConnectionId: %d, Handle: %d, Method: %d", connectionId, handle, destinationMethod);
        return;
    }
    auto& list = mInformLists[sourceMethod - PARAMETER_BASE];
    auto before = list.before_begin();
    for (auto it = list.begin(); it != list.end(); before = it, ++it)
    {
        if (it->mConnectionId == connectionId && it->mHandle == handle && it->mDestinationMethod == destinationMethod)
        {
            list.erase_after(before);
            SendToPair(connectionId, handle, M_OBJECT_REMOVE_FROM_DELETE_LIST);
            return;
        }
    }
}

void cNetObject::AddObjectToDeleteList(cVQNetMessage* message)
{
    for (sDeleteListEntry& entry : mDeleteList)
    {
        if (entry.mConnectionId == message->mConnectionId && entry.mHandle == message->mSource)
        {
            ++entry.mReferenceCount;
            return;
        }
    }
    mDeleteList.push_front(sDeleteListEntry{message->mConnectionId, message->mSource, 1});
}

void cNetObject::DecrementDeleteListRefCount(cVQNetMessage* message)
{
    auto before = mDeleteList.before_begin();
    for (auto it = mDeleteList.begin(); it != mDeleteList.end(); before = it, ++it)
    {
        if (it->mConnectionId == message->mConnectionId && it->mHandle == message->mSource)
        {
            if (it->mReferenceCount <= 1)
                mDeleteList.erase_after(before);
            else
                --it->mReferenceCount;
            return;
        }
    }
}

void cNetObject::ObjectDeleted(cVQNetMessage* message)
{
    const UWORD connectionId = message->mConnectionId;
    const UWORD handle = message->mSource;
    for (auto& list : mInformLists)
        list.remove_if([&](const sSubscriber& s) { return s.mConnectionId == connectionId && s.mHandle == handle; });
    mDeleteList.remove_if(
        [&](const sDeleteListEntry& e) { return e.mConnectionId == connectionId && e.mHandle == handle; });
}

void cNetObject::ConnectionTerminated(UWORD connectionId, bool)
{
    for (auto& list : mInformLists)
        list.remove_if([&](const sSubscriber& s) { return s.mConnectionId == connectionId; });
    mDeleteList.remove_if([&](const sDeleteListEntry& e) { return e.mConnectionId == connectionId; });
}

void cNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD, UWORD sourceMethod)
{
    DEBUG_ERR("UpdateNewObject needs overloading to enable sync-up");
    DEBUG_ERR("Object Name: \"%s\" SourceMethod: 0x%X, Destination Handle: 0x%X  ConnectionId: %d", GetName(), sourceMethod,
              handle, connectionId);
    if (sourceMethod >= PARAMETER_BASE)
        DEBUG_ERR("PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - PARAMETER_BASE);
    else if (sourceMethod >= NON_PARAMETER_BASE)
        DEBUG_ERR("NON_PARAMETER_BASE Adjusted SourceMethod: %d,", sourceMethod - NON_PARAMETER_BASE);
}

void cNetObject::ActionTick()
{
    DEBUG_ERR("Object %s, scanned with no ActionTick?", GetName());
}

void cNetObject::ActionTock()
{
    DEBUG_ERR("Object %s, tock scanned with no ActionTock?", GetName());
}

int cNetObject::GetNumberOfInformListItems(UWORD method) const
{
    if (!IsParameterMethod(method))
    {
        DEBUG_ERR("Parameter out of range Object Name: \"%s\" Parameter: %d", GetName(), method - PARAMETER_BASE);
        return 0;
    }
    const auto& list = mInformLists[method - PARAMETER_BASE];
    return static_cast<int>(std::distance(list.begin(), list.end()));
}

int cNetObject::GetNumberOfDeleteListItems() const
{
    return static_cast<int>(std::distance(mDeleteList.begin(), mDeleteList.end()));
}

void cNetObject::InformOtherObjects(const cVQNetMessage& message)
{
    if (mNumberOfParameters == 0 || !IsParameterMethod(message.mMethod))
        return;
    const auto& list = mInformLists[message.mMethod - PARAMETER_BASE];
    if (list.empty())
        return;
    mInformMessage = message;
    mInformMessage.mSource = mHandle;
    for (const sSubscriber& subscriber : list)
    {
        if (subscriber.mHandle == message.mSource && subscriber.mConnectionId == message.mConnectionId)
            continue;
        mInformMessage.mConnectionId = subscriber.mConnectionId;
        mInformMessage.mDestination = subscriber.mHandle;
        mInformMessage.mMethod = subscriber.mDestinationMethod;
        SendMessage(mInformMessage, subscriber.mDataGram != 0);
    }
}

bool cNetObject::HasPayloadLength(const cVQNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
        return true;
    DEBUG_ERR("%s - message %d too short: needs %d bytes, got %d", GetName(), message.mMethod, length, message.GetLength());
    return false;
}
