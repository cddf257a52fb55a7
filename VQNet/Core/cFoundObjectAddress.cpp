#include "cFoundObjectAddress.h"

#include "VQNetMethods.h"

bool cFoundObjectAddress::Set(UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return false;
    std::lock_guard<std::mutex> lock(mMutex);
    mConnectionId = connectionId;
    mHandle = handle;
    mFound = true;
    return true;
}

bool cFoundObjectAddress::Get(UWORD& connectionId, UWORD& handle) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    connectionId = mConnectionId;
    handle = mHandle;
    return mFound;
}

bool cFoundObjectAddress::IsFound() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFound;
}

bool cFoundObjectAddress::ForgetConnection(UWORD connectionId)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (!mFound || connectionId != mConnectionId || connectionId == LOCAL_CONNECTION_ID)
        return false;
    mFound = false;
    mConnectionId = INVALID_CONNECTION_ID;
    mHandle = INVALID_HANDLE;
    return true;
}
