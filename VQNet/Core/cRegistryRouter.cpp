#include "cRegistryRouter.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQNetwork.h"
#include "VQStrlcpy.h"
#include "cNetObject.h"
#include "cSystemBuilder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

cRegistryRouter* gRegistryRouter = nullptr;

cRegistryRouter::cRegistryRouter()
    : mNames(new char[static_cast<size_t>(NUMBER_OF_HANDLES) * OBJECT_NAME_SLOT_SIZE])
    , mObjects(NUMBER_OF_HANDLES, nullptr)
    , mHandleRing(NUMBER_OF_HANDLES)
    , mTakePosition(0)
    , mReleasePosition(0)
    , mTickWalkIndex(0)
    , mTockWalkIndex(0)
    , mQueueCount(0)
    , mQueuedTotal(0)
    , mQueuePeak(0)
    , mPoolsFullReported(false)
    , mPollCanRun(true)
{
    memset(mNames.get(), 0, static_cast<size_t>(NUMBER_OF_HANDLES) * OBJECT_NAME_SLOT_SIZE);
    for (UWORD i = 0; i < NUMBER_OF_HANDLES; ++i)
        mHandleRing[i] = static_cast<UWORD>(i + 1);
}

cRegistryRouter::~cRegistryRouter()
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    for (cVQNetMessage* message : mQueue)
        mMessagePool.ReturnVQNetMessage(message);
    mQueue.clear();
    mQueueCount = 0;
}

// ---- Registration -------------------------------------------------------------------

void cRegistryRouter::RegisterNetworkObject(cNetObject* object, const char* name)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    const size_t length = strlen(name);
    if (length > static_cast<size_t>(MAX_OBJECT_NAME_LENGTH))
    {
        DEBUG_ERR("ObjectName length too long: %d", static_cast<int>(length));
        DEBUG_ERR("Name: \"%s\"", name);
        return;
    }
    const UWORD handle = TakeHandle();
    if (handle == INVALID_HANDLE)
    {
        DEBUG_ERR("Registry is full");
        return;
    }
    char* slot = mNames.get() + static_cast<size_t>(handle - 1) * OBJECT_NAME_SLOT_SIZE;
    char previous[OBJECT_NAME_SLOT_SIZE];
    memcpy(previous, slot, sizeof(previous));
    strlcpy(slot, name, OBJECT_NAME_SLOT_SIZE);
    if (!mNameHash.Insert(slot, object))
    {
        // The slot keeps the last name really registered under this handle.
        memcpy(slot, previous, sizeof(previous));
        ReleaseHandle(handle);
        DEBUG_ERR("Net object name is not unique, %s", name);
        return;
    }
    object->YourHandleIs(handle, slot);
    mObjects[handle - 1] = object;
    // A link waiting for a missing end may be waiting for exactly this object.
    if (gSystemBuilder && gSystemBuilder != object)
        gSystemBuilder->ObjectRegistered();
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    RemoveFromWalkList(mTickList, mTickWalkIndex, object);
    RemoveFromWalkList(mTockList, mTockWalkIndex, object);
    const UWORD handle = object->GetHandle();
    if (handle == INVALID_HANDLE || handle == 0 || handle > NUMBER_OF_HANDLES || mObjects[handle - 1] != object)
        return;
    mNameHash.Remove(mNames.get() + static_cast<size_t>(handle - 1) * OBJECT_NAME_SLOT_SIZE);
    mObjects[handle - 1] = nullptr;
    ReleaseHandle(handle);
}

UWORD cRegistryRouter::TakeHandle()
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    const size_t next = (mTakePosition + 1) % NUMBER_OF_HANDLES;
    if (next == mReleasePosition)
    {
        DEBUG_ERR("Not enough handles available!");
        return INVALID_HANDLE;
    }
    const UWORD handle = mHandleRing[mTakePosition];
    mTakePosition = next;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    if (mReleasePosition == mTakePosition)
    {
        DEBUG_ERR("There are no used handles to release!");
        return;
    }
    mHandleRing[mReleasePosition] = handle;
    mReleasePosition = (mReleasePosition + 1) % NUMBER_OF_HANDLES;
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    mTickList.push_back(object);
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    mTockList.push_back(object);
}

const char* cRegistryRouter::GetObjectName(UWORD handle)
{
    if (handle == 0 || handle > NUMBER_OF_HANDLES)
    {
        DEBUG_ERR("Invalid Handle %d", handle);
        return nullptr;
    }
    return mNames.get() + static_cast<size_t>(handle - 1) * OBJECT_NAME_SLOT_SIZE;
}

cNetObject* cRegistryRouter::GetObject(UWORD handle) const
{
    if (handle == 0 || handle > NUMBER_OF_HANDLES)
        return nullptr;
    return mObjects[handle - 1];
}

cNetObject* cRegistryRouter::FindObjectByName(const char* name) const
{
    return mNameHash.Find(name);
}

bool cRegistryRouter::IsHandleOfName(UWORD handle, const char* name)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    cNetObject* object = GetObject(handle);
    return object && mNameHash.Find(name) == object;
}

void cRegistryRouter::RemoveFromWalkList(std::vector<cNetObject*>& list, size_t& walkIndex, cNetObject* object)
{
    for (size_t i = 0; i < list.size();)
    {
        if (list[i] == object)
        {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < walkIndex)
                --walkIndex;
        }
        else
        {
            ++i;
        }
    }
}

// ---- Messages -----------------------------------------------------------------------

void cRegistryRouter::AddMessageToMessageBuffer(const cVQNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    cVQNetMessage* pooled = mMessagePool.GetVQNetMessage(message.GetLength());
    if (!pooled)
    {
        ReportPoolsFull(message);
        return;
    }
    *pooled = message;
    mQueue.push_back(pooled);
    ++mQueueCount;
    ++mQueuedTotal;
    if (mQueueCount > mQueuePeak)
        mQueuePeak = mQueueCount;
}

void cRegistryRouter::ReportPoolsFull(const cVQNetMessage& message)
{
    if (mPoolsFullReported)
        return;
    mPoolsFullReported = true;
    DEBUG_ERR("Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", message.GetLength(), message.mConnectionId,
              message.mSource, message.mDestination, message.mMethod);
    if (cNetObject* source = GetObject(message.mSource))
        DEBUG_ERR("Possible Local Source = 0x%X :- \"%s\"", message.mSource, source->GetName());
    if (cNetObject* destination = GetObject(message.mDestination))
        DEBUG_ERR("Possible Local Destination = 0x%X :- \"%s\"", message.mDestination, destination->GetName());
    if (gSystemBuilder)
    {
        if (gSystemBuilder->IsBusy())
        {
            DEBUG_ERR("SysBuild is busy. Current link is:");
            gSystemBuilder->ReportCurrentLinkAsAnError();
        }
        DEBUG_ERR("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu",
                  static_cast<unsigned long>(gSystemBuilder->GetRequested()),
                  static_cast<unsigned long>(gSystemBuilder->GetMade()),
                  static_cast<unsigned long>(gSystemBuilder->GetQueued()));
    }
}

void cRegistryRouter::PostLocalMessage(const cVQNetMessage& message)
{
    AddMessageToMessageBuffer(message);
    SyscallWakeUp();
}

void cRegistryRouter::SendLocalMessage(cVQNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    Dispatch(message);
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    return mQueueCount;
}

ULONG cRegistryRouter::GetNumberOfMessagesQueued()
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    return mQueuedTotal;
}

ULONG cRegistryRouter::GetQueuePeak()
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    return mQueuePeak;
}

void cRegistryRouter::ResetQueuePeak()
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    mQueuePeak = mQueueCount;
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
    mPollCanRun = canRun;
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId, bool lost)
{
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    for (size_t index = 0; index < mObjects.size(); ++index)
    {
        if (cNetObject* object = mObjects[index])
            object->ConnectionTerminated(connectionId, lost);
    }
}

void cRegistryRouter::Dispatch(cVQNetMessage& message)
{
    if (message.mDestination == REGISTRY_HANDLE)
    {
        EntrypointMessage(message);
        return;
    }
    if (cNetObject* object = GetObject(message.mDestination))
        object->EntrypointMessage(message);
}

void cRegistryRouter::SyscallPoll()
{
    mQueueMutex.lock();
    if (!mPollCanRun)
    {
        mQueueMutex.unlock();
        return;
    }
    while (mQueueCount != 0)
    {
        cVQNetMessage* message = mQueue.front();
        mQueueMutex.unlock();

        mRegistryMutex.lock();
        Dispatch(*message);
        mRegistryMutex.unlock();

        mQueueMutex.lock();
        mQueue.pop_front();
        mMessagePool.ReturnVQNetMessage(message);
        --mQueueCount;
        if (!mPollCanRun)
            break;
    }
    mQueueMutex.unlock();
}

// ---- The registry's own methods -----------------------------------------------------

void cRegistryRouter::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    default:
        DEBUG_ERR("Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
                  message.mMethod, message.mSource, message.mConnectionId);
        break;
    }
}

void cRegistryRouter::WalkList(std::vector<cNetObject*>& list, size_t& walkIndex, bool tick)
{
    // walkIndex is the next position to call; removals before it move it back.
    for (walkIndex = 0; walkIndex < list.size();)
    {
        cNetObject* object = list[walkIndex++];
        if (tick)
            object->ActionTick();
        else
            object->ActionTock();
    }
    walkIndex = 0;
}

void cRegistryRouter::RegistryTick()
{
    WalkList(mTickList, mTickWalkIndex, true);
    mRegistryMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mRegistryMessage.mDestination = REGISTRY_HANDLE;
    mRegistryMessage.mSource = REGISTRY_HANDLE;
    mRegistryMessage.mMethod = M_REG_TOCK;
    mRegistryMessage.SetLength(0);
    PostLocalMessage(mRegistryMessage);
}

void cRegistryRouter::RegistryTock()
{
    WalkList(mTockList, mTockWalkIndex, false);
}

void cRegistryRouter::SendReply(cVQNetMessage& reply)
{
    if (reply.mConnectionId != LOCAL_CONNECTION_ID)
        SendNetworkMessage(reply);
    else
        PostLocalMessage(reply);
}

void cRegistryRouter::FindObject(cVQNetMessage& message)
{
    mRegistryMessage.mConnectionId = message.mConnectionId;
    mRegistryMessage.mDestination = message.mSource;
    mRegistryMessage.mSource = REGISTRY_HANDLE;
    mRegistryMessage.mMethod = M_REPLY_FAIL;
    mRegistryMessage.SetLength(0);

    // The request may come over a link: a name that is not terminated inside the payload
    // is refused rather than read past its end.
    if (!message.IsStringTerminated(0))
    {
        DEBUG_ERR("Find object request without a terminated name, Length: %d, ConnId: %d", message.GetLength(),
                  message.mConnectionId);
        SendReply(mRegistryMessage);
        return;
    }
    const char* name = message.GetDataBufferString(0);
    const char* slash = strchr(name, '/');
    if (slash)
    {
        const std::string host(name, static_cast<size_t>(slash - name));
        const UWORD connectionId = NetworkFindConnection(host.c_str());
        if (connectionId == INVALID_CONNECTION_ID)
        {
            SendReply(mRegistryMessage);
            return;
        }
        const std::string remoteName(slash + 1);
        message.mConnectionId = connectionId;
        message.SetLength(static_cast<UWORD>(remoteName.size() + 1));
        message.SetDataBufferString(remoteName.c_str(), 0);
        SendNetworkMessage(message);
        return;
    }
    if (cNetObject* object = mNameHash.Find(name))
    {
        mRegistryMessage.mMethod = M_REPLY_OK;
        mRegistryMessage.SetLength(2);
        mRegistryMessage.SetDataBufferUWORD(object->GetHandle(), 0);
    }
    SendReply(mRegistryMessage);
}

// ---- Queue dump ---------------------------------------------------------------------

std::string cRegistryRouter::DescribeHandle(UWORD handle)
{
    if (handle == REGISTRY_HANDLE)
        return "Registry";
    if (handle > NUMBER_OF_HANDLES)
        return "INVALID_HANDLE";
    std::lock_guard<std::recursive_mutex> lock(mRegistryMutex);
    if (cNetObject* object = mObjects[handle - 1])
        return object->GetName();
    return "NULL Object - Handle " + std::to_string(handle);
}

void cRegistryRouter::PrintMesspools()
{
    FILE* file = fopen("Messpools.txt", "a");
    if (!file)
    {
        DEBUG_ERR("Could not open Messpools.txt for writing");
        return;
    }
    std::vector<cVQNetMessage> copies;
    {
        std::lock_guard<std::recursive_mutex> lock(mQueueMutex);
        copies.reserve(mQueue.size());
        for (const cVQNetMessage* message : mQueue)
            copies.push_back(*message);
    }
    char timeText[64];
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    strftime(timeText, sizeof(timeText), "%H:%M:%S %d/%m/%Y", &local);

    fprintf(file, "-------------------Messpools Printout: %s\n", timeText);
    for (const cVQNetMessage& message : copies)
    {
        const UWORD method = message.mMethod;
        std::string methodText;
        int adjusted = method;
        if (const char* name = GetGenericMethodName(method))
            methodText = std::string("Is: ") + name;
        else if (method < NON_PARAMETER_BASE)
            methodText = "unspecified base method";
        else if (method < PARAMETER_BASE)
        {
            methodText = "NON_PARAMETER_BASE method";
            adjusted = method - NON_PARAMETER_BASE;
        }
        else
        {
            methodText = "PARAMETER_BASE method";
            adjusted = method - PARAMETER_BASE;
        }
        const std::string sourceText = message.mConnectionId != LOCAL_CONNECTION_ID
                                         ? "Remote Object - Handle " + std::to_string(message.mSource)
                                         : DescribeHandle(message.mSource);
        const std::string destinationText = DescribeHandle(message.mDestination);
        fprintf(file,
                "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                "Destination: \"%s\"\n",
                message.mConnectionId, method, adjusted, methodText.c_str(), message.GetLength(), sourceText.c_str(),
                destinationText.c_str());
    }
    fprintf(file, "----------------------------------End: %s\n", timeText);
    fclose(file);
}
