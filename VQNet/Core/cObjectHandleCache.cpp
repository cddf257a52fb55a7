#include "cObjectHandleCache.h"

#include "VQNetMethods.h"
#include "VQStrlcpy.h"

#include <cstring>

cObjectHandleCache::cObjectHandleCache(UWORD size)
    : mItems(size)
    , mNextWrite(0)
    , mLastHit(0)
{
    for (sObjectHandleCacheItem& item : mItems)
        Empty(item);
}

void cObjectHandleCache::Empty(sObjectHandleCacheItem& item)
{
    item.mName[0] = '\0';
    item.mConnectionId = INVALID_CONNECTION_ID;
    item.mHandle = INVALID_HANDLE;
    item.mState = ITEM_EMPTY;
}

void cObjectHandleCache::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mItems.empty())
        return;
    sObjectHandleCacheItem& item = mItems[mNextWrite];
    strlcpy(item.mName, name, sizeof(item.mName));
    item.mConnectionId = connectionId;
    item.mHandle = handle;
    item.mState = ITEM_FILLED;
    mNextWrite = static_cast<UWORD>((mNextWrite + 1) % mItems.size());
}

bool cObjectHandleCache::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    const size_t size = mItems.size();
    for (size_t step = 0; step < size; ++step)
    {
        const size_t index = (mLastHit + step) % size;
        const sObjectHandleCacheItem& item = mItems[index];
        if (item.mState == ITEM_FILLED && strcmp(item.mName, name) == 0)
        {
            connectionId = item.mConnectionId;
            handle = item.mHandle;
            mLastHit = static_cast<UWORD>(index);
            return true;
        }
    }
    return false;
}

void cObjectHandleCache::ClearObjectCache(UWORD connectionId)
{
    for (sObjectHandleCacheItem& item : mItems)
    {
        if (connectionId == INVALID_CONNECTION_ID || item.mConnectionId == connectionId)
            Empty(item);
    }
}

void cObjectHandleCache::RemoveObjectFromCache(const char* name, UWORD connectionId, UWORD handle)
{
    for (sObjectHandleCacheItem& item : mItems)
    {
        if (item.mState == ITEM_FILLED && item.mConnectionId == connectionId && item.mHandle == handle &&
            strcmp(item.mName, name) == 0)
            Empty(item);
    }
}
