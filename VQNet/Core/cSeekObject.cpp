#include "cSeekObject.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "VQStrlcpy.h"
#include "cRegistryRouter.h"

#include <cstring>

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool scan, UWORD cacheSize)
    : cNetObject(name, static_cast<UWORD>(numberOfParameters), scan, false)
    , mCache(cacheSize ? new cObjectHandleCache(cacheSize) : nullptr)
    , mSeekInProgress(false)
    , mCacheSize(cacheSize)
{
    mSoughtName[0] = '\0';
}

cSeekObject::~cSeekObject() = default;

bool cSeekObject::SeekObject(const char* name)
{
    if (mSeekInProgress)
        return true;
    strlcpy(mSoughtName, name, sizeof(mSoughtName));
    mSeekInProgress = true;

    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (TryCacheFind(mSoughtName, connectionId, handle))
    {
        mCacheReplyMessage.mConnectionId = connectionId;
        mCacheReplyMessage.mDestination = GetHandle();
        mCacheReplyMessage.mSource = REGISTRY_HANDLE;
        mCacheReplyMessage.mMethod = M_REPLY_OK;
        mCacheReplyMessage.SetLength(3);
        mCacheReplyMessage.SetDataBufferUWORD(handle, 0);
        mCacheReplyMessage.SetDataBufferUBYTE(0, 2);
        // Into the local queue even for a remote object: the answer must come later.
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(mCacheReplyMessage);
        return false;
    }
    FindObject(mSoughtName);
    return false;
}

void cSeekObject::FindObject(const char* name)
{
    cVQNetMessage request(static_cast<UWORD>(strlen(name) + 1));
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = REGISTRY_HANDLE;
    request.mSource = GetHandle();
    request.mMethod = M_REG_FIND_OBJECT;
    request.SetDataBufferString(name, 0);
    SyscallSendMessage(request);
}

void cSeekObject::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_FAIL:
        if (!mSeekInProgress)
            return;
        mSeekInProgress = false;
        FoundObject(mSoughtName, INVALID_CONNECTION_ID, INVALID_HANDLE);
        return;
    case M_REPLY_OK:
    {
        if (!mSeekInProgress)
            return;
        if (message.GetLength() < 2)
        {
            DEBUG_ERR("Find reply too short, Length: %d, Object Name: \"%s\"", message.GetLength(), GetName());
            mSeekInProgress = false;
            FoundObject(mSoughtName, INVALID_CONNECTION_ID, INVALID_HANDLE);
            return;
        }
        mSeekInProgress = false;
        const UWORD handle = message.GetDataBufferUWORD(0);
        if (message.GetLength() == 2)
            AddObjectToCache(mSoughtName, message.mConnectionId, handle);
        FoundObject(mSoughtName, message.mConnectionId, handle);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSeekObject::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    ClearObjectCache(connectionId);
}

void cSeekObject::ClearObjectCache(UWORD connectionId)
{
    if (mCache)
        mCache->ClearObjectCache(connectionId);
}

bool cSeekObject::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    if (!mCache)
        return false;
    // A local object may have been deleted since it was found: its handle is then free
    // (a message to it is never answered) or already reused by another object. Such an
    // entry is dropped and the name sought again. Each pass empties at least one entry.
    while (mCache->TryCacheFind(name, connectionId, handle))
    {
        if (connectionId != LOCAL_CONNECTION_ID)
            return true;
        if (gRegistryRouter && gRegistryRouter->IsHandleOfName(handle, name))
            return true;
        mCache->RemoveObjectFromCache(name, connectionId, handle);
    }
    connectionId = INVALID_CONNECTION_ID;
    handle = INVALID_HANDLE;
    return false;
}

void cSeekObject::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mCache)
        mCache->AddObjectToCache(name, connectionId, handle);
}
